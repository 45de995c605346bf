/*
 * Turns the image settings into textured quads or a triangle fan. DrawGraphic settles the texture,
 * final colour and type, then one draw routine pairs pieces of DrawingRect, in element space, with
 * matching pieces of SpriteUv, in fractions of the texture. Radial fills first build a polygon in
 * a unit square and then stretch it over both rectangles. The alpha hit test maps a point through
 * the same two rectangles.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

Rect Sub(const Rect& r, float x0, float y0, float x1, float y1) {
    // The part of `r` between fractions (x0, y0) and (x1, y1) of its size.
    return {r.x + r.width * x0, r.y + r.height * y0, r.width * (x1 - x0), r.height * (y1 - y0)};
}

float NormaliseDegrees(float a) {
    a = std::fmod(a, 360.0f);
    return a < 0.0f ? a + 360.0f : a;
}

// Where a ray from `c` at `degrees` leaves the unit square.
Vector2 SquareExit(Vector2 c, float degrees) {
    float rad = degrees * Mathf::Deg2Rad;
    Vector2 d{std::cos(rad), std::sin(rad)};
    // t becomes the distance to the first side the ray reaches; near-zero components never reach
    // theirs and are skipped, which avoids dividing by zero. From (0.5, 0.5) at 45 degrees both
    // sides give 0.707, so the exit is (1, 1).
    float t = 1e9f;
    if (d.x > 1e-6f) t = std::min(t, (1.0f - c.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, -c.x / d.x);
    if (d.y > 1e-6f) t = std::min(t, (1.0f - c.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, -c.y / d.y);
    Vector2 p = c + d * t;
    return {Mathf::Clamp01(p.x), Mathf::Clamp01(p.y)};
}

}  // namespace

// Sprite pixels are divided by this to get canvas units: a sprite at 200 on a canvas with
// reference 100 gives 2, so 64 pixels cover 32 units.
float Image::pixelsPerUnit() const {
    float spritePpu = sprite ? sprite->pixelsPerUnit() : 100.0f;
    Canvas* c = canvas();
    float reference = c ? c->referencePixelsPerUnit : 100.0f;
    return spritePpu / reference;
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!sprite || !rt) return;
    float ppu = pixelsPerUnit();
    // With the anchors at one point the size delta is the whole size, not an addition to a
    // stretched span.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta({sprite->rect().width / ppu, sprite->rect().height / ppu});
}

// Without a sprite this is 0, not the base class's -1, so layouts take it as a wish for no room.
float Image::preferredWidth() const { return sprite ? sprite->rect().width / pixelsPerUnit() : 0.0f; }
float Image::preferredHeight() const { return sprite ? sprite->rect().height / pixelsPerUnit() : 0.0f; }

Rect Image::DrawingRect() const {
    RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect{};
    if (!preserveAspect || !sprite || (type != Type::Simple && type != Type::Filled)) return r;
    float spriteAspect = sprite->rect().width / sprite->rect().height;
    if (r.width <= 0 || r.height <= 0) return r;
    Vector2 pivot = rt->pivot();
    // The side with room to spare shrinks and the pivot shares out the slack. A 200 by 100 sprite
    // in a 100 by 100 element gets height 50, moved up 25 with the pivot at 0.5.
    if (spriteAspect > r.width / r.height) {
        float h = r.width / spriteAspect;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    } else {
        float w = r.height * spriteAspect;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    }
    return r;
}

Rect Image::SpriteUv() const {
    if (!sprite || !sprite->texture()) return {0, 0, 1, 1};
    Rect t = sprite->textureRect();
    float w = static_cast<float>(sprite->texture()->width()), h = static_cast<float>(sprite->texture()->height());
    return {t.x / w, t.y / h, t.width / w, t.height / h};
}

void Image::DrawGraphic(const UiDrawContext& ctx) {
    SDL_Texture* texture = nullptr;
    if (sprite && sprite->texture()) {
        texture = sprite->texture()->GetNativeTexture();
        // A null texture means a plain rectangle further on, so a sprite whose texture is not
        // available must stop here.
        if (!texture) return;
    }
    Color32 c = Final(ctx, color);
    if (c.a == 0) return;
    Type drawType = type;
    // DrawSliced reads the sprite without a check, so this fallback must stay ahead of it.
    if (drawType == Type::Sliced && (!sprite || sprite->border().x + sprite->border().y + sprite->border().z +
                                                       sprite->border().w <= 0.0f))
        drawType = Type::Simple;  // no border: nothing to slice
    switch (drawType) {
        case Type::Simple: DrawSimple(ctx, texture, c); break;
        case Type::Sliced: DrawSliced(ctx, texture, c); break;
        case Type::Tiled: DrawTiled(ctx, texture, c); break;
        case Type::Filled: DrawFilled(ctx, texture, c); break;
    }
}

void Image::DrawSimple(const UiDrawContext& ctx, SDL_Texture* texture, Color32 c) {
    const Color32 colors[4] = {c, c, c, c};
    DrawLocalQuad(ctx, texture, DrawingRect(), SpriteUv(), colors);
}

void Image::DrawSliced(const UiDrawContext& ctx, SDL_Texture* texture, Color32 c) {
    Rect r = DrawingRect();
    Rect uv = SpriteUv();
    Vector4 b = sprite->border();  // left, bottom, right, top in sprite pixels
    float unit = pixelsPerUnit() * (pixelsPerUnitMultiplier > 0 ? pixelsPerUnitMultiplier : 1.0f);
    float l = b.x / unit, bo = b.y / unit, ri = b.z / unit, t = b.w / unit;
    // Borders larger than the element shrink together.
    if (l + ri > r.width && l + ri > 0) {
        // Borders of 30 and 10 in a width of 20 give k 0.5, so they become 15 and 5 and the middle
        // column vanishes.
        float k = r.width / (l + ri);
        l *= k;
        ri *= k;
    }
    if (bo + t > r.height && bo + t > 0) {
        float k = r.height / (bo + t);
        bo *= k;
        t *= k;
    }
    const float xs[4] = {r.x, r.x + l, r.xMax() - ri, r.xMax()};
    const float ys[4] = {r.y, r.y + bo, r.yMax() - t, r.yMax()};
    const Rect sr = sprite->rect();
    // Texture cuts use the full border, not the shrunk one, so a squeezed corner still shows all
    // its art.
    const float us[4] = {uv.x, uv.x + uv.width * (b.x / sr.width), uv.xMax() - uv.width * (b.z / sr.width), uv.xMax()};
    const float vs[4] = {uv.y, uv.y + uv.height * (b.y / sr.height), uv.yMax() - uv.height * (b.w / sr.height),
                         uv.yMax()};
    const Color32 colors[4] = {c, c, c, c};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            if (row == 1 && col == 1 && !fillCenter) continue;
            Rect piece(xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]);
            if (piece.width <= 0 || piece.height <= 0) continue;
            DrawLocalQuad(ctx, texture, piece, Rect(us[col], vs[row], us[col + 1] - us[col], vs[row + 1] - vs[row]),
                          colors);
        }
}

void Image::DrawTiled(const UiDrawContext& ctx, SDL_Texture* texture, Color32 c) {
    Rect r = DrawingRect();
    if (!sprite) return DrawSimple(ctx, texture, c);
    float unit = pixelsPerUnit() * (pixelsPerUnitMultiplier > 0 ? pixelsPerUnitMultiplier : 1.0f);
    float tw = sprite->rect().width / unit, th = sprite->rect().height / unit;
    // Tile sizes of zero would keep the loops from ending. Past 10000 tiles one stretched quad is
    // drawn instead: 1000 by 1000 units with 5-unit tiles would need 40000.
    if (tw <= 0 || th <= 0 || r.width / tw * r.height / th > 10000.0f) return DrawSimple(ctx, texture, c);
    Rect uv = SpriteUv();
    const Color32 colors[4] = {c, c, c, c};
    for (float y = r.y; y < r.yMax() - 1e-4f; y += th)
        for (float x = r.x; x < r.xMax() - 1e-4f; x += tw) {
            // The last tile in a row or column is cut, uv included: 250 units with 100-unit tiles
            // leave a third tile 50 wide showing the left half.
            float w = std::min(tw, r.xMax() - x), h = std::min(th, r.yMax() - y);
            DrawLocalQuad(ctx, texture, Rect(x, y, w, h), Rect(uv.x, uv.y, uv.width * w / tw, uv.height * h / th),
                          colors);
        }
}

// Returns the centre followed by rim points in sweep order, or nothing when amount is 0. For
// Radial360 from origin 0, clockwise at 0.5, the sweep is 180 from -90: (0.5, 0), then corners (0,
// 0) and (0, 1) at 45 and 135 along the way, then (0.5, 1), which is the left half.
std::vector<Vector2> Image::RadialFillPolygon(FillMethod method, int origin, float amount, bool clockwise) {
    amount = Mathf::Clamp01(amount);
    if (amount <= 0.0f) return {};
    Vector2 centre;
    float range = 360.0f, start = 0.0f;
    origin = ((origin % 4) + 4) % 4;
    const float dir = clockwise ? -1.0f : 1.0f;
    switch (method) {
        case FillMethod::Radial90: {
            // Centre in a corner; clockwise sweeps start on the corner's
            // counter-clockwise side.
            static const Vector2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            static const float cwStart[4] = {90, 0, -90, 180};
            centre = corners[origin];
            range = 90.0f;
            // A counter-clockwise sweep covers the same quarter from its other end: origin 0 runs
            // 90 to 0 clockwise and 0 to 90 the other way.
            start = clockwise ? cwStart[origin] : cwStart[origin] - 90.0f;
            break;
        }
        case FillMethod::Radial180: {
            static const Vector2 edges[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
            static const float cwStart[4] = {180, 90, 0, -90};
            centre = edges[origin];
            range = 180.0f;
            start = clockwise ? cwStart[origin] : cwStart[origin] - 180.0f;
            break;
        }
        default: {
            static const float starts[4] = {-90, 180, 90, 0};  // bottom, left, top, right
            centre = {0.5f, 0.5f};
            range = 360.0f;
            start = starts[origin];
            break;
        }
    }
    const float sweep = amount * range;
    std::vector<Vector2> poly{centre, SquareExit(centre, start)};
    // Square corners passed on the way, in sweep order.
    std::vector<std::pair<float, Vector2>> passed;
    for (Vector2 corner : {Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}}) {
        Vector2 d = corner - centre;
        // For Radial90 the centre is itself a corner and has no angle.
        if (d.sqrMagnitude() < 1e-8f) continue;
        float angle = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
        float along = NormaliseDegrees((angle - start) * dir);
        // Corners at either end of the sweep are left out, as SquareExit supplies those points.
        if (along > 1e-4f && along < sweep - 1e-4f) passed.emplace_back(along, corner);
    }
    std::sort(passed.begin(), passed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& p : passed) poly.push_back(p.second);
    poly.push_back(SquareExit(centre, start + dir * sweep));
    return poly;
}

void Image::DrawFilled(const UiDrawContext& ctx, SDL_Texture* texture, Color32 c) {
    float amount = Mathf::Clamp01(fillAmount);
    if (amount <= 0.0f) return;
    Rect r = DrawingRect();
    Rect uv = SpriteUv();
    const Color32 colors[4] = {c, c, c, c};
    if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
        bool fromEnd = fillOrigin == 1;
        // Rectangle and uv are cut alike, so the picture is uncovered, not squeezed: 0.25 from the
        // end shows 0.75 to 1.
        float a0 = fromEnd ? 1.0f - amount : 0.0f, a1 = fromEnd ? 1.0f : amount;
        if (fillMethod == FillMethod::Horizontal)
            DrawLocalQuad(ctx, texture, Sub(r, a0, 0, a1, 1), Sub(uv, a0, 0, a1, 1), colors);
        else
            DrawLocalQuad(ctx, texture, Sub(r, 0, a0, 1, a1), Sub(uv, 0, a0, 1, a1), colors);
        return;
    }
    if (amount >= 1.0f) return DrawSimple(ctx, texture, c);
    std::vector<Vector2> poly = RadialFillPolygon(fillMethod, fillOrigin, amount, fillClockwise);
    if (poly.size() < 3) return;
    std::vector<Vector2> positions, uvs;
    for (Vector2 p : poly) {
        positions.push_back({r.x + p.x * r.width, r.y + p.y * r.height});
        uvs.push_back({uv.x + p.x * uv.width, uv.y + p.y * uv.height});
    }
    std::vector<int> indices;
    // Each triangle joins the centre to two neighbouring rim points, so n points give n - 2
    // triangles.
    for (int i = 1; i + 1 < static_cast<int>(poly.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
    DrawLocalTriangles(ctx, texture, positions, uvs, c, indices);
}

bool Image::IsRaycastLocationValid(Vector2 p) const {
    if (alphaHitTestMinimumThreshold <= 0.0f || !sprite || !sprite->texture()) return true;
    if (alphaHitTestMinimumThreshold > 1.0f) return false;
    Rect r = DrawingRect();
    if (r.width <= 0 || r.height <= 0) return false;
    float fx = (p.x - r.x) / r.width, fy = (p.y - r.y) / r.height;
    // Space freed by preserveAspect counts as a miss.
    if (fx < 0 || fx > 1 || fy < 0 || fy > 1) return false;
    Rect uv = SpriteUv();
    Color c = sprite->texture()->GetPixelBilinear(uv.x + fx * uv.width, uv.y + fy * uv.height);
    return c.a >= alphaHitTestMinimumThreshold;
}

}  // namespace engine

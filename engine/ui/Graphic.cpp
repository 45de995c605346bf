/*
 * Carries element-space shapes to the screen for the classes that derive from Graphic. Corners
 * pass through the transform's local-to-world matrix and then the view's ToTarget before DrawQuad
 * or DrawTriangles gets them. Final mixes in the tint that the CrossFade methods store in
 * rendererColor_.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawQuad.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

Canvas* Graphic::canvas() const { return GetComponentInParent<Canvas>(); }

void Graphic::CrossFadeColor(Color target, float, bool, bool useAlpha) {
    // Without useAlpha the tint keeps its present alpha, so an earlier CrossFadeAlpha still holds.
    if (!useAlpha) target.a = rendererColor_.a;
    rendererColor_ = target;
}

void Graphic::CrossFadeAlpha(float alpha, float, bool) { rendererColor_.a = alpha; }

Color32 Graphic::Final(const UiDrawContext& ctx, Color c) const {
    Color out = c * rendererColor_;
    // Fades multiply: alpha 0.8 under a tint of 0.5 in a group at 0.5 ends as 0.2.
    out.a *= ctx.alpha;
    return out;
}

void Graphic::DrawLocalQuad(const UiDrawContext& ctx, SDL_Texture* texture, const Rect& local, const Rect& uv,
                            const Color32 colors[4]) const {
    Matrix4x4 m = transform()->localToWorldMatrix();
    const Vector3 corners[4] = {{local.x, local.y, 0},
                                {local.x, local.yMax(), 0},
                                {local.xMax(), local.yMax(), 0},
                                {local.xMax(), local.y, 0}};
    Vector2 screen[4];
    for (int i = 0; i < 4; ++i) screen[i] = ctx.view.ToTarget(m.MultiplyPoint(corners[i]));
    DrawQuad(texture, screen, uv, colors);
}

void Graphic::DrawLocalTriangles(const UiDrawContext& ctx, SDL_Texture* texture, const std::vector<Vector2>& positions,
                                 const std::vector<Vector2>& uvs, Color32 color, const std::vector<int>& indices) const {
    Matrix4x4 m = transform()->localToWorldMatrix();
    std::vector<DrawVertex> vertices(positions.size());
    for (size_t i = 0; i < positions.size(); ++i) {
        vertices[i].position = ctx.view.ToTarget(m.MultiplyPoint(Vector3{positions[i].x, positions[i].y, 0}));
        vertices[i].color = color;
        // Needs a uv for each position. v is turned over because the input counts from the bottom
        // and the texture from the top: 0.25 becomes 0.75.
        vertices[i].uv = {uvs[i].x, 1.0f - uvs[i].y};
    }
    DrawTriangles(texture, vertices, indices);
}

float Graphic::PixelsPerUnit(const UiDrawContext& ctx) const {
    Matrix4x4 m = transform()->localToWorldMatrix();
    // Measuring a transformed unit step takes in both element scale and view scale.
    Vector2 a = ctx.view.ToTarget(m.MultiplyPoint(Vector3{0, 0, 0}));
    Vector2 b = ctx.view.ToTarget(m.MultiplyPoint(Vector3{1, 0, 0}));
    float d = (b - a).magnitude();
    // An element scaled to nothing reports 1, so callers can divide by the result.
    return d > 1e-6f ? d : 1.0f;
}

}  // namespace engine

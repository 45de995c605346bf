#include "game/tools/TextureProgress.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Debug.h"
#include "engine/core/Fields.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Rect.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "game/core/GameManager.h"

namespace salon {

using engine::Color;
using engine::Color32;
using engine::Texture2D;
using engine::Vector2;
using engine::Vector3;

// The untouched pixels of one picture, kept while the picture lives.
struct TextureOriginal {
    std::weak_ptr<Texture2D> texture;
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;  // bottom row first, as the texture keeps them
    bool worked = false;          // a grid changed the picture since it was last restored
};

namespace {

// Tolerance of the alpha steps: 14 steps of 0.05 from 1 reach 0.3 and 10
// steps of 0.1 reach 1, however the float sums round (well below 1/255).
constexpr float kAlphaSlack = 1.0e-4f;
// Tolerance of the completion share, so that exactly half of 100 texels
// meets the target 0.6 - 0.1.
constexpr float kShareSlack = 1.0e-6f;

std::vector<std::shared_ptr<TextureOriginal>>& Originals() {
    static std::vector<std::shared_ptr<TextureOriginal>> originals;
    return originals;
}

// The copy of the untouched pixels of `texture`, taken now unless a grid
// has left the picture worked since the copy was taken.
std::shared_ptr<TextureOriginal> OriginalOf(const std::shared_ptr<Texture2D>& texture) {
    auto& all = Originals();
    std::erase_if(all, [](const std::shared_ptr<TextureOriginal>& o) { return o->texture.expired(); });
    std::shared_ptr<TextureOriginal> found;
    for (const auto& o : all)
        if (o->texture.lock() == texture) found = o;
    const int w = texture->width(), h = texture->height();
    if (!found) {
        found = std::make_shared<TextureOriginal>();
        found->texture = texture;
        all.push_back(found);
    } else if (found->worked && (found->width != w || found->height != h)) {
        engine::Debug::LogWarning("TextureProgress: picture \"" + texture->name +
                                  "\" changed its size while it was worked; its present pixels become its source");
        found->worked = false;
    }
    if (!found->worked) {
        found->width = w;
        found->height = h;
        const Color32* data = texture->data();
        found->pixels.assign(data, data + static_cast<size_t>(w) * h);
    }
    return found;
}

void SetTexel(Texture2D& texture, const PixelColor& r, float alpha) {
    texture.SetPixel(static_cast<int>(r.PixelPos.x), static_cast<int>(r.PixelPos.y),
                     Color(r._color.r, r._color.g, r._color.b, alpha));
}

bool SameTexture(const std::shared_ptr<TextureOriginal>& original, const Texture2D* texture) {
    return original && texture && original->texture.lock().get() == texture;
}

}  // namespace

// --- The picture ------------------------------------------------------------

std::string TextureProgress::TexturePath(std::string_view folder, ToolMode mode, int toolId, std::string_view suffix) {
    std::string path = "Texture/";
    path += folder;
    path += '/';
    path += engine::EnumName(mode);
    path += '/';
    path += std::to_string(toolId);
    path += suffix;
    return path;
}

std::string TextureProgress::TexturePath(FaceType face, ToolMode mode, int toolId, std::string_view suffix) {
    return TexturePath(engine::EnumName(face), mode, toolId, suffix);
}

std::shared_ptr<Texture2D> TextureProgress::LoadTexture(const std::string& path) {
    std::shared_ptr<Texture2D> texture = engine::Resources::Load<Texture2D>(path);
    if (!texture)
        engine::Debug::LogError("TextureProgress: no picture at \"" + path +
                                "\"; the tool cannot measure its progress");
    return texture;
}

bool TextureProgress::ShowOnBook(engine::GameObject* book, const std::shared_ptr<Texture2D>& texture, float Scacle) {
    if (!book) return false;
    if (auto* display = book->GetComponent<engine::SpriteRenderer>(); display && texture) {
        display->sprite = engine::Sprite::Create(
            texture, engine::Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
            Vector2(0.5f, 0.5f), kPixelsPerUnit);
        book->SetActive(true);
    }
    if (Scacle > 0) {
        engine::Transform* t = book->transform();
        const float sign = t->localScale().x > 0 ? 1.0f : -1.0f;
        t->SetLocalScale(Vector3(sign * Scacle, Scacle, Scacle));
    }
    return true;
}

// --- Grid and footprint -------------------------------------------------------

float TextureProgress::BuildGrid(PixelGrid& grid, const std::shared_ptr<Texture2D>& texture, GridStart start,
                                 GridCount count) {
    if (!texture || texture->width() <= 0 || texture->height() <= 0) {
        grid.clear();
        return 0.0f;
    }
    std::shared_ptr<TextureOriginal> original = OriginalOf(texture);
    const bool wasWorked = original->worked;
    const int w = original->width, h = original->height;
    grid.width_ = w;
    grid.height_ = h;
    grid.cells_.resize(static_cast<size_t>(w) * h);
    grid.original_ = original;

    const bool hide = start == GridStart::HidePicture;
    float counted = 0.0f;
    for (int y = 0; y < h; ++y) {
        const Color32* row = original->pixels.data() + static_cast<size_t>(y) * w;
        for (int x = 0; x < w; ++x) {
            PixelColor& r = grid.cells_[grid.Index(x, y)];
            r._color = row[x];
            r.isColor = row[x].a > 0;
            r.isFilling = false;
            r._a = hide ? 0.0f : r._color.a;
            r.PixelPos = Vector2(static_cast<float>(x), static_cast<float>(y));
            if (count == GridCount::EveryPixel || r.isColor) counted += 1.0f;
        }
    }

    if (hide) {
        texture->Fill(Color32(255, 255, 255, 0));
        original->worked = true;
        texture->Apply();
    } else if (wasWorked) {
        // The grid starts from the untouched picture, so the texture must show it.
        std::memcpy(texture->data(), original->pixels.data(), original->pixels.size() * sizeof(Color32));
        texture->MarkChanged({0, 0, w, h});
        original->worked = false;
        texture->Apply();
    }
    return counted;
}

void TextureProgress::BuildFootprint(std::vector<Vector2>& modelPos, const Texture2D* pattern, float warpFactor) {
    modelPos.clear();
    if (!pattern) {
        engine::Debug::LogError("TextureProgress: the tool has no brush pattern; it cannot stamp");
        return;
    }
    const int w = pattern->width(), h = pattern->height();
    modelPos.reserve(static_cast<size_t>(w) * h);
    auto coordinate = [warpFactor](int index, int size) {
        if (size <= 1) return 0.5f;
        float c = std::pow(static_cast<float>(index) / static_cast<float>(size - 1), warpFactor);
        return std::isfinite(c) ? std::clamp(c, 0.0f, 1.0f) : (index == 0 ? 0.0f : 1.0f);
    };
    for (int i = 0; i < h; ++i) {
        const float v = coordinate(i, h);
        for (int j = 0; j < w; ++j) {
            if (pattern->GetPixelBilinear(coordinate(j, w), v).a > 0.0f)
                modelPos.emplace_back(static_cast<float>(j - w / 2), static_cast<float>(i - h / 2));
        }
    }
}

// --- From the screen to a texel -------------------------------------------------

Vector2 TextureProgress::GetWorldToScreenSize(const engine::Camera* camera, const engine::GameObject* obj) {
    if (!camera || !obj) return {};
    const auto* display = obj->GetComponent<engine::SpriteRenderer>();
    if (!display) return {};
    const Vector3 c = obj->transform()->position();
    const Vector3 s = display->bounds().size();
    const Vector3 a(c.x - s.x / 2, c.y - s.y / 2, c.z), b(c.x + s.x / 2, c.y + s.y / 2, c.z);
    const Vector3 sa = camera->WorldToScreenPoint(a), sb = camera->WorldToScreenPoint(b);
    return {sb.x - sa.x, sb.y - sa.y};
}

Vector2 TextureProgress::ReadScreenPositionTextureColor(Vector2 screenPoint, Vector2 picPosition, Vector2 picSize,
                                                        const Texture2D* texture) {
    if (!texture || !(picSize.x > 0.0f)) return {};
    const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    const float factor = w / picSize.x;
    const Vector2 t = (screenPoint - (picPosition - picSize / 2.0f)) * factor;
    if (t.x > 0.0f && t.x < w && t.y > 0.0f && t.y < h) return t;
    return {};
}

namespace {

// Whether the book shows its picture mirrored on each axis: a negative scale
// on the way to the world, or the display's own flip.
void MirroredAxes(const engine::GameObject& book, const engine::SpriteRenderer& display, bool& x, bool& y) {
    const engine::Matrix4x4 m = book.transform()->localToWorldMatrix();
    x = (m.MultiplyVector(Vector3(1, 0, 0)).x < 0) != display.flipX;
    y = (m.MultiplyVector(Vector3(0, 1, 0)).y < 0) != display.flipY;
}

bool Counts(const PixelColor& r, GridCount count) { return count == GridCount::EveryPixel || r.isColor; }

}  // namespace

Vector2 TextureProgress::TexelUnderScreenPoint(const engine::Camera* camera, const engine::GameObject* book,
                                               const Texture2D* texture, Vector2 screenPoint) {
    if (!camera || !book || !texture) return {};
    const auto* display = book->GetComponent<engine::SpriteRenderer>();
    if (!display) return {};
    const Vector3 centre = camera->WorldToScreenPoint(display->bounds().center);
    Vector2 t = ReadScreenPositionTextureColor(screenPoint, Vector2(centre.x, centre.y),
                                               GetWorldToScreenSize(camera, book), texture);
    if (t == Vector2()) return t;
    bool mirroredX = false, mirroredY = false;
    MirroredAxes(*book, *display, mirroredX, mirroredY);
    if (mirroredX) t.x = static_cast<float>(texture->width()) - t.x;
    if (mirroredY) t.y = static_cast<float>(texture->height()) - t.y;
    return t;
}

std::optional<Vector3> TextureProgress::TexelWorldPosition(const engine::GameObject* book, const Texture2D* texture,
                                                           int x, int y) {
    if (!book || !texture || texture->width() <= 0) return std::nullopt;
    const auto* display = book->GetComponent<engine::SpriteRenderer>();
    if (!display) return std::nullopt;
    // The screen mapping, undone in the world (the tool camera draws the
    // world at one scale on both axes): both axes by the ratio of the widths,
    // from the shown box's bottom-left corner.
    const engine::Bounds b = display->bounds();
    const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    const float perTexel = b.size().x / w;
    bool mirroredX = false, mirroredY = false;
    MirroredAxes(*book, *display, mirroredX, mirroredY);
    const float u = mirroredX ? w - (x + 0.5f) : x + 0.5f;
    const float v = mirroredY ? h - (y + 0.5f) : y + 0.5f;
    const Vector3 lo = b.min();
    return Vector3(lo.x + u * perTexel, lo.y + v * perTexel, book->transform()->position().z);
}

std::optional<Vector2> TextureProgress::NearestUnworked(const PixelGrid& grid, Vector2 from, GridCount count) {
    std::optional<Vector2> best;
    float bestDistance = 0.0f;
    for (const PixelColor& r : grid.cells()) {
        if (r.isFilling || !Counts(r, count)) continue;
        const float d = (r.PixelPos - from).sqrMagnitude();
        if (!best || d < bestDistance) {
            best = r.PixelPos;
            bestDistance = d;
        }
    }
    return best;
}

int TextureProgress::UnworkedCount(const PixelGrid& grid, GridCount count) {
    int n = 0;
    for (const PixelColor& r : grid.cells())
        if (!r.isFilling && Counts(r, count)) ++n;
    return n;
}

Vector2 TextureProgress::TexelUnderTool(const engine::Camera* camera, const engine::GameObject* book,
                                        const Texture2D* texture, Vector3 tipWorldPosition) {
    if (!camera) return {};
    const Vector3 s = camera->WorldToScreenPoint(tipWorldPosition);
    return TexelUnderScreenPoint(camera, book, texture, Vector2(s.x, s.y));
}

Vector2 TextureProgress::TexelUnderToolTip(const engine::GameObject* book, const Texture2D* texture) {
    GameManager* manager = GameManager::instance.get();
    if (!manager) return {};
    engine::Camera* camera = manager->_camera.get();
    engine::Transform* tip = manager->ToolTrans.get();
    if (!camera || !tip) return {};
    return TexelUnderTool(camera, book, texture, tip->position());
}

// --- Lookup and stamping ------------------------------------------------------

PixelColor* TextureProgress::GetColorByPixelPos(PixelGrid& grid, Vector2 pos, bool skipFilled) {
    if (!(pos.x >= 0.0f && pos.x < static_cast<float>(grid.width())) ||
        !(pos.y >= 0.0f && pos.y < static_cast<float>(grid.height())))
        return nullptr;
    PixelColor* r = grid.At(static_cast<int>(pos.x), static_cast<int>(pos.y));
    if (!r || r->PixelPos != pos) return nullptr;
    if (skipFilled && r->isFilling) return nullptr;
    return r;
}

void TextureProgress::MarkWorked(PixelGrid& grid, const Texture2D* texture) {
    if (SameTexture(grid.original_, texture)) grid.original_->worked = true;
}

bool TextureProgress::FadeOut(PixelColor& r, Texture2D& texture, float step, float clearedAt) {
    bool filled = false;
    r._a -= step;
    if (r._a <= clearedAt + kAlphaSlack) {
        filled = !r.isFilling;
        r.isFilling = true;
        r._a = 0.0f;
    }
    SetTexel(texture, r, r._a);
    return filled;
}

bool TextureProgress::FadeIn(PixelColor& r, Texture2D& texture, float step) {
    bool filled = false;
    r._a += step;
    if (r._color.a <= r._a + kAlphaSlack) {
        filled = !r.isFilling;
        r.isFilling = true;
        r._a = r._color.a;
    }
    SetTexel(texture, r, r._a);
    return filled;
}

bool TextureProgress::Paint(PixelColor& r, Texture2D& texture, float alpha) {
    const bool filled = !r.isFilling;
    r.isFilling = true;
    r._a = alpha;
    SetTexel(texture, r, alpha);
    return filled;
}

bool TextureProgress::Reveal(PixelColor& r, Texture2D& texture) {
    const bool filled = !r.isFilling;
    r.isFilling = true;
    r._a = r._color.a;
    SetTexel(texture, r, r._color.a);
    return filled;
}

// --- Progress -------------------------------------------------------------------

float TextureProgress::FillingShare(float currentFilling, float AllFilling) {
    return AllFilling > 0.0f ? currentFilling / AllFilling : 0.0f;
}

bool TextureProgress::Reached(float currentFilling, float AllFilling, float target) {
    return AllFilling > 0.0f && currentFilling / AllFilling >= target - kShareSlack;
}

float TextureProgress::ShaverTarget(float CompleteSchedule) { return CompleteSchedule - 0.1f; }

float TextureProgress::StageTarget(float& CompleteSchedule, ToolMode kind) {
    if (CompleteSchedule > 1.1f) CompleteSchedule = 1.0f;
    return kind == ToolMode::Eyeliner ? 0.95f : CompleteSchedule - 0.1f;
}

float TextureProgress::FacialMaskTarget(ToolMode kind, FaceType face, float& CompleteSchedule) {
    CompleteSchedule = 1.0f;
    if (kind == ToolMode::Blush || (kind == ToolMode::Foundation && face == FaceType::SoGayFace)) {
        CompleteSchedule = 0.85f;
    } else if ((kind == ToolMode::Foundation &&
                (face == FaceType::KoreaGirlFace || face == FaceType::AsianWomenFace)) ||
               (kind == ToolMode::Lipstick && face == FaceType::AfricaGirlFace)) {
        CompleteSchedule = 0.9f;
    } else if (kind == ToolMode::Eyeliner) {
        return 0.95f;
    }
    return CompleteSchedule - 0.1f;
}

// --- Giving the picture back --------------------------------------------------

void TextureProgress::Restore(PixelGrid& grid, Texture2D* texture) {
    if (!texture || grid.empty()) return;
    for (const PixelColor& r : grid.cells_) SetTexel(*texture, r, r._color.a);
    if (SameTexture(grid.original_, texture)) grid.original_->worked = false;
    texture->Apply();
}

void TextureProgress::ClearFilling(PixelGrid& grid) {
    for (PixelColor& r : grid.cells_) r.isFilling = false;
}

void TextureProgress::ResetRecords(PixelGrid& grid) {
    for (PixelColor& r : grid.cells_) {
        r.isFilling = false;
        r._a = r._color.a;
    }
}

void TextureProgress::HideAll(PixelGrid& grid, Texture2D* texture) {
    if (!texture || grid.empty()) return;
    MarkWorked(grid, texture);
    for (const PixelColor& r : grid.cells_) SetTexel(*texture, r, 0.0f);
    texture->Apply();
}

void TextureProgress::Blank(PixelGrid& grid, Texture2D* texture) {
    ClearFilling(grid);
    if (!texture) return;
    MarkWorked(grid, texture);
    texture->Fill(Color32(255, 255, 255, 0));
    texture->Apply();
}

}  // namespace salon

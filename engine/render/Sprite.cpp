/*
 * Builds sprites from a checked texture rectangle and derives their box in world units from it.
 */
#include "engine/render/Sprite.h"

#include <string>

#include "engine/core/Debug.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit, Vector4 border) {
    if (!texture) {
        Debug::LogError("Sprite.Create: no texture");
        return nullptr;
    }
    const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    // The 0.001 leaves room for float rounding when a rectangle ends exactly at the texture's
    // edge.
    if (rect.width <= 0 || rect.height <= 0 || rect.x < 0 || rect.y < 0 || rect.xMax() > w + 0.001f ||
        rect.yMax() > h + 0.001f) {
        Debug::LogError("Sprite.Create: rectangle (" + std::to_string(rect.x) + ", " + std::to_string(rect.y) + ", " +
                        std::to_string(rect.width) + ", " + std::to_string(rect.height) +
                        ") lies outside the texture \"" + texture->name + "\" of " + std::to_string(texture->width()) +
                        "x" + std::to_string(texture->height()));
        return nullptr;
    }
    // Written as a negated test so that NaN is replaced too; bounds() divides by this value.
    if (!(pixelsPerUnit > 0)) {
        Debug::LogWarning("Sprite.Create: pixels per unit must be positive; using 100 for \"" + texture->name + "\"");
        pixelsPerUnit = 100.0f;
    }
    // The constructor is private, so std::make_shared could not call it.
    std::shared_ptr<Sprite> sprite(new Sprite());
    sprite->name = texture->name;
    sprite->texture_ = std::move(texture);
    sprite->rect_ = rect;
    sprite->normalizedPivot_ = pivot;
    sprite->pixelsPerUnit_ = pixelsPerUnit;
    sprite->border_ = border;
    return sprite;
}

// With pivot (0, 0), 200x100 pixels at 100 per unit give size (2, 1) and centre (1, 0.5), a box
// from (0, 0) to (2, 1).
Bounds Sprite::bounds() const {
    Vector3 size{rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_, 0.0f};
    Vector3 centre{(0.5f - normalizedPivot_.x) * size.x, (0.5f - normalizedPivot_.y) * size.y, 0.0f};
    return Bounds(centre, size);
}

}  // namespace engine

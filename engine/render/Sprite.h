#pragma once
// A rectangle of a texture shown in the world or on the interface: its size
// in world units is its pixel size / pixelsPerUnit, placed around its pivot.
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector.h"
#include "engine/render/Texture2D.h"

namespace engine {

class Sprite : public Object {
public:
    // `rect` is in texture pixels (bottom-left origin); `pivot` is normalised
    // within the rectangle ((0.5, 0.5) = centre). None, with a log line, for a
    // missing texture or a rectangle outside it. `border` (left, bottom,
    // right, top, in pixels) is for sliced interface images.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                          float pixelsPerUnit = 100.0f, Vector4 border = {});

    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    Rect rect() const { return rect_; }
    Rect textureRect() const { return rect_; }
    // As the phone engine gives it: in pixels from the rectangle's corner.
    Vector2 pivot() const { return {normalizedPivot_.x * rect_.width, normalizedPivot_.y * rect_.height}; }
    Vector2 normalizedPivot() const { return normalizedPivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    Vector4 border() const { return border_; }
    // Local box in world units, around the pivot.
    Bounds bounds() const;

private:
    Sprite() = default;
    std::shared_ptr<Texture2D> texture_;
    Rect rect_;
    Vector2 normalizedPivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = 100.0f;
    Vector4 border_;
};

}  // namespace engine

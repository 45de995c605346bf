#pragma once
// Shows a sprite at its object's place: the sprite's rectangle around its
// pivot, pixelsPerUnit texture pixels per world unit, tinted by `color`.
#include <memory>

#include "engine/core/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::white();
    bool flipX = false;  // mirrored about the pivot
    bool flipY = false;

    // World box of the sprite as placed by the object's transform (empty at
    // the object's position when there is no sprite).
    Bounds bounds() const override;
    void Draw(const RenderView& view) override;
    void CollectPictures(std::vector<Texture2D*>& out) const override;

    FIELDS_WITH_BASE(Renderer, sprite, color, flipX, flipY)

private:
    // Sprite corners in the object's local space: bottom-left, top-left, top-right, bottom-right.
    void LocalCorners(Vector3 out[4]) const;
};

}  // namespace engine

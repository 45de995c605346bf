/*
 * Places a sprite's four corners in the world through its object's transform, either to measure
 * the box around them or to draw them as a textured quad. Both paths start from LocalCorners,
 * which needs a sprite to be set.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/DrawQuad.h"
#include "engine/render/RenderView.h"

namespace engine {

void SpriteRenderer::LocalCorners(Vector3 out[4]) const {
    Bounds b = sprite->bounds();
    Vector3 lo = b.min(), hi = b.max();
    // Mirroring about the pivot: the left edge goes where the right edge was.
    if (flipX) {
        // With x from -1 to 3, flipping gives -3 to 1: lo stays below hi, so the box moves but its
        // corners keep their order.
        float left = -hi.x, right = -lo.x;
        lo.x = left;
        hi.x = right;
    }
    if (flipY) {
        float bottom = -hi.y, top = -lo.y;
        lo.y = bottom;
        hi.y = top;
    }
    out[0] = {lo.x, lo.y, 0};
    out[1] = {lo.x, hi.y, 0};
    out[2] = {hi.x, hi.y, 0};
    out[3] = {hi.x, lo.y, 0};
}

Bounds SpriteRenderer::bounds() const {
    Transform* t = transform();
    if (!sprite || !t) return Bounds(t ? t->position() : Vector3{}, Vector3{});
    Vector3 local[4];
    LocalCorners(local);
    Matrix4x4 m = t->localToWorldMatrix();
    // Starts at the first corner, not at the origin, so the box encloses the four placed corners
    // and nothing else.
    Bounds b(m.MultiplyPoint(local[0]), Vector3{});
    for (int i = 1; i < 4; ++i) b.Encapsulate(m.MultiplyPoint(local[i]));
    return b;
}

void SpriteRenderer::CollectPictures(std::vector<Texture2D*>& out) const {
    if (sprite && sprite->texture()) out.push_back(sprite->texture().get());
}

void SpriteRenderer::Draw(const RenderView& view) {
    if (!sprite || !sprite->texture()) return;
    Texture2D& texture = *sprite->texture();
    SDL_Texture* native = texture.GetNativeTexture();
    if (!native) return;
    Vector3 local[4];
    LocalCorners(local);
    Matrix4x4 m = transform()->localToWorldMatrix();
    Vector2 corners[4];
    for (int i = 0; i < 4; ++i) corners[i] = view.ToTarget(m.MultiplyPoint(local[i]));
    Rect r = sprite->textureRect();
    const float tw = static_cast<float>(texture.width()), th = static_cast<float>(texture.height());
    // As lo and hi stay ordered under a flip, the mirrored image comes from a texture rectangle
    // that starts at the far edge and has a negative size.
    Rect uv(r.x / tw, r.y / th, r.width / tw, r.height / th);
    // Flipped corners already swap places; the texture rectangle follows them.
    if (flipX) uv = Rect(uv.xMax(), uv.y, -uv.width, uv.height);
    if (flipY) uv = Rect(uv.x, uv.yMax(), uv.width, -uv.height);
    Color32 tint = color;
    const Color32 colors[4] = {tint, tint, tint, tint};
    DrawQuad(native, corners, uv, colors);
}

}  // namespace engine

/*
 * Sizes an element to the visible part of its texture and draws it as one tinted quad.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void RawImage::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!texture || !rt) return;
    // With the anchors collapsed, sizeDelta is the whole size: a 200-wide texture under
    // uvRect.width 0.5 gives 100.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta({texture->width() * uvRect.width, texture->height() * uvRect.height});
}

void RawImage::DrawGraphic(const UiDrawContext& ctx) {
    SDL_Texture* native = nullptr;
    if (texture) {
        native = texture->GetNativeTexture();
        if (!native) return;
    }
    Color32 c = Final(ctx, color);
    if (c.a == 0) return;
    RectTransform* rt = rectTransform();
    if (!rt) return;
    const Color32 colors[4] = {c, c, c, c};
    DrawLocalQuad(ctx, native, rt->rect(), uvRect, colors);
}

}  // namespace engine

#pragma once
// An interface element showing any texture (a Texture2D or a camera's
// RenderTexture) through a uv rectangle.
#include <memory>

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;
    Rect uvRect{0, 0, 1, 1};

    void SetNativeSize();
    void DrawGraphic(const UiDrawContext& ctx) override;
    float preferredWidth() const override { return texture ? static_cast<float>(texture->width()) : 0.0f; }
    float preferredHeight() const override { return texture ? static_cast<float>(texture->height()) : 0.0f; }

    FIELDS_WITH_BASE(Graphic, texture, uvRect)
};

}  // namespace engine

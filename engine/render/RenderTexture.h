#pragma once
// A picture a camera can draw into. It lives on the render device only; read
// it back with Texture2D::ReadPixels while it is RenderTexture::active.
#include <memory>

#include "engine/render/Texture.h"

namespace engine {

enum class RenderTextureFormat { ARGB32, Default, RGB565, ARGB4444, Depth };

class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height, int depth, RenderTextureFormat format = RenderTextureFormat::ARGB32);

    int depth() const { return depth_; }  // depth-buffer bits as asked; a 2D renderer keeps none
    RenderTextureFormat format() const { return format_; }

    // Makes the device texture now (it is also made on first use).
    bool Create();
    bool IsCreated() const { return ValidNative() != nullptr; }
    void Release() { ReleaseNative(); }

    SDL_Texture* GetNativeTexture() override;

    // The target Texture2D::ReadPixels reads from; the screen when null.
    static inline std::shared_ptr<RenderTexture> active;

private:
    int depth_;
    RenderTextureFormat format_;
};

}  // namespace engine

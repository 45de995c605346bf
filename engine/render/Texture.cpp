#include "engine/render/Texture.h"

#include <SDL.h>

#include "engine/render/RenderDevice.h"
#include "engine/render/SoftwareCompositor.h"

namespace engine {

Texture::~Texture() { ReleaseNative(); }

SDL_Texture* Texture::ValidNative() const {
    if (native_ && nativeGeneration_ == RenderDevice::CurrentGeneration() && nativeGeneration_ != 0) return native_;
    return nullptr;
}

void Texture::AdoptNative(SDL_Texture* texture) {
    ReleaseNative();
    native_ = texture;
    nativeGeneration_ = texture ? RenderDevice::CurrentGeneration() : 0;
}

void Texture::ReleaseNative() {
    // A handle from a device that is gone was freed with that device.
    if (SDL_Texture* live = ValidNative()) {
        compositor::ForgetSource(live);
        SDL_DestroyTexture(live);
    }
    native_ = nullptr;
    nativeGeneration_ = 0;
}

void Texture::ApplySampling() const {
    if (SDL_Texture* live = ValidNative())
        SDL_SetTextureScaleMode(live, filterMode == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
}

}  // namespace engine

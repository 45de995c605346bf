/*
 * Holds one SDL texture per picture and ties it to the generation of the device that made it, so a
 * handle left over from an earlier device is neither used nor destroyed.
 */
#include "engine/render/Texture.h"

#include <SDL.h>

#include "engine/core/Debug.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SoftwareCompositor.h"

namespace engine {

Texture::~Texture() { ReleaseNative(); }

SDL_Texture* Texture::ValidNative() const {
    // Generation 0 stands for no texture.
    if (native_ && nativeGeneration_ == RenderDevice::CurrentGeneration() && nativeGeneration_ != 0) return native_;
    return nullptr;
}

// Frees the earlier texture first; passing null just releases it.
void Texture::AdoptNative(SDL_Texture* texture) {
    ReleaseNative();
    native_ = texture;
    nativeGeneration_ = texture ? RenderDevice::CurrentGeneration() : 0;
}

void Texture::ReleaseNative() {
    // A handle from a device that is gone was freed with that device.
    if (SDL_Texture* live = ValidNative()) {
        // Forgotten first, while the handle still names a live texture.
        compositor::ForgetSource(live);
        SDL_DestroyTexture(live);
    }
    native_ = nullptr;
    nativeGeneration_ = 0;
}

SDL_Texture* Texture::MakeNative(int access, const char* owner, const std::string& what) {
    RenderDevice* device = RenderDevice::Current();
    if (!device || width_ == 0 || height_ == 0) return nullptr;
    SDL_Texture* texture = SDL_CreateTexture(device->renderer(), SDL_PIXELFORMAT_RGBA32, access, width_, height_);
    if (!texture) {
        Debug::LogError(std::string(owner) + ": cannot make a " + std::to_string(width_) + "x" +
                        std::to_string(height_) + " " + what + ": " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Adopted before sampling is set, because ApplySampling works on the handle ValidNative
    // returns.
    AdoptNative(texture);
    ApplySampling();
    return texture;
}

// Bilinear and Trilinear both become linear scaling.
void Texture::ApplySampling() const {
    if (SDL_Texture* live = ValidNative())
        SDL_SetTextureScaleMode(live, filterMode == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
}

}  // namespace engine

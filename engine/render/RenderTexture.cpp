#include "engine/render/RenderTexture.h"

#include <SDL.h>

#include <string>

#include "engine/core/Debug.h"
#include "engine/render/RenderDevice.h"

namespace engine {

RenderTexture::RenderTexture(int width, int height, int depth, RenderTextureFormat format)
    : depth_(depth), format_(format) {
    if (width <= 0 || height <= 0) {
        Debug::LogError("RenderTexture: size must be positive, not " + std::to_string(width) + "x" +
                        std::to_string(height));
        width = height = 0;
    }
    width_ = width;
    height_ = height;
}

bool RenderTexture::Create() { return GetNativeTexture() != nullptr; }

SDL_Texture* RenderTexture::GetNativeTexture() {
    if (SDL_Texture* live = ValidNative()) {
        ApplySampling();
        return live;
    }
    RenderDevice* device = RenderDevice::Current();
    if (!device || width_ == 0 || height_ == 0) return nullptr;
    SDL_Texture* texture =
        SDL_CreateTexture(device->renderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width_, height_);
    if (!texture) {
        Debug::LogError("RenderTexture: cannot make a " + std::to_string(width_) + "x" + std::to_string(height_) +
                        " target: " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    AdoptNative(texture);
    ApplySampling();
    // A new target starts transparent black, whatever the device left in it.
    SDL_Texture* previous = device->renderTarget();
    device->SetRenderTarget(texture);
    SDL_SetRenderDrawColor(device->renderer(), 0, 0, 0, 0);
    SDL_RenderClear(device->renderer());
    device->SetRenderTarget(previous);
    return texture;
}

}  // namespace engine

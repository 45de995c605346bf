/*
 * Makes the device texture on first use and hands back the same one while it is valid.
 */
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
        // One bad side empties both: 100x-1 becomes 0x0.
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
    SDL_Texture* texture = MakeNative(SDL_TEXTUREACCESS_TARGET, "RenderTexture", "target");
    if (!texture) return nullptr;
    RenderDevice* device = RenderDevice::Current();
    // A new target starts transparent black, whatever the device left in it.
    SDL_Texture* previous = device->renderTarget();
    device->SetRenderTarget(texture);
    SDL_SetRenderDrawColor(device->renderer(), 0, 0, 0, 0);
    SDL_RenderClear(device->renderer());
    // RenderCamera asks for this texture before it notes the device's target; without this step it
    // would note, and later restore, the new texture instead of the earlier target.
    device->SetRenderTarget(previous);
    return texture;
}

}  // namespace engine

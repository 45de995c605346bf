#pragma once
// What every picture the renderer can draw has in common: a size, how it is
// sampled, and a texture on the current render device.
#include <cstdint>
#include <string>

#include "engine/core/Object.h"

struct SDL_Texture;

namespace engine {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp, Mirror };

class Texture : public Object {
public:
    ~Texture() override;

    int width() const { return width_; }
    int height() const { return height_; }
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Clamp;

    // The texture on the current render device, made (and filled) on first
    // use; null when there is no device or the texture is empty.
    virtual SDL_Texture* GetNativeTexture() = 0;

protected:
    Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // The device texture is only valid while the device that made it lives.
    SDL_Texture* ValidNative() const;
    void AdoptNative(SDL_Texture* texture);
    void ReleaseNative();
    void ApplySampling() const;
    // A blended device texture of this size with the given SDL access, made
    // on the current device, adopted and sampled as set. None when there is
    // no device or nothing to hold, and when the device refuses, with the
    // log line "<owner>: cannot make a WxH <what>: <why>".
    SDL_Texture* MakeNative(int access, const char* owner, const std::string& what);

    int width_ = 0;
    int height_ = 0;

private:
    SDL_Texture* native_ = nullptr;
    uint64_t nativeGeneration_ = 0;
};

}  // namespace engine

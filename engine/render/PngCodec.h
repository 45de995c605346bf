#pragma once
// Image files to and from pixels. Pixels are RGBA bytes, bottom row first,
// as textures keep them.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;  // bottom row first
};

// A PNG (read by libpng, any colour type, as 8-bit RGBA) or a JPEG (read by
// SDL2_image). None when the bytes are neither, claim too large a picture
// or are damaged; `error` then says why.
std::optional<DecodedImage> DecodeImage(std::span<const uint8_t> bytes, std::string* error = nullptr);

// PNG bytes of the pixels; with `withAlpha` false an RGB file is written.
// Empty when encoding fails.
std::vector<uint8_t> EncodePng(int width, int height, const Color32* bottomUpPixels, bool withAlpha = true);

}  // namespace engine

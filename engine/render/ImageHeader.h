#pragma once
// The picture size a PNG or JPEG file claims in its header, read before
// anything is decoded: a few damaged bytes can claim many gigabytes.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace engine {

// The largest picture read: far above the screen and every texture, far
// below what would run the memory out.
constexpr uint32_t kMaxImageSide = 8192;
constexpr uint64_t kMaxImagePixels = uint64_t{4096} * 4096;

struct ImageSize {
    uint32_t width = 0;
    uint32_t height = 0;
};

// The size in the header of PNG (`png`) or JPEG bytes; none when the header
// is cut or damaged.
std::optional<ImageSize> ReadImageHeaderSize(std::span<const uint8_t> bytes, bool png);

// Why the bytes are not decoded (a damaged header, a size above the limits),
// or none when they may be.
std::optional<std::string> ImageHeaderRefusal(std::span<const uint8_t> bytes, bool png);

// Why a whole PNG file is not decoded: a chunk that claims more bytes than
// the file has left (the image library can spend a minute on such a file);
// none when every chunk up to IEND fits.
std::optional<std::string> PngChunksRefusal(std::span<const uint8_t> bytes);

}  // namespace engine

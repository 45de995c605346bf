/*
 * Reads the size that a PNG or JPEG claims and walks a PNG's chunks, all on the raw bytes without
 * decoding pixels. ImageHeaderRefusal gets the size through ReadImageHeaderSize and turns a
 * missing or unacceptable one into a message; PngChunksRefusal is a separate check that needs the
 * whole file. In both, an empty result means no objection. The caller says which format the bytes
 * are, as no signature is compared here.
 */
#include "engine/render/ImageHeader.h"

#include <cstring>
#include <string>

namespace engine {
namespace {

uint32_t BigEndian32(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

// A PNG's first chunk must be its IHDR: length, "IHDR", width, height.
std::optional<ImageSize> PngSize(std::span<const uint8_t> bytes) {
    // The 8-byte signature, 4-byte length and 4-byte type put the width at 16 and the height at
    // 20, so 24 bytes are enough.
    if (bytes.size() < 24 || std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) return std::nullopt;
    return ImageSize{BigEndian32(bytes.data() + 16), BigEndian32(bytes.data() + 20)};
}

// A JPEG's size is in its first frame header; the markers before it are walked.
std::optional<ImageSize> JpegSize(std::span<const uint8_t> bytes) {
    size_t i = 2;  // after the start-of-image marker
    while (i + 4 <= bytes.size()) {
        if (bytes[i] != 0xFF) return std::nullopt;
        const uint8_t marker = bytes[i + 1];
        // Several 0xFF may precede a marker; moving one byte at a time lets the last of them pair
        // with the marker code.
        if (marker == 0xFF) {  // fill byte
            ++i;
            continue;
        }
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
            i += 2;
            continue;
        }
        // The length counts its own two bytes but not the marker's two, so anything below 2 is
        // damaged, and a length of 16 moves the walk on by 18.
        const size_t length = (size_t{bytes[i + 2]} << 8) | bytes[i + 3];
        if (length < 2) return std::nullopt;
        // 0xC4, 0xC8 and 0xCC lie in the range of the frame markers but do not start a frame.
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // One precision byte follows the length, then the height and only after it the width.
            if (i + 9 > bytes.size()) return std::nullopt;
            const uint32_t h = (uint32_t{bytes[i + 5]} << 8) | bytes[i + 6];
            const uint32_t w = (uint32_t{bytes[i + 7]} << 8) | bytes[i + 8];
            return ImageSize{w, h};
        }
        if (marker == 0xDA || marker == 0xD9) return std::nullopt;  // image data or end before any frame
        i += 2 + length;
    }
    return std::nullopt;
}

}  // namespace

std::optional<ImageSize> ReadImageHeaderSize(std::span<const uint8_t> bytes, bool png) {
    return png ? PngSize(bytes) : JpegSize(bytes);
}

std::optional<std::string> ImageHeaderRefusal(std::span<const uint8_t> bytes, bool png) {
    const char* type = png ? "PNG" : "JPEG";
    const std::optional<ImageSize> size = ReadImageHeaderSize(bytes, png);
    if (!size) return std::string("damaged ") + type + " header";
    // Both limits apply: 8192x2048 is exactly the pixel limit and passes, while 8192x2049 is
    // refused though each side fits.
    if (size->width == 0 || size->height == 0 || size->width > kMaxImageSide || size->height > kMaxImageSide ||
        uint64_t{size->width} * size->height > kMaxImagePixels)
        return std::string(type) + " of " + std::to_string(size->width) + "x" + std::to_string(size->height) +
               " pixels is larger than the game reads (at most " + std::to_string(kMaxImageSide) +
               " pixels a side, " + std::to_string(kMaxImagePixels) + " in all)";
    return std::nullopt;
}

std::optional<std::string> PngChunksRefusal(std::span<const uint8_t> bytes) {
    size_t pos = 8;  // after the signature
    while (pos < bytes.size()) {
        const size_t left = bytes.size() - pos;
        // Each chunk has 12 bytes besides its data: length, type and checksum. This test also
        // keeps left - 12 below from wrapping round.
        if (left < 12) return "truncated PNG (a chunk cut in its header)";
        const uint32_t length = BigEndian32(bytes.data() + pos);
        const std::string type(reinterpret_cast<const char*>(bytes.data() + pos + 4), 4);
        // Comparing with what is left avoids adding 12 to a length that may be near the 32-bit
        // limit. With 20 bytes left, a chunk may claim at most 8.
        if (length > left - 12) {
            std::string printable;
            // A damaged type can hold any byte, so unprintable ones become '?' in the message.
            for (char c : type) printable += (c >= 32 && c < 127) ? c : '?';
            return "truncated PNG (chunk \"" + printable + "\" claims " + std::to_string(length) + " bytes, " +
                   std::to_string(left - 12) + " left)";
        }
        // Bytes after IEND are not looked at.
        if (type == "IEND") return std::nullopt;
        pos += 12 + size_t{length};
    }
    return std::nullopt;
}

}  // namespace engine

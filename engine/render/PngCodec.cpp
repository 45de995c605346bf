#include "engine/render/PngCodec.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "engine/core/Debug.h"
#include "engine/render/ImageHeader.h"

namespace engine {
namespace {

// libpng hands its failures to these: a warning is let go, an error ends
// the writing (back to the setjmp in WritePng).
void OnPngError(png_structp png, png_const_charp message) {
    Debug::LogError(std::string("PNG encoder: ") + (message ? message : "failed"));
    png_longjmp(png, 1);
}
void OnPngWarning(png_structp, png_const_charp) {}

// Appends what libpng writes to the byte vector it was given.
void AppendPngBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    try {
        out->insert(out->end(), data, data + length);
    } catch (const std::bad_alloc&) {
        png_error(png, "out of memory");
    }
}

// Photos and screenshots are written the moment they are taken, in a frame:
// the "sub" row filter and zlib's fastest level matching runs only encode a
// full screen in about a fifth of the library defaults' time, for files
// about a third larger. Nothing here may own memory across the setjmp.
bool WritePng(std::vector<uint8_t>& out, int width, int height, bool withAlpha, png_bytep* rows) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, OnPngError, OnPngWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return false;
    }
    png_set_write_fn(png, &out, AppendPngBytes, nullptr);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 withAlpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 1);
    png_set_compression_strategy(png, Z_RLE);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

// --- Reading PNG files -------------------------------------------------------

// A PNG file read by libpng straight into the picture's pixels (8-bit RGBA,
// bottom row first), with no surface in between. libpng reports a damaged
// file by a long jump: each phase below that calls it sets its own landing
// point and holds nothing that needs a destructor; what the reading owns
// lives in PngReader, whose destructor frees libpng's part.
struct PngReader {
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::span<const uint8_t> bytes;
    size_t offset = 0;
    char error[160] = {};

    ~PngReader() {
        if (png) png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    }
};

void OnPngReadError(png_structp png, png_const_charp message) {
    auto* reader = static_cast<PngReader*>(png_get_error_ptr(png));
    std::snprintf(reader->error, sizeof reader->error, "%s", message ? message : "damaged PNG");
    png_longjmp(png, 1);
}

void ReadPngBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* reader = static_cast<PngReader*>(png_get_io_ptr(png));
    if (length > reader->bytes.size() - reader->offset) png_error(png, "truncated PNG");
    std::memcpy(data, reader->bytes.data() + reader->offset, length);
    reader->offset += length;
}

// The header, and the changes that turn any PNG into 8-bit RGBA rows.
bool ReadPngInfo(PngReader& r, uint32_t& width, uint32_t& height) {
    if (setjmp(png_jmpbuf(r.png))) return false;
    png_set_read_fn(r.png, &r, ReadPngBytes);
    png_set_user_limits(r.png, kMaxImageSide, kMaxImageSide);
#ifdef PNG_IGNORE_ADLER32
    // Every chunk's CRC is still checked, the image data's included; the
    // second sum over the inflated pixels costs a sixth of a decode.
    png_set_option(r.png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
    png_read_info(r.png, r.info);
    png_set_expand(r.png);  // palette, low-bit grey and a transparent colour to full channels
    png_set_strip_16(r.png);
    png_set_gray_to_rgb(r.png);
    png_set_add_alpha(r.png, 0xff, PNG_FILLER_AFTER);  // files without alpha read opaque
    png_set_interlace_handling(r.png);
    png_read_update_info(r.png, r.info);
    width = png_get_image_width(r.png, r.info);
    height = png_get_image_height(r.png, r.info);
    if (png_get_rowbytes(r.png, r.info) != static_cast<size_t>(width) * 4) png_error(r.png, "unexpected row layout");
    return true;
}

bool ReadPngRows(PngReader& r, png_bytepp rows) {
    if (setjmp(png_jmpbuf(r.png))) return false;
    png_read_image(r.png, rows);
    png_read_end(r.png, nullptr);
    return true;
}

std::optional<DecodedImage> ReadPng(std::span<const uint8_t> bytes, std::string* error) {
    PngReader r;
    r.bytes = bytes;
    r.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &r, OnPngReadError, OnPngWarning);
    if (r.png) r.info = png_create_info_struct(r.png);
    if (!r.png || !r.info) {
        if (error) *error = "out of memory";
        return std::nullopt;
    }
    uint32_t width = 0, height = 0;
    if (!ReadPngInfo(r, width, height)) {
        if (error) *error = r.error;
        return std::nullopt;
    }
    if (width == 0 || height == 0 || uint64_t{width} * height > kMaxImagePixels) {
        if (error) *error = "a picture of " + std::to_string(width) + "x" + std::to_string(height);
        return std::nullopt;
    }
    DecodedImage image;
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    image.pixels.resize(size_t{width} * height);
    // Files list the top row first; pictures keep the bottom row first.
    std::vector<png_bytep> rows(height);
    for (uint32_t row = 0; row < height; ++row)
        rows[row] = reinterpret_cast<png_bytep>(image.pixels.data() + size_t{height - 1 - row} * width);
    if (!ReadPngRows(r, rows.data())) {
        if (error) *error = r.error;
        return std::nullopt;
    }
    return image;
}

}  // namespace

std::optional<DecodedImage> DecodeImage(std::span<const uint8_t> bytes, std::string* error) {
    if (bytes.empty()) {
        if (error) *error = "no bytes";
        return std::nullopt;
    }
    // Only the two formats the game stores are handed on; the image library
    // would try any other it knows (and some leak on damaged input).
    static constexpr uint8_t kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    static constexpr uint8_t kJpeg[] = {0xFF, 0xD8, 0xFF};
    const auto startsWith = [&](std::span<const uint8_t> magic) {
        return bytes.size() >= magic.size() && std::equal(magic.begin(), magic.end(), bytes.begin());
    };
    const bool png = startsWith(kPng);
    if (!png && !startsWith(kJpeg)) {
        if (error) *error = "not a PNG or JPEG file";
        return std::nullopt;
    }
    if (auto refused = ImageHeaderRefusal(bytes, png)) {  // before a single pixel is decoded
        if (error) *error = *refused;
        return std::nullopt;
    }
    if (png) {
        if (auto refused = PngChunksRefusal(bytes)) {
            if (error) *error = *refused;
            return std::nullopt;
        }
    }
    if (png) return ReadPng(bytes, error);
    // The format's own loader: the general one would still look for others.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* loaded = rw ? IMG_LoadJPG_RW(rw) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!loaded) {
        if (error) *error = IMG_GetError();
        return std::nullopt;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        if (error) *error = SDL_GetError();
        return std::nullopt;
    }
    DecodedImage image;
    image.width = rgba->w;
    image.height = rgba->h;
    image.pixels.resize(static_cast<size_t>(rgba->w) * rgba->h);
    SDL_LockSurface(rgba);
    for (int row = 0; row < rgba->h; ++row) {
        // Image files list the top row first; textures keep the bottom row first.
        const auto* src = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(row) * rgba->pitch;
        std::memcpy(image.pixels.data() + static_cast<size_t>(rgba->h - 1 - row) * rgba->w, src,
                    static_cast<size_t>(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

std::vector<uint8_t> EncodePng(int width, int height, const Color32* pixels, bool withAlpha) {
    if (width <= 0 || height <= 0 || !pixels) return {};
    // The file lists the top row first; an RGB file takes the colours alone.
    std::vector<uint8_t> rgb;
    std::vector<png_bytep> rows(static_cast<size_t>(height));
    if (withAlpha) {
        for (int row = 0; row < height; ++row)
            rows[row] = reinterpret_cast<png_bytep>(const_cast<Color32*>(pixels + static_cast<size_t>(height - 1 - row) * width));
    } else {
        rgb.resize(static_cast<size_t>(width) * height * 3);
        for (int row = 0; row < height; ++row) {
            const Color32* src = pixels + static_cast<size_t>(height - 1 - row) * width;
            uint8_t* dst = rgb.data() + static_cast<size_t>(row) * width * 3;
            for (int x = 0; x < width; ++x) {
                dst[x * 3] = src[x].r;
                dst[x * 3 + 1] = src[x].g;
                dst[x * 3 + 2] = src[x].b;
            }
            rows[row] = dst;
        }
    }
    std::vector<uint8_t> out;
    out.reserve(static_cast<size_t>(width) * height);
    if (!WritePng(out, width, height, withAlpha, rows.data())) return {};
    return out;
}

}  // namespace engine

#include "engine/render/PngCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

#include "engine/render/ImageHeader.h"

namespace engine {
namespace {

// An SDL stream that appends what is written to a byte vector.
SDL_RWops* VectorWriter(std::vector<uint8_t>* out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = out;
    rw->hidden.unknown.data2 = nullptr;
    rw->size = [](SDL_RWops* ctx) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::vector<uint8_t>*>(ctx->hidden.unknown.data1)->size());
    };
    rw->seek = [](SDL_RWops* ctx, Sint64 offset, int whence) -> Sint64 {
        auto* v = static_cast<std::vector<uint8_t>*>(ctx->hidden.unknown.data1);
        auto pos = reinterpret_cast<intptr_t>(ctx->hidden.unknown.data2);
        Sint64 target = whence == RW_SEEK_SET ? offset
                        : whence == RW_SEEK_CUR ? pos + offset
                                                : static_cast<Sint64>(v->size()) + offset;
        if (target < 0) return -1;
        ctx->hidden.unknown.data2 = reinterpret_cast<void*>(static_cast<intptr_t>(target));
        return target;
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* ctx, const void* ptr, size_t size, size_t num) -> size_t {
        auto* v = static_cast<std::vector<uint8_t>*>(ctx->hidden.unknown.data1);
        auto pos = static_cast<size_t>(reinterpret_cast<intptr_t>(ctx->hidden.unknown.data2));
        size_t bytes = size * num;
        if (v->size() < pos + bytes) v->resize(pos + bytes);
        std::memcpy(v->data() + pos, ptr, bytes);
        ctx->hidden.unknown.data2 = reinterpret_cast<void*>(static_cast<intptr_t>(pos + bytes));
        return num;
    };
    rw->close = [](SDL_RWops* ctx) -> int {
        SDL_FreeRW(ctx);
        return 0;
    };
    return rw;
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
    // The format's own loader: the general one would still look for others.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* loaded = !rw ? nullptr : png ? IMG_LoadPNG_RW(rw) : IMG_LoadJPG_RW(rw);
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
    Uint32 format = withAlpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, withAlpha ? 32 : 24, format);
    if (!surface) return {};
    SDL_LockSurface(surface);
    for (int row = 0; row < height; ++row) {
        const Color32* src = pixels + static_cast<size_t>(height - 1 - row) * width;
        auto* dst = static_cast<uint8_t*>(surface->pixels) + static_cast<size_t>(row) * surface->pitch;
        if (withAlpha) {
            std::memcpy(dst, src, static_cast<size_t>(width) * 4);
        } else {
            for (int x = 0; x < width; ++x) {
                dst[x * 3] = src[x].r;
                dst[x * 3 + 1] = src[x].g;
                dst[x * 3 + 2] = src[x].b;
            }
        }
    }
    SDL_UnlockSurface(surface);
    std::vector<uint8_t> out;
    SDL_RWops* rw = VectorWriter(&out);
    int rc = rw ? IMG_SavePNG_RW(surface, rw, 1) : -1;
    SDL_FreeSurface(surface);
    if (rc != 0) return {};
    return out;
}

}  // namespace engine

/*
 * In-memory picture work for the viewer: averaging a picture down, pasting, filling, lettering and
 * saving as PNG. Blit, FillRect and DrawLabel change the target in place and do their own
 * clipping, because at() checks no range; Downscale leaves its source alone and returns a new
 * picture. WritePng comes last and refuses an empty picture, encoding in memory before it touches
 * the disk.
 */
#include "app/ViewerImage.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/io/Files.h"
#include "engine/render/PngCodec.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextLayout.h"

namespace salon::app {

using engine::Color32;

// Negative sizes become 0. The pixel count reads the clamped members, which works because width
// and height are declared before pixels and so are set first; the cast to size_t keeps the product
// from overflowing int.
Image::Image(int w, int h, Color32 fill)
    : width(std::max(0, w)), height(std::max(0, h)), pixels(static_cast<size_t>(width) * height, fill) {}

Image Downscale(const Image& source, int width, int height) {
    Image out(width, height, Color32(0, 0, 0, 255));
    // An empty source still gives a picture of the requested size, in opaque black; a requested
    // size of 0 or less gives one without pixels.
    if (source.empty() || out.empty()) return out;
    for (int y = 0; y < height; ++y) {
        // Rows sy0 up to but not including sy1 feed target row y. With 10 source rows and height 4
        // the ranges are 0-2, 2-5, 5-7 and 7-10, so every row is used once. The product is taken
        // in long long so that large pictures do not overflow.
        int sy0 = static_cast<int>(static_cast<long long>(y) * source.height / height);
        // At least one row is taken even when the target is the larger one: 2 source rows
        // stretched to 4 give rows 0, 0, 1, 1 instead of empty ranges.
        int sy1 = std::max(sy0 + 1, static_cast<int>(static_cast<long long>(y + 1) * source.height / height));
        for (int x = 0; x < width; ++x) {
            int sx0 = static_cast<int>(static_cast<long long>(x) * source.width / width);
            int sx1 = std::max(sx0 + 1, static_cast<int>(static_cast<long long>(x + 1) * source.width / width));
            unsigned long r = 0, g = 0, b = 0, a = 0, n = 0;
            for (int sy = sy0; sy < std::min(sy1, source.height); ++sy)
                for (int sx = sx0; sx < std::min(sx1, source.width); ++sx) {
                    Color32 c = source.at(sx, sy);
                    r += c.r;
                    g += c.g;
                    b += c.b;
                    a += c.a;
                    ++n;
                }
            if (n == 0) continue;
            // Adding n / 2 rounds to the nearest value instead of down: a sum of 11 over 4 pixels
            // gives 13 / 4 = 3, where plain division gives 2.
            out.at(x, y) = Color32(static_cast<uint8_t>((r + n / 2) / n), static_cast<uint8_t>((g + n / 2) / n),
                                   static_cast<uint8_t>((b + n / 2) / n), static_cast<uint8_t>((a + n / 2) / n));
        }
    }
    return out;
}

// The position may be negative or past the edge, since each row and pixel is tested against the
// target before it is written.
void Blit(const Image& source, Image& target, int x, int y) {
    for (int sy = 0; sy < source.height; ++sy) {
        int ty = y + sy;
        if (ty < 0 || ty >= target.height) continue;
        for (int sx = 0; sx < source.width; ++sx) {
            int tx = x + sx;
            // The pixel is replaced, alpha included; nothing is blended.
            if (tx >= 0 && tx < target.width) target.at(tx, ty) = source.at(sx, sy);
        }
    }
}

void FillRect(Image& target, int x, int y, int width, int height, Color32 colour) {
    // Clipping sits in the loop bounds: y = -3 with height 5 fills rows 0 and 1. A zero or
    // negative size runs no pass at all.
    for (int ty = std::max(0, y); ty < std::min(target.height, y + height); ++ty)
        for (int tx = std::max(0, x); tx < std::min(target.width, x + width); ++tx) target.at(tx, ty) = colour;
}

// Empty text and an empty raster also return false. True means that the text was rasterized, not
// that it shows: a label wholly outside the target is clipped away and still returns true.
bool DrawLabel(Image& target, std::string_view text, int centreX, int centreY, int pixelSize, Color32 colour) {
    std::shared_ptr<engine::Font> font = engine::Font::GetDefault();
    if (!font || text.empty()) return false;
    engine::TextSettings settings;
    settings.fontSize = pixelSize;
    settings.alignment = engine::TextAnchor::MiddleCenter;
    settings.horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    settings.verticalOverflow = engine::VerticalWrapMode::Overflow;
    engine::TextRaster raster = engine::RasterizeText(*font, text, settings);
    if (raster.empty()) return false;
    // Halves are cut to whole pixels: a raster 7 wide centred on 20 starts at 20 - 3 = 17 and ends
    // at 23.
    const int x0 = centreX - raster.width / 2, y0 = centreY - raster.height / 2;
    for (int y = 0; y < raster.height; ++y) {
        int ty = y0 + y;
        if (ty < 0 || ty >= target.height) continue;
        for (int x = 0; x < raster.width; ++x) {
            int tx = x0 + x;
            if (tx < 0 || tx >= target.width) continue;
            // The raster is white coverage in alpha: blend the colour over by it.
            unsigned cover = raster.pixels[static_cast<size_t>(y) * raster.width + x].a * colour.a / 255u;
            Color32& d = target.at(tx, ty);
            // Weighted mean of the two channels, where 127 rounds to the nearest value. Over
            // black, a channel of 255 at cover 128 gives (255 * 128 + 127) / 255 = 128; cover 0
            // keeps the old value and 255 replaces it.
            auto mix = [cover](uint8_t under, uint8_t over) {
                return static_cast<uint8_t>((under * (255u - cover) + over * cover + 127u) / 255u);
            };
            // The result is made opaque whatever alpha the target pixel had.
            d = Color32(mix(d.r, colour.r), mix(d.g, colour.g), mix(d.b, colour.b), 255);
        }
    }
    return true;
}

bool WritePng(const Image& image, const std::filesystem::path& file) {
    if (image.empty()) {
        engine::Debug::LogError("Viewer: nothing to write to " + file.string());
        return false;
    }
    // Encoding precedes the folder step, so a picture that cannot be encoded leaves no new folder
    // behind.
    std::vector<uint8_t> png = engine::EncodePng(image.width, image.height, image.pixels.data(), false);
    if (png.empty()) {
        engine::Debug::LogError("Viewer: cannot encode " + file.string());
        return false;
    }
    // A bare file name has no parent path and needs no folder.
    if (file.has_parent_path() && !engine::Directory::CreateDirectory(file.parent_path())) {
        engine::Debug::LogError("Viewer: cannot make the folder of " + file.string());
        return false;
    }
    return engine::File::WriteAllBytes(file, png);
}

}  // namespace salon::app

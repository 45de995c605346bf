#pragma once
// Pictures the content viewer composes in memory: 8-bit RGBA, bottom row
// first (the way the screen is read back and textures keep their pixels).
#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace salon::app {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<engine::Color32> pixels;  // bottom row first

    Image() = default;
    Image(int w, int h, engine::Color32 fill);
    bool empty() const { return width <= 0 || height <= 0; }
    // Pixel at (x, y), origin bottom-left; no range check.
    engine::Color32& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    engine::Color32 at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// A smaller copy of `source` of the given size, each pixel the average of the
// source pixels it covers (so thin lines fade instead of vanishing).
Image Downscale(const Image& source, int width, int height);

// Copies `source` into `target` with its bottom-left corner at (x, y); what
// falls outside the target is cut off.
void Blit(const Image& source, Image& target, int x, int y);

// Fills a rectangle (bottom-left corner, size), clipped to the image.
void FillRect(Image& target, int x, int y, int width, int height, engine::Color32 colour);

// Writes one line of text centred on (centreX, centreY) in the default
// interface font at `pixelSize`. False (and nothing drawn) when the machine
// has no font; the font's own log line says why.
bool DrawLabel(Image& target, std::string_view text, int centreX, int centreY, int pixelSize, engine::Color32 colour);

// Writes an opaque PNG, replacing any file there at once (never half-written).
// False with a log line when it cannot.
bool WritePng(const Image& image, const std::filesystem::path& file);

}  // namespace salon::app

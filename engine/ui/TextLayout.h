#pragma once
// Lays out and rasterises interface text: lines broken at the box width
// (between words for Latin text, between any two characters for Chinese),
// each line aligned left, centre or right, lines spaced by the font's line
// height times `lineSpacing`. The result is white glyph coverage in alpha,
// ready to be tinted.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/ui/Font.h"

namespace engine {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

struct TextSettings {
    int fontSize = 14;  // pixels
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1.0f;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float boxWidth = 0.0f;   // pixels; wrapping width
    float boxHeight = 0.0f;  // pixels; truncation height
};

struct TextRaster {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;  // bottom row first
    std::vector<std::string> lines;
    bool empty() const { return width == 0 || height == 0; }
};

// The lines the text breaks into under those settings.
std::vector<std::string> BreakLines(Font& font, std::string_view text, const TextSettings& settings);
// Size in pixels of the laid-out text (width of the longest line, height of all lines).
void MeasureText(Font& font, std::string_view text, const TextSettings& settings, int* width, int* height);
TextRaster RasterizeText(Font& font, std::string_view text, const TextSettings& settings);

}  // namespace engine

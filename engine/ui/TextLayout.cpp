/*
 * Breaks UTF-8 text into lines, measures it and renders it to a pixel buffer with SDL_ttf.
 * BreakLines is the common step: MeasureText and RasterizeText both call it with the same
 * settings, so they agree on the lines. The small helpers keep cuts on character boundaries,
 * because SDL_ttf counts characters while the strings are cut by byte. All sizes here are in
 * pixels.
 */
#include "engine/ui/TextLayout.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

// Start byte of the character after the one starting at `i`.
size_t NextChar(std::string_view s, size_t i) {
    auto c = static_cast<unsigned char>(s[i]);
    // The lead byte gives the length: 0xE4 >> 4 is 0xE, so 3 bytes. A stray continuation byte
    // counts as 1, which keeps every walk moving forward.
    size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    return std::min(s.size(), i + len);
}

char32_t CodePointAt(std::string_view s, size_t i) {
    auto c = static_cast<unsigned char>(s[i]);
    size_t end = NextChar(s, i);
    if (c < 0x80 || end - i == 1) return c;
    // Keeps the payload bits of the lead byte. For E4 B8 AD the mask is 0x0F, leaving 4, and the
    // two following bytes complete 0x4E2D.
    char32_t cp = c & (0xFF >> (end - i + 1));
    for (size_t k = i + 1; k < end; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[k]) & 0x3F);
    return cp;
}

size_t CharCount(std::string_view s) {
    size_t n = 0;
    for (size_t i = 0; i < s.size(); i = NextChar(s, i)) ++n;
    return n;
}

size_t ByteOffsetOfChar(std::string_view s, size_t chars) {
    // Stops at the end of the string when it has fewer characters than asked for.
    size_t i = 0;
    while (chars-- > 0 && i < s.size()) i = NextChar(s, i);
    return i;
}

// Chinese, Japanese and Korean text breaks between any two characters.
bool BreaksAnywhere(char32_t cp) { return cp >= 0x2E80; }

size_t PreviousCharStart(std::string_view s, size_t i) {
    if (i == 0) return 0;
    // Steps back over continuation bytes (10xxxxxx) to the lead byte.
    --i;
    while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
    return i;
}

std::string_view TrimSpaces(std::string_view s, bool front, bool back) {
    while (front && !s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (back && !s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

int LineStep(TTF_Font* face, float lineSpacing) {
    // At least one pixel, so a tiny or negative spacing cannot stack the lines or reverse them.
    return std::max(1, static_cast<int>(std::lround(TTF_FontLineSkip(face) * lineSpacing)));
}

}  // namespace

std::vector<std::string> BreakLines(Font& font, std::string_view text, const TextSettings& settings) {
    std::vector<std::string> lines;
    TTF_Font* face = font.AtSize(settings.fontSize, settings.fontStyle);
    if (!face) return lines;
    const bool wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap && settings.boxWidth > 0.0f;
    const int maxWidth = std::max(1, static_cast<int>(std::floor(settings.boxWidth + 0.5f)));
    size_t start = 0;
    // The <= lets a trailing newline produce a last empty line: "a\n" gives "a" and "". Empty text
    // gives one empty line.
    while (start <= text.size()) {
        size_t newline = text.find('\n', start);
        std::string_view paragraph =
            text.substr(start, newline == std::string_view::npos ? std::string_view::npos : newline - start);
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
        // An empty paragraph stays as a line, so blank lines keep their height.
        if (!wrap || paragraph.empty()) {
            lines.emplace_back(paragraph);
        } else {
            std::string_view rest = paragraph;
            while (!rest.empty()) {
                // SDL_ttf needs a terminated string, which a view into the middle of the text is
                // not.
                std::string piece(rest);
                int extent = 0, count = 0;
                TTF_MeasureUTF8(face, piece.c_str(), maxWidth, &extent, &count);
                if (static_cast<size_t>(count) >= CharCount(rest)) {
                    lines.emplace_back(rest);
                    break;
                }
                // Takes at least one character, so the loop ends even when the box is narrower
                // than a glyph.
                size_t cut = ByteOffsetOfChar(rest, std::max(count, 1));
                // Inside a Latin word: go back to the last space, if the line has one.
                char32_t after = CodePointAt(rest, cut);
                char32_t before = CodePointAt(rest, PreviousCharStart(rest, cut));
                if (count > 0 && after != ' ' && !BreaksAnywhere(after) && before != ' ' && !BreaksAnywhere(before)) {
                    // If "hello world" is cut after "hello wo", the walk stops behind the space:
                    // the line is "hello" and the rest "world".
                    size_t back = cut;
                    while (back > 0) {
                        size_t prev = PreviousCharStart(rest, back);
                        char32_t cp = CodePointAt(rest, prev);
                        if (cp == ' ') break;
                        // A character that breaks anywhere ends the walk too, and the Latin word
                        // after it moves to the next line whole.
                        if (BreaksAnywhere(cp)) {
                            back = NextChar(rest, prev);
                            break;
                        }
                        back = prev;
                    }
                    // Zero means the word fills the line from its start, so it is split at the
                    // measured cut.
                    if (back > 0) cut = back;
                }
                lines.emplace_back(TrimSpaces(rest.substr(0, cut), false, true));
                rest = TrimSpaces(rest.substr(cut), true, false);
            }
        }
        if (newline == std::string_view::npos) break;
        start = newline + 1;
    }
    if (settings.verticalOverflow == VerticalWrapMode::Truncate && settings.boxHeight > 0.0f) {
        // Only whole lines that fit are kept (a little slack for rounding).
        const int step = LineStep(face, settings.lineSpacing), height = TTF_FontHeight(face);
        size_t fit = 0;
        // The last line counts with its full font height: step 20, height 24 and box 64 keep three
        // lines, as 2 * 20 + 24 = 64. A box too low for one line leaves none.
        while (fit < lines.size() && static_cast<float>(static_cast<int>(fit) * step + height) <= settings.boxHeight + 1.0f)
            ++fit;
        lines.resize(fit);
    }
    return lines;
}

void MeasureText(Font& font, std::string_view text, const TextSettings& settings, int* width, int* height) {
    *width = *height = 0;
    TTF_Font* face = font.AtSize(settings.fontSize, settings.fontStyle);
    if (!face) return;
    std::vector<std::string> lines = BreakLines(font, text, settings);
    if (lines.empty()) return;
    for (const std::string& line : lines) {
        int w = 0, h = 0;
        // Empty lines add nothing to the width but still count in the height below.
        if (!line.empty() && TTF_SizeUTF8(face, line.c_str(), &w, &h) == 0) *width = std::max(*width, w);
    }
    *height = static_cast<int>(lines.size() - 1) * LineStep(face, settings.lineSpacing) + TTF_FontHeight(face);
}

TextRaster RasterizeText(Font& font, std::string_view text, const TextSettings& settings) {
    TextRaster raster;
    TTF_Font* face = font.AtSize(settings.fontSize, settings.fontStyle);
    if (!face) return raster;
    raster.lines = BreakLines(font, text, settings);
    if (raster.lines.empty()) return raster;

    std::vector<SDL_Surface*> rendered;
    int width = 0;
    for (const std::string& line : raster.lines) {
        SDL_Surface* s = nullptr;
        if (!line.empty()) {
            // Drawn in white, so the alpha channel alone carries the glyph shapes.
            SDL_Surface* glyphs = TTF_RenderUTF8_Blended(face, line.c_str(), SDL_Color{255, 255, 255, 255});
            if (glyphs) {
                // This format puts alpha in the fourth byte on any byte order, which the copy
                // below relies on.
                s = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
                SDL_FreeSurface(glyphs);
            }
        }
        // Null entries are kept for empty lines, because the index decides a line's vertical
        // position.
        rendered.push_back(s);
        if (s) width = std::max(width, s->w);
    }
    const int step = LineStep(face, settings.lineSpacing);
    const int height = static_cast<int>(raster.lines.size() - 1) * step + TTF_FontHeight(face);
    // Text made of blank lines ends here: the lines are returned without pixels. SDL_FreeSurface
    // accepts null.
    if (width == 0 || height <= 0) {
        for (SDL_Surface* s : rendered) SDL_FreeSurface(s);
        return raster;
    }
    raster.width = width;
    raster.height = height;
    raster.pixels.assign(static_cast<size_t>(width) * height, Color32(255, 255, 255, 0));

    int column = static_cast<int>(settings.alignment) % 3;  // 0 left, 1 centre, 2 right
    for (size_t i = 0; i < rendered.size(); ++i) {
        SDL_Surface* s = rendered[i];
        if (!s) continue;
        int x0 = column == 0 ? 0 : column == 1 ? (width - s->w) / 2 : width - s->w;
        int top = static_cast<int>(i) * step;
        SDL_LockSurface(s);
        for (int row = 0; row < s->h; ++row) {
            int y = top + row;  // from the top
            if (y < 0 || y >= height) continue;
            // Rows are found by pitch, since SDL may pad them beyond four bytes per pixel.
            const auto* src = static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(row) * s->pitch;
            // The buffer holds the bottom row first: with height 48, the top row y = 0 lands in
            // row 47.
            Color32* dst = &raster.pixels[static_cast<size_t>(height - 1 - y) * width + x0];
            // Taking the larger alpha keeps the line above intact where tight spacing makes lines
            // overlap.
            for (int x = 0; x < s->w; ++x) dst[x].a = std::max(dst[x].a, src[x * 4 + 3]);
        }
        SDL_UnlockSurface(s);
        SDL_FreeSurface(s);
    }
    return raster;
}

}  // namespace engine

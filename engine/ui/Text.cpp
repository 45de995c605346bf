/*
 * Draws a string as one textured quad, keeping its raster until an input that shapes it changes.
 * DrawGraphic builds a key from those inputs, and on a mismatch picks a size, rasterises in pixels
 * and uploads a texture. The raster is then scaled back to canvas units, aligned in the rectangle
 * and coloured at the corners. SettingsAt supplies layout settings for both drawing and measuring,
 * so the two wrap by the same rules.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

void Text::SetGradient(Color32 top, Color32 bottom) {
    gradient_ = true;
    top_ = top;
    bottom_ = bottom;
}

Font* Text::UsedFont() const {
    if (font) return font.get();
    // Shared by all Text objects without a font of their own; a failed load is tried again at the
    // next call.
    static std::shared_ptr<Font> fallback;
    if (!fallback) fallback = Font::GetDefault();
    return fallback.get();
}

// pixelSize is already in pixels, while the box is scaled here. Without a RectTransform the box is
// zero, which BreakLines takes as no wrapping and no truncation.
TextSettings Text::SettingsAt(int pixelSize, float pixelsPerUnit) const {
    TextSettings s;
    s.fontSize = pixelSize;
    s.fontStyle = fontStyle;
    s.alignment = alignment;
    s.lineSpacing = lineSpacing;
    s.horizontalOverflow = horizontalOverflow;
    s.verticalOverflow = verticalOverflow;
    RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect{};
    s.boxWidth = r.width * pixelsPerUnit;
    s.boxHeight = r.height * pixelsPerUnit;
    return s;
}

int Text::BestFitSize(Font& f, float ppu) const {
    int hi = std::max(resizeTextMaxSize, resizeTextMinSize), lo = std::max(1, resizeTextMinSize);
    // Tries sizes from the largest down, so the first that fits is the biggest. With limits 10 and
    // 40 it measures 40 to 11 and returns 10 unmeasured.
    for (int size = hi; size > lo; --size) {
        TextSettings s = SettingsAt(std::max(1, static_cast<int>(std::lround(size * ppu))), ppu);
        // Truncation would drop the lines that do not fit, and a size that is too large would then
        // seem to fit.
        s.verticalOverflow = VerticalWrapMode::Overflow;
        int w = 0, h = 0;
        MeasureText(f, text, s, &w, &h);
        bool widthFits = static_cast<float>(w) <= s.boxWidth + 0.5f;
        if (static_cast<float>(h) <= s.boxHeight + 0.5f && widthFits) return size;
    }
    return lo;
}

float Text::preferredWidth() const {
    Font* f = UsedFont();
    if (!f || text.empty()) return 0.0f;
    // At one pixel per unit the measured pixels are canvas units.
    TextSettings s = SettingsAt(fontSize, 1.0f);
    s.horizontalOverflow = HorizontalWrapMode::Overflow;
    s.verticalOverflow = VerticalWrapMode::Overflow;
    int w = 0, h = 0;
    MeasureText(*f, text, s, &w, &h);
    return static_cast<float>(w);
}

float Text::preferredHeight() const {
    Font* f = UsedFont();
    if (!f || text.empty()) return 0.0f;
    // The horizontal mode is kept, so under Wrap the height depends on the rectangle's current
    // width.
    TextSettings s = SettingsAt(fontSize, 1.0f);
    s.verticalOverflow = VerticalWrapMode::Overflow;
    int w = 0, h = 0;
    MeasureText(*f, text, s, &w, &h);
    return static_cast<float>(h);
}

void Text::DrawGraphic(const UiDrawContext& ctx) {
    Font* f = UsedFont();
    RectTransform* rt = rectTransform();
    if (!f || !rt || text.empty()) return;
    const float ppu = PixelsPerUnit(ctx);
    const Rect r = rt->rect();

    // Rasterise again only when something that shapes the glyphs changed.
    std::string key = text + '\x1f' + f->path() + '\x1f' + std::to_string(fontSize) + '\x1f' +
                      std::to_string(static_cast<int>(fontStyle)) + std::to_string(static_cast<int>(alignment)) +
                      std::to_string(static_cast<int>(horizontalOverflow)) +
                      std::to_string(static_cast<int>(verticalOverflow)) + '\x1f' + std::to_string(lineSpacing) +
                      '\x1f' + std::to_string(std::lround(r.width * ppu)) + 'x' +
                      std::to_string(std::lround(r.height * ppu)) + '\x1f' + std::to_string(std::lround(ppu * 1000)) +
                      (resizeTextForBestFit ? "fit" + std::to_string(resizeTextMinSize) + "-" +
                                                  std::to_string(resizeTextMaxSize)
                                            : std::string());
    // Colour and gradient are not in the key: they are applied at the corners when drawing, so
    // changing them needs no new raster.
    if (key != rasterKey_) {
        rasterKey_ = key;
        cachedSize_ = resizeTextForBestFit ? BestFitSize(*f, ppu) : fontSize;
        // Size 14 at 1.5 pixels per unit is rasterised at 21 pixels; the minimum of 1 guards very
        // small scales.
        rasterPixelSize_ = std::max(1, static_cast<int>(std::lround(cachedSize_ * ppu)));
        TextRaster raster = RasterizeText(*f, text, SettingsAt(rasterPixelSize_, ppu));
        if (raster.empty()) {
            raster_.reset();
        } else {
            auto tex = std::make_shared<Texture2D>(raster.width, raster.height);
            tex->name = "Text";
            tex->SetPixels32(raster.pixels);
            tex->Apply();
            raster_ = tex;
        }
    }
    if (!raster_) return;
    SDL_Texture* native = raster_->GetNativeTexture();
    if (!native) return;

    const float w = static_cast<float>(raster_->width()) / ppu, h = static_cast<float>(raster_->height()) / ppu;
    // Alignment counts row by row in threes: 5 gives column 2 and row 1, the right of the middle
    // row.
    const int column = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
    float x = column == 0 ? r.x : column == 1 ? r.center().x - w * 0.5f : r.xMax() - w;
    // Y grows upwards, so the top row hangs from yMax.
    float y = row == 0 ? r.yMax() - h : row == 1 ? r.center().y - h * 0.5f : r.y;
    Color32 colors[4];
    if (gradient_) {
        Color32 bottom = Final(ctx, bottom_), top = Final(ctx, top_);
        // Corners 0 and 3 are the bottom ones, 1 and 2 the top ones.
        colors[0] = colors[3] = bottom;
        colors[1] = colors[2] = top;
    } else {
        colors[0] = colors[1] = colors[2] = colors[3] = Final(ctx, color);
    }
    DrawLocalQuad(ctx, native, Rect(x, y, w, h), Rect(0, 0, 1, 1), colors);
}

}  // namespace engine

#pragma once
// Interface text in the default Chinese-covering font (or a given one):
// size, colour, alignment in the rectangle, wrapping and truncation, line
// spacing, best fit, and an optional vertical two-colour gradient that
// replaces the colour (top colour at the top of the text, bottom at its
// bottom).
#include <memory>
#include <string>

#include "engine/render/Texture2D.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class Text : public Graphic {
public:
    std::string text;
    std::shared_ptr<Font> font;  // null: the default font
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1.0f;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;

    // The gradient a text effect puts on the glyphs.
    void SetGradient(Color32 top, Color32 bottom);
    void ClearGradient() { gradient_ = false; }
    bool hasGradient() const { return gradient_; }

    // Size of the whole text at fontSize (canvas units).
    float preferredWidth() const override;
    float preferredHeight() const override;
    // The size best fit chose in the last drawing (fontSize without best fit).
    int cachedFontSize() const { return cachedSize_; }
    // The last rasterised text, for tests (white coverage; null before drawing).
    const std::shared_ptr<Texture2D>& rasterTexture() const { return raster_; }

    void DrawGraphic(const UiDrawContext& ctx) override;

    FIELDS_WITH_BASE(Graphic, text, font, fontSize, fontStyle, alignment, lineSpacing, horizontalOverflow,
                     verticalOverflow, resizeTextForBestFit, resizeTextMinSize, resizeTextMaxSize)

private:
    Font* UsedFont() const;
    TextSettings SettingsAt(int pixelSize, float pixelsPerUnit) const;
    int BestFitSize(Font& f, float pixelsPerUnit) const;

    bool gradient_ = false;
    Color32 top_{255, 255, 255, 255};
    Color32 bottom_{0, 0, 0, 255};

    // What the raster was made from.
    std::shared_ptr<Texture2D> raster_;
    std::string rasterKey_;
    int cachedSize_ = 0;
    int rasterPixelSize_ = 0;
};

}  // namespace engine

ENUM_NAMES(engine::TextAnchor, {engine::TextAnchor::UpperLeft, "UpperLeft"},
           {engine::TextAnchor::UpperCenter, "UpperCenter"}, {engine::TextAnchor::UpperRight, "UpperRight"},
           {engine::TextAnchor::MiddleLeft, "MiddleLeft"}, {engine::TextAnchor::MiddleCenter, "MiddleCenter"},
           {engine::TextAnchor::MiddleRight, "MiddleRight"}, {engine::TextAnchor::LowerLeft, "LowerLeft"},
           {engine::TextAnchor::LowerCenter, "LowerCenter"}, {engine::TextAnchor::LowerRight, "LowerRight"})
ENUM_NAMES(engine::FontStyle, {engine::FontStyle::Normal, "Normal"}, {engine::FontStyle::Bold, "Bold"},
           {engine::FontStyle::Italic, "Italic"}, {engine::FontStyle::BoldAndItalic, "BoldAndItalic"})
ENUM_NAMES(engine::HorizontalWrapMode, {engine::HorizontalWrapMode::Wrap, "Wrap"},
           {engine::HorizontalWrapMode::Overflow, "Overflow"})
ENUM_NAMES(engine::VerticalWrapMode, {engine::VerticalWrapMode::Truncate, "Truncate"},
           {engine::VerticalWrapMode::Overflow, "Overflow"})

#pragma once
// An interface picture: a sprite (or a plain tinted rectangle without one),
// drawn simple, nine-sliced by the sprite's border, tiled, or filled part
// way (fillAmount 0..1) horizontally, vertically or radially.
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // fillOrigin values: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
    // Radial90 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right;
    // Radial180 and Radial360 0 bottom, 1 left, 2 top, 3 right.

    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    float fillAmount = 1.0f;
    bool fillClockwise = true;
    bool fillCenter = true;
    bool preserveAspect = false;
    // Above 0, points where the sprite is more transparent than this miss.
    float alphaHitTestMinimumThreshold = 0.0f;
    float pixelsPerUnitMultiplier = 1.0f;

    // Sizes the element to the sprite's pixels (in canvas units).
    void SetNativeSize();
    // Canvas units per sprite pixel.
    float pixelsPerUnit() const;

    void DrawGraphic(const UiDrawContext& ctx) override;
    bool IsRaycastLocationValid(Vector2 localPoint) const override;
    float preferredWidth() const override;
    float preferredHeight() const override;

    // The polygon a radial fill shows, in unit-square coordinates (for tests).
    static std::vector<Vector2> RadialFillPolygon(FillMethod method, int origin, float amount, bool clockwise);

    FIELDS_WITH_BASE(Graphic, sprite, type, fillMethod, fillOrigin, fillAmount, fillClockwise, fillCenter,
                     preserveAspect, alphaHitTestMinimumThreshold, pixelsPerUnitMultiplier)

private:
    Rect DrawingRect() const;
    Rect SpriteUv() const;
    void DrawSimple(const UiDrawContext& ctx, SDL_Texture* texture, Color32 c);
    void DrawSliced(const UiDrawContext& ctx, SDL_Texture* texture, Color32 c);
    void DrawTiled(const UiDrawContext& ctx, SDL_Texture* texture, Color32 c);
    void DrawFilled(const UiDrawContext& ctx, SDL_Texture* texture, Color32 c);
};

}  // namespace engine

ENUM_NAMES(engine::Image::Type, {engine::Image::Type::Simple, "Simple"}, {engine::Image::Type::Sliced, "Sliced"},
           {engine::Image::Type::Tiled, "Tiled"}, {engine::Image::Type::Filled, "Filled"})
ENUM_NAMES(engine::Image::FillMethod, {engine::Image::FillMethod::Horizontal, "Horizontal"},
           {engine::Image::FillMethod::Vertical, "Vertical"}, {engine::Image::FillMethod::Radial90, "Radial90"},
           {engine::Image::FillMethod::Radial180, "Radial180"}, {engine::Image::FillMethod::Radial360, "Radial360"})

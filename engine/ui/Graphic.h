#pragma once
// Base of everything drawn on a canvas: a tinted shape in its RectTransform's
// rectangle. Elements draw in hierarchy order (later siblings on top) and the
// pointer finds the topmost one whose raycastTarget is set.
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/render/RenderView.h"

struct SDL_Texture;

namespace engine {

class Canvas;
class RectTransform;

struct UiDrawContext {
    RenderView view;
    float alpha = 1.0f;  // CanvasGroup fades above the element
};

class Graphic : public Component {
public:
    Color color = Color::white();
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    // The nearest canvas above (or on) this element.
    Canvas* canvas() const;

    // The tint a button's transitions put on top of `color` (immediate).
    void CrossFadeColor(Color target, float duration = 0.0f, bool ignoreTimeScale = true, bool useAlpha = true);
    void CrossFadeAlpha(float alpha, float duration = 0.0f, bool ignoreTimeScale = true);
    Color rendererColor() const { return rendererColor_; }

    virtual void DrawGraphic(const UiDrawContext& ctx) = 0;
    // Whether a point (in the element's own space, inside its rectangle) hits.
    virtual bool IsRaycastLocationValid(Vector2 /*localPoint*/) const { return true; }

    // Sizes the element would like in layouts, in canvas units; below 0 when it has no opinion.
    virtual float preferredWidth() const { return -1.0f; }
    virtual float preferredHeight() const { return -1.0f; }

    FIELDS(color, raycastTarget)

protected:
    // `c` with the transition tint and the group fade applied.
    Color32 Final(const UiDrawContext& ctx, Color c) const;
    // A quad over `local` (element space) showing `uv` of the texture.
    void DrawLocalQuad(const UiDrawContext& ctx, SDL_Texture* texture, const Rect& local, const Rect& uv,
                       const Color32 colors[4]) const;
    // Triangles with positions in element space, uv bottom-left based.
    void DrawLocalTriangles(const UiDrawContext& ctx, SDL_Texture* texture, const std::vector<Vector2>& positions,
                            const std::vector<Vector2>& uvs, Color32 color, const std::vector<int>& indices) const;
    // Screen pixels per element unit along x (text is rasterised at that scale).
    float PixelsPerUnit(const UiDrawContext& ctx) const;

private:
    Color rendererColor_ = Color::white();
};

}  // namespace engine

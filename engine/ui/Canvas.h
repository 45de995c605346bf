#pragma once
// The root of an interface: a screen overlay drawn over every camera (one
// canvas unit = one screen pixel times scaleFactor), or a screen-space canvas
// placed planeDistance in front of worldCamera and drawn by it, sorted with
// that camera's sprites. Nested canvases draw with their root unless they
// set overrideSorting.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace engine {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component {
public:
    Canvas();
    Canvas(const Canvas& other);
    ~Canvas() override;

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    float planeDistance = 100.0f;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    bool overrideSorting = false;  // nested canvases: sort on their own
    float referencePixelsPerUnit = 100.0f;
    // Canvas units to screen pixels; the CanvasScaler sets it.
    float scaleFactor = 1.0f;

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // The camera whose view the canvas is shown in (none for overlays).
    Camera* eventCamera() const;
    // Screen pixels the root canvas covers (the camera's for camera canvases).
    float pixelWidth() const;
    float pixelHeight() const;
    // Drawn as its own unit (a root, or a nested canvas with overrideSorting).
    bool sortsOnItsOwn() const { return isRootCanvas() || overrideSorting; }
    int sortingLayerValue() const;
    uint64_t creationSerial() const { return serial_; }

    // Places the root canvas's own rectangle on the screen or in front of its camera.
    void PlaceRoot();
    // Runs every interface placement and layout pass now.
    static void ForceUpdateCanvases();

    FIELDS(renderMode, worldCamera, planeDistance, sortingLayerName, sortingOrder, overrideSorting,
           referencePixelsPerUnit, scaleFactor)

private:
    bool UsesCamera() const;
    uint64_t serial_;
};

// Sets the root canvas's scaleFactor from the screen each frame.
class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1.0f;  // for ConstantPixelSize
    Vector2 referenceResolution{800.0f, 600.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    // 0 follows the screen width, 1 the height, between them a blend in log scale.
    float matchWidthOrHeight = 0.0f;
    float referencePixelsPerUnit = 100.0f;

    // The scale for a screen of that size.
    float ScaleFor(float screenWidth, float screenHeight) const;
    // Applies it to the canvas on this object.
    void Apply();

    FIELDS(uiScaleMode, scaleFactor, referenceResolution, screenMatchMode, matchWidthOrHeight,
           referencePixelsPerUnit)
};

// Fades and switches off a whole branch of the interface.
class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
    FIELDS(alpha, interactable, blocksRaycasts, ignoreParentGroups)
};

// Lets the pointer find the elements of its canvas (a canvas without one
// receives no pointer events).
class GraphicRaycaster : public Component {
public:
    bool ignoreReversedGraphics = true;
    FIELDS(ignoreReversedGraphics)
};

}  // namespace engine

ENUM_NAMES(engine::RenderMode, {engine::RenderMode::ScreenSpaceOverlay, "ScreenSpaceOverlay"},
           {engine::RenderMode::ScreenSpaceCamera, "ScreenSpaceCamera"}, {engine::RenderMode::WorldSpace, "WorldSpace"})
ENUM_NAMES(engine::CanvasScaler::ScaleMode, {engine::CanvasScaler::ScaleMode::ConstantPixelSize, "ConstantPixelSize"},
           {engine::CanvasScaler::ScaleMode::ScaleWithScreenSize, "ScaleWithScreenSize"},
           {engine::CanvasScaler::ScaleMode::ConstantPhysicalSize, "ConstantPhysicalSize"})
ENUM_NAMES(engine::CanvasScaler::ScreenMatchMode,
           {engine::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, "MatchWidthOrHeight"},
           {engine::CanvasScaler::ScreenMatchMode::Expand, "Expand"},
           {engine::CanvasScaler::ScreenMatchMode::Shrink, "Shrink"})

/*
 * Finds the root of a canvas hierarchy, decides which camera and pixel area it covers, and fits
 * its rectangle to that area. Nested canvases answer camera and size questions through their root.
 * CanvasScaler::Apply writes scaleFactor and PlaceRoot reads it, so Apply has to come first for a
 * new screen size to take effect in the same placement.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Registry.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFrame.h"

namespace engine {

Canvas::Canvas() : serial_(NextCreationSerial()) { Registry<Canvas>::Add(this); }

// A copy registers itself and takes a fresh serial, so that it is listed on its own and does not
// share the source's creation order.
Canvas::Canvas(const Canvas& o)
    : Component(o), renderMode(o.renderMode), worldCamera(o.worldCamera), planeDistance(o.planeDistance),
      sortingLayerName(o.sortingLayerName), sortingOrder(o.sortingOrder), overrideSorting(o.overrideSorting),
      referencePixelsPerUnit(o.referencePixelsPerUnit), scaleFactor(o.scaleFactor), serial_(NextCreationSerial()) {
    Registry<Canvas>::Add(this);
}

Canvas::~Canvas() { Registry<Canvas>::Remove(this); }

bool Canvas::isRootCanvas() const {
    GameObject* go = gameObject();
    // The walk starts at the parent; a canvas without a game object counts as root.
    for (GameObject* p = go ? go->parentObject() : nullptr; p; p = p->parentObject())
        if (p->GetComponent<Canvas>()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    GameObject* go = gameObject();
    for (GameObject* p = go ? go->parentObject() : nullptr; p; p = p->parentObject())
        if (Canvas* c = p->GetComponent<Canvas>()) root = c;
    return root;
}

// A camera canvas without a worldCamera answers false, so it is measured and placed like an
// overlay.
bool Canvas::UsesCamera() const {
    const Canvas* root = rootCanvas();
    return root->renderMode == RenderMode::ScreenSpaceCamera && root->worldCamera.get() != nullptr;
}

Camera* Canvas::eventCamera() const {
    const Canvas* root = rootCanvas();
    if (root->renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
    if (root->renderMode == RenderMode::ScreenSpaceCamera) return root->worldCamera.get();
    // Only world-space canvases fall back to the main camera.
    return root->worldCamera.get() ? root->worldCamera.get() : Camera::main();
}

float Canvas::pixelWidth() const {
    return UsesCamera() ? rootCanvas()->worldCamera->pixelRect().width : static_cast<float>(Screen::width());
}
float Canvas::pixelHeight() const {
    return UsesCamera() ? rootCanvas()->worldCamera->pixelRect().height : static_cast<float>(Screen::height());
}

int Canvas::sortingLayerValue() const { return SortingLayer::GetLayerValueFromName(sortingLayerName); }

void Canvas::PlaceRoot() {
    if (!isRootCanvas() || renderMode == RenderMode::WorldSpace) return;
    RectTransform* rt = GetComponent<RectTransform>();
    Transform* t = transform();
    if (!rt || !t) return;
    const float sf = scaleFactor > 0.0f ? scaleFactor : 1.0f;
    const float w = pixelWidth(), h = pixelHeight();
    rt->SetDrivenByCanvas(true);
    rt->SetAnchorMin({0.5f, 0.5f});
    rt->SetAnchorMax({0.5f, 0.5f});
    rt->SetPivot({0.5f, 0.5f});
    // Size times scale gives back the pixel area: 1600 by 1200 at sf 2 becomes 800 by 600 units,
    // scaled by 2.
    rt->SetSizeDelta({w / sf, h / sf});
    if (UsesCamera()) {
        // In front of the camera, scaled so that the canvas fills its view.
        Camera* cam = worldCamera.get();
        Transform* ct = cam->transform();
        Rect px = cam->pixelRect();
        Vector3 centre = cam->ScreenToWorldPoint({px.x + px.width * 0.5f, px.y + px.height * 0.5f, planeDistance});
        // The view is 2 * orthographicSize high: size 5 over 1000 pixels is 0.01 units per pixel,
        // and with sf 2 the scale is 0.02.
        float unitsPerPixel = h > 0.0f ? 2.0f * cam->orthographicSize / h : 1.0f;
        t->SetPosition(centre);
        t->SetRotation(ct->rotation());
        t->SetLocalScale(Vector3{1, 1, 1} * (unitsPerPixel * sf));
    } else {
        // The overlay's world is the screen: one unit, one pixel.
        t->SetPosition({w * 0.5f, h * 0.5f, 0.0f});
        t->SetRotation(Quaternion::identity());
        t->SetLocalScale({sf, sf, 1.0f});
    }
}

void Canvas::ForceUpdateCanvases() { ui::UpdateLayout(); }

float CanvasScaler::ScaleFor(float screenWidth, float screenHeight) const {
    switch (uiScaleMode) {
        case ScaleMode::ConstantPixelSize: return scaleFactor;
        case ScaleMode::ConstantPhysicalSize: return Screen::dpi() / 96.0f;
        case ScaleMode::ScaleWithScreenSize: break;
    }
    // Non-positive sizes would break the divisions and logarithms below, so they give a neutral
    // scale.
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screenWidth <= 0.0f || screenHeight <= 0.0f)
        return 1.0f;
    const float byWidth = screenWidth / referenceResolution.x, byHeight = screenHeight / referenceResolution.y;
    switch (screenMatchMode) {
        // A 1600 by 600 screen against a reference of 800 by 600 gives 2 and 1: Expand takes 1, so
        // the whole reference area fits, and Shrink takes 2.
        case ScreenMatchMode::Expand: return std::min(byWidth, byHeight);
        case ScreenMatchMode::Shrink: return std::max(byWidth, byHeight);
        case ScreenMatchMode::MatchWidthOrHeight: break;
    }
    // Blending in log space keeps the scale between the two for any weight.
    float logWidth = std::log2(byWidth), logHeight = std::log2(byHeight);
    float weight = Mathf::Clamp01(matchWidthOrHeight);
    // For the same screen, log values 1 and 0 with weight 0.5 give 2^0.5, about 1.41.
    return std::pow(2.0f, logWidth + (logHeight - logWidth) * weight);
}

void CanvasScaler::Apply() {
    Canvas* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->isRootCanvas() || canvas->renderMode == RenderMode::WorldSpace) return;
    // pixelWidth and pixelHeight do not read scaleFactor, so applying this every frame does not
    // compound.
    canvas->scaleFactor = ScaleFor(canvas->pixelWidth(), canvas->pixelHeight());
    canvas->referencePixelsPerUnit = referencePixelsPerUnit;
}

}  // namespace engine

/*
 * Draws live objects on a headless device through a single camera and hands the result back as an
 * Image. The usual path is Open, then Frame with a box such as VisibleBounds returns, then Render.
 * The Screen size is shared by the whole program: Open replaces it, and closing an opened stage
 * puts the earlier one back.
 */
#include "app/ViewerStage.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"

namespace salon::app {

using namespace engine;

std::optional<Bounds> VisibleBounds(const GameObject& root) {
    std::optional<Bounds> box;
    for (Renderer* r : root.GetComponentsInChildren<Renderer>()) {
        if (!r->isActiveAndEnabled()) continue;
        // A sprite renderer without a sprite reports an empty box at its place.
        if (auto* sr = dynamic_cast<SpriteRenderer*>(r); sr && !sr->sprite) continue;
        Bounds b = r->bounds();
        // The first box is taken as it is. Growing a default box instead would pull the origin in:
        // a lone sprite spanning 5 to 6 would measure 0 to 6.
        if (!box) {
            box = b;
        } else {
            box->Encapsulate(b.min());
            box->Encapsulate(b.max());
        }
    }
    return box;
}

std::unique_ptr<ViewerStage> ViewerStage::Open(int width, int height) {
    std::unique_ptr<ViewerStage> stage(new ViewerStage());
    stage->device_ = RenderDevice::CreateHeadless(width, height);
    if (!stage->device_) {
        Debug::LogError("Viewer: no headless screen of " + std::to_string(width) + "x" + std::to_string(height) +
                        " could be made");
        return nullptr;
    }
    stage->width_ = width;
    stage->height_ = height;
    // The old size has to be read before SetSize overwrites it.
    stage->savedScreenWidth_ = Screen::width();
    stage->savedScreenHeight_ = Screen::height();
    Screen::SetSize(width, height);

    stage->cameraObject_ = GameObject::Create("Viewer Camera");
    stage->cameraObject_->tag = "MainCamera";
    stage->camera_ = stage->cameraObject_->AddComponent<Camera>();
    stage->camera_->clearFlags = CameraClearFlags::SolidColor;
    stage->camera_->backgroundColor = Color(0.92f, 0.91f, 0.93f, 1.0f);
    stage->cameraObject_->transform()->SetPosition({0, 0, -10});
    return stage;
}

// The camera object and the active render texture go while the device still exists, as they may
// depend on it. Destruction is immediate because no frame runs here to carry out a deferred one.
ViewerStage::~ViewerStage() {
    if (cameraObject_) DestroyImmediate(cameraObject_);
    RenderTexture::active.reset();
    device_.reset();
    Screen::SetSize(savedScreenWidth_, savedScreenHeight_);
}

void ViewerStage::Frame(const Bounds& box) {
    const float aspect = static_cast<float>(width_) / static_cast<float>(height_);
    const float fill = 1.0f - 2.0f * kMargin;
    // Extents are half sizes, and the width is converted to height by the aspect. On a 1000x500
    // screen, extents of 3 by 1 give max(1, 3 / 2) / 0.9 = 1.67, so the view is 3.33 wide to each
    // side and 5% stays free left and right.
    float halfHeight = std::max(box.extents.y, box.extents.x / aspect) / fill;
    // The floor keeps a flat or single-point box from giving a view of zero size.
    camera_->orthographicSize = std::max(halfHeight, 0.01f);
    // In front of everything framed, which then lies well within the clip planes.
    cameraObject_->transform()->SetPosition({box.center.x, box.center.y, box.min().z - 10.0f});
}

Image ViewerStage::Render() {
    RenderPipeline::RenderFrame();
    Image shot;
    shot.pixels = device_->ReadScreen();
    // On failure the returned Image keeps width and height 0, so empty() is true and WritePng
    // refuses it.
    if (shot.pixels.empty()) {
        Debug::LogError("Viewer: the screen could not be read back");
        return shot;
    }
    shot.width = device_->screenWidth();
    shot.height = device_->screenHeight();
    return shot;
}

}  // namespace salon::app

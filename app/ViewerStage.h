#pragma once
// The content viewer's stage: a headless screen of a fixed size with one
// camera, on which templates and pictures are drawn outside the game's scenes
// (no frame runs, so nothing of the game moves or starts).
#include <memory>
#include <optional>

#include "app/ViewerImage.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Rect.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"

namespace salon::app {

// World box of what is drawn under `root`: active objects' enabled renderers
// that show something. None when nothing under it is visible.
std::optional<engine::Bounds> VisibleBounds(const engine::GameObject& root);

class ViewerStage {
public:
    // Share of the screen left free on each side of what is framed.
    static constexpr float kMargin = 0.05f;

    // None, with a log line, when no headless screen can be made (another
    // screen is open, or SDL refuses).
    static std::unique_ptr<ViewerStage> Open(int width, int height);
    ~ViewerStage();
    ViewerStage(const ViewerStage&) = delete;
    ViewerStage& operator=(const ViewerStage&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    engine::Camera& camera() { return *camera_; }

    // Points the camera at the box so that it fills the screen, keeping
    // kMargin free on the tighter side.
    void Frame(const engine::Bounds& box);
    void SetBackground(engine::Color colour) { camera_->backgroundColor = colour; }
    // Draws every live object and reads the screen back.
    Image Render();

private:
    ViewerStage() = default;
    std::unique_ptr<engine::RenderDevice> device_;
    engine::GameObject* cameraObject_ = nullptr;
    engine::Camera* camera_ = nullptr;
    int width_ = 0, height_ = 0;
    int savedScreenWidth_ = 0, savedScreenHeight_ = 0;
};

}  // namespace salon::app

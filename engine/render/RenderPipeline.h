#pragma once
// Drawing a frame: every enabled camera in depth order draws its renderers
// (and the interface canvases shown through it) into its target, then the
// screen-overlay interface is drawn on top.
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class Camera;
struct RenderView;

// One thing a camera draws, with what it is sorted by.
struct DrawItem {
    int layer = 0;        // sorting layer value
    int order = 0;        // order in layer
    float distance = 0;   // from the camera along its view; farther draws first
    uint64_t serial = 0;  // creation order, the last tie-break
    std::function<void(const RenderView&)> draw;
};

class RenderPipeline {
public:
    // Adds more items to every camera's list (the interface's camera canvases).
    using CameraItemSource = std::function<void(const Camera&, std::vector<DrawItem>&)>;
    static void SetCameraItemSource(CameraItemSource source);
    // Drawn on the screen after every camera (the interface overlay).
    using OverlayPass = std::function<void(const RenderView&)>;
    static void SetOverlayPass(OverlayPass pass);

    // Draws one camera into its target now.
    static void RenderCamera(Camera& camera);
    // Draws the whole frame on the screen (without presenting it).
    static void RenderFrame();
    // Items drawn by the cameras in the last RenderFrame (tests, benchmarks).
    static int itemsDrawnLastFrame();
};

}  // namespace engine

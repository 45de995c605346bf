#pragma once
// An orthographic camera: it shows 2 x orthographicSize world units of height
// (and aspect times that of width) around its position, looking along +z,
// into its viewport `rect` (normalised) of the screen or of targetTexture.
// Screen points are pixels with the origin at the bottom-left; their z is
// the distance in front of the camera.
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/render/RenderTexture.h"

namespace engine {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera : public Component {
public:
    Camera();
    Camera(const Camera& other);
    ~Camera() override;

    bool orthographic = true;  // the game's cameras are all orthographic
    float orthographicSize = 5.0f;
    Rect rect{0, 0, 1, 1};
    float depth = 0.0f;        // cameras draw in increasing depth
    int cullingMask = -1;      // layers drawn (bit per object layer)
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor{49 / 255.0f, 77 / 255.0f, 121 / 255.0f, 0.0f};
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    std::shared_ptr<RenderTexture> targetTexture;  // null: the screen

    // Pixel rectangle drawn into, within the screen or the target texture.
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;  // pixel width / height

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;

    // Draws what this camera sees into its target now.
    void Render();

    // The first enabled camera tagged "MainCamera" on an active object.
    static Camera* main();
    // Enabled cameras on active objects, in drawing (depth) order.
    static std::vector<Camera*> allCameras();
    static int allCamerasCount() { return static_cast<int>(allCameras().size()); }

    uint64_t creationSerial() const { return serial_; }

    FIELDS(orthographic, orthographicSize, rect, depth, cullingMask, clearFlags, backgroundColor, nearClipPlane,
           farClipPlane)

private:
    int TargetWidth() const;
    int TargetHeight() const;
    uint64_t serial_;
};

}  // namespace engine

ENUM_NAMES(engine::CameraClearFlags, {engine::CameraClearFlags::Skybox, "Skybox"},
           {engine::CameraClearFlags::SolidColor, "SolidColor"}, {engine::CameraClearFlags::Depth, "Depth"},
           {engine::CameraClearFlags::Nothing, "Nothing"})

/*
 * Keeps each camera in a registry for as long as it exists, and converts points between world,
 * viewport and screen space. Viewport space is the middle step: the world side uses the transform,
 * orthographicSize and aspect, the screen side uses pixelRect, and the world-to-screen conversions
 * chain the two. The camera list is filtered and sorted afresh on each call, and main() picks from
 * that list.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Registry.h"
#include "engine/render/Screen.h"

namespace engine {

Camera::Camera() : serial_(NextCreationSerial()) { Registry<Camera>::Add(this); }

// The copy takes its own serial and registry entry but shares the target texture. The fields are
// listed by hand, so a new one must be added here too or copies will start with its default.
Camera::Camera(const Camera& other)
    : Component(other), orthographic(other.orthographic), orthographicSize(other.orthographicSize),
      rect(other.rect), depth(other.depth), cullingMask(other.cullingMask), clearFlags(other.clearFlags),
      backgroundColor(other.backgroundColor), nearClipPlane(other.nearClipPlane), farClipPlane(other.farClipPlane),
      targetTexture(other.targetTexture), serial_(NextCreationSerial()) {
    Registry<Camera>::Add(this);
}

Camera::~Camera() { Registry<Camera>::Remove(this); }

int Camera::TargetWidth() const { return targetTexture ? targetTexture->width() : Screen::width(); }
int Camera::TargetHeight() const { return targetTexture ? targetTexture->height() : Screen::height(); }

// Clamps the edges, not the size, so what lies outside the target is cut off: x -0.25 with width
// 0.5 on 800 pixels gives edges 0 and 0.25, a strip 200 pixels wide. A rect wholly outside ends
// with zero size.
Rect Camera::pixelRect() const {
    const float w = static_cast<float>(TargetWidth()), h = static_cast<float>(TargetHeight());
    float x0 = Mathf::Clamp01(rect.x), y0 = Mathf::Clamp01(rect.y);
    float x1 = Mathf::Clamp01(rect.xMax()), y1 = Mathf::Clamp01(rect.yMax());
    return {x0 * w, y0 * h, std::max(0.0f, x1 - x0) * w, std::max(0.0f, y1 - y0) * h};
}

int Camera::pixelWidth() const { return static_cast<int>(pixelRect().width); }
int Camera::pixelHeight() const { return static_cast<int>(pixelRect().height); }

float Camera::aspect() const {
    Rect p = pixelRect();
    return p.height > 0.0f ? p.width / p.height : 1.0f;
}

// Undoes position and rotation but not scale. With size 5 and aspect 2 half the width is 10, so a
// local x of 5 gives 5 / 20 + 0.5 = 0.75. A zero extent answers with the centre instead of
// dividing by zero.
Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Transform* t = transform();
    Vector3 local = t ? Quaternion::Inverse(t->rotation()) * (world - t->position()) : world;
    const float halfH = orthographicSize, halfW = orthographicSize * aspect();
    return {halfW != 0.0f ? local.x / (2.0f * halfW) + 0.5f : 0.5f,
            halfH != 0.0f ? local.y / (2.0f * halfH) + 0.5f : 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    const float halfH = orthographicSize, halfW = orthographicSize * aspect();
    Vector3 local{(v.x - 0.5f) * 2.0f * halfW, (v.y - 0.5f) * 2.0f * halfH, v.z};
    Transform* t = transform();
    return t ? t->position() + t->rotation() * local : local;
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    Rect p = pixelRect();
    return {p.x + v.x * p.width, p.y + v.y * p.height, v.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    Rect p = pixelRect();
    return {p.width != 0.0f ? (s.x - p.x) / p.width : 0.0f, p.height != 0.0f ? (s.y - p.y) / p.height : 0.0f, s.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

void Camera::Render() { RenderPipeline::RenderCamera(*this); }

// With several tagged cameras the one that draws first, at the lowest depth, is returned.
Camera* Camera::main() {
    for (Camera* c : allCameras())
        if (c->CompareTag("MainCamera")) return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : Registry<Camera>::all())
        if (c->gameObject() && c->gameObject()->isLive() && c->isActiveAndEnabled()) out.push_back(c);
    // Equal depths are settled by the creation serial, so the order doesn't depend on how the
    // registry holds them.
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) {
        if (a->depth != b->depth) return a->depth < b->depth;
        return a->creationSerial() < b->creationSerial();
    });
    return out;
}

}  // namespace engine

/*
 * Turns world points into target pixels, flipping y: 100 on a 1280-high target gives 1180.
 */
#include "engine/render/RenderView.h"

#include "engine/render/Camera.h"

namespace engine {

Vector2 RenderView::ToTarget(Vector3 world) const {
    Vector3 s = camera ? camera->WorldToScreenPoint(world) : world;
    return {s.x, static_cast<float>(targetHeight) - s.y};
}

}  // namespace engine

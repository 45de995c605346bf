#pragma once
// How world positions reach the pixels of the target being drawn: through a
// camera, or (for interface overlays) world units that are screen pixels.
#include "engine/core/Vector.h"

namespace engine {

class Camera;

struct RenderView {
    const Camera* camera = nullptr;  // null: world = screen pixels
    int targetWidth = 0;
    int targetHeight = 0;
    // Target pixel of a world point, counted from the top-left.
    Vector2 ToTarget(Vector3 world) const;
};

}  // namespace engine

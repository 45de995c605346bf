#pragma once
// Between screen pixels and an interface element's own space.
#include "engine/core/Vector.h"

namespace engine {

class Camera;
class Transform;

// The point of the element's plane under a screen point, in the element's
// space; `camera` null for overlays. False when the plane is edge-on.
bool ScreenPointToLocalPoint(const Transform& element, Vector2 screenPoint, const Camera* camera, Vector2* local);

}  // namespace engine

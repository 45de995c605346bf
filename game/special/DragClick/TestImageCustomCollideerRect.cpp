#include "game/special/DragClick/TestImageCustomCollideerRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace salon {

using engine::Vector2;
using engine::Vector3;

void TestImageCustomCollideerRect::Start() {
    engine::Image::Start();
    collider2d = GetComponent<engine::CircleCollider2D>();
}

bool TestImageCustomCollideerRect::IsRaycastLocationValid(Vector2 localPoint) const {
    if (!engine::Image::IsRaycastLocationValid(localPoint)) return false;
    const engine::CircleCollider2D* circle = collider2d.get();
    if (!circle || !circle->enabled()) return true;
    // The circle in the canvas's world space: centre and radius through the
    // element's transform (its larger scale, as the physics shape takes it).
    const engine::Transform* t = transform();
    const Vector3 world = t->TransformPoint({localPoint.x, localPoint.y, 0});
    const Vector3 centre = t->TransformPoint({circle->offset.x, circle->offset.y, 0});
    const Vector3 s = t->lossyScale();
    const float radius = circle->radius * std::max(std::fabs(s.x), std::fabs(s.y));
    const float dx = world.x - centre.x, dy = world.y - centre.y;
    return dx * dx + dy * dy <= radius * radius;
}

}  // namespace salon

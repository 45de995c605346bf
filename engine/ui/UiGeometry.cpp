/*
 * Finds where a screen point lands on an element's plane by casting a ray from it and turning the
 * hit into the element's own coordinates.
 */
#include "engine/ui/UiGeometry.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace engine {

bool ScreenPointToLocalPoint(const Transform& element, Vector2 screenPoint, const Camera* camera, Vector2* local) {
    // A ray along the view (cameras are orthographic; overlays look along +z).
    Vector3 origin{screenPoint.x, screenPoint.y, 0.0f};
    Vector3 direction{0, 0, 1};
    if (camera) {
        origin = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0.0f});
        direction = camera->transform()->forward();
    }
    Vector3 normal = element.forward();
    float facing = Vector3::Dot(direction, normal);
    // A ray almost parallel to the plane would make the division below blow up. On this return
    // `local` keeps whatever it held.
    if (std::fabs(facing) < 1e-6f) return false;
    // Signed distance along the ray: a plane at z = 5 facing +z, seen from z = 0, gives 5 / 1 = 5.
    // A negative result, a plane behind the origin, is accepted too.
    float t = Vector3::Dot(element.position() - origin, normal) / facing;
    Vector3 onPlane = origin + direction * t;
    Vector3 p = element.InverseTransformPoint(onPlane);
    *local = {p.x, p.y};
    return true;
}

}  // namespace engine

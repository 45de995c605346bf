#pragma once
// 2D hit tests and physics settings. Layer masks are bits of object layers
// (see LayerMask): a collider is found when the bit of its object's layer is
// in the mask. Queries see the colliders where their transforms are now.
#include <concepts>
#include <limits>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class Transform;
class GameObject;

struct RaycastHit2D {
    Ref<Collider2D> collider;
    Ref<Rigidbody2D> rigidbody;
    Ref<Transform> transform;
    Ref<GameObject> gameObject;
    Vector2 point;
    Vector2 normal;
    float distance = 0.0f;  // from the origin along the ray
    float fraction = 0.0f;  // distance / the ray's length
    explicit operator bool() const { return collider.GetObject() != nullptr; }
};

class Physics2D {
public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = -1;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    inline static Vector2 gravity{0.0f, -9.81f};
    inline static bool queriesHitTriggers = true;
    // A ray that starts inside a collider hits it at its origin.
    inline static bool queriesStartInColliders = true;
    inline static bool autoSyncTransforms = true;

    // The nearest collider along the ray; a zero direction tests the origin
    // point itself. Depths bound the colliders' z.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Infinity,
                                int layerMask = DefaultRaycastLayers, float minDepth = -Infinity,
                                float maxDepth = Infinity);
    // Every collider along the ray, nearest first (equal distances by z).
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = Infinity,
                                                int layerMask = DefaultRaycastLayers, float minDepth = -Infinity,
                                                float maxDepth = Infinity);
    // A collider containing the point (the one with the lowest z), or none.
    static Collider2D* OverlapPoint(Vector2 point, int layerMask = DefaultRaycastLayers,
                                    float minDepth = -Infinity, float maxDepth = Infinity);
    // Every collider containing the point, lowest z first.
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = DefaultRaycastLayers,
                                                    float minDepth = -Infinity, float maxDepth = Infinity);

    // A 3D ray (a camera's ScreenPointToRay) against the colliders, each taken
    // in the plane z = its transform's z; nearest along the ray first.
    static RaycastHit2D GetRayIntersection(Vector3 origin, Vector3 direction, float distance = Infinity,
                                           int layerMask = DefaultRaycastLayers);
    static std::vector<RaycastHit2D> GetRayIntersectionAll(Vector3 origin, Vector3 direction,
                                                           float distance = Infinity,
                                                           int layerMask = DefaultRaycastLayers);
    template <class R>
        requires requires(const R& r) {
            { r.origin } -> std::convertible_to<Vector3>;
            { r.direction } -> std::convertible_to<Vector3>;
        }
    static RaycastHit2D GetRayIntersection(const R& ray, float distance = Infinity,
                                           int layerMask = DefaultRaycastLayers) {
        return GetRayIntersection(Vector3(ray.origin), Vector3(ray.direction), distance, layerMask);
    }
    template <class R>
        requires requires(const R& r) {
            { r.origin } -> std::convertible_to<Vector3>;
            { r.direction } -> std::convertible_to<Vector3>;
        }
    static std::vector<RaycastHit2D> GetRayIntersectionAll(const R& ray, float distance = Infinity,
                                                           int layerMask = DefaultRaycastLayers) {
        return GetRayIntersectionAll(Vector3(ray.origin), Vector3(ray.direction), distance, layerMask);
    }

    // Contacts between two layers (both ways) on or off; all are on at first.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    static bool IsTouching(const Collider2D* a, const Collider2D* b);
    // Moves every body and shape to its transform now.
    static void SyncTransforms();
    // One physics step (the frame loop's physics phase calls it).
    static void Simulate(float step);
    // Back to the settings above (tests, start-up).
    static void ResetSettings();
};

}  // namespace engine

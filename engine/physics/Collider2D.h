#pragma once
// Base of the 2D collision shapes. A collider takes part in physics while it
// is enabled on an active object: it belongs to the Rigidbody2D on its object
// or on the nearest parent that has one, or else stands on its own as a
// static shape. Either way it follows its transform (position, z angle and
// scale) at every physics step, so moving the transform moves the shape.
//
// Contacts between two colliders are reported to both objects (see
// ContactHandlers2D.h) whatever kind of body, or none, each has; colliders
// of the same body never touch each other.
#include <memory>
#include <vector>

#include "engine/animation/FreshOnCopy.h"
#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector.h"

class b2Body;
class b2Fixture;

namespace engine {

class Rigidbody2D;

// A collider's outline in its own local space: a circle, or convex polygons.
struct ColliderShape {
    bool isCircle = false;
    Vector2 center;
    float radius = 0.0f;
    std::vector<std::vector<Vector2>> polygons;
};

class Collider2D : public Component {
public:
    Collider2D() = default;
    Collider2D(const Collider2D& other) : Component(other), offset(other.offset), isTrigger(other.isTrigger) {}
    ~Collider2D() override;

    Vector2 offset;
    bool isTrigger = false;
    FIELDS(offset, isTrigger)

    // The body this collider belongs to (none for a static collider).
    Rigidbody2D* attachedRigidbody() const;
    // World box around the shape (as of the last physics update).
    Bounds bounds() const;
    bool OverlapPoint(Vector2 worldPoint) const;
    // Whether the two are in contact since the last physics step.
    bool IsTouching(const Collider2D* other) const;

    void OnEnable() override;
    void OnDisable() override;

    // The outline in local space, offset applied.
    virtual ColliderShape LocalShape() const = 0;

    // Physics-engine state (engine-internal).
    struct Runtime {
        bool registered = false;
        std::vector<b2Fixture*> fixtures;
        b2Body* ownBody = nullptr;      // for a collider without a Rigidbody2D
        Rigidbody2D* body = nullptr;    // the Rigidbody2D its fixtures are on
        std::vector<float> signature;   // the shape last built, in body space
        bool warnedShape = false;
    };
    Runtime& runtime() { return *run_; }

private:
    FreshOnCopy<Runtime> run_;
};

class BoxCollider2D : public Collider2D {
public:
    Vector2 size{1, 1};
    FIELDS_WITH_BASE(Collider2D, size)
    ColliderShape LocalShape() const override;
};

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;
    FIELDS_WITH_BASE(Collider2D, radius)
    ColliderShape LocalShape() const override;
};

// Any simple outline, convex or not (split into convex pieces).
class PolygonCollider2D : public Collider2D {
public:
    std::vector<Vector2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    FIELDS_WITH_BASE(Collider2D, points)
    int GetTotalPointCount() const { return static_cast<int>(points.size()); }
    void SetPath(std::vector<Vector2> path) { points = std::move(path); }
    ColliderShape LocalShape() const override;

private:
    // The split of the outline, kept until the points or the offset change.
    struct Split {
        bool valid = false;
        std::vector<Vector2> points;
        Vector2 offset;
        ColliderShape shape;
        bool warned = false;
    };
    mutable FreshOnCopy<Split> split_;
};

}  // namespace engine

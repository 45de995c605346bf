#pragma once
// What components hear about 2D contacts. A component that wants trigger or
// collision calls inherits the interface and overrides what it needs:
//
//   class BookScript : public Component, public ITriggerHandler2D {
//       void OnTriggerEnter2D(Collider2D* other) override { ... }
//   };
//
// Calls reach every component of both objects in contact (and of the object
// carrying the Rigidbody2D a collider belongs to), during the physics step;
// exits also when a collider is disabled, deactivated or destroyed.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class GameObject;
class Transform;

struct ContactPoint2D {
    Vector2 point;
    Vector2 normal;  // points from `collider` (the other side) toward the receiver
    float separation = 0.0f;
};

// A collision as one side sees it: `collider` is the other side's collider,
// `otherCollider` the receiver's own.
struct Collision2D {
    Ref<Collider2D> collider;
    Ref<Collider2D> otherCollider;
    Ref<Rigidbody2D> rigidbody;       // the other side's body, if any
    Ref<Rigidbody2D> otherRigidbody;
    Ref<GameObject> gameObject;       // the other side's object
    Ref<Transform> transform;
    Vector2 relativeVelocity;
    std::vector<ContactPoint2D> contacts;
    int contactCount() const { return static_cast<int>(contacts.size()); }
};

class ITriggerHandler2D {
public:
    virtual ~ITriggerHandler2D() = default;
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
};

class ICollisionHandler2D {
public:
    virtual ~ICollisionHandler2D() = default;
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
};

}  // namespace engine

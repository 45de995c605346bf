#pragma once
// The one 2D physics world behind the colliders and bodies (engine-internal;
// game code uses the components and Physics2D). Each physics step: bodies
// and shapes follow their transforms, the world steps, moved bodies write
// their place back to their transforms, and contacts between every pair of
// colliders are found by our own overlap tests (the physics library reports
// contacts only where a dynamic body is involved, and the game drags
// kinematic and body-less shapes) and turned into enter, stay and exit calls.
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/ContactHandlers2D.h"

class b2World;
class b2Fixture;
struct b2AABB;

namespace engine {

class Collider2D;
class Rigidbody2D;

class PhysicsWorld2D {
public:
    static PhysicsWorld2D& Get();

    b2World& world() { return *world_; }

    void Add(Collider2D* c);
    // Leaving the world ends its contacts: exit calls go out unless `quiet`.
    void Remove(Collider2D* c, bool quiet = false);
    void Add(Rigidbody2D* rb);
    void Remove(Rigidbody2D* rb);

    // One physics step of `dt` seconds.
    void Step(float dt);
    // Bodies and shapes to where their transforms are now.
    void SyncTransforms();

    bool IsTouching(const Collider2D* a, const Collider2D* b) const;
    const std::vector<Collider2D*>& colliders() const { return colliders_; }
    static Collider2D* ColliderOf(const b2Fixture* f);

private:
    PhysicsWorld2D();
    struct Pair {
        Ref<Collider2D> a, b;
        bool trigger = false;
        bool toldA = false, toldB = false;  // each side has heard the enter
    };
    using Key = std::pair<int64_t, int64_t>;
    struct Event {
        enum Kind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionStay, CollisionExit };
        Kind kind;
        Ref<Collider2D> a, b;
        std::vector<ContactPoint2D> contacts;  // as `a` sees them (normals toward a)
        Vector2 relativeVelocity;              // of b relative to a
        bool tellA = true, tellB = true;       // for exits: the sides that heard the enter
    };

    void SyncBody(Rigidbody2D* rb);
    void SyncCollider(Collider2D* c);
    void DestroyFixtures(Collider2D* c);
    void ApplyMass(Rigidbody2D* rb);
    void WriteBack(Rigidbody2D* rb);
    void UpdateContacts();
    void Dispatch(const Event& e);
    // Calls one side's handlers; false when a handler destroyed a collider.
    bool Deliver(const Event& e, int side);

    std::unique_ptr<b2World> world_;
    std::vector<Collider2D*> colliders_;
    std::vector<Rigidbody2D*> bodies_;
    std::map<Key, Pair> contacts_;
};

}  // namespace engine

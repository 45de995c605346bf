/*
 * Keeps a body usable whether or not the physics world has given it a b2Body yet. OnEnable and
 * OnDisable enter and leave PhysicsWorld2D, which shares the Runtime state in run_. With a body,
 * calls go straight to Box2D, with angles turned between degrees and radians; without one,
 * velocities wait in run_ and places are read from the transform.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace engine {

// Copies the settings only. run_ is left out, so the copy starts with its own Runtime and never
// shares a b2Body.
Rigidbody2D::Rigidbody2D(const Rigidbody2D& other)
    : Component(other),
      bodyType(other.bodyType),
      gravityScale(other.gravityScale),
      simulated(other.simulated),
      mass(other.mass),
      drag(other.drag),
      angularDrag(other.angularDrag),
      freezeRotation(other.freezeRotation) {}

Rigidbody2D::~Rigidbody2D() { PhysicsWorld2D::Get().Remove(this); }

void Rigidbody2D::OnEnable() {
    if (gameObject() && gameObject()->isLive()) PhysicsWorld2D::Get().Add(this);
}

void Rigidbody2D::OnDisable() { PhysicsWorld2D::Get().Remove(this); }

Vector2 Rigidbody2D::velocity() const {
    // A pending velocity wins even when a body exists, so a caller reads back what it set.
    if (run_->hasPendingVelocity || !run_->body) return run_->pendingVelocity;
    b2Vec2 v = run_->body->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vector2 v) {
    auto& rt = *run_;
    if (rt.body) {
        rt.body->SetLinearVelocity(b2Vec2(v.x, v.y));
        // Setting zero must not wake a sleeping body.
        if (v.sqrMagnitude() > 0) rt.body->SetAwake(true);
        return;
    }
    // One flag covers both pending values, so the first setter zeroes the other; otherwise an old
    // spin would come along with the new velocity.
    rt.pendingAngularVelocity = rt.hasPendingVelocity ? rt.pendingAngularVelocity : 0.0f;
    rt.pendingVelocity = v;
    rt.hasPendingVelocity = true;
}

float Rigidbody2D::angularVelocity() const {
    if (run_->hasPendingVelocity || !run_->body) return run_->pendingAngularVelocity;
    return run_->body->GetAngularVelocity() * Mathf::Rad2Deg;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    auto& rt = *run_;
    if (rt.body) {
        rt.body->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
        rt.body->SetAwake(true);
        return;
    }
    if (!rt.hasPendingVelocity) rt.pendingVelocity = {};
    rt.pendingAngularVelocity = degreesPerSecond;
    rt.hasPendingVelocity = true;
}

Vector2 Rigidbody2D::position() const {
    if (run_->body) {
        b2Vec2 p = run_->body->GetPosition();
        return {p.x, p.y};
    }
    Vector3 p = transform() ? transform()->position() : Vector3{};
    return {p.x, p.y};
}

float Rigidbody2D::rotation() const {
    if (run_->body) return run_->body->GetAngle() * Mathf::Rad2Deg;
    return transform() ? transform()->rotation().eulerAngles().z : 0.0f;
}

// Only records the target; a second call before the step replaces the first.
void Rigidbody2D::MovePosition(Vector2 target) {
    run_->moveTarget = target;
    run_->hasMoveTarget = true;
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    b2Body* body = run_->body;
    // Without a dynamic body the force is dropped, not kept for later as velocities are.
    if (!body || bodyType != RigidbodyType2D::Dynamic) return;
    if (mode == ForceMode2D::Impulse)
        body->ApplyLinearImpulseToCenter(b2Vec2(force.x, force.y), true);
    else
        body->ApplyForceToCenter(b2Vec2(force.x, force.y), true);
}

bool Rigidbody2D::IsSleeping() const { return run_->body && !run_->body->IsAwake(); }

void Rigidbody2D::WakeUp() {
    if (run_->body) run_->body->SetAwake(true);
}

}  // namespace engine

#pragma once
// A 2D body: the colliders on its object and on children without a body of
// their own move with it. Dynamic bodies fall and collide, and the physics
// step writes their place back to the transform; kinematic bodies move only
// by their velocity or their transform; static ones do not move by physics.
// Whatever the kind, a transform moved by the game moves the body at the
// next physics step.
#include "engine/animation/FreshOnCopy.h"
#include "engine/core/Component.h"
#include "engine/core/Vector.h"

class b2Body;

namespace engine {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

class Rigidbody2D : public Component {
public:
    Rigidbody2D() = default;
    Rigidbody2D(const Rigidbody2D& other);
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    float gravityScale = 1.0f;
    // Off: the body and its colliders leave the simulation (no contacts).
    bool simulated = true;
    float mass = 1.0f;
    float drag = 0.0f;         // linear damping
    float angularDrag = 0.05f;
    bool freezeRotation = false;
    FIELDS(bodyType, gravityScale, simulated, mass, drag, angularDrag, freezeRotation)

    bool isKinematic() const { return bodyType == RigidbodyType2D::Kinematic; }
    void SetIsKinematic(bool k) { bodyType = k ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic; }

    Vector2 velocity() const;
    void SetVelocity(Vector2 v);
    float angularVelocity() const;  // degrees per second
    void SetAngularVelocity(float degreesPerSecond);
    Vector2 position() const;
    float rotation() const;  // degrees
    // Moves the body there during the next physics step (contacts on the way).
    void MovePosition(Vector2 position);
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    bool IsSleeping() const;
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;

    // Physics-engine state (engine-internal).
    struct Runtime {
        bool registered = false;
        b2Body* body = nullptr;
        Vector2 syncedPosition;  // the transform's place when body and transform last agreed
        float syncedAngle = 0.0f;
        bool synced = false;
        Vector2 pendingVelocity;
        float pendingAngularVelocity = 0.0f;
        bool hasPendingVelocity = false;
        bool hasMoveTarget = false;
        Vector2 moveTarget;
        bool massDirty = true;
    };
    Runtime& runtime() { return *run_; }

private:
    FreshOnCopy<Runtime> run_;
};

}  // namespace engine

ENUM_NAMES(engine::RigidbodyType2D, {engine::RigidbodyType2D::Dynamic, "Dynamic"},
           {engine::RigidbodyType2D::Kinematic, "Kinematic"}, {engine::RigidbodyType2D::Static, "Static"})

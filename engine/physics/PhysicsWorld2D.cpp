/*
 * Runs a Box2D world beside the game's transforms and tells game objects when their colliders
 * start, keep and stop touching. Add and Remove keep the lists of bodies and colliders, and
 * SyncTransforms turns them into Box2D bodies and fixtures. Step syncs, lets Box2D move the
 * bodies, writes the poses back and compares the touching pairs with those of the step before. The
 * differences become events that Dispatch and Deliver hand to both sides. Handlers may remove
 * colliders meanwhile, so contacts_ is replaced before the first event goes out and looked up
 * again for each side of an enter or stay.
 */
#include "engine/physics/PhysicsWorld2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactHandlers2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

// Differences up to these limits count as rounding from the trips between degrees and radians or
// between world and body space, not as a change.
constexpr float kMoved = 1e-5f;       // world units: the transform was moved
constexpr float kTurned = 1e-3f;      // degrees
constexpr float kShapeChanged = 1e-5f;

// Bodies must not collide where their layers are told not to.
class LayerFilter : public b2ContactFilter {
public:
    // This only decides what Box2D pushes apart. UpdateContacts finds touching pairs by itself and
    // tests the layers again, so a change to the layer rule has to be made in both places.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        if (!b2ContactFilter::ShouldCollide(a, b)) return false;
        Collider2D* ca = PhysicsWorld2D::ColliderOf(a);
        Collider2D* cb = PhysicsWorld2D::ColliderOf(b);
        // A fixture without a collider or object has no layer to look up, so it collides with
        // whatever Box2D's own filter allows.
        if (!ca || !cb || !ca->gameObject() || !cb->gameObject()) return true;
        return !Physics2D::GetIgnoreLayerCollision(ca->gameObject()->layer, cb->gameObject()->layer);
    }
};

LayerFilter& Filter() {
    static LayerFilter f;
    return f;
}

b2BodyType BodyTypeOf(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Dynamic: return b2_dynamicBody;
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
    }
    return b2_dynamicBody;
}

// Where a transform puts a body: world x, y and the z angle in degrees.
void PoseOf(const Transform* t, Vector2& pos, float& angle) {
    Vector3 p = t->position();
    pos = {p.x, p.y};
    angle = t->rotation().eulerAngles().z;
}

// Box2D does not wrap a body's angle: after a full turn it may read 370 where the transform says
// 10. The angles therefore go through DeltaAngle instead of a plain subtraction.
bool SamePose(Vector2 p, float a, Vector2 q, float b) {
    return std::fabs(p.x - q.x) <= kMoved && std::fabs(p.y - q.y) <= kMoved &&
           std::fabs(Mathf::DeltaAngle(a, b)) <= kTurned;
}

// Box2D welds corners closer than half a linear slop and fails on slivers.
bool UsablePolygon(const std::vector<b2Vec2>& v) {
    if (v.size() < 3 || v.size() > static_cast<size_t>(b2_maxPolygonVertices)) return false;
    // The test below compares with weld * weld * 4, which is the square of a whole linear slop, so
    // corners must be twice as far apart as the distance at which Box2D would weld them.
    const float weld = 0.5f * b2_linearSlop;
    for (size_t i = 0; i < v.size(); ++i)
        for (size_t j = i + 1; j < v.size(); ++j)
            if (b2DistanceSquared(v[i], v[j]) < weld * weld * 4.0f) return false;
    // The cross products add up to twice the signed area, hence the half below. The triangle
    // (0,0), (1,0), (0,1) sums to 1 and has an area of 0.5; corners on one line sum to about 0 and
    // are refused.
    float area = 0;
    for (size_t i = 0; i < v.size(); ++i) area += b2Cross(v[i], v[(i + 1) % v.size()]);
    return std::fabs(area) * 0.5f > 1e-6f;
}

// The bodies a collider belongs to for contact purposes: colliders of one
// body (or, without bodies, of one object) never touch each other.
const void* GroupOf(Collider2D* c) {
    Rigidbody2D* rb = c->runtime().body;
    return rb ? static_cast<const void*>(rb) : static_cast<const void*>(c->gameObject());
}

}  // namespace

PhysicsWorld2D& PhysicsWorld2D::Get() {
    // Never destroyed: colliders in assets may be freed after static teardown.
    static PhysicsWorld2D* w = new PhysicsWorld2D();
    return *w;
}

PhysicsWorld2D::PhysicsWorld2D() : world_(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))) {
    // The world stores only the pointer, which is why Filter hands out a static object.
    world_->SetContactFilter(&Filter());
}

Collider2D* PhysicsWorld2D::ColliderOf(const b2Fixture* f) {
    return f ? reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer) : nullptr;
}

// Only lists the collider; its fixtures are made by the next SyncTransforms. A second Add does
// nothing, so the list holds no duplicates.
void PhysicsWorld2D::Add(Collider2D* c) {
    auto& rt = c->runtime();
    if (rt.registered) return;
    rt.registered = true;
    colliders_.push_back(c);
}

// With quiet set the contacts are dropped without exit events. Pairs whose other collider is
// already gone are dropped silently in either case.
void PhysicsWorld2D::Remove(Collider2D* c, bool quiet) {
    auto& rt = c->runtime();
    if (!rt.registered) return;
    // Cleared before any handler runs, so a handler that removes the same collider again returns
    // at the check above.
    rt.registered = false;
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), c), colliders_.end());
    // Must come before the own body is destroyed: Box2D frees a body's fixtures along with it, and
    // the pointers in rt.fixtures would dangle.
    DestroyFixtures(c);
    if (rt.ownBody) {
        world_->DestroyBody(rt.ownBody);
        rt.ownBody = nullptr;
    }
    // Its contacts end now; both sides hear of it.
    std::vector<Event> exits;
    // The exits are collected first and sent after the loop, because a handler may remove further
    // colliders and erase from contacts_, which would break the iterator.
    for (auto it = contacts_.begin(); it != contacts_.end();) {
        Collider2D* a = it->second.a.get();
        Collider2D* b = it->second.b.get();
        if (a == c || b == c || !a || !b) {
            if (!quiet && a && b)
                exits.push_back({it->second.trigger ? Event::TriggerExit : Event::CollisionExit, it->second.a,
                                 it->second.b, {}, {}, it->second.toldA, it->second.toldB});
            it = contacts_.erase(it);
        } else {
            ++it;
        }
    }
    for (const auto& e : exits) Dispatch(e);
}

void PhysicsWorld2D::Add(Rigidbody2D* rb) {
    auto& rt = rb->runtime();
    if (rt.registered) return;
    rt.registered = true;
    rt.synced = false;
    bodies_.push_back(rb);
}

void PhysicsWorld2D::Remove(Rigidbody2D* rb) {
    auto& rt = rb->runtime();
    if (!rt.registered) return;
    // From here on SyncCollider treats the body as absent, and colliders below it get a static
    // body of their own.
    rt.registered = false;
    bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), rb), bodies_.end());
    // Its colliders stand on their own from the next update.
    for (Collider2D* c : colliders_)
        if (c->runtime().body == rb) DestroyFixtures(c);
    if (rt.body) {
        world_->DestroyBody(rt.body);
        rt.body = nullptr;
    }
}

// Leaves the collider with no fixtures, signature or body, so that the next SyncCollider builds it
// anew. The Rigidbody2D that loses the shapes is marked, since its mass has to be worked out
// again.
void PhysicsWorld2D::DestroyFixtures(Collider2D* c) {
    auto& rt = c->runtime();
    for (b2Fixture* f : rt.fixtures) f->GetBody()->DestroyFixture(f);
    if (rt.body) rt.body->runtime().massDirty = true;
    rt.fixtures.clear();
    rt.signature.clear();
    rt.body = nullptr;
}

// Brings the Box2D body in line with the component: creates it if needed, moves it if the
// transform was moved, and copies the settings. The settings are copied at each sync, so a change
// made by the game counts from the next one.
void PhysicsWorld2D::SyncBody(Rigidbody2D* rb) {
    auto& rt = rb->runtime();
    Vector2 pos;
    float angle;
    PoseOf(rb->transform(), pos, angle);
    if (!rt.body) {
        b2BodyDef def;
        def.type = BodyTypeOf(rb->bodyType);
        def.position.Set(pos.x, pos.y);
        def.angle = angle * Mathf::Deg2Rad;
        def.userData.pointer = reinterpret_cast<uintptr_t>(rb);
        rt.body = world_->CreateBody(&def);
        rt.massDirty = true;
        // The body is created at the transform's pose, so recording that pose keeps the jump below
        // from running as well.
        rt.syncedPosition = pos;
        rt.syncedAngle = angle;
        rt.synced = true;
    }
    b2Body* body = rt.body;
    if (body->GetType() != BodyTypeOf(rb->bodyType)) {
        body->SetType(BodyTypeOf(rb->bodyType));
        rt.massDirty = true;
    }
    if (!rt.synced || !SamePose(pos, angle, rt.syncedPosition, rt.syncedAngle)) {
        // The game moved the transform: the body jumps there.
        body->SetTransform(b2Vec2(pos.x, pos.y), angle * Mathf::Deg2Rad);
        // SetTransform does not wake a body, and a sleeping one would hang still in its new place.
        body->SetAwake(true);
        rt.syncedPosition = pos;
        rt.syncedAngle = angle;
        rt.synced = true;
    }
    body->SetEnabled(rb->simulated);
    body->SetGravityScale(rb->gravityScale);
    body->SetLinearDamping(std::max(0.0f, rb->drag));
    body->SetAngularDamping(std::max(0.0f, rb->angularDrag));
    body->SetFixedRotation(rb->freezeRotation);
    // Used once, here, where the body is sure to exist. Box2D wants radians per second, the
    // pending value is in degrees.
    if (rt.hasPendingVelocity) {
        body->SetLinearVelocity(b2Vec2(rt.pendingVelocity.x, rt.pendingVelocity.y));
        body->SetAngularVelocity(rt.pendingAngularVelocity * Mathf::Deg2Rad);
        body->SetAwake(true);
        rt.hasPendingVelocity = false;
    }
}

// Scales the mass Box2D derives from the shapes to the one asked for, keeping the centre of mass
// and scaling the inertia alike. A 2 by 1 box of density 1 has mass 2; for a wanted mass of 5 the
// ratio is 2.5, and the inertia grows 2.5 times too.
void PhysicsWorld2D::ApplyMass(Rigidbody2D* rb) {
    auto& rt = rb->runtime();
    if (!rt.body || !rt.massDirty) return;
    rt.massDirty = false;
    rt.body->ResetMassData();
    if (rt.body->GetType() != b2_dynamicBody) return;
    b2MassData md;
    rt.body->GetMassData(&md);
    // A mass of zero or less counts as 1.
    const float wanted = rb->mass > 0.0f ? rb->mass : 1.0f;
    if (md.mass > 0.0f) {
        const float ratio = wanted / md.mass;
        md.I *= ratio;
        md.mass = wanted;
        rt.body->SetMassData(&md);
    }
}

// Puts the collider's fixtures on the body of the nearest Rigidbody2D at or above it, or on a
// static body of its own if there is none. Needs SyncBody to have run for that Rigidbody2D, as it
// takes the Box2D body from there.
void PhysicsWorld2D::SyncCollider(Collider2D* c) {
    auto& rt = c->runtime();
    Transform* t = c->transform();
    if (!t) return;
    Rigidbody2D* rb = c->GetComponentInParent<Rigidbody2D>();
    if (rb && !rb->runtime().registered) rb = nullptr;  // a disabled body is no body
    if (rb && !rb->simulated) {
        // Out of the simulation with its body.
        if (!rt.fixtures.empty()) DestroyFixtures(c);
        return;
    }
    // When the collider has changed bodies, its old fixtures go before the own body is destroyed
    // below, which would free them and leave dead pointers behind.
    if (rt.body != rb || (rb && !rt.fixtures.empty() && rt.fixtures.front()->GetBody() != rb->runtime().body))
        DestroyFixtures(c);
    b2Body* body = nullptr;
    if (rb) {
        body = rb->runtime().body;
        if (rt.ownBody) {
            world_->DestroyBody(rt.ownBody);
            rt.ownBody = nullptr;
        }
    } else {
        Vector2 pos;
        float angle;
        PoseOf(t, pos, angle);
        if (!rt.ownBody) {
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position.Set(pos.x, pos.y);
            def.angle = angle * Mathf::Deg2Rad;
            rt.ownBody = world_->CreateBody(&def);
        } else {
            const b2Transform& xf = rt.ownBody->GetTransform();
            if (!SamePose(pos, angle, {xf.p.x, xf.p.y}, xf.q.GetAngle() * Mathf::Rad2Deg))
                rt.ownBody->SetTransform(b2Vec2(pos.x, pos.y), angle * Mathf::Deg2Rad);
        }
        body = rt.ownBody;
    }
    if (!body) return;

    // The outline in the body's frame; fixtures are rebuilt when it changed.
    const ColliderShape shape = c->LocalShape();
    const Matrix4x4 m = t->localToWorldMatrix();
    const b2Transform& xf = body->GetTransform();
    // Takes a local point to the world and back through the body's pose, which has no scale, so
    // the scale ends up in the corners. On an own body with scale 2, the point (0.5, 0) becomes
    // (1, 0) at any position and z rotation; moving or turning the object thus leaves the outline
    // unchanged.
    auto toBody = [&](Vector2 local) {
        Vector3 w = m.MultiplyPoint(Vector3(local.x, local.y, 0.0f));
        return b2MulT(xf, b2Vec2(w.x, w.y));
    };
    // The signature is the trigger flag followed by the shape. A solid circle gives 0, 2, centre
    // x, centre y, radius; a solid box gives 0, 4 and eight coordinates.
    std::vector<float> sig;
    sig.push_back(c->isTrigger ? 1.0f : 0.0f);
    std::vector<std::vector<b2Vec2>> polys;
    b2Vec2 center(0, 0);
    float radius = 0.0f;
    if (shape.isCircle) {
        Vector3 s = t->lossyScale();
        // A circle stays a circle under uneven scale and takes the larger side: radius 0.5 with
        // scale (2, -3) becomes 1.5.
        radius = shape.radius * std::max(std::fabs(s.x), std::fabs(s.y));
        center = toBody(shape.center);
        sig.insert(sig.end(), {2.0f, center.x, center.y, radius});
    } else {
        for (const auto& poly : shape.polygons) {
            std::vector<b2Vec2> v;
            for (const auto& p : poly) v.push_back(toBody(p));
            // A mirroring scale turns the winding around.
            float area = 0;
            for (size_t i = 0; i < v.size(); ++i) area += b2Cross(v[i], v[(i + 1) % v.size()]);
            // The corners (0,0), (0,1), (1,0) sum to -1, so they run clockwise and are reversed.
            // The signature is taken after this, from the corners the fixture will get.
            if (area < 0) std::reverse(v.begin(), v.end());
            sig.push_back(static_cast<float>(v.size()));
            for (const auto& p : v) sig.insert(sig.end(), {p.x, p.y});
            polys.push_back(std::move(v));
        }
    }
    // The comparison is with the last build, not the last sync, so slow changes add up until they
    // pass the limit. A collider without fixtures is never the same: if its shapes were all left
    // out, it is tried again at each sync.
    bool same = sig.size() == rt.signature.size() && !rt.fixtures.empty();
    for (size_t i = 0; same && i < sig.size(); ++i) same = std::fabs(sig[i] - rt.signature[i]) <= kShapeChanged;
    if (same) return;

    for (b2Fixture* f : rt.fixtures) f->GetBody()->DestroyFixture(f);
    rt.fixtures.clear();
    rt.signature = sig;
    rt.body = rb;
    b2FixtureDef def;
    // Any positive density would do, since ApplyMass rescales the total, but with zero Box2D would
    // derive no mass from the shape. Equal densities weight the shapes of one body by area.
    def.density = 1.0f;
    def.friction = 0.4f;
    def.restitution = 0.0f;
    def.isSensor = c->isTrigger;
    def.userData.pointer = reinterpret_cast<uintptr_t>(c);
    bool dropped = false;
    if (shape.isCircle) {
        if (radius > 0.5f * b2_linearSlop) {
            b2CircleShape circle;
            circle.m_p = center;
            circle.m_radius = radius;
            def.shape = &circle;
            rt.fixtures.push_back(body->CreateFixture(&def));
        } else {
            dropped = true;
        }
    } else {
        for (const auto& v : polys) {
            if (!UsablePolygon(v)) {
                dropped = true;
                // Only this polygon is left out; the others still become fixtures.
                continue;
            }
            b2PolygonShape poly;
            poly.Set(v.data(), static_cast<int32>(v.size()));
            def.shape = &poly;
            rt.fixtures.push_back(body->CreateFixture(&def));
        }
    }
    // Shapes may be rebuilt often, so each collider warns once.
    if (dropped && !rt.warnedShape) {
        rt.warnedShape = true;
        Debug::LogWarning("Physics: the collider of '" + c->gameObject()->name +
                          "' is too small or flat to collide; part of it is left out");
    }
    if (rb) rb->runtime().massDirty = true;
}

// The order matters: colliders attach to the bodies made in the first pass, and a mass can only be
// scaled once the fixtures of the second pass are in place.
void PhysicsWorld2D::SyncTransforms() {
    for (size_t i = 0; i < bodies_.size(); ++i) SyncBody(bodies_[i]);
    for (size_t i = 0; i < colliders_.size(); ++i) SyncCollider(colliders_[i]);
    for (size_t i = 0; i < bodies_.size(); ++i) ApplyMass(bodies_[i]);
}

// Copies the simulated pose to the transform, keeping its z position and its x and y angles. A
// body that has not moved beyond the limits leaves the transform untouched.
void PhysicsWorld2D::WriteBack(Rigidbody2D* rb) {
    auto& rt = rb->runtime();
    if (!rt.body || rt.body->GetType() == b2_staticBody || !rb->simulated) return;
    const b2Vec2 p = rt.body->GetPosition();
    const float angle = rt.body->GetAngle() * Mathf::Rad2Deg;
    if (SamePose({p.x, p.y}, angle, rt.syncedPosition, rt.syncedAngle)) return;
    Transform* t = rb->transform();
    Vector3 cur = t->position();
    t->SetPosition({p.x, p.y, cur.z});
    Vector3 e = t->rotation().eulerAngles();
    if (std::fabs(Mathf::DeltaAngle(e.z, angle)) > kTurned) t->SetEulerAngles({e.x, e.y, angle});
    // What the transform now says, so it does not count as moved by the game.
    PoseOf(t, rt.syncedPosition, rt.syncedAngle);
}

// Answers from the pairs of the last contact update, not from the current poses. Keys hold the
// lower instance id first, so the order of the arguments does not matter.
bool PhysicsWorld2D::IsTouching(const Collider2D* a, const Collider2D* b) const {
    if (!a || !b) return false;
    int64_t ia = a->GetInstanceID(), ib = b->GetInstanceID();
    return contacts_.count(ia < ib ? Key{ia, ib} : Key{ib, ia}) > 0;
}

void PhysicsWorld2D::Step(float dt) {
    // Written this way round so that NaN is refused along with zero and negative steps.
    if (!(dt > 0.0f)) return;
    SyncTransforms();
    // Bodies asked to move somewhere get the velocity that takes them there.
    std::vector<std::pair<Rigidbody2D*, b2Vec2>> moved;
    for (Rigidbody2D* rb : bodies_) {
        auto& rt = rb->runtime();
        if (!rt.hasMoveTarget || !rt.body) continue;
        rt.hasMoveTarget = false;
        // Keeps the velocity from before the move; it is put back after the step so that the speed
        // of the move does not carry on.
        moved.push_back({rb, rt.body->GetLinearVelocity()});
        b2Vec2 d = b2Vec2(rt.moveTarget.x, rt.moveTarget.y) - rt.body->GetPosition();
        // A body 0.1 units from its target with a step of 0.02 gets a speed of 5.
        rt.body->SetLinearVelocity((1.0f / dt) * d);
        rt.body->SetAwake(true);
    }
    world_->SetGravity(b2Vec2(Physics2D::gravity.x, Physics2D::gravity.y));
    world_->Step(dt, 8, 3);
    for (auto& [rb, v] : moved)
        if (rb->runtime().body) rb->runtime().body->SetLinearVelocity(v);
    // Comes before the contacts, so that handlers see the transforms where this step left them.
    for (size_t i = 0; i < bodies_.size(); ++i) WriteBack(bodies_[i]);
    UpdateContacts();
}

namespace {

// Whether two fixtures touch: overlap for triggers, a contact manifold for solids.
bool FixturesTouch(b2Fixture* fa, b2Fixture* fb, bool trigger, b2WorldManifold* wm, int* points) {
    const b2Transform& xa = fa->GetBody()->GetTransform();
    const b2Transform& xb = fb->GetBody()->GetTransform();
    if (trigger) return b2TestOverlap(fa->GetShape(), 0, fb->GetShape(), 0, xa, xb);
    b2Manifold m;
    m.pointCount = 0;
    const b2Shape* sa = fa->GetShape();
    const b2Shape* sb = fb->GetShape();
    const bool circleA = sa->GetType() == b2Shape::e_circle, circleB = sb->GetType() == b2Shape::e_circle;
    bool flipped = false;
    if (circleA && circleB) {
        b2CollideCircles(&m, static_cast<const b2CircleShape*>(sa), xa, static_cast<const b2CircleShape*>(sb), xb);
    } else if (!circleA && circleB) {
        b2CollidePolygonAndCircle(&m, static_cast<const b2PolygonShape*>(sa), xa, static_cast<const b2CircleShape*>(sb), xb);
    } else if (circleA && !circleB) {
        // Box2D has this test only with the polygon first, so the shapes swap places. Initialize
        // below needs the same swapped order, and the normal is turned back afterwards.
        b2CollidePolygonAndCircle(&m, static_cast<const b2PolygonShape*>(sb), xb, static_cast<const b2CircleShape*>(sa), xa);
        flipped = true;
    } else {
        b2CollidePolygons(&m, static_cast<const b2PolygonShape*>(sa), xa, static_cast<const b2PolygonShape*>(sb), xb);
    }
    if (m.pointCount <= 0) return false;
    if (wm && points) {
        if (flipped)
            wm->Initialize(&m, xb, sb->m_radius, xa, sa->m_radius);
        else
            wm->Initialize(&m, xa, sa->m_radius, xb, sb->m_radius);
        if (flipped) wm->normal = -wm->normal;  // always from a toward b
        *points = m.pointCount;
    }
    return true;
}

Vector2 VelocityOf(Collider2D* c) {
    Rigidbody2D* rb = c->runtime().body;
    if (!rb || !rb->runtime().body) return {};
    b2Vec2 v = rb->runtime().body->GetLinearVelocity();
    return {v.x, v.y};
}

}  // namespace

// Compares the pairs that touch now with those in contacts_ and sends exit, enter and stay events
// for the result.
void PhysicsWorld2D::UpdateContacts() {
    // Candidate pairs from the broad phase, each once (lower id first).
    std::set<std::pair<Collider2D*, Collider2D*>> candidates;
    struct Collect : b2QueryCallback {
        std::vector<b2Fixture*> found;
        bool ReportFixture(b2Fixture* f) override {
            found.push_back(f);
            return true;
        }
    };
    for (Collider2D* a : colliders_) {
        for (b2Fixture* fa : a->runtime().fixtures) {
            Collect q;
            // The broad phase boxes are larger than the shapes, so this finds too many pairs
            // rather than too few; FixturesTouch decides below.
            world_->QueryAABB(&q, fa->GetAABB(0));
            for (b2Fixture* fb : q.found) {
                Collider2D* b = ColliderOf(fb);
                if (!b || b == a || !b->runtime().registered) continue;
                if (a->GetInstanceID() < b->GetInstanceID())
                    candidates.insert({a, b});
                else
                    candidates.insert({b, a});
            }
        }
    }
    std::map<Key, Pair> now;
    std::vector<Event> events;
    std::map<Key, std::pair<b2WorldManifold, int>> manifolds;
    for (const auto& [a, b] : candidates) {
        if (GroupOf(a) == GroupOf(b)) continue;
        if (Physics2D::GetIgnoreLayerCollision(a->gameObject()->layer, b->gameObject()->layer)) continue;
        const bool trigger = a->isTrigger || b->isTrigger;
        bool touching = false;
        b2WorldManifold wm;
        int points = 0;
        // The first pair of fixtures that touches stands for the two colliders, and its points are
        // the only ones reported, even if further fixtures touch.
        for (b2Fixture* fa : a->runtime().fixtures) {
            for (b2Fixture* fb : b->runtime().fixtures)
                if (FixturesTouch(fa, fb, trigger, &wm, &points)) {
                    touching = true;
                    break;
                }
            if (touching) break;
        }
        if (!touching) continue;
        Key key{a->GetInstanceID(), b->GetInstanceID()};
        now[key] = Pair{a, b, trigger};
        if (!trigger) manifolds[key] = {wm, points};
    }
    // The manifold's normal runs from a to b and is negated here, so that it points at a, the side
    // told first. For a ball a resting on a floor b, (0, -1) becomes (0, 1).
    auto contactsOf = [&](const Key& k) {
        std::vector<ContactPoint2D> out;
        auto it = manifolds.find(k);
        if (it == manifolds.end()) return out;
        const b2WorldManifold& wm = it->second.first;
        for (int i = 0; i < it->second.second; ++i)
            out.push_back({{wm.points[i].x, wm.points[i].y}, {-wm.normal.x, -wm.normal.y}, wm.separations[i]});
        return out;
    };
    // Ended contacts first, then new and lasting ones, in a steady order.
    for (const auto& [key, pair] : contacts_) {
        auto it = now.find(key);
        // A pair that switched between trigger and solid ends as the old kind here and enters as
        // the new kind below.
        if (it != now.end() && it->second.trigger == pair.trigger) continue;
        events.push_back({pair.trigger ? Event::TriggerExit : Event::CollisionExit, pair.a, pair.b, {}, {},
                          pair.toldA, pair.toldB});
    }
    for (auto& [key, pair] : now) {
        auto it = contacts_.find(key);
        const bool lasting = it != contacts_.end() && it->second.trigger == pair.trigger;
        if (lasting) {
            // The pairs in now are new objects, so without this copy a lasting contact would
            // forget who heard its enter and skip the stay and exit.
            pair.toldA = it->second.toldA;
            pair.toldB = it->second.toldB;
        }
        Event::Kind kind = pair.trigger ? (lasting ? Event::TriggerStay : Event::TriggerEnter)
                                        : (lasting ? Event::CollisionStay : Event::CollisionEnter);
        // Velocity of b as seen from a. With a moving at (3, 0) and b at rest this is (-3, 0);
        // Deliver turns it around for b.
        Vector2 rel = VelocityOf(pair.b.get()) - VelocityOf(pair.a.get());
        events.push_back({kind, pair.a, pair.b, contactsOf(key), rel});
    }
    // Replaced before the events go out: Dispatch looks the pairs up here, and a handler calling
    // IsTouching or removing a collider must meet the new state.
    contacts_ = std::move(now);
    for (const auto& e : events) Dispatch(e);
}

namespace {

// The objects that hear of a collider's contacts: its own, and the one with
// its body when that is another.
std::vector<GameObject*> ReceiversOf(Collider2D* c) {
    std::vector<GameObject*> out{c->gameObject()};
    Rigidbody2D* rb = c->runtime().body;
    if (rb && rb->gameObject() && rb->gameObject() != c->gameObject()) out.push_back(rb->gameObject());
    return out;
}

// Seen from self: collider is the one that was hit, otherCollider the receiver's own.
Collision2D CollisionFor(Collider2D* self, Collider2D* other, const std::vector<ContactPoint2D>& contacts,
                         Vector2 relative) {
    Collision2D col;
    col.collider = other;
    col.otherCollider = self;
    col.rigidbody = other->runtime().body;
    col.otherRigidbody = self->runtime().body;
    col.gameObject = other->gameObject();
    col.transform = other->transform();
    col.relativeVelocity = relative;
    col.contacts = contacts;
    return col;
}

}  // namespace

// Sends one event to a, then to b. For an enter or stay the contact is looked up before each side,
// because the handlers of the first side may have ended it. If it is missing before side 0, an
// earlier event's handler ended it and neither side hears anything.
void PhysicsWorld2D::Dispatch(const Event& e) {
    const bool ending = e.kind == Event::TriggerExit || e.kind == Event::CollisionExit;
    if (ending) {
        // Only a side that heard the enter hears the exit.
        if (e.tellA && !Deliver(e, 0)) return;
        if (e.tellB) Deliver(e, 1);
        return;
    }
    const Collider2D* a = e.a.get();
    const Collider2D* b = e.b.get();
    if (!a || !b) return;
    const Key key{a->GetInstanceID(), b->GetInstanceID()};
    const bool enter = e.kind == Event::TriggerEnter || e.kind == Event::CollisionEnter;
    for (int side = 0; side < 2; ++side) {
        auto it = contacts_.find(key);
        if (it == contacts_.end()) {
            // A handler of the first side ended the contact (switched a
            // collider off) and its exit went to that side: the second side
            // still hears the enter, then the exit, while both exist.
            if (enter && side == 1 && Deliver(e, 1)) {
                Event exit = e;
                exit.kind = e.kind == Event::TriggerEnter ? Event::TriggerExit : Event::CollisionExit;
                Deliver(exit, 1);
            }
            return;
        }
        bool& told = side == 0 ? it->second.toldA : it->second.toldB;
        if (!enter && !told) continue;
        // Set before the handlers run: if one of them removes a collider, Remove reads this flag
        // to decide whether this side gets the exit. The reference may be dead once Deliver
        // returns.
        told = true;
        if (!Deliver(e, side)) return;
    }
}

// Calls the matching handlers on the objects that listen for one side. Returns false once either
// collider is gone, which tells Dispatch to stop.
bool PhysicsWorld2D::Deliver(const Event& e, int side) {
    Collider2D* self = (side == 0 ? e.a : e.b).get();
    Collider2D* other = (side == 0 ? e.b : e.a).get();
    if (!self || !other) return false;  // a receiver destroyed one of them
    std::vector<ContactPoint2D> contacts = e.contacts;
    Vector2 rel = e.relativeVelocity;
    if (side == 1) {
        for (auto& p : contacts) p.normal = -p.normal;  // toward b
        rel = -rel;
    }
    // Relies on the collision kinds coming after all the trigger kinds in the enum.
    const bool isCollision = e.kind >= Event::CollisionEnter;
    Collision2D collision;
    if (isCollision) collision = CollisionFor(self, other, contacts, rel);
    Ref<Collider2D> otherAlive(other);
    for (GameObject* go : ReceiversOf(self)) {
        Ref<GameObject> alive(go);
        // A handler may add or remove components or destroy either object, so the size is read
        // again and both references are tested before each component.
        for (size_t i = 0; alive && otherAlive && i < go->components().size(); ++i) {
            Component* comp = go->components()[i].get();
            if (!isCollision) {
                auto* h = dynamic_cast<ITriggerHandler2D*>(comp);
                if (!h) continue;
                switch (e.kind) {
                    case Event::TriggerEnter:
                        Engine::Guard("OnTriggerEnter2D", comp, [&] { h->OnTriggerEnter2D(other); });
                        break;
                    case Event::TriggerStay:
                        Engine::Guard("OnTriggerStay2D", comp, [&] { h->OnTriggerStay2D(other); });
                        break;
                    default:
                        Engine::Guard("OnTriggerExit2D", comp, [&] { h->OnTriggerExit2D(other); });
                        break;
                }
            } else {
                auto* h = dynamic_cast<ICollisionHandler2D*>(comp);
                if (!h) continue;
                switch (e.kind) {
                    case Event::CollisionEnter:
                        Engine::Guard("OnCollisionEnter2D", comp, [&] { h->OnCollisionEnter2D(collision); });
                        break;
                    case Event::CollisionStay:
                        Engine::Guard("OnCollisionStay2D", comp, [&] { h->OnCollisionStay2D(collision); });
                        break;
                    default:
                        Engine::Guard("OnCollisionExit2D", comp, [&] { h->OnCollisionExit2D(collision); });
                        break;
                }
            }
        }
        if (!e.a || !e.b) return false;
    }
    return true;
}

}  // namespace engine

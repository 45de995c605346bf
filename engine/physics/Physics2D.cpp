/*
 * Answers ray and point queries against the registered colliders, and holds the table of layer
 * pairs that ignore each other. A public query first brings the world up to date with the
 * transforms if autoSyncTransforms is set, then gathers candidates, filters them through Accepts
 * and tests the exact shapes. Results are ordered by distance and then by z, so the single-result
 * versions simply take the first entry of the full list. The layer table and the settings are
 * static state shared by all callers.
 */
#include "engine/physics/Physics2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

// Longest ray the queries follow (the world is a few hundred units across).
constexpr float kLongestRay = 1.0e5f;

// Row a has bit b set when layers a and b ignore each other. It starts at zero, so no pair is
// ignored.
std::array<uint32_t, 32>& IgnoreMatrix() {
    static std::array<uint32_t, 32> m{};
    return m;
}

// With autoSyncTransforms off, a caller that has moved transforms must call SyncTransforms itself,
// or queries see the old positions.
void AutoSync() {
    if (Physics2D::autoSyncTransforms) PhysicsWorld2D::Get().SyncTransforms();
}

// The filter shared by the queries. The null and registration checks come first because the later
// ones go through the object and its transform; both depth limits are inclusive.
bool Accepts(Collider2D* c, int layerMask, float minDepth, float maxDepth) {
    if (!c || !c->runtime().registered || !c->gameObject()) return false;
    if (c->isTrigger && !Physics2D::queriesHitTriggers) return false;
    if ((LayerMask::LayerBit(c->gameObject()->layer) & layerMask) == 0) return false;
    float z = c->transform()->position().z;
    return z >= minDepth && z <= maxDepth;
}

float DepthOf(const Collider2D* c) { return c->transform()->position().z; }

RaycastHit2D HitOf(Collider2D* c, Vector2 point, Vector2 normal, float distance, float fraction) {
    RaycastHit2D h;
    h.collider = c;
    h.rigidbody = c->attachedRigidbody();
    h.transform = c->transform();
    h.gameObject = c->gameObject();
    h.point = point;
    h.normal = normal;
    h.distance = distance;
    h.fraction = fraction;
    return h;
}

// Collects the fixtures first and calls `fn` only after Box2D's tree walk has ended. The tree's
// boxes are larger than the shapes, so `fn` gets candidates and must do its own exact test.
template <class F>
void ForEachFixture(const b2AABB& box, F&& fn) {
    struct Collect : b2QueryCallback {
        std::vector<b2Fixture*> found;
        bool ReportFixture(b2Fixture* f) override {
            found.push_back(f);
            return true;
        }
    } q;
    PhysicsWorld2D::Get().world().QueryAABB(&q, box);
    for (b2Fixture* f : q.found) fn(f);
}

// Keeps the nearest hit per collider.
void KeepNearest(std::vector<RaycastHit2D>& hits, RaycastHit2D h) {
    // A polygon collider can have several fixtures, and a ray may hit more than one; this leaves a
    // single entry. On equal distances the earlier hit stays.
    for (auto& x : hits)
        if (x.collider.get() == h.collider.get()) {
            if (h.distance < x.distance) x = h;
            return;
        }
    hits.push_back(std::move(h));
}

void SortHits(std::vector<RaycastHit2D>& hits) {
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        // Distances are compared exactly, since a tolerance would break the consistent ordering
        // that sorting needs. Ties go to the lower z, then to the order found.
        if (a.distance != b.distance) return a.distance < b.distance;
        return DepthOf(a.collider.get()) < DepthOf(b.collider.get());
    });
}

std::vector<Collider2D*> CollidersAt(Vector2 point, int layerMask, float minDepth, float maxDepth) {
    std::vector<Collider2D*> out;
    b2AABB box;
    box.lowerBound.Set(point.x - 1e-4f, point.y - 1e-4f);
    box.upperBound.Set(point.x + 1e-4f, point.y + 1e-4f);
    ForEachFixture(box, [&](b2Fixture* f) {
        Collider2D* c = PhysicsWorld2D::ColliderOf(f);
        if (!Accepts(c, layerMask, minDepth, maxDepth)) return;
        // Another fixture of the same collider may already have matched; it is listed once.
        if (std::find(out.begin(), out.end(), c) != out.end()) return;
        if (f->TestPoint(b2Vec2(point.x, point.y))) out.push_back(c);
    });
    // Lowest z first, which decides the collider OverlapPoint returns.
    std::stable_sort(out.begin(), out.end(), [](Collider2D* a, Collider2D* b) { return DepthOf(a) < DepthOf(b); });
    return out;
}

std::vector<RaycastHit2D> Cast(Vector2 origin, Vector2 direction, float distance, int layerMask, float minDepth,
                               float maxDepth) {
    std::vector<RaycastHit2D> hits;
    if (!std::isfinite(origin.x) || !std::isfinite(origin.y)) return hits;
    const Vector2 dir = direction.normalized();
    // Written as a negation so that a NaN distance lands here as well.
    if (dir.sqrMagnitude() == 0.0f || !(distance > 0.0f)) {
        // No direction (or no length): what contains the origin.
        for (Collider2D* c : CollidersAt(origin, layerMask, minDepth, maxDepth))
            hits.push_back(HitOf(c, origin, {}, 0.0f, 0.0f));
        return hits;
    }
    // Box2D needs a finite end point, so an infinite distance becomes kLongestRay.
    const float length = std::isfinite(distance) ? std::min(distance, kLongestRay) : kLongestRay;
    const b2Vec2 p1(origin.x, origin.y);
    const b2Vec2 p2(origin.x + dir.x * length, origin.y + dir.y * length);
    b2AABB box;
    // The ray may run left or down, so the corners are sorted per axis: (3,0) to (1,2) gives the
    // box (1,0)-(3,2).
    box.lowerBound = b2Min(p1, p2);
    box.upperBound = b2Max(p1, p2);
    b2RayCastInput input;
    input.p1 = p1;
    input.p2 = p2;
    input.maxFraction = 1.0f;
    ForEachFixture(box, [&](b2Fixture* f) {
        Collider2D* c = PhysicsWorld2D::ColliderOf(f);
        if (!Accepts(c, layerMask, minDepth, maxDepth)) return;
        // Box2D reports no hit for a shape the ray starts inside, so that case is answered here:
        // distance 0, with the normal facing back along the ray.
        if (Physics2D::queriesStartInColliders && f->TestPoint(p1)) {
            KeepNearest(hits, HitOf(c, origin, -dir, 0.0f, 0.0f));
            return;
        }
        b2RayCastOutput out;
        if (!f->RayCast(&out, input, 0)) return;
        const float d = out.fraction * length;
        // The fraction refers to the distance asked for, not the shortened ray: for 200000, cut to
        // 100000, a hit halfway has d = 50000 and fraction 0.25. For an infinite distance it
        // refers to the shortened ray.
        KeepNearest(hits, HitOf(c, {p1.x + dir.x * d, p1.y + dir.y * d}, {out.normal.x, out.normal.y}, d,
                                std::isfinite(distance) ? d / distance : out.fraction));
    });
    SortHits(hits);
    return hits;
}

std::vector<RaycastHit2D> RayIntersections(Vector3 origin, Vector3 direction, float distance, int layerMask) {
    std::vector<RaycastHit2D> hits;
    const Vector3 dir = direction.normalized();
    if (dir.sqrMagnitude() == 0.0f) return hits;
    // A ray with almost no z part would divide by nearly zero below, so it is handled as a 2D cast
    // limited to a thin slice of depth.
    if (std::fabs(dir.z) < 1e-6f) {
        // Along the plane: a flat ray through the colliders at the ray's depth.
        Vector2 flat(dir.x, dir.y);
        return Cast({origin.x, origin.y}, flat, distance, layerMask, origin.z - 1e-4f, origin.z + 1e-4f);
    }
    for (Collider2D* c : PhysicsWorld2D::Get().colliders()) {
        if (!Accepts(c, layerMask, -Physics2D::Infinity, Physics2D::Infinity)) continue;
        // Colliders are flat, so the ray meets each one in the plane of its z. From z = -10 along
        // (0,0,1), a collider at z = 0 gives t = 10; as `dir` has length 1, t is also the
        // distance. A negative t lies behind the origin.
        const float t = (DepthOf(c) - origin.z) / dir.z;
        if (t < 0.0f || t > distance) continue;
        const Vector3 p = origin + dir * t;
        for (b2Fixture* f : c->runtime().fixtures) {
            if (!f->TestPoint(b2Vec2(p.x, p.y))) continue;
            // There is no shortened ray to measure against here, so an infinite distance gives
            // fraction 0, unlike Cast.
            hits.push_back(HitOf(c, {p.x, p.y}, {}, t, std::isfinite(distance) ? t / distance : 0.0f));
            // One matching fixture is enough; going on could list the collider twice.
            break;
        }
    }
    SortHits(hits);
    return hits;
}

}  // namespace

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask, float minDepth,
                                float maxDepth) {
    AutoSync();
    auto hits = Cast(origin, direction, distance, layerMask, minDepth, maxDepth);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask,
                                                float minDepth, float maxDepth) {
    AutoSync();
    return Cast(origin, direction, distance, layerMask, minDepth, maxDepth);
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask, float minDepth, float maxDepth) {
    AutoSync();
    auto found = CollidersAt(point, layerMask, minDepth, maxDepth);
    return found.empty() ? nullptr : found.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask, float minDepth, float maxDepth) {
    AutoSync();
    return CollidersAt(point, layerMask, minDepth, maxDepth);
}

RaycastHit2D Physics2D::GetRayIntersection(Vector3 origin, Vector3 direction, float distance, int layerMask) {
    AutoSync();
    auto hits = RayIntersections(origin, direction, distance, layerMask);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::GetRayIntersectionAll(Vector3 origin, Vector3 direction, float distance,
                                                           int layerMask) {
    AutoSync();
    return RayIntersections(origin, direction, distance, layerMask);
}

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
    // Shifting a 32-bit value by a negative count or by 32 and more is undefined, so other layer
    // numbers are turned away first.
    if (a < 0 || a > 31 || b < 0 || b > 31) return;
    auto& m = IgnoreMatrix();
    const uint32_t bitA = 1u << a, bitB = 1u << b;
    if (ignore) {
        // Both rows are kept in step because the getter reads only row a. Layers 3 and 5 set bit 5
        // in row 3 and bit 3 in row 5.
        m[static_cast<size_t>(a)] |= bitB;
        m[static_cast<size_t>(b)] |= bitA;
    } else {
        m[static_cast<size_t>(a)] &= ~bitB;
        m[static_cast<size_t>(b)] &= ~bitA;
    }
}

bool Physics2D::GetIgnoreLayerCollision(int a, int b) {
    if (a < 0 || a > 31 || b < 0 || b > 31) return false;
    return (IgnoreMatrix()[static_cast<size_t>(a)] >> b) & 1u;
}

bool Physics2D::IsTouching(const Collider2D* a, const Collider2D* b) { return PhysicsWorld2D::Get().IsTouching(a, b); }

void Physics2D::SyncTransforms() { PhysicsWorld2D::Get().SyncTransforms(); }

void Physics2D::Simulate(float step) { PhysicsWorld2D::Get().Step(step); }

// Restores the settings and clears the ignored layer pairs; the colliders in the world are not
// touched.
void Physics2D::ResetSettings() {
    gravity = {0.0f, -9.81f};
    queriesHitTriggers = true;
    queriesStartInColliders = true;
    autoSyncTransforms = true;
    IgnoreMatrix().fill(0);
}

}  // namespace engine

/*
 * Gives box, circle and polygon colliders their local outlines and answers bounds and point
 * questions from the Box2D fixtures kept in the collider's runtime state. Enabling on a live
 * object adds the collider to PhysicsWorld2D; disabling or destroying it takes it out. The fixture
 * list is only read here, so answers about world space depend on the world having built it first.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/ConvexPieces.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

Collider2D::~Collider2D() { PhysicsWorld2D::Get().Remove(this, true); }

void Collider2D::OnEnable() {
    if (gameObject() && gameObject()->isLive()) PhysicsWorld2D::Get().Add(this);
}

void Collider2D::OnDisable() { PhysicsWorld2D::Get().Remove(this); }

// Only the nearest Rigidbody2D counts: if that one is not registered the answer is null, and no
// body further up is tried.
Rigidbody2D* Collider2D::attachedRigidbody() const {
    Rigidbody2D* rb = GetComponentInParent<Rigidbody2D>();
    return rb && rb->runtime().registered ? rb : nullptr;
}

Bounds Collider2D::bounds() const {
    const auto& fixtures = run_->fixtures;
    // Without fixtures the answer is a box of zero size at the transform's position.
    if (fixtures.empty()) {
        Transform* t = transform();
        return Bounds(t ? t->position() : Vector3{}, Vector3{});
    }
    b2AABB box = fixtures.front()->GetAABB(0);
    // Fixture boxes in the broad phase are fattened: compute the tight box.
    bool first = true;
    for (b2Fixture* f : fixtures) {
        b2AABB tight;
        f->GetShape()->ComputeAABB(&tight, f->GetBody()->GetTransform(), 0);
        if (first)
            box = tight;
        else
            box.Combine(tight);
        first = false;
    }
    float z = transform() ? transform()->position().z : 0.0f;
    b2Vec2 c = box.GetCenter(), e = box.GetExtents();
    // Box2D extents are half-widths, hence the doubling: a box from x = -0.5 to 0.5 has extent 0.5
    // and size 1.
    return Bounds({c.x, c.y, z}, {2 * e.x, 2 * e.y, 0});
}

bool Collider2D::OverlapPoint(Vector2 p) const {
    if (Physics2D::autoSyncTransforms) Physics2D::SyncTransforms();
    for (b2Fixture* f : run_->fixtures)
        if (f->TestPoint(b2Vec2(p.x, p.y))) return true;
    return false;
}

bool Collider2D::IsTouching(const Collider2D* other) const { return PhysicsWorld2D::Get().IsTouching(this, other); }

ColliderShape BoxCollider2D::LocalShape() const {
    ColliderShape s;
    // The absolute value keeps the corners counter-clockwise for a negative size: size.x = -2
    // still gives hx = 1.
    const float hx = std::fabs(size.x) * 0.5f, hy = std::fabs(size.y) * 0.5f;
    s.polygons.push_back({{offset.x - hx, offset.y - hy},
                          {offset.x + hx, offset.y - hy},
                          {offset.x + hx, offset.y + hy},
                          {offset.x - hx, offset.y + hy}});
    return s;
}

ColliderShape CircleCollider2D::LocalShape() const {
    ColliderShape s;
    s.isCircle = true;
    s.center = offset;
    s.radius = std::fabs(radius);
    return s;
}

ColliderShape PolygonCollider2D::LocalShape() const {
    Split& sp = *split_;
    // `points` and `offset` are public and can change without notice, so the cache is checked by
    // value. Sizes are compared first, which keeps the index loop in range.
    if (sp.valid && sp.points.size() == points.size() && sp.offset == offset) {
        bool same = true;
        for (size_t i = 0; same && i < points.size(); ++i) same = sp.points[i] == points[i];
        if (same) return sp.shape;
    }
    std::vector<Vector2> outline;
    for (const auto& p : points) outline.push_back(p + offset);
    ConvexSplit split = SplitIntoConvexPieces(outline, b2_maxPolygonVertices, b2_linearSlop);
    // `warned` is never cleared here, so later edits to a bad outline stay quiet.
    if ((split.crossing || split.pieces.empty()) && !sp.warned) {
        sp.warned = true;
        std::string who = gameObject() ? gameObject()->name : std::string("?");
        Debug::LogWarning("PolygonCollider2D on '" + who + "': " +
                          (split.pieces.empty() ? std::string("the outline encloses nothing; it does not collide")
                                                : std::string("the outline crosses itself; its convex hull is used")));
    }
    // An empty result is cached too, so a degenerate outline is not split again on the next call.
    sp.valid = true;
    sp.points = points;
    sp.offset = offset;
    sp.shape = ColliderShape{};
    sp.shape.polygons = std::move(split.pieces);
    return sp.shape;
}

}  // namespace engine

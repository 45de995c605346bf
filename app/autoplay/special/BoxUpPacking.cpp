/*
 * Searches for a packing by backtracking over piece outlines that are shifted but not turned.
 * PlanPacking measures the box area and runs Planner::Solve, which asks FirstFree for an uncovered
 * point, tries each unused piece over it through Fits, and calls itself for the rest. A piece is
 * taken off again when the rest cannot be placed. InsidePolygon and EdgeDistance do the geometry,
 * and they have to be used together, since edge distance alone does not show that one outline lies
 * within another.
 */
#include "app/autoplay/special/BoxUpPacking.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace salon::autoplay {

using engine::Vector2;

namespace {

Outline Moved(const Outline& o, Vector2 by) {
    Outline out;
    out.reserve(o.size());
    for (Vector2 p : o) out.push_back(p + by);
    return out;
}

// Projects p onto the line through a and b and clamps to the segment. For a=(0,0), b=(4,0),
// p=(7,4), t is 1.75, clamped to 1, so the distance is 5 from b. A segment of no length uses t=0,
// which lets callers pass a single point as the outline {p, p}.
float SegmentPointDistance(Vector2 a, Vector2 b, Vector2 p) {
    const Vector2 ab = b - a;
    const float len2 = ab.x * ab.x + ab.y * ab.y;
    float t = len2 > 0 ? ((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / len2 : 0.0f;
    t = std::clamp(t, 0.0f, 1.0f);
    return Vector2::Distance(a + ab * t, p);
}

// Positive when b lies to the left of the line from o to a, negative to the right, zero when the
// three are in line.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// They cross when each segment has its ends on different sides of the other. Segments that merely
// touch or overlap in line may answer false here; SegmentDistance still gets 0 for them from its
// end point distances.
bool SegmentsCross(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    const float d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
    return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0));
}

float SegmentDistance(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    if (SegmentsCross(a, b, c, d)) return 0.0f;
    // Two segments that do not cross are nearest at an end point of one of them, so these four
    // distances are enough.
    return std::min({SegmentPointDistance(a, b, c), SegmentPointDistance(a, b, d), SegmentPointDistance(c, d, a),
                     SegmentPointDistance(c, d, b)});
}

struct Box2 {
    float x0, y0, x1, y1;
};

// Holds references to the box and the pieces, so both must outlive it. The four placed lists and
// centres grow and shrink together: entry k of each belongs to the k-th piece put down.
struct Planner {
    const PackingBox& box;
    const std::vector<Outline>& pieces;
    float margin;   // to the walls
    float spacing;  // between pieces: wide enough that snug pieces do not
                    // drift from their places as the box fills
    float left = 0, right = 0, bottom = 0, top = 0;
    std::vector<Outline> placed;       // world outlines, in placing order
    std::vector<Box2> placedBounds;
    std::vector<int> placedIndex;
    std::vector<Vector2> centres;
    int budget = 5000000;                // placements tried before giving up

    static Box2 BoundsOf(const Outline& o) {
        Box2 b{o.front().x, o.front().y, o.front().x, o.front().y};
        for (Vector2 p : o) {
            b.x0 = std::min(b.x0, p.x);
            b.y0 = std::min(b.y0, p.y);
            b.x1 = std::max(b.x1, p.x);
            b.y1 = std::max(b.y1, p.y);
        }
        return b;
    }
    // Goes from cheap to costly: bounds against the walls, vertices inside the area, wall
    // distance, then each placed piece.
    bool Fits(const Outline& o) const {
        const Box2 b = BoundsOf(o);
        if (b.x0 < left + margin || b.x1 > right - margin || b.y0 < bottom + margin || b.y1 > top - margin)
            return false;
        for (Vector2 p : o)
            if (!InsidePolygon(box.area, p)) return false;
        if (EdgeDistance(o, box.area) < margin) return false;
        for (size_t k = 0; k < placed.size(); ++k) {
            const Outline& other = placed[k];
            const Box2& ob = placedBounds[k];
            // Pieces whose bounding boxes stand more than the spacing away from
            // each other cannot come too near: no need for the exact test.
            if (b.x0 > ob.x1 + spacing || ob.x0 > b.x1 + spacing || b.y0 > ob.y1 + spacing || ob.y0 > b.y1 + spacing)
                continue;
            if (EdgeDistance(o, other) < spacing) return false;
            // An outline wholly inside another can keep its edges far enough away, so one vertex
            // of each is tested against the other.
            if (InsidePolygon(other, o.front()) || InsidePolygon(o, other.front())) return false;
        }
        return true;
    }
    // The first point of the box, top row first, that no piece covers or
    // comes near; none when the box is full.
    std::optional<Vector2> FirstFree() const {
        // With the default margin the spacing is 0.13 and a free point needs 0.21 of clearance,
        // from the walls as well as from the pieces.
        const float step = 0.05f, clear = spacing + 0.08f;
        for (float y = top - clear; y > bottom; y -= step)
            for (float x = left + clear; x < right; x += step) {
                const Vector2 p{x, y};
                if (!InsidePolygon(box.area, p)) continue;
                bool free = true;
                for (size_t k = 0; k < placed.size() && free; ++k) {
                    const Box2& ob = placedBounds[k];
                    if (p.x < ob.x0 - clear || p.x > ob.x1 + clear || p.y < ob.y0 - clear || p.y > ob.y1 + clear)
                        continue;
                    if (InsidePolygon(placed[k], p) || EdgeDistance(placed[k], {p, p}) < clear) free = false;
                }
                if (free && EdgeDistance(box.area, {p, p}) >= clear) return p;
            }
        return std::nullopt;
    }
    // The piece's top-left corner: its highest vertex, leftmost among those.
    static Vector2 Corner(const Outline& o) {
        // Heights within 0.0001 count as equal, so rounding along a level top edge does not hide
        // its left end.
        Vector2 best = o.front();
        for (Vector2 p : o)
            if (p.y > best.y + 1e-4f || (std::fabs(p.y - best.y) <= 1e-4f && p.x < best.x)) best = p;
        return best;
    }
    // On success the lists hold the whole plan; on failure they are as they were at the call.
    bool Solve() {
        if (placed.size() == pieces.size()) return true;
        const std::optional<Vector2> hole = FirstFree();
        if (!hole) return false;
        for (size_t i = 0; i < pieces.size(); ++i) {
            if (std::find(placedIndex.begin(), placedIndex.end(), int(i)) != placedIndex.end()) continue;
            const Vector2 corner = Corner(pieces[i]);
            // The piece's corner near the hole's corner: first the place
            // most snug to the top and left that the margins allow, then a
            // few a little lower or further right, since snug pieces drift
            // toward the top-left as the box fills.
            std::optional<Vector2> snug;
            // Tries the corner up to 0.3 above and 0.3 left of the hole, highest first, then
            // leftmost. The hole keeps 0.21 from a wall by default while a piece needs only 0.06,
            // so there is room to move closer.
            for (int iy = 30; iy >= 0 && !snug; --iy)
                for (int ix = -30; ix <= 0 && !snug; ++ix) {
                    // Once the budget is spent it stays below zero, so the calls further up also
                    // give up at their next try and the whole search unwinds.
                    if (--budget < 0) return false;
                    const Vector2 at = *hole + Vector2(0.01f * float(ix), 0.01f * float(iy)) - corner;
                    // The piece has to cover the free point, or FirstFree would find the same hole
                    // again. Taking the shift off the hole tests this without moving the outline.
                    if (!InsidePolygon(pieces[i], *hole - at)) continue;  // cheap before the copy
                    if (Fits(Moved(pieces[i], at))) snug = at;
                }
            if (!snug) continue;
            static const Vector2 kNudges[] = {{0, 0},     {0.01f, 0}, {0.02f, 0},     {0, -0.01f},
                                              {0, -0.02f}, {0.03f, 0}, {0.01f, -0.01f}};
            for (Vector2 nudge : kNudges) {
                if (--budget < 0) return false;
                const Vector2 at = *snug + nudge;
                const Outline o = Moved(pieces[i], at);
                // A nudge can uncover the hole or break a margin, so both are tested again, even
                // for the first nudge of zero.
                if (!InsidePolygon(o, *hole) || !Fits(o)) continue;
                placed.push_back(o);
                placedBounds.push_back(BoundsOf(o));
                placedIndex.push_back(int(i));
                // Outlines are given around the piece's centre, so the shift is itself the centre
                // in world space.
                centres.push_back(at);
                if (Solve()) return true;
                placed.pop_back();
                placedBounds.pop_back();
                placedIndex.pop_back();
                centres.pop_back();
            }
        }
        return false;
    }
};

}  // namespace

// Counts the edges that a ray from p toward larger x crosses; an odd count means inside. Level
// edges fail the first test, so the division never has a zero height.
bool InsidePolygon(const Outline& poly, Vector2 p) {
    bool inside = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Vector2 a = poly[i], b = poly[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

// Compares each edge of one with each edge of the other, the last vertex joining back to the
// first. An empty outline gives the largest float.
float EdgeDistance(const Outline& a, const Outline& b) {
    float best = std::numeric_limits<float>::max();
    for (size_t i = 0; i < a.size(); ++i)
        for (size_t j = 0; j < b.size(); ++j) {
            const Vector2 a0 = a[i], a1 = a[(i + 1) % a.size()], b0 = b[j], b1 = b[(j + 1) % b.size()];
            best = std::min(best, SegmentDistance(a0, a1, b0, b1));
        }
    return best;
}

std::optional<std::vector<Vector2>> PlanPacking(const PackingBox& box, const std::vector<Outline>& pieces,
                                                float margin) {
    if (box.area.size() < 3 || pieces.empty()) return std::nullopt;
    // Fills the first four members in order; the rest keep their defaults. Pieces need at least
    // one vertex each, since the planner reads front().
    Planner plan{box, pieces, margin, std::max(margin, 0.13f)};
    plan.left = plan.right = box.area.front().x;
    plan.bottom = plan.top = box.area.front().y;
    for (Vector2 p : box.area) {
        plan.left = std::min(plan.left, p.x);
        plan.right = std::max(plan.right, p.x);
        plan.bottom = std::min(plan.bottom, p.y);
        plan.top = std::max(plan.top, p.y);
    }
    if (!plan.Solve()) return std::nullopt;
    std::vector<Vector2> out(pieces.size());
    // Turns placing order back into the caller's order: with placedIndex {2,0,1}, the first centre
    // goes to out[2].
    for (size_t k = 0; k < plan.placedIndex.size(); ++k) out[plan.placedIndex[k]] = plan.centres[k];
    return out;
}

}  // namespace salon::autoplay

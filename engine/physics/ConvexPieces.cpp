/*
 * Cuts an outline into convex, counter-clockwise pieces with a limited number of corners. The
 * outline is first welded, turned counter-clockwise and rid of straight corners, because the later
 * tests read a positive cross product as a left turn. A convex outline then only needs fanning;
 * others are ear-clipped into triangles of corner indices, which are merged again while the union
 * stays convex. When the edges cross or clipping gets stuck, the convex hull takes the outline's
 * place.
 */
#include "engine/physics/ConvexPieces.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Twice the signed area of triangle o, a, b: positive when b lies left of the line from o to a.
// For (0,0), (1,0), (0,1) it is 1.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    // Inside or on the edge of a counter-clockwise triangle.
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Expects counter-clockwise corners; a clockwise polygon fails. The small negative tolerance lets
// straight corners pass despite rounding.
bool IsConvex(const std::vector<Vector2>& p) {
    const size_t n = p.size();
    for (size_t i = 0; i < n; ++i)
        if (Cross(p[i], p[(i + 1) % n], p[(i + 2) % n]) < -1e-7f) return false;
    return true;
}

std::vector<Vector2> Weld(const std::vector<Vector2>& in, float weld) {
    std::vector<Vector2> out;
    for (const auto& v : in) {
        if (!std::isfinite(v.x) || !std::isfinite(v.y)) continue;
        // Distance is measured from the last point kept, not the last one read: with weld 0.005, x
        // = 0, 0.003, 0.006 keeps 0 and 0.006. The loop after this one does the same across the
        // closing edge.
        if (!out.empty() && (v - out.back()).magnitude() < weld) continue;
        out.push_back(v);
    }
    while (out.size() > 1 && (out.front() - out.back()).magnitude() < weld) out.pop_back();
    return out;
}

// Drops corners that lie on the line through their neighbours.
std::vector<Vector2> DropStraightCorners(std::vector<Vector2> p) {
    bool changed = true;
    // Removing a corner gives its neighbours new neighbours, so passes repeat until one removes
    // nothing. Three corners are always left standing.
    while (changed && p.size() > 3) {
        changed = false;
        for (size_t i = 0; i < p.size() && p.size() > 3; ++i) {
            const size_t n = p.size();
            Vector2 a = p[(i + n - 1) % n], b = p[i], c = p[(i + 1) % n];
            float len = (c - a).magnitude();
            // Cross divided by the base length is the height of b over the line a-c: (0,0),
            // (1,0.5), (2,0) gives 1 / 2 = 0.5. A zero length means a and c coincide, so b is the
            // tip of a spike. After the erase the next corner slides into slot i and is looked at
            // in the following pass.
            if (len <= 0 || std::fabs(Cross(a, b, c)) / len < 1e-6f) {
                p.erase(p.begin() + static_cast<long>(i));
                changed = true;
            }
        }
    }
    return p;
}

std::vector<Vector2> ConvexHull(std::vector<Vector2> pts) {
    // The hull is built as two chains over the points in x order, so the sort must come first.
    // Popping on <= 0 also removes straight corners and duplicates.
    std::sort(pts.begin(), pts.end(), [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    if (pts.size() < 3) return pts;
    std::vector<Vector2> h(2 * pts.size());
    size_t k = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        while (k >= 2 && Cross(h[k - 2], h[k - 1], pts[i]) <= 0) --k;
        h[k++] = pts[i];
    }
    // The upper chain runs back from right to left. `t` stops it from popping the finished lower
    // chain.
    for (size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && Cross(h[k - 2], h[k - 1], pts[i - 1]) <= 0) --k;
        h[k++] = pts[i - 1];
    }
    // The upper chain ends on the starting point again, so the last entry is dropped: a unit
    // square fills five entries and returns four.
    h.resize(k - 1);
    return h;
}

// A convex polygon with too many corners, as fans of at most maxVertices.
void SplitConvex(const std::vector<Vector2>& p, int maxVertices, std::vector<std::vector<Vector2>>& out) {
    if (static_cast<int>(p.size()) <= maxVertices) {
        out.push_back(p);
        return;
    }
    size_t start = 1;
    while (start + 1 < p.size()) {
        std::vector<Vector2> piece{p[0]};
        // Ten corners with a limit of 8 give p0..p7, then p0, p7, p8, p9; the shared diagonal
        // p0-p7 leaves no gap. The limit must be at least 3, or `end` would equal `start` and the
        // loop would not advance.
        size_t end = std::min(p.size() - 1, start + static_cast<size_t>(maxVertices) - 2);
        for (size_t i = start; i <= end; ++i) piece.push_back(p[i]);
        out.push_back(piece);
        start = end;
    }
}

// The comparisons are strict, so segments that merely touch or lie on one line do not count as
// crossing.
bool SegmentsCross(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    float d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

bool SelfCrossing(const std::vector<Vector2>& p) {
    const size_t n = p.size();
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;  // neighbours through the closing edge
            if (SegmentsCross(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n])) return true;
        }
    return false;
}

// Ear clipping into triangles of corner indices.
std::vector<std::vector<int>> Triangulate(const std::vector<Vector2>& p) {
    std::vector<int> idx(p.size());
    for (size_t i = 0; i < p.size(); ++i) idx[i] = static_cast<int>(i);
    std::vector<std::vector<int>> tris;
    size_t guard = 0;
    while (idx.size() > 3 && guard++ < p.size() * p.size()) {
        bool clipped = false;
        const size_t n = idx.size();
        for (size_t i = 0; i < n; ++i) {
            int ia = idx[(i + n - 1) % n], ib = idx[i], ic = idx[(i + 1) % n];
            Vector2 a = p[static_cast<size_t>(ia)], b = p[static_cast<size_t>(ib)], c = p[static_cast<size_t>(ic)];
            // Only a left turn can be an ear, and only if no other remaining corner lies in or on
            // its triangle.
            if (Cross(a, b, c) <= 1e-9f) continue;  // a reflex or straight corner
            bool empty = true;
            for (int k : idx) {
                if (k == ia || k == ib || k == ic) continue;
                if (InTriangle(p[static_cast<size_t>(k)], a, b, c)) {
                    empty = false;
                    break;
                }
            }
            if (!empty) continue;
            tris.push_back({ia, ib, ic});
            idx.erase(idx.begin() + static_cast<long>(i));
            clipped = true;
            // The erase shifts the index list, so the search starts over with a fresh n.
            break;
        }
        // With no ear to clip, the partial result is thrown away; the caller takes the empty list
        // as a sign to use the hull.
        if (!clipped) return {};
    }
    if (idx.size() == 3) tris.push_back(idx);
    return tris;
}

// Joins neighbouring pieces while the union stays convex and small enough.
void MergePieces(const std::vector<Vector2>& p, std::vector<std::vector<int>>& pieces, int maxVertices) {
    bool merged = true;
    while (merged) {
        merged = false;
        for (size_t i = 0; i < pieces.size() && !merged; ++i) {
            for (size_t j = i + 1; j < pieces.size() && !merged; ++j) {
                auto& A = pieces[i];
                auto& B = pieces[j];
                // A shared edge: A has (u, v) and B has (v, u).
                for (size_t ai = 0; ai < A.size() && !merged; ++ai) {
                    int u = A[ai], v = A[(ai + 1) % A.size()];
                    for (size_t bi = 0; bi < B.size(); ++bi) {
                        // Both pieces run counter-clockwise, so they pass a shared edge in
                        // opposite directions. A = (0,1,2) and B = (0,2,3) share u = 2, v = 0: A
                        // contributes 0, 1, 2 and B adds 3, giving (0,1,2,3).
                        if (B[bi] != v || B[(bi + 1) % B.size()] != u) continue;
                        std::vector<int> joined;
                        for (size_t k = 0; k < A.size(); ++k) {
                            joined.push_back(A[(ai + 1 + k) % A.size()]);  // v ... u
                            if (k == A.size() - 1) break;
                        }
                        // B from after u round to before v.
                        for (size_t k = 2; k < B.size(); ++k) joined.push_back(B[(bi + k) % B.size()]);
                        if (static_cast<int>(joined.size()) > maxVertices) break;
                        std::vector<Vector2> pts;
                        for (int q : joined) pts.push_back(p[static_cast<size_t>(q)]);
                        if (!IsConvex(pts)) break;
                        // j is greater than i, so erasing piece j leaves A in place. B is stale
                        // afterwards, which is why `merged` ends all the loops and the search
                        // restarts.
                        A = joined;
                        pieces.erase(pieces.begin() + static_cast<long>(j));
                        merged = true;
                        break;
                    }
                }
            }
        }
    }
}

}  // namespace

// Shoelace sum; a counter-clockwise unit square gives 2, an empty list 0.
float SignedArea2(const std::vector<Vector2>& p) {
    float a = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vector2& u = p[i];
        const Vector2& v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return a;
}

ConvexSplit SplitIntoConvexPieces(const std::vector<Vector2>& outline, int maxVertices, float weld) {
    ConvexSplit result;
    maxVertices = std::max(maxVertices, 3);
    std::vector<Vector2> p = Weld(outline, weld);
    // Too few points or almost no area returns no pieces with `crossing` still false, so callers
    // must check for both.
    if (p.size() < 3) return result;
    float area2 = SignedArea2(p);
    if (std::fabs(area2) < 1e-8f) return result;
    if (area2 < 0) std::reverse(p.begin(), p.end());
    p = DropStraightCorners(p);
    if (p.size() < 3) return result;

    if (IsConvex(p)) {
        SplitConvex(p, maxVertices, result.pieces);
        return result;
    }
    std::vector<std::vector<int>> tris;
    if (!SelfCrossing(p)) tris = Triangulate(p);
    // Empty here means either crossing edges or a failed triangulation; both fall back to the
    // hull.
    if (tris.empty()) {
        result.crossing = true;
        SplitConvex(DropStraightCorners(ConvexHull(p)), maxVertices, result.pieces);
        return result;
    }
    MergePieces(p, tris, maxVertices);
    for (const auto& piece : tris) {
        std::vector<Vector2> pts;
        for (int q : piece) pts.push_back(p[static_cast<size_t>(q)]);
        if (std::fabs(SignedArea2(pts)) < 1e-8f) continue;  // a sliver
        result.pieces.push_back(std::move(pts));
    }
    return result;
}

}  // namespace engine

/*
 * Turns a list of points into a flat band of triangles in the x/y plane, with width and colour
 * blended by the distance travelled. WorldPoints settles the space and closes the loop,
 * BandCorners sets two corners beside each of those points, and Draw joins neighbouring pairs and
 * adds the round ends. Nothing is cached: each call builds its lists anew from the public fields,
 * so these may change at any time between calls.
 */
#include "engine/animation/LineRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawQuad.h"
#include "engine/render/RenderView.h"

namespace engine {
namespace {

// A mitre longer than this many half widths is cut (sharp corners).
constexpr float kMitreLimit = 4.0f;

// A quarter turn counterclockwise, (1,0) to (0,1), so the result points to the left of the
// direction and keeps its length.
Vector2 Perp(Vector2 d) { return {-d.y, d.x}; }

}  // namespace

void LineRenderer::SetPositionCount(int count) { positions.resize(static_cast<size_t>(std::max(0, count))); }

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= positionCount()) {
        Debug::LogWarning("LineRenderer on '" + (gameObject() ? gameObject()->name : std::string("?")) +
                          "': SetPosition index " + std::to_string(index) + " is outside 0.." +
                          std::to_string(positionCount() - 1));
        return;
    }
    positions[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    // Unlike SetPosition this is silent: a bad index reads as the zero vector.
    if (index < 0 || index >= positionCount()) return {};
    return positions[static_cast<size_t>(index)];
}

std::vector<Vector3> LineRenderer::WorldPoints() const {
    std::vector<Vector3> out;
    out.reserve(positions.size() + 1);
    const Transform* t = transform();
    for (const auto& p : positions) out.push_back(useWorldSpace || !t ? p : t->TransformPoint(p));
    // A closed line repeats its first point at the end, so a square of 4 points gives 5. With two
    // points the way back would only cover the way there.
    if (loop && out.size() > 2) out.push_back(out.front());
    return out;
}

std::vector<Vector3> LineRenderer::BandCorners() const {
    std::vector<Vector3> pts = WorldPoints();
    std::vector<Vector3> out;
    const size_t n = pts.size();
    if (n < 2) return out;
    std::vector<float> along(n, 0.0f);
    // Lengths are measured in x and y only; depth does not stretch the blend.
    for (size_t i = 1; i < n; ++i) along[i] = along[i - 1] + Vector2::Distance(pts[i - 1], pts[i]);
    const float total = along.back();
    // n already counts the repeated point, so more than 3 means at least three points of its own.
    const bool closed = loop && n > 3;
    auto dirOf = [&](size_t a, size_t b) { return (Vector2(pts[b]) - Vector2(pts[a])).normalized(); };
    for (size_t i = 0; i < n; ++i) {
        // Points at distances 0, 1 and 4 get s = 0, 0.25 and 1. With widths 1 and 3 the middle one
        // is 1.5 wide. If the points all coincide there is no distance to share out, and the index
        // is used instead.
        const float s = total > 0.0f ? along[i] / total : static_cast<float>(i) / static_cast<float>(n - 1);
        const float half = 0.5f * widthMultiplier * Mathf::LerpUnclamped(startWidth, endWidth, s);
        Vector2 in, out2;
        if (i > 0) in = dirOf(i - 1, i);
        if (i + 1 < n) out2 = dirOf(i, i + 1);
        // Both copies of the seam point take the last segment as incoming and the first as
        // outgoing, so they get the same mitre direction and the band closes without a notch.
        if (closed && (i == 0 || i + 1 == n)) {
            in = dirOf(n - 2, n - 1);
            out2 = dirOf(0, 1);
        }
        // The first and last point of an open line have one neighbour only. Using its direction
        // for both sides gives a square end.
        if (in.sqrMagnitude() == 0.0f) in = out2;
        if (out2.sqrMagnitude() == 0.0f) out2 = in;
        Vector2 normal = Perp(in) + Perp(out2);
        float len = normal.magnitude();
        Vector2 offset;
        if (len < 1e-5f) {
            offset = Perp(in) * half;  // a full turn back: no mitre
        } else {
            normal = normal / len;
            // The offset grows by 1/cosHalf to keep the band's width through the corner. At a
            // right angle cosHalf is about 0.707, so half = 0.5 gives about 0.707. At 0.25 or
            // below the length stays at 4 half widths.
            float cosHalf = Vector2::Dot(normal, Perp(in));
            float mitre = cosHalf > 1.0f / kMitreLimit ? half / cosHalf : half * kMitreLimit;
            offset = normal * mitre;
        }
        Vector2 c = pts[i];
        out.push_back(Vector3(c.x + offset.x, c.y + offset.y, pts[i].z));
        out.push_back(Vector3(c.x - offset.x, c.y - offset.y, pts[i].z));
    }
    return out;
}

Bounds LineRenderer::bounds() const {
    std::vector<Vector3> pts = WorldPoints();
    if (pts.empty()) return Bounds(transform() ? transform()->position() : Vector3{}, Vector3{});
    Bounds b(pts.front(), Vector3{});
    for (const auto& p : pts) b.Encapsulate(p);
    // Absolute values, since a negative width would otherwise shrink the box.
    float pad = 0.5f * std::fabs(widthMultiplier) * std::max(std::fabs(startWidth), std::fabs(endWidth));
    b.extents = b.extents + Vector3(pad, pad, 0.0f);
    return b;
}

void LineRenderer::Draw(const RenderView& view) {
    std::vector<Vector3> pts = WorldPoints();
    std::vector<Vector3> band = BandCorners();
    const size_t n = pts.size();
    // Below, band[2 * i] and band[2 * i + 1] belong to pts[i]; this check keeps those indices in
    // range.
    if (n < 2 || band.size() != 2 * n) return;
    std::vector<float> along(n, 0.0f);
    for (size_t i = 1; i < n; ++i) along[i] = along[i - 1] + Vector2::Distance(pts[i - 1], pts[i]);
    const float total = along.back();
    std::vector<DrawVertex> v;
    std::vector<int> idx;
    auto colourAt = [&](float s) -> Color32 { return Color::Lerp(startColor, endColor, s); };
    for (size_t i = 0; i < n; ++i) {
        const float s = total > 0.0f ? along[i] / total : static_cast<float>(i) / static_cast<float>(n - 1);
        Color32 c = colourAt(s);
        v.push_back({view.ToTarget(band[2 * i]), c, {0, 0}});
        v.push_back({view.ToTarget(band[2 * i + 1]), c, {0, 1}});
        if (i > 0) {
            int a = static_cast<int>(2 * (i - 1));
            // Two triangles per segment, sharing an edge: 0,1,2 and 1,3,2 for the first.
            idx.insert(idx.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
        }
    }
    // Round ends: half discs around the first and last point.
    if (numCapVertices > 0 && !loop) {
        // A fan around the end point. dir points out of the line, and the rim runs from a quarter
        // turn before it to a quarter turn after it. One cap vertex makes 2 segments and so 3 rim
        // points.
        auto cap = [&](size_t pi, Vector2 dir, float s) {
            const int segments = std::clamp(numCapVertices, 1, 32) + 1;
            const float half = 0.5f * widthMultiplier * Mathf::LerpUnclamped(startWidth, endWidth, s);
            const Color32 c = colourAt(s);
            const Vector2 centre = pts[pi];
            const float z = pts[pi].z;
            const int centreIndex = static_cast<int>(v.size());
            v.push_back({view.ToTarget(Vector3(centre.x, centre.y, z)), c, {0.5f, 0.5f}});
            const float base = std::atan2(dir.y, dir.x) - Mathf::PI / 2.0f;
            for (int k = 0; k <= segments; ++k) {
                float a = base + Mathf::PI * static_cast<float>(k) / static_cast<float>(segments);
                Vector3 p(centre.x + std::cos(a) * half, centre.y + std::sin(a) * half, z);
                v.push_back({view.ToTarget(p), c, {0.5f, 0.5f}});
                // The centre takes the first index, so rim point k sits at centreIndex + k + 1 and
                // the one before it at centreIndex + k.
                if (k > 0) idx.insert(idx.end(), {centreIndex, centreIndex + k, centreIndex + k + 1});
            }
        };
        cap(n - 1, (Vector2(pts[n - 1]) - Vector2(pts[n - 2])).normalized(), 1.0f);
        cap(0, (Vector2(pts[0]) - Vector2(pts[1])).normalized(), 0.0f);
    }
    DrawTriangles(nullptr, v, idx);
}

}  // namespace engine

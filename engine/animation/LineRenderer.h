#pragma once
// A line through points, drawn as a flat band: its width and colour run from
// the start values at the first point to the end values at the last.
// Points are in world space, or in the object's own space when
// useWorldSpace is off. Corners are mitred; with numCapVertices the ends are
// rounded.
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
public:
    std::vector<Vector3> positions;
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    float widthMultiplier = 1.0f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    bool useWorldSpace = true;
    bool loop = false;          // joins the last point back to the first
    int numCapVertices = 0;     // corners of each round end; 0 for square ends
    FIELDS_WITH_BASE(Renderer, positions, startWidth, endWidth, widthMultiplier, startColor, endColor,
                     useWorldSpace, loop, numCapVertices)

    int positionCount() const { return static_cast<int>(positions.size()); }
    // New points start at the origin; extra ones are dropped.
    void SetPositionCount(int count);
    // Out-of-range indices are a log line and change nothing.
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::vector<Vector3> points) { positions = std::move(points); }
    void SetWidth(float start, float end) { startWidth = start, endWidth = end; }
    void SetColors(Color start, Color end) { startColor = start, endColor = end; }

    Bounds bounds() const override;
    void Draw(const RenderView& view) override;

    // The band's corners in world space, two per point (left, right), as drawn.
    std::vector<Vector3> BandCorners() const;

private:
    std::vector<Vector3> WorldPoints() const;
};

}  // namespace engine

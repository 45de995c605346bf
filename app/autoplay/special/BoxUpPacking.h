#pragma once
// Fitting outlines into a box: a plan that puts every piece inside the box
// area with a margin to the walls and to each other, found by filling the
// first free corner (top row first, then left) with each piece in turn and
// backing off when the rest no longer fits.
#include <optional>
#include <vector>

#include "engine/core/Vector.h"

namespace salon::autoplay {

using Outline = std::vector<engine::Vector2>;  // around the piece's centre

struct PackingBox {
    Outline area;  // the inner area in world space (convex)
};

// World centres for the pieces, in their order; none when no plan fits.
std::optional<std::vector<engine::Vector2>> PlanPacking(const PackingBox& box, const std::vector<Outline>& pieces,
                                                       float margin = 0.06f);

bool InsidePolygon(const Outline& poly, engine::Vector2 p);
// The least distance between two outlines' edges (0 when they cross).
float EdgeDistance(const Outline& a, const Outline& b);

}  // namespace salon::autoplay

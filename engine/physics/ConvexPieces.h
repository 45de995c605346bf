#pragma once
// Splits a simple polygon (any winding, convex or not) into convex pieces of
// at most `maxVertices` corners each, counter-clockwise, the form the physics
// library takes. Points closer than `weld` merge; slivers are dropped. A
// self-crossing outline cannot be split: its convex hull is used instead and
// `crossing` is set.
#include <vector>

#include "engine/core/Vector.h"

namespace engine {

struct ConvexSplit {
    std::vector<std::vector<Vector2>> pieces;
    bool crossing = false;
};

ConvexSplit SplitIntoConvexPieces(const std::vector<Vector2>& outline, int maxVertices = 8, float weld = 0.005f);

// Twice the signed area (positive when counter-clockwise).
float SignedArea2(const std::vector<Vector2>& polygon);

}  // namespace engine

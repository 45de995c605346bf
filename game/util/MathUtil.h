#pragma once
#include "engine/core/Vector.h"

namespace salon {

class MathUtil {
public:
    // Signed angle in degrees, in [-180, 180], that turns the direction of
    // vec1 onto the direction of vec2 in the x-y plane (counter-clockwise
    // positive). A zero vector counts as pointing along +x.
    static float CalculateAngleBetweenTwoVectors(engine::Vector3 vec1, engine::Vector3 vec2);
    static float CalculateAngleBetweenTwoVectors(engine::Vector2 vec1, engine::Vector2 vec2) {
        return CalculateAngleBetweenTwoVectors(engine::Vector3{vec1.x, vec1.y, 0}, engine::Vector3{vec2.x, vec2.y, 0});
    }
    // Brings any angle in degrees into [-180, 180].
    static float WrapDegrees(float degrees);
};

}  // namespace salon

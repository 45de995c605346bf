#include "game/util/MathUtil.h"

#include <cmath>

namespace salon {

namespace {
constexpr float kDegreesPerRadian = 57.29578f;
}

float MathUtil::WrapDegrees(float degrees) {
    if (!std::isfinite(degrees)) return 0.0f;
    float d = std::fmod(degrees, 360.0f);  // (-360, 360)
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return d;
}

float MathUtil::CalculateAngleBetweenTwoVectors(engine::Vector3 vec1, engine::Vector3 vec2) {
    // atan2 covers every quadrant (and x = 0) where y / x would not.
    float a1 = std::atan2(vec1.y, vec1.x) * kDegreesPerRadian;
    float a2 = std::atan2(vec2.y, vec2.x) * kDegreesPerRadian;
    return WrapDegrees(a2 - a1);
}

}  // namespace salon

/*
 * Builds rotations from an axis or Euler angles, applies them to vectors, reads angles back and
 * blends between two rotations. Angles cross the interface in degrees and are radians only inside.
 * eulerAngles and Angle normalise their input first; rotating a vector and Slerp take theirs as
 * given and expect unit length. q and -q are the same rotation, which Slerp and Angle both allow
 * for.
 */
#include "engine/core/Quaternion.h"

#include <cmath>

namespace engine {

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    Vector3 n = axis.normalized();
    // Half the angle, because q v q^-1 applies q twice: 90 degrees about z gives about (0, 0,
    // 0.707, 0.707).
    float h = degrees * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quaternion Quaternion::Euler(float ex, float ey, float ez) {
    // Applied in the order Z, X, Y: q = qy * qx * qz.
    Quaternion qx = AngleAxis(ex, {1, 0, 0});
    Quaternion qy = AngleAxis(ey, {0, 1, 0});
    Quaternion qz = AngleAxis(ez, {0, 0, 1});
    return qy * qx * qz;
}

Quaternion Quaternion::normalized() const {
    float m = std::sqrt(x * x + y * y + z * z + w * w);
    // Too short to carry a direction; dividing would give huge or undefined values.
    if (m < 1e-12f) return identity();
    return {x / m, y / m, z / m, w / m};
}

Vector3 Quaternion::operator*(Vector3 v) const {
    // v' = q v q^-1, expanded.
    float x2 = x * 2, y2 = y * 2, z2 = z * 2;
    float xx = x * x2, yy = y * y2, zz = z * z2;
    float xy = x * y2, xz = x * z2, yz = y * z2;
    float wx = w * x2, wy = w * y2, wz = w * z2;
    return {(1 - (yy + zz)) * v.x + (xy - wz) * v.y + (xz + wy) * v.z,
            (xy + wz) * v.x + (1 - (xx + zz)) * v.y + (yz - wx) * v.z,
            (xz - wy) * v.x + (yz + wx) * v.y + (1 - (xx + yy)) * v.z};
}

static float Wrap360(float deg) {
    float r = std::fmod(deg, 360.0f);
    if (r < 0) r += 360.0f;
    // Keeps rounding noise from reading as a full turn: -0.0001 becomes 359.9999 and then 0.
    if (r >= 359.9995f) r = 0.0f;
    return r;
}

Vector3 Quaternion::eulerAngles() const {
    // Inverse of Euler(): rotation matrix M = Ry * Rx * Rz.
    Quaternion q = normalized();
    float m12 = 2 * (q.y * q.z - q.w * q.x);  // row 1, col 2
    float sx = -m12;
    // Rounding can push the sine just past 1, where asin returns NaN.
    sx = Mathf::Clamp(sx, -1.0f, 1.0f);
    float ex = std::asin(sx);
    float ey, ez;
    if (std::fabs(sx) < 0.9999f) {
        float m02 = 2 * (q.x * q.z + q.w * q.y);
        float m22 = 1 - 2 * (q.x * q.x + q.y * q.y);
        float m10 = 2 * (q.x * q.y + q.w * q.z);
        float m11 = 1 - 2 * (q.x * q.x + q.z * q.z);
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // With X near 90 or -90 degrees, Y and Z turn about the same axis and only their
        // combination is known. Y is set to 0 and Z takes the whole turn: Euler (90, 30, 0) reads
        // back as about (90, 0, 330).
        float m01 = 2 * (q.x * q.y - q.w * q.z);
        float m00 = 1 - 2 * (q.y * q.y + q.z * q.z);
        ey = 0;
        ez = std::atan2(-m01, m00);
    }
    return {Wrap360(ex * Mathf::Rad2Deg), Wrap360(ey * Mathf::Rad2Deg), Wrap360(ez * Mathf::Rad2Deg)};
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    float d = Dot(a, b);
    // Negating b keeps its rotation but makes the blend take the shorter way round.
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // For nearly equal rotations sin(th) approaches 0 and the division below loses precision, so a
    // straight blend, renormalised, stands in.
    if (d > 0.9995f) {
        Quaternion r{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
        return r.normalized();
    }
    float th = std::acos(d);
    float s = std::sin(th);
    float wa = std::sin((1 - t) * th) / s, wb = std::sin(t * th) / s;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // The dot product is the cosine of half the angle; dropping its sign keeps the result within 0
    // to 180.
    float d = std::fabs(Dot(a.normalized(), b.normalized()));
    if (d > 1.0f) d = 1.0f;
    return 2.0f * std::acos(d) * Mathf::Rad2Deg;
}

}  // namespace engine

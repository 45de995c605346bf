/*
 * Keeps keyed values sorted by time and interpolates between them. The constructor feeds every key
 * through AddKey; Evaluate relies on that order for its binary search and asks SlopeAt for slopes
 * where a segment is curved.
 */
#include "engine/animation/AnimationCurve.h"

#include <algorithm>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys, CurveInterpolation interp) : interpolation(interp) {
    for (const auto& k : keys) AddKey(k);
}

void AnimationCurve::AddKey(Keyframe key) {
    auto it = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    // An exact match on time, so no two keys share a time and a segment cannot have zero length.
    if (it != keys_.end() && it->time == key.time)
        *it = key;
    else
        keys_.insert(it, key);
}

float AnimationCurve::SlopeAt(size_t i, bool outgoing) const {
    const Keyframe& k = keys_[i];
    if (k.hasTangents) return outgoing ? k.outTangent : k.inTangent;
    // Catmull-Rom style: the slope through the neighbours, flat at the ends.
    if (i == 0 || i + 1 >= keys_.size()) return 0.0f;
    const Keyframe& a = keys_[i - 1];
    const Keyframe& b = keys_[i + 1];
    // Keys (0, 0), (1, 2) and (3, 6) give the middle key a slope of (6 - 0) / (3 - 0) = 2.
    float span = b.time - a.time;
    return span > 0.0f ? (b.value - a.value) / span : 0.0f;
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The early returns leave time strictly between the first and last key, so both i1 and i1 - 1
    // exist.
    auto it = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    size_t i1 = static_cast<size_t>(it - keys_.begin());
    size_t i0 = i1 - 1;
    const Keyframe& k0 = keys_[i0];
    const Keyframe& k1 = keys_[i1];
    float span = k1.time - k0.time;
    if (span <= 0.0f) return k1.value;
    float s = (time - k0.time) / span;
    switch (interpolation) {
        case CurveInterpolation::Constant:
            return k0.value;
        case CurveInterpolation::Linear:
            // One key with tangents is enough to curve a linear segment.
            if (!k0.hasTangents && !k1.hasTangents) return k0.value + (k1.value - k0.value) * s;
            [[fallthrough]];
        case CurveInterpolation::Smooth: {
            // Slopes are per unit of time but s runs from 0 to 1, hence the scaling by span.
            float m0 = SlopeAt(i0, true) * span;
            float m1 = SlopeAt(i1, false) * span;
            float s2 = s * s, s3 = s2 * s;
            return (2 * s3 - 3 * s2 + 1) * k0.value + (s3 - 2 * s2 + s) * m0 + (-2 * s3 + 3 * s2) * k1.value +
                   (s3 - s2) * m1;
        }
    }
    return k0.value;
}

}  // namespace engine

#pragma once
// A float value over time, given by keys. Between two keys the value is
// interpolated linearly, held (constant) or along a smooth Hermite curve
// whose slopes are the keys' tangents (or, where a key has none, the slope
// through its neighbours). Before the first key and after the last the end
// values hold.
#include <cstddef>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
    bool hasTangents = false;  // set when the keys came with their own slopes
};

enum class CurveInterpolation { Linear, Constant, Smooth };

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys, CurveInterpolation interpolation = CurveInterpolation::Linear);

    // Keys are kept in time order; a key at the time of another replaces it.
    void AddKey(Keyframe key);
    const std::vector<Keyframe>& keys() const { return keys_; }
    size_t length() const { return keys_.size(); }
    CurveInterpolation interpolation = CurveInterpolation::Linear;

    float Evaluate(float time) const;
    // Time of the last key (0 without keys).
    float endTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

private:
    float SlopeAt(size_t i, bool outgoing) const;
    std::vector<Keyframe> keys_;
};

}  // namespace engine

#pragma once
// Easing curves for tweens: progress 0..1 in, eased progress out (Back and
// Elastic overshoot past 0 and 1 on purpose).
#include <functional>

namespace engine {

enum class Ease {
    Unset,  // the default, OutQuad
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

float EaseValue(Ease ease, float t);

using EaseFunction = std::function<float(float)>;

}  // namespace engine

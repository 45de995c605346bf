/*
 * Builds noise textures from seeded random numbers. Grains scatters short filtered bursts over a
 * clip, while Flutter makes a wandering gain curve that Modulate can multiply into a sound.
 */
#include "content/soundgen/Textures.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

Samples Grains(double seconds, double rate, double grainSeconds, double loHz, double hiHz, uint64_t seed) {
    Samples out(SampleCount(seconds));
    Rng rng(seed);
    const int grainLength = SampleCount(grainSeconds);
    double t = 0;
    while (true) {
        // Exponential gaps average about 1/rate seconds. The 0.999 keeps the logarithm's argument
        // above zero, so a gap stays below about 6.9/rate: 0.05 s at a rate of 140.
        t += -std::log(1.0 - rng.Uniform() * 0.999) / rate;
        if (t >= seconds) break;
        Samples grain = WhiteNoise(grainLength, rng.Next());
        BandPass(grain, loHz + (hiHz - loHz) * rng.Uniform(), 1.5);
        const double amp = 0.3 + 0.7 * rng.Uniform();
        for (int i = 0; i < grainLength; ++i) {
            // The squared sine starts at zero and falls back towards it, so grains begin and end
            // without a click.
            const double w = std::sin(kPi * i / grainLength);
            grain[static_cast<size_t>(i)] = static_cast<float>(grain[static_cast<size_t>(i)] * w * w * amp);
        }
        MixInto(out, grain, static_cast<int>(t * kSampleRate));
    }
    return out;
}

Samples Flutter(double seconds, double hz, double depth, uint64_t seed) {
    // Random steps, smoothed by a low-pass at the step rate.
    Samples curve(SampleCount(seconds));
    Rng rng(seed);
    // 18 Hz gives steps of 2450 samples; the minimum of 1 keeps the modulo below from dividing by
    // zero.
    const int step = std::max(1, static_cast<int>(kSampleRate / hz));
    float level = 0;
    for (size_t i = 0; i < curve.size(); ++i) {
        if (i % static_cast<size_t>(step) == 0) level = static_cast<float>(rng.Bipolar());
        curve[i] = level;
    }
    LowPass(curve, hz, 0.6);
    LowPass(curve, hz, 0.6);
    // The clamp bounds the curve: a depth of 0.25 stays within 0.75 to 1.25.
    for (float& v : curve) v = static_cast<float>(1.0 + depth * std::clamp(double(v) * 1.5, -1.0, 1.0));
    return curve;
}

void Modulate(Samples& a, const Samples& b) {
    for (size_t i = 0; i < a.size(); ++i) a[i] *= i < b.size() ? b[i] : 0.0f;
}

}  // namespace soundgen

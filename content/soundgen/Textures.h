#pragma once
// Noise textures shared by the tool sounds: crackles, grains and random
// flutter that make a plain filtered noise sound like skin, paper or foil.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "content/soundgen/Dsp.h"

namespace soundgen {

// An amplitude curve of short decaying bumps at random times. The rate (per
// second) may change over the clip: rate(x) for x in 0..1.
template <class RateFn>
Samples Crackle(double seconds, double bumpSeconds, uint64_t seed, RateFn rate) {
    Samples curve(SampleCount(seconds));
    Rng rng(seed);
    double t = rng.Uniform() * 0.01;
    while (t < seconds) {
        const double amp = 0.3 + 0.7 * rng.Uniform();
        const int start = static_cast<int>(t * kSampleRate);
        const int length = SampleCount(bumpSeconds * 5);
        for (int i = 0; i < length && start + i < static_cast<int>(curve.size()); ++i) {
            const double u = double(i) / kSampleRate;
            curve[static_cast<size_t>(start + i)] += static_cast<float>(amp * AttackDecay(u, 0.0004, bumpSeconds));
        }
        // Exponential gaps give an irregular, natural spacing.
        const double r = std::max(1.0, static_cast<double>(rate(t / seconds)));
        t += -std::log(1.0 - rng.Uniform() * 0.999) / r;
    }
    return curve;
}

// Grains: tiny band-passed noise bursts at random centres between loHz
// and hiHz, `rate` per second.
Samples Grains(double seconds, double rate, double grainSeconds, double loHz, double hiHz, uint64_t seed);

// A slowly wandering level around 1 (±depth), changing about `hz` times a second.
Samples Flutter(double seconds, double hz, double depth, uint64_t seed);

// Multiplies a by b sample by sample (b shorter: the rest of a is silenced).
void Modulate(Samples& a, const Samples& b);

}  // namespace soundgen

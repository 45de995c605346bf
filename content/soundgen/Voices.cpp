#include "content/soundgen/Voices.h"

#include <algorithm>
#include <cmath>

namespace soundgen {
namespace {

struct Partial {
    double ratio;  // of the fundamental
    double gain;
    double decay;  // time constant in seconds
};

// Sum of decaying sine partials with a soft attack; partials above the
// audible band are left out. `release` fades the note after `seconds`.
Samples Additive(double hz, double seconds, double velocity, const Partial* partials, int count, double attack,
                 double release) {
    Samples s(SampleCount(seconds + release));
    for (int p = 0; p < count; ++p) {
        const double f = hz * partials[p].ratio;
        if (f > 16000) continue;
        SineOsc osc(f);
        // The decay as a per-sample factor; a partial stops once inaudible.
        const double fall = std::exp(-1.0 / (partials[p].decay * kSampleRate));
        double level = partials[p].gain;
        for (size_t i = 0; i < s.size() && level > 1e-5; ++i, level *= fall)
            s[i] += static_cast<float>(level * osc.Next());
    }
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / kSampleRate;
        const double env = Smooth(t / attack) * (t <= seconds ? 1.0 : Smooth(1.0 - (t - seconds) / release));
        s[i] = static_cast<float>(s[i] * env * velocity);
    }
    return s;
}

}  // namespace

Samples Kalimba(double note, double seconds, double velocity) {
    const double hz = MidiToHz(note);
    // Pitch-dependent ring: higher tines die away sooner.
    const double ring = std::clamp(0.9 * 440.0 / hz, 0.35, 1.2);
    const Partial partials[] = {{1.0, 1.0, ring}, {2.0, 0.12, ring * 0.4}, {5.4, 0.10, 0.05}, {8.9, 0.04, 0.02}};
    return Additive(hz, seconds, velocity, partials, 4, 0.003, 0.12);
}

Samples Bell(double note, double seconds, double velocity) {
    const double hz = MidiToHz(note);
    const Partial partials[] = {{1.0, 1.0, 0.9}, {2.0, 0.35, 0.5}, {2.76, 0.22, 0.35}, {4.07, 0.12, 0.2}, {5.4, 0.08, 0.12}};
    return Additive(hz, seconds, velocity, partials, 5, 0.002, 0.15);
}

Samples ElectricPiano(double note, double seconds, double velocity) {
    // Two-operator FM: the modulation index dies away, so the tone starts
    // with a soft bell-like edge and settles into a round sine.
    const double hz = MidiToHz(note);
    const double release = 0.25;
    Samples s(SampleCount(seconds + release));
    const double w = 2 * kPi * hz / kSampleRate;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / kSampleRate;
        const double index = 1.1 * std::exp(-t / 0.35) + 0.12;
        const double tone = std::sin(w * double(i) + index * std::sin(w * double(i)));
        const double env = AttackDecay(t, 0.004, 1.4) * (t <= seconds ? 1.0 : Smooth(1.0 - (t - seconds) / release));
        s[i] = static_cast<float>(tone * env * velocity);
    }
    return s;
}

Samples Pad(double note, double seconds, double velocity) {
    // Two slightly detuned voices of three soft partials, slow swell.
    const double hz = MidiToHz(note);
    const double fade = std::min(1.6, seconds * 0.45);
    Samples s(SampleCount(seconds));
    const double detune[] = {0.9977, 1.0023};
    const double gains[] = {1.0, 0.35, 0.12};
    for (double d : detune)
        for (int p = 0; p < 3; ++p) {
            SineOsc osc(hz * d * (p + 1));
            for (size_t i = 0; i < s.size(); ++i) s[i] += static_cast<float>(gains[p] * osc.Next());
        }
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / kSampleRate;
        s[i] = static_cast<float>(s[i] * 0.5 * velocity * Window(t, seconds, fade, fade));
    }
    return s;
}

Samples Bass(double note, double seconds, double velocity) {
    const double hz = MidiToHz(note);
    const Partial partials[] = {{1.0, 1.0, 1.2}, {2.0, 0.3, 0.4}, {3.0, 0.1, 0.2}};
    return Additive(hz, seconds, velocity, partials, 3, 0.008, 0.1);
}

Samples Brass(double note, double seconds, double velocity) {
    // Harmonics open up during the attack, like a soft horn; a gentle
    // vibrato comes in once the note has settled.
    const double hz = MidiToHz(note);
    const double release = 0.3;
    Samples s(SampleCount(seconds + release));
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / kSampleRate;
        const double bright = 0.25 + 0.3 * Smooth(t / 0.06) * std::exp(-t / 0.8);
        const double vibrato = 1.0 + 0.004 * Smooth((t - 0.25) / 0.2) * std::sin(2 * kPi * 5.2 * t);
        phase += 2 * kPi * hz * vibrato / kSampleRate;
        double tone = 0, level = 1;
        for (int n = 1; n <= 6; ++n) {
            if (hz * n > 15000) break;
            tone += level / n * std::sin(phase * n);
            level *= bright;
        }
        const double env = Smooth(t / 0.025) * (0.75 + 0.25 * std::exp(-t / 0.15)) *
                           (t <= seconds ? 1.0 : Smooth(1.0 - (t - seconds) / release));
        s[i] = static_cast<float>(tone * env * velocity);
    }
    return s;
}

Samples Pluck(double note, double seconds, double velocity, uint64_t seed) {
    const double hz = MidiToHz(note);
    const double release = 0.08;
    Samples s(SampleCount(seconds + release));
    const int period = std::max(2, static_cast<int>(std::lround(kSampleRate / hz)));
    // A soft burst (already low-passed) makes a mellow string.
    Samples line = WhiteNoise(period, seed);
    LowPass(line, 2500);
    size_t at = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const size_t next = (at + 1) % line.size();
        const float out = line[at];
        line[at] = 0.4985f * (line[at] + line[next]);
        at = next;
        const double t = double(i) / kSampleRate;
        const double env = Smooth(t / 0.002) * (t <= seconds ? 1.0 : Smooth(1.0 - (t - seconds) / release));
        s[i] = static_cast<float>(out * env * velocity);
    }
    return s;
}

Samples Kick(double velocity) {
    // A soft thump: a sine falling from 110 to 50 Hz.
    Samples s = Chirp(0.25, [](double t) { return 50.0 + 60.0 * std::exp(-t / 0.03); });
    Shape(s, [&](double t) { return velocity * AttackDecay(t, 0.002, 0.07) * Smooth((0.25 - t) / 0.03); });
    return s;
}

Samples Clap(double velocity, uint64_t seed) {
    Samples s = BandNoise(0.18, 1500, 0.9, seed);
    LowPass(s, 5000);
    Shape(s, [&](double t) { return velocity * AttackDecay(t, 0.002, 0.045) * Smooth((0.18 - t) / 0.03); });
    return s;
}

Samples Shaker(double velocity, uint64_t seed) {
    Samples s = WhiteNoise(SampleCount(0.08), seed);
    HighPass(s, 5500);
    LowPass(s, 11000);
    Shape(s, [&](double t) { return velocity * AttackDecay(t, 0.006, 0.018) * Smooth((0.08 - t) / 0.02); });
    return s;
}

}  // namespace soundgen

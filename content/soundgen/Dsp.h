#pragma once
// Small signal-processing pieces the sound synthesiser is built from. Every
// piece is deterministic: the noise comes from a seeded generator of our own,
// so a clip comes out with the same bytes on every run.
#include <cmath>
#include <cstdint>
#include <vector>

namespace soundgen {

constexpr int kSampleRate = 44100;
constexpr double kPi = 3.14159265358979323846;

using Samples = std::vector<float>;

// Samples for a length in seconds.
inline int SampleCount(double seconds) { return static_cast<int>(seconds * kSampleRate + 0.5); }

double MidiToHz(double note);

// xorshift64*: the same sequence for the same seed everywhere.
class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed ? seed : 0x9E3779B97F4A7C15ull) {}
    uint64_t Next();
    double Uniform();  // [0, 1)
    double Bipolar();  // [-1, 1)

private:
    uint64_t state_;
};

Samples WhiteNoise(int count, uint64_t seed);

// RBJ biquad. The coefficients can be changed between samples for sweeps.
class Biquad {
public:
    void LowPass(double hz, double q);
    void HighPass(double hz, double q);
    void BandPass(double hz, double q);  // 0 dB at the centre
    float Process(float x);

private:
    void Set(double b0, double b1, double b2, double a0, double a1, double a2);
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// A fixed-frequency sine by rotation: one complex multiply per sample.
class SineOsc {
public:
    explicit SineOsc(double hz) : cw_(std::cos(2 * kPi * hz / kSampleRate)), sw_(std::sin(2 * kPi * hz / kSampleRate)) {}
    // The current value, then one sample on.
    double Next() {
        const double value = s_;
        const double c = c_ * cw_ - s_ * sw_;
        s_ = s_ * cw_ + c_ * sw_;
        c_ = c;
        return value;
    }

private:
    double cw_, sw_, c_ = 1, s_ = 0;
};

// Whole-buffer filters, in place.
void LowPass(Samples& s, double hz, double q = 0.707);
void HighPass(Samples& s, double hz, double q = 0.707);
void BandPass(Samples& s, double hz, double q);
// White noise `seconds` long, band-passed around hz: the hiss most textures start from.
Samples BandNoise(double seconds, double hz, double q, uint64_t seed);
// A band-pass whose centre moves with time: centreHz(t) for t in 0..1.
template <class CentreFn>
void SweptBandPass(Samples& s, double q, CentreFn centreHz) {
    Biquad f;
    const int n = static_cast<int>(s.size());
    for (int i = 0; i < n; ++i) {
        if (i % 32 == 0) f.BandPass(centreHz(n > 1 ? double(i) / (n - 1) : 0.0), q);
        s[i] = f.Process(s[i]);
    }
}
template <class CutoffFn>
void SweptLowPass(Samples& s, double q, CutoffFn cutoffHz) {
    Biquad f;
    const int n = static_cast<int>(s.size());
    for (int i = 0; i < n; ++i) {
        if (i % 32 == 0) f.LowPass(cutoffHz(n > 1 ? double(i) / (n - 1) : 0.0), q);
        s[i] = f.Process(s[i]);
    }
}

// Envelope shapes, each 0..1.
double Smooth(double x);                         // raised cosine from 0 at x<=0 to 1 at x>=1
double AttackDecay(double t, double attack, double decay);  // smooth rise, exponential fall (time constant)
double Window(double t, double length, double fadeIn, double fadeOut);  // smooth rise, hold, smooth fall

// Multiplies by env(t) with t in seconds.
template <class EnvFn>
void Shape(Samples& s, EnvFn env) {
    for (size_t i = 0; i < s.size(); ++i) s[i] = static_cast<float>(s[i] * env(double(i) / kSampleRate));
}

// Adds `src` × gain into `dst` from sample `at`; samples past the end are
// dropped, or wrapped to the start when `wrap` is set (loops).
void MixInto(Samples& dst, const Samples& src, int at, double gain = 1.0, bool wrap = false);

// Sine whose frequency follows hz(t) (seconds), phase-continuous.
template <class HzFn>
Samples Chirp(double seconds, HzFn hz) {
    Samples s(SampleCount(seconds));
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        s[i] = static_cast<float>(std::sin(phase));
        phase += 2 * kPi * hz(double(i) / kSampleRate) / kSampleRate;
        if (phase > 2 * kPi) phase -= 2 * kPi;
    }
    return s;
}

// Any waveform of a running phase whose frequency follows hz(t) (seconds):
// each sample the phase moves on first, then wave(phase) gives the sample.
template <class HzFn, class WaveFn>
Samples Sweep(double seconds, HzFn hz, WaveFn wave) {
    Samples s(SampleCount(seconds));
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        phase += 2 * kPi * hz(double(i) / kSampleRate) / kSampleRate;
        s[i] = static_cast<float>(wave(phase));
    }
    return s;
}

// Clip finishing: DC and rumble removed, short fades at both ends so the clip
// starts and stops at silence, peak scaled to `peakDb` dBFS.
void Finish(Samples& s, double peakDb, double fadeSeconds = 0.004);
// Peak scaled to `peakDb` dBFS, nothing else (loops keep their ends).
void Normalise(Samples& s, double peakDb);
float Peak(const Samples& s);

// A small room reverb (parallel combs into all-passes). For a loop the
// buffer is run through twice so its tail wraps into its own start.
void Reverb(Samples& s, double wet, double roomSize, bool loop);

}  // namespace soundgen

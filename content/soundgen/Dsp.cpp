/*
 * Generates seeded noise and filters, shapes, mixes and levels sample buffers, mostly in place.
 * Each whole-buffer filter call starts a fresh Biquad with zeroed history, so nothing carries over
 * between clips. MixInto simply adds, so layered sums can pass 1 until Normalise, called directly
 * or at the end of Finish, scales the peak. Reverb changes the peak too and therefore belongs
 * before that last step.
 */
#include "content/soundgen/Dsp.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace soundgen {

double MidiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// The state must not be zero, since shifts and xors would keep it there; the constructor swaps a
// zero seed for a constant. The multiplication scrambles only the returned value.
uint64_t Rng::Next() {
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return state_ * 0x2545F4914F6CDD1Dull;
}

double Rng::Uniform() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }

double Rng::Bipolar() { return Uniform() * 2.0 - 1.0; }

Samples WhiteNoise(int count, uint64_t seed) {
    Rng rng(seed);
    Samples s(static_cast<size_t>(std::max(count, 0)));
    for (float& v : s) v = static_cast<float>(rng.Bipolar());
    return s;
}

// Dividing by a0 here spares Process a division per sample. The sample history is left alone, so a
// sweep can change coefficients mid-buffer without restarting the filter.
void Biquad::Set(double b0, double b1, double b2, double a0, double a1, double a2) {
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = a1 / a0;
    a2_ = a2 / a0;
}

namespace {
// The upper limit, 19845 Hz, stays below half the sample rate, where sin(w) and with it alpha
// would fall to zero.
double ClampHz(double hz) { return std::clamp(hz, 10.0, kSampleRate * 0.45); }
}  // namespace

void Biquad::LowPass(double hz, double q) {
    double w = 2 * kPi * ClampHz(hz) / kSampleRate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
    Set((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::HighPass(double hz, double q) {
    double w = 2 * kPi * ClampHz(hz) / kSampleRate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
    Set((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::BandPass(double hz, double q) {
    double w = 2 * kPi * ClampHz(hz) / kSampleRate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
    Set(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

float Biquad::Process(float x) {
    double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return static_cast<float>(y);
}

void LowPass(Samples& s, double hz, double q) {
    Biquad f;
    f.LowPass(hz, q);
    for (float& v : s) v = f.Process(v);
}

void HighPass(Samples& s, double hz, double q) {
    Biquad f;
    f.HighPass(hz, q);
    for (float& v : s) v = f.Process(v);
}

void BandPass(Samples& s, double hz, double q) {
    Biquad f;
    f.BandPass(hz, q);
    for (float& v : s) v = f.Process(v);
}

Samples BandNoise(double seconds, double hz, double q, uint64_t seed) {
    Samples s = WhiteNoise(SampleCount(seconds), seed);
    BandPass(s, hz, q);
    return s;
}

double Smooth(double x) {
    if (x <= 0) return 0;
    if (x >= 1) return 1;
    return 0.5 - 0.5 * std::cos(kPi * x);
}

// Both formulas give 1 at t == attack, so the curve has no step there. With attack 0.002 and decay
// 0.012 it is down to about 0.37 at 0.014 s.
double AttackDecay(double t, double attack, double decay) {
    if (t < 0) return 0;
    if (t < attack) return Smooth(t / attack);
    return std::exp(-(t - attack) / decay);
}

double Window(double t, double length, double fadeIn, double fadeOut) {
    if (t < 0 || t > length) return 0;
    return Smooth(t / fadeIn) * Smooth((length - t) / fadeOut);
}

void MixInto(Samples& dst, const Samples& src, int at, double gain, bool wrap) {
    const long n = static_cast<long>(dst.size());
    if (n == 0) return;
    for (size_t i = 0; i < src.size(); ++i) {
        long j = at + static_cast<long>(i);
        // The % operator keeps the sign of a negative j, hence the second step: with n = 10, j =
        // -3 gives -3, then 7.
        if (wrap)
            j = ((j % n) + n) % n;
        else if (j < 0 || j >= n)
            continue;
        dst[static_cast<size_t>(j)] += static_cast<float>(src[i] * gain);
    }
}

float Peak(const Samples& s) {
    float peak = 0;
    for (float v : s) peak = std::max(peak, std::fabs(v));
    return peak;
}

void Normalise(Samples& s, double peakDb) {
    float peak = Peak(s);
    if (peak <= 0) return;
    const double gain = std::pow(10.0, peakDb / 20.0) / peak;
    for (float& v : s) v = static_cast<float>(v * gain);
}

void Finish(Samples& s, double peakDb, double fadeSeconds) {
    HighPass(s, 30.0);
    // Capped at half the clip so the two ramps cannot overlap. The fades come after the high-pass,
    // which would disturb silent ends, and before Normalise, because they can lower the peak.
    const int fade = std::min<int>(SampleCount(fadeSeconds), static_cast<int>(s.size() / 2));
    for (int i = 0; i < fade; ++i) {
        const double g = Smooth(double(i) / fade);
        s[static_cast<size_t>(i)] = static_cast<float>(s[static_cast<size_t>(i)] * g);
        s[s.size() - 1 - static_cast<size_t>(i)] = static_cast<float>(s[s.size() - 1 - static_cast<size_t>(i)] * g);
    }
    Normalise(s, peakDb);
}

namespace {

// A ring of the last `length` samples: Oldest reads the sample written
// `length` pushes ago, Push writes over it and moves on.
class DelayLine {
public:
    explicit DelayLine(int length) : buffer_(static_cast<size_t>(length)) {}
    double Oldest() const { return buffer_[index_]; }
    void Push(double v) {
        buffer_[index_] = v;
        index_ = (index_ + 1) % buffer_.size();
    }

private:
    std::vector<double> buffer_;
    size_t index_ = 0;
};

class Comb {
public:
    Comb(int length, double feedback, double damping) : line_(length), feedback_(feedback), damping_(damping) {}
    // Oldest has to be read before Push overwrites that slot. store_ is a running low-pass on the
    // feedback, so treble dies away sooner than bass.
    double Process(double x) {
        double out = line_.Oldest();
        store_ = out * (1 - damping_) + store_ * damping_;
        line_.Push(x + store_ * feedback_);
        return out;
    }

private:
    DelayLine line_;
    double feedback_, damping_, store_ = 0;
};

class AllPass {
public:
    explicit AllPass(int length) : line_(length) {}
    // A single input of 1 comes out at once as -1, then as 1, 0.5, 0.25 and so on, one line length
    // apart.
    double Process(double x) {
        double delayed = line_.Oldest();
        double out = delayed - x;
        line_.Push(x + delayed * 0.5);
        return out;
    }

private:
    DelayLine line_;
};

}  // namespace

void Reverb(Samples& s, double wet, double roomSize, bool loop) {
    if (s.empty()) return;
    const std::array<int, 4> combLengths{1116, 1188, 1277, 1356};
    std::vector<Comb> combs;
    // A roomSize of 0.5 gives a feedback of 0.84; it has to stay below 1 or the echoes would not
    // die away.
    for (int length : combLengths) combs.emplace_back(length, 0.70 + 0.28 * roomSize, 0.35);
    std::vector<AllPass> allPasses{AllPass(556), AllPass(441)};
    const Samples dry = s;
    const int passes = loop ? 2 : 1;
    // The delay lines keep their contents between passes, so a loop's second pass starts with the
    // first one's tail still ringing. Without loop, the tail is cut at the buffer's end.
    for (int pass = 0; pass < passes; ++pass) {
        for (size_t i = 0; i < dry.size(); ++i) {
            double in = dry[i] * 0.25, out = 0;
            for (Comb& c : combs) out += c.Process(in);
            for (AllPass& a : allPasses) out = a.Process(out);
            // Only the last pass is kept: a loop's tail has come round by then.
            if (pass == passes - 1) s[i] = static_cast<float>(dry[i] * (1 - wet) + out * wet);
        }
    }
}

}  // namespace soundgen

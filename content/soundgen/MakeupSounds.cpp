// Sounds of the make-up tools: brushes, pencils, lipstick and lashes. The
// brush swish replays every 0.9 s and the pencil every 0.5 s while the
// finger works, so each clip is one gesture that ends before the next.
#include <cmath>

#include "content/soundgen/Clips.h"
#include "content/soundgen/Textures.h"
#include "content/soundgen/Voices.h"

namespace soundgen {
namespace {

// Pencil lead on skin: a band of hiss roughened by tiny grains of grit.
Samples PencilStroke(double length, double centreHz, double gritRate, uint64_t seed) {
    Samples s = BandNoise(length, centreHz, 1.2, seed);
    HighPass(s, 1500);
    LowPass(s, 6500);
    Samples grit = Crackle(length, 0.004, seed + 1, [&](double) { return gritRate; });
    for (float& v : grit) v = 0.6f + 0.6f * v;
    Modulate(s, grit);
    return s;
}

}  // namespace

Samples BrushSound() {
    const double length = 0.8;
    Samples s = WhiteNoise(SampleCount(length), 0xB101);
    SweptBandPass(s, 0.9, [](double x) { return 1800 + 2200 * std::sin(kPi * x); });
    LowPass(s, 7000);
    // A stroke and a lighter stroke back.
    Shape(s, [](double t) { return Window(t, 0.42, 0.18, 0.22) + 0.6 * Window(t - 0.38, 0.4, 0.15, 0.22); });
    Finish(s, -8);
    return s;
}

Samples EyebrowPencilSound() {
    Samples s = PencilStroke(0.45, 3800, 120, 0xE101);
    Shape(s, [](double t) { return Window(t, 0.2, 0.04, 0.06) + 0.8 * Window(t - 0.23, 0.2, 0.04, 0.08); });
    Finish(s, -8);
    return s;
}

Samples MeibiSound() {
    const double length = 0.6;
    Samples s = PencilStroke(length, 2800, 90, 0x3B01);
    // The pressure swells in the middle of the stroke.
    Shape(s, [&](double t) { return Window(t, length, 0.08, 0.2) * (0.7 + 0.3 * std::sin(kPi * t / length)); });
    Finish(s, -8);
    return s;
}

Samples LipstickSound() {
    const double length = 0.6;
    Samples s = WhiteNoise(SampleCount(length), 0x1101);
    SweptBandPass(s, 1.4, [](double x) { return 900 + 600 * x; });
    LowPass(s, 3000);
    Samples sheen = Chirp(length, [&](double t) { return 520 + 240 * t / length; });
    MixInto(s, sheen, 0, 0.12);
    Shape(s, [&](double t) { return Window(t, length, 0.12, 0.25); });
    Finish(s, -11);
    return s;
}

Samples EyelashSound() {
    const double length = 0.5;
    Samples s(SampleCount(length));
    Samples tick = BandNoise(0.006, 3000, 2.0, 0xE201);
    Shape(tick, [](double t) { return AttackDecay(t, 0.0005, 0.0015); });
    MixInto(s, tick, 0);
    Samples snap = Chirp(0.008, [](double t) { return 2200 - 75000 * t; });
    Shape(snap, [](double t) { return 0.5 * AttackDecay(t, 0.0005, 0.002); });
    MixInto(s, snap, 0);
    // A little twinkle: the lashes are on.
    const double twinkle[][3] = {{88, 0.06, 0.35}, {92, 0.12, 0.3}, {95, 0.18, 0.28}};
    for (const auto& n : twinkle) MixInto(s, Bell(n[0], 0.22, n[2]), SampleCount(n[1]));
    Shape(s, [&](double t) { return Smooth((length - t) / 0.08); });
    Finish(s, -11, 0.001);
    return s;
}

}  // namespace soundgen

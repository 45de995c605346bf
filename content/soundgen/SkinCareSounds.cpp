// Sounds of the skin-care tools: masks, creams, powder, the squeeze needle
// and the shaver. Lengths follow how the tools replay them: the mask pat
// every 0.4 s while the mask is worked, the shaver's buzz every second.
#include <cmath>

#include "content/soundgen/Clips.h"
#include "content/soundgen/Textures.h"
#include "content/soundgen/Voices.h"

namespace soundgen {
namespace {

// A small water drop: a sine that rises quickly and dies away.
Samples Droplet(double fromHz, double toHz, double seconds) {
    Samples s = Chirp(seconds, [&](double t) { return fromHz + (toHz - fromHz) * Smooth(t / seconds); });
    Shape(s, [&](double t) { return AttackDecay(t, 0.002, seconds * 0.3) * Smooth((seconds - t) / 0.01); });
    return s;
}

}  // namespace

Samples FacialMaskSound() {
    const double length = 0.36;
    Samples s = BandNoise(length, 700, 0.7, 0xFA01);
    LowPass(s, 2200);
    // A quick wobble makes it wet rather than airy.
    Shape(s, [](double t) { return 1.0 + 0.35 * std::sin(2 * kPi * 28 * t); });
    Shape(s, [&](double t) { return AttackDecay(t, 0.03, 0.09) * Smooth((length - t) / 0.05); });
    Samples body = Chirp(0.12, [](double t) { return 220 - 60 * t / 0.12; });
    Shape(body, [](double t) { return 0.25 * AttackDecay(t, 0.004, 0.03); });
    MixInto(s, body, 0);
    Finish(s, -9);
    return s;
}

Samples TumomianbuSound() {
    const double length = 0.9;
    Samples s = BandNoise(length, 750, 0.6, 0x7E01);
    LowPass(s, 1600);
    Modulate(s, Flutter(length, 18, 0.25, 0x7E02));
    // Two and a half circles of the fingertips.
    Shape(s, [](double t) {
        const double circle = std::sin(kPi * 2.5 * t);
        return 0.3 + 0.7 * circle * circle;
    });
    Shape(s, [&](double t) { return Window(t, length, 0.1, 0.25); });
    Finish(s, -9);
    return s;
}

Samples SikaimianmoSound() {
    const double length = 0.7;
    // Foil crinkles that come faster as the tear runs on...
    Samples s = Grains(length, 140, 0.003, 2500, 6500, 0x5101);
    Shape(s, [](double t) { return 0.4 + 0.6 * Smooth(t / 0.3); });
    // ...over the rip itself, a rough band of noise.
    Samples rip = BandNoise(length, 2200, 0.8, 0x5102);
    Modulate(rip, Flutter(length, 120, 0.6, 0x5103));
    Shape(rip, [](double t) { return 0.6 * Window(t - 0.15, 0.45, 0.05, 0.15); });
    MixInto(s, rip, 0);
    LowPass(s, 8000);
    Shape(s, [&](double t) { return Smooth((length - t) / 0.08); });
    Finish(s, -8);
    return s;
}

Samples TearOffTheMaskSound() {
    const double length = 1.0;
    Samples s = BandNoise(length, 1600, 1.0, 0x7401);
    LowPass(s, 5000);
    // The sheet lets go of the skin in little sticky steps, faster and faster.
    Samples sticky = Crackle(length, 0.006, 0x7402, [](double x) { return 40 + 100 * x; });
    for (float& v : sticky) v = 0.45f + 0.7f * v;
    Modulate(s, sticky);
    Shape(s, [](double t) { return Window(t, 0.9, 0.25, 0.12); });
    // The last corner comes off with a soft flap.
    Samples flap = WhiteNoise(SampleCount(0.08), 0x7403);
    LowPass(flap, 900);
    Shape(flap, [](double t) { return 1.2 * AttackDecay(t, 0.005, 0.02) * Smooth((0.08 - t) / 0.03); });
    MixInto(s, flap, SampleCount(0.86));
    Finish(s, -7);
    return s;
}

Samples TalcumPowderSound() {
    const double length = 0.6;
    Samples s = WhiteNoise(SampleCount(length), 0x7A01);
    SweptLowPass(s, 0.7, [](double x) { return 6000 * std::pow(0.2, x); });
    Shape(s, [](double t) { return AttackDecay(t, 0.006, 0.12); });
    Samples air = WhiteNoise(SampleCount(length), 0x7A02);
    HighPass(air, 4000);
    Shape(air, [](double t) { return 0.25 * AttackDecay(t, 0.02, 0.2); });
    MixInto(s, air, 0);
    // A little sparkle as the powder settles.
    const double sparkle[][2] = {{91, 0.05}, {95, 0.12}, {98, 0.19}};
    for (const auto& n : sparkle) MixInto(s, Bell(n[0], 0.2, 0.06), SampleCount(n[1]));
    Shape(s, [&](double t) { return Smooth((length - t) / 0.1); });
    Finish(s, -6);
    return s;
}

Samples JigaoSound() {
    const double length = 0.5;
    Samples s = WhiteNoise(SampleCount(length), 0x1601);
    LowPass(s, 2500);
    // A rising formant: the squish of paste leaving the tube.
    SweptBandPass(s, 4.0, [](double x) { return 300 * std::pow(4.3, x); });
    Modulate(s, Flutter(length, 22, 0.35, 0x1602));
    Shape(s, [](double t) { return Window(t, 0.45, 0.05, 0.18); });
    MixInto(s, Droplet(500, 900, 0.07), SampleCount(0.38), 0.12);
    Finish(s, -10);
    return s;
}

Samples AcneSquirtingSound() {
    const double length = 0.4;
    Samples s(SampleCount(length));
    Samples pop = Chirp(0.08, [](double t) { return 180 + 700 * std::exp(-t / 0.012); });
    Shape(pop, [](double t) { return AttackDecay(t, 0.001, 0.018) * Smooth((0.08 - t) / 0.03); });
    MixInto(s, pop, 0);
    Samples squirt = WhiteNoise(SampleCount(0.32), 0xAC01);
    SweptBandPass(squirt, 2.5, [](double x) { return 2600 * std::pow(0.35, x); });
    Shape(squirt, [](double t) { return 0.9 * AttackDecay(t, 0.01, 0.07) * Smooth((0.32 - t) / 0.06); });
    MixInto(s, squirt, SampleCount(0.015));
    MixInto(s, Droplet(600, 1200, 0.06), SampleCount(0.12), 0.3);
    LowPass(s, 7000);
    Finish(s, -5);
    return s;
}

Samples ShaverSound() {
    // Slightly longer than the second between replays, with long fades, so
    // that back-to-back plays overlap into one steady hum.
    const double length = 1.06;
    // The motor's hum: every harmonic of 118 Hz below 8 kHz, with a faint waver.
    Samples s = Sweep(
        length, [](double t) { return 118 * (1 + 0.004 * std::sin(2 * kPi * 3 * t)); },
        [](double phase) {
            double tone = 0;
            for (int n = 1; n * 118 < 8000; ++n) tone += std::sin(phase * n) / std::pow(n, 1.1);
            return tone;
        });
    LowPass(s, 2200, 0.9);
    // The casing's resonance.
    Samples casing = s;
    BandPass(casing, 900, 2.0);
    MixInto(s, casing, 0, 0.6);
    Samples blades = WhiteNoise(static_cast<int>(s.size()), 0x5A01);
    BandPass(blades, 3000, 1.2);
    MixInto(s, blades, 0, 0.08);
    Shape(s, [](double t) { return 1.0 + 0.05 * std::sin(2 * kPi * 7 * t); });
    Shape(s, [&](double t) { return Window(t, length, 0.04, 0.06); });
    Finish(s, -12, 0.002);
    return s;
}

}  // namespace soundgen

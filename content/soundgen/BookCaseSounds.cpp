// Sounds of the bookcase mini-game: a book slid out of the shelf, a book set
// down in a slot, and the little tune of a sorted shelf.
#include <cmath>

#include "content/soundgen/Clips.h"
#include "content/soundgen/Voices.h"

namespace soundgen {

Samples BookCasePickSound() {
    // A short papery slide that rises a little.
    const double length = 0.18;
    Samples s = WhiteNoise(SampleCount(length), 0xB0C1);
    SweptBandPass(s, 1.6, [](double t) { return 1200 + 5000 * t; });
    Shape(s, [&](double t) { return Window(t, length, 0.02, 0.1); });
    Samples tick = Chirp(0.05, [](double t) { return 700 + 3000 * t; });
    Shape(tick, [](double t) { return 0.4 * AttackDecay(t, 0.001, 0.012); });
    MixInto(s, tick, 0);
    Finish(s, -14);
    return s;
}

Samples BookCaseDropSound() {
    // A soft wooden knock with a breath of paper.
    const double length = 0.25;
    Samples s = Chirp(length, [](double t) { return 220 * std::exp(-t / 0.08) + 140; });
    Shape(s, [](double t) { return AttackDecay(t, 0.001, 0.04); });
    Samples paper = WhiteNoise(SampleCount(0.06), 0xB0C2);
    LowPass(paper, 2500);
    Shape(paper, [](double t) { return 0.25 * AttackDecay(t, 0.001, 0.015); });
    MixInto(s, paper, 0);
    Finish(s, -10);
    return s;
}

Samples BookCaseWinSound() {
    // A rising kalimba run and a bell: every shelf is sorted.
    Samples s(SampleCount(1.3));
    const double run[] = {72, 76, 79, 84, 88};
    for (int i = 0; i < 5; ++i) MixInto(s, Kalimba(run[i], 0.5, 0.6), SampleCount(0.09 * i));
    MixInto(s, Bell(91, 0.8, 0.4), SampleCount(0.5));
    Reverb(s, 0.2, 0.5, false);
    Shape(s, [](double t) { return Smooth((1.3 - t) / 0.3); });
    Finish(s, -8);
    return s;
}

}  // namespace soundgen

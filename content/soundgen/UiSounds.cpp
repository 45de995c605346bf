// Sounds of the screens: the result fanfare, a surprise, button clicks and
// coins.
#include <cmath>

#include "content/soundgen/Clips.h"
#include "content/soundgen/Voices.h"

namespace soundgen {

Samples WinnerSound() {
    Samples s(SampleCount(2.6));
    // C major run-up on a soft horn, then the full chord...
    const double run[][2] = {{72, 0.0}, {76, 0.13}, {79, 0.26}};
    for (const auto& n : run) MixInto(s, Brass(n[0], 0.11, 0.55), SampleCount(n[1]));
    const double chordAt = 0.42;
    for (double note : {72.0, 76.0, 79.0, 84.0}) MixInto(s, Brass(note, 1.3, 0.4), SampleCount(chordAt));
    MixInto(s, Bass(48, 1.2, 0.6), SampleCount(chordAt));
    MixInto(s, Kick(0.5), SampleCount(chordAt));
    // ...with bells sparkling over it.
    const double bells[] = {84, 88, 91, 96};
    for (int i = 0; i < 4; ++i) MixInto(s, Bell(bells[i], 0.4, 0.25), SampleCount(chordAt + 0.07 * i));
    Reverb(s, 0.25, 0.6, false);
    Shape(s, [](double t) { return Smooth((2.6 - t) / 0.5); });
    Finish(s, -5);
    return s;
}

Samples ShockSound() {
    // A cartoon "whoop": a tone that jumps up about an octave with a wobble.
    const double length = 0.65;
    Samples s = Sweep(
        length,
        [](double t) { return 300 * std::pow(2.0, 1.2 * Smooth(t / 0.22)) * (1 + 0.03 * std::sin(2 * kPi * 9 * t)); },
        [](double phase) { return std::sin(phase) + 0.3 * std::sin(2 * phase) + 0.1 * std::sin(3 * phase); });
    Shape(s, [&](double t) { return Window(t, length, 0.02, 0.28); });
    Finish(s, -15);
    return s;
}

Samples ClickSound() {
    const double length = 0.06;
    Samples s = Chirp(length, [](double t) { return 900 + 500 * std::exp(-t / 0.01); });
    Shape(s, [](double t) { return AttackDecay(t, 0.0008, 0.008); });
    Samples tick = WhiteNoise(SampleCount(0.01), 0xC101);
    LowPass(tick, 4000);
    Shape(tick, [](double t) { return 0.3 * AttackDecay(t, 0.0003, 0.002); });
    MixInto(s, tick, 0);
    Finish(s, -8, 0.0005);
    return s;
}

Samples CoinSound() {
    const double length = 0.8;
    Samples s(SampleCount(length));
    MixInto(s, Bell(83, 0.08, 0.7), 0);
    MixInto(s, Bell(88, 0.45, 1.0), SampleCount(0.08));
    Shape(s, [&](double t) { return Smooth((length - t) / 0.15); });
    Finish(s, -8, 0.001);
    return s;
}

}  // namespace soundgen

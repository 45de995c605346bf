// Sounds of the box-up mini-game: a soft cardboard tap when a piece is
// picked up, a snug thump with a little chime when one is packed, and a
// wrapped-up jingle when the box closes.
#include "content/soundgen/Clips.h"
#include "content/soundgen/Voices.h"

namespace soundgen {

Samples BoxUpPickSound() {
    Samples s(SampleCount(0.18));
    MixInto(s, Pluck(67, 0.15, 0.5, 11), 0);
    Samples tap = BandNoise(0.05, 1800, 1.2, 7);
    Shape(tap, [](double t) { return AttackDecay(t, 0.002, 0.012); });
    MixInto(s, tap, 0, 0.5);
    Finish(s, -12);
    return s;
}

Samples BoxUpPackSound() {
    Samples s(SampleCount(0.45));
    Samples thump = WhiteNoise(SampleCount(0.12), 21);
    LowPass(thump, 500);
    Shape(thump, [](double t) { return AttackDecay(t, 0.003, 0.03); });
    MixInto(s, thump, 0);
    MixInto(s, Kick(0.35), 0);
    MixInto(s, Bell(84, 0.3, 0.3), SampleCount(0.05));
    MixInto(s, Bell(88, 0.3, 0.22), SampleCount(0.11));
    Finish(s, -9);
    return s;
}

Samples BoxUpWinSound() {
    Samples s(SampleCount(1.3));
    const double notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) MixInto(s, Kalimba(notes[i], 0.6, 0.55), SampleCount(0.1 * i));
    MixInto(s, Bell(91, 0.8, 0.3), SampleCount(0.45));
    MixInto(s, Shaker(0.3, 5), SampleCount(0.4));
    Reverb(s, 0.2, 0.5, false);
    Finish(s, -6);
    return s;
}

}  // namespace soundgen

// Sounds of the just-draw mini-game: a rising sparkle when a line is traced
// and a soft rubber squeak when a stroke is wiped.
#include "content/soundgen/Clips.h"
#include "content/soundgen/Voices.h"

namespace soundgen {

Samples JustDrawStepSound() {
    Samples s(SampleCount(0.8));
    const double notes[] = {76, 79, 84, 88};
    for (int i = 0; i < 4; ++i) MixInto(s, Kalimba(notes[i], 0.4, 0.7), SampleCount(0.07 * i));
    Reverb(s, 0.2, 0.4, false);
    Finish(s, -9);
    return s;
}

Samples JustDrawMissSound() {
    const double length = 0.25;
    Samples s = Chirp(length, [](double t) { return 520 - 260 * t / 0.25; });
    Shape(s, [](double t) { return AttackDecay(t, 0.01, 0.08); });
    LowPass(s, 1500);
    Finish(s, -14);
    return s;
}

}  // namespace soundgen

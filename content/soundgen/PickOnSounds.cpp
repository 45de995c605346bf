// Sounds of the hidden-object search: a bright twinkle when an item is
// found, a soft low "bonk" for a tap beside the items, and a pop as the
// found item lands on its icon.
#include "content/soundgen/Clips.h"
#include "content/soundgen/Voices.h"

namespace soundgen {

Samples PickOnFoundSound() {
    Samples s(SampleCount(0.7));
    const double notes[] = {84, 88, 91};
    for (int i = 0; i < 3; ++i) MixInto(s, Bell(notes[i], 0.45, 0.7), SampleCount(0.06 * i));
    Reverb(s, 0.2, 0.4, false);
    Finish(s, -9);
    return s;
}

Samples PickOnWrongSound() {
    const double length = 0.32;
    Samples s = Chirp(length, [](double t) { return 260 - 120 * t / 0.32; });
    Shape(s, [](double t) { return AttackDecay(t, 0.005, 0.09); });
    LowPass(s, 1200);
    Finish(s, -12);
    return s;
}

Samples PickOnArriveSound() {
    Samples s(SampleCount(0.4));
    MixInto(s, Kalimba(79, 0.3, 0.8), 0);
    MixInto(s, Kalimba(86, 0.3, 0.6), SampleCount(0.05));
    Finish(s, -10);
    return s;
}

}  // namespace soundgen

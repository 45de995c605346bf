// Sounds of the erase mini-game: a cloth rubbing a cover clean (replayed
// while the finger rubs) and a sparkling chime when the article shows.
#include <cmath>

#include "content/soundgen/Clips.h"
#include "content/soundgen/Voices.h"

namespace soundgen {

Samples EraseRubSound() {
    // Two quick strokes of cloth on glass: a breathy swish with a faint squeak.
    const double length = 0.42;
    Samples s = WhiteNoise(SampleCount(length), 0xE7A5);
    SweptBandPass(s, 1.6, [](double x) { return 1400 + 1600 * std::sin(kPi * x); });
    LowPass(s, 6000);
    Samples squeak = Chirp(length, [](double t) { return 1900 + 500 * std::sin(2 * kPi * 4.5 * t); });
    MixInto(s, squeak, 0, 0.05);
    Shape(s, [](double t) { return Window(t, 0.2, 0.03, 0.08) + 0.7 * Window(t - 0.21, 0.2, 0.03, 0.09); });
    Finish(s, -11);
    return s;
}

Samples EraseWinSound() {
    // A rising run of bells over a soft chord.
    Samples s(SampleCount(1.4));
    const double run[] = {79, 83, 86, 91, 95};
    for (int i = 0; i < 5; ++i) MixInto(s, Bell(run[i], 0.5, 0.35), SampleCount(0.07 * i));
    for (double note : {67.0, 71.0, 74.0}) MixInto(s, Pad(note, 0.9, 0.18), SampleCount(0.3));
    Reverb(s, 0.2, 0.5, false);
    Shape(s, [](double t) { return Smooth((1.4 - t) / 0.4); });
    Finish(s, -7);
    return s;
}

}  // namespace soundgen

// Sounds of the line-connection mini-game: a line snapping onto a picture,
// a board with wrong lines, and a board all right.
#include "content/soundgen/Clips.h"
#include "content/soundgen/Voices.h"

namespace soundgen {

Samples LineConnectSound() {
    // A quick rising pluck with a soft bell on top: the line clicks into place.
    Samples s(SampleCount(0.45));
    MixInto(s, Pluck(76, 0.3, 0.7, 0x11C0), 0);
    MixInto(s, Bell(88, 0.3, 0.35), SampleCount(0.04));
    Shape(s, [](double t) { return Smooth((0.45 - t) / 0.12); });
    Finish(s, -9, 0.001);
    return s;
}

Samples LineWrongSound() {
    // Two low, falling notes: "uh-oh".
    Samples s(SampleCount(0.7));
    MixInto(s, ElectricPiano(64, 0.25, 0.7), 0);
    MixInto(s, ElectricPiano(59, 0.4, 0.7), SampleCount(0.22));
    MixInto(s, Bass(40, 0.5, 0.4), SampleCount(0.22));
    Shape(s, [](double t) { return Smooth((0.7 - t) / 0.15); });
    Finish(s, -10, 0.001);
    return s;
}

Samples LineRightSound() {
    // A bright kalimba run up the major chord, ringing out with bells.
    Samples s(SampleCount(1.3));
    const double run[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) MixInto(s, Kalimba(run[i], 0.6, 0.7), SampleCount(0.09 * i));
    for (double note : {88.0, 91.0}) MixInto(s, Bell(note, 0.8, 0.3), SampleCount(0.36));
    Reverb(s, 0.2, 0.5, false);
    Shape(s, [](double t) { return Smooth((1.3 - t) / 0.35); });
    Finish(s, -8, 0.001);
    return s;
}

}  // namespace soundgen

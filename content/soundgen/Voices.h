#pragma once
// The instruments of the music and of the tuned effects. Each renders one
// note (MIDI note number, length in seconds, loudness 0..1) into a buffer
// that ends in silence; a note rings on a little past its length.
#include <cstdint>

#include "content/soundgen/Dsp.h"

namespace soundgen {

Samples Kalimba(double note, double seconds, double velocity);
Samples Bell(double note, double seconds, double velocity);
Samples ElectricPiano(double note, double seconds, double velocity);
Samples Pad(double note, double seconds, double velocity);
Samples Bass(double note, double seconds, double velocity);
Samples Brass(double note, double seconds, double velocity);
// Plucked string (Karplus-Strong); `seed` picks its noise burst.
Samples Pluck(double note, double seconds, double velocity, uint64_t seed);

Samples Kick(double velocity);
Samples Clap(double velocity, uint64_t seed);
Samples Shaker(double velocity, uint64_t seed);

}  // namespace soundgen

#pragma once
// A looping piece of music written as notes on a beat grid, rendered into a
// buffer whose end runs seamlessly into its start: notes and reverb that ring
// past the end come round again at the beginning.
#include <cstdint>
#include <vector>

#include "content/soundgen/Dsp.h"

namespace soundgen {

enum class Instrument { Kalimba, Bell, ElectricPiano, Pad, Bass, Pluck, Kick, Clap, Shaker };

struct Note {
    double beat;   // start, in beats from the loop's start
    double beats;  // length
    double pitch;  // MIDI note number (ignored by the drums)
    double velocity;
    Instrument instrument;
};

struct Score {
    double bpm = 90;
    int beats = 32;  // loop length
    std::vector<Note> notes;
    double reverbWet = 0.2;
    double roomSize = 0.5;
    uint64_t seed = 1;  // small human variations of loudness, and the drums' noise

    void Add(Instrument instrument, double beat, double beats, double pitch, double velocity);
};

// The loop, peak at `peakDb` dBFS.
Samples RenderLoop(const Score& score, double peakDb);

}  // namespace soundgen

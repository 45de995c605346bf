/*
 * Renders a list of notes into one loop buffer. RenderLoop converts beats to seconds, has Voice
 * synthesise each note, and mixes it in with wrapping before adding reverb and setting the level.
 * One random stream serves the notes in list order, so inserting or moving a note changes the
 * loudness and noise of those after it.
 */
#include "content/soundgen/Score.h"

#include "content/soundgen/Voices.h"

namespace soundgen {

void Score::Add(Instrument instrument, double beat, double length, double pitch, double velocity) {
    notes.push_back({beat, length, pitch, velocity, instrument});
}

namespace {

Samples Voice(const Note& n, double seconds, double velocity, uint64_t seed) {
    switch (n.instrument) {
        case Instrument::Kalimba: return Kalimba(n.pitch, seconds, velocity);
        case Instrument::Bell: return Bell(n.pitch, seconds, velocity);
        case Instrument::ElectricPiano: return ElectricPiano(n.pitch, seconds, velocity);
        case Instrument::Pad: return Pad(n.pitch, seconds, velocity);
        case Instrument::Bass: return Bass(n.pitch, seconds, velocity);
        case Instrument::Pluck: return Pluck(n.pitch, seconds, velocity, seed);
        case Instrument::Kick: return Kick(velocity);
        case Instrument::Clap: return Clap(velocity, seed);
        case Instrument::Shaker: return Shaker(velocity, seed);
    }
    return {};
}

}  // namespace

Samples RenderLoop(const Score& score, double peakDb) {
    const double secondsPerBeat = 60.0 / score.bpm;
    Samples loop(SampleCount(score.beats * secondsPerBeat));
    Rng rng(score.seed);
    for (const Note& n : score.notes) {
        // Up to 8 % softer at random, so repeated notes do not sound stamped.
        const double velocity = n.velocity * (1.0 - 0.08 * rng.Uniform());
        // A seed is drawn even for instruments that ignore it, so swapping a note's instrument
        // leaves the random values of later notes unchanged.
        Samples voice = Voice(n, n.beats * secondsPerBeat, velocity, rng.Next());
        MixInto(loop, voice, SampleCount(n.beat * secondsPerBeat), 1.0, true);
    }
    Reverb(loop, score.reverbWet, score.roomSize, true);
    // Finish would fade both ends and leave a dip at the seam, so only the peak is scaled.
    Normalise(loop, peakDb);
    return loop;
}

}  // namespace soundgen

// The game's two pieces of background music, eight bars each, looping.
#include <array>

#include "content/soundgen/Clips.h"
#include "content/soundgen/Score.h"

namespace soundgen {
namespace {

using I = Instrument;

struct Chord {
    double bass, fifth;           // bass root and its fifth
    std::array<double, 4> keys;   // broken-chord notes, low to high
    std::array<double, 3> pad;    // held notes
};

}  // namespace

// Calm and warm, for working on the face: F major, 76 beats a minute,
// Fmaj7 - Dm7 - Bbmaj7 - C, two bars each, a kalimba melody over an
// electric piano, a soft pad and a round bass.
Samples GameBgmMusic() {
    Score score{.bpm = 76, .beats = 32, .reverbWet = 0.24, .roomSize = 0.65, .seed = 0x6B61};
    const std::array<Chord, 4> chords{{
        {41, 48, {53, 60, 64, 69}, {57, 60, 64}},  // Fmaj7
        {38, 45, {50, 57, 60, 65}, {57, 60, 65}},  // Dm7
        {34, 41, {46, 53, 57, 62}, {57, 62, 65}},  // Bbmaj7
        {36, 43, {48, 55, 60, 64}, {55, 60, 64}},  // C
    }};
    for (int c = 0; c < 4; ++c) {
        const Chord& chord = chords[static_cast<size_t>(c)];
        const double at = c * 8.0;
        for (double note : chord.pad) score.Add(I::Pad, at, 8, note, 0.10);
        for (int bar = 0; bar < 2; ++bar) {
            const double b = at + bar * 4.0;
            score.Add(I::Bass, b, 2, chord.bass, 0.40);
            score.Add(I::Bass, b + 2, 1.5, chord.fifth, 0.30);
            const std::array<int, 4> pattern = bar == 0 ? std::array<int, 4>{0, 2, 1, 3} : std::array<int, 4>{0, 2, 3, 2};
            for (int k = 0; k < 4; ++k)
                score.Add(I::ElectricPiano, b + k, 1.2, chord.keys[static_cast<size_t>(pattern[static_cast<size_t>(k)])],
                          k == 0 ? 0.24 : 0.18);
            score.Add(I::Shaker, b + 1.5, 0.1, 0, 0.05);
            score.Add(I::Shaker, b + 3.5, 0.1, 0, 0.05);
        }
    }
    // beat, beats, note
    const double melody[][3] = {
        {0, 1.5, 81},  {1.5, 0.5, 79},  {2, 1, 77},    {3, 1, 72},   {4, 1.5, 74},  {5.5, 0.5, 72}, {6, 2, 69},
        {8, 1, 77},    {9, 1, 81},      {10, 1.5, 79}, {11.5, 0.5, 77}, {12, 3, 74}, {15, 1, 72},
        {16, 1.5, 74}, {17.5, 0.5, 77}, {18, 1, 81},   {19, 1, 79},  {20, 2, 77},   {22, 1, 74},   {23, 1, 77},
        {24, 1.5, 76}, {25.5, 0.5, 77}, {26, 2, 79},   {28, 1, 72},  {29, 1, 76},   {30, 2, 79},
    };
    for (const auto& n : melody) score.Add(I::Kalimba, n[0], n[1], n[2], 0.42);
    return RenderLoop(score, -9);
}

// Bright and bouncy, for the happy moments: C major, 96 beats a minute,
// C - G - Am - F, C - G - F - G, a bell melody over off-beat string plucks,
// a walking bass and light drums.
Samples HappyBgmMusic() {
    Score score{.bpm = 96, .beats = 32, .reverbWet = 0.16, .roomSize = 0.5, .seed = 0x4A99};
    struct Bar {
        double root;  // bass root
        std::array<double, 3> stab;
    };
    const std::array<Bar, 8> bars{{
        {48, {60, 64, 67}},  // C
        {43, {59, 62, 67}},  // G
        {45, {60, 64, 69}},  // Am
        {41, {60, 65, 69}},  // F
        {48, {60, 64, 67}},  // C
        {43, {59, 62, 67}},  // G
        {41, {60, 65, 69}},  // F
        {43, {59, 62, 67}},  // G
    }};
    for (int i = 0; i < 8; ++i) {
        const Bar& bar = bars[static_cast<size_t>(i)];
        const double b = i * 4.0;
        score.Add(I::Bass, b, 0.9, bar.root, 0.34);
        score.Add(I::Bass, b + 1.5, 0.4, bar.root + 12, 0.22);
        score.Add(I::Bass, b + 2, 0.9, bar.root + 7, 0.28);
        score.Add(I::Bass, b + 3, 0.5, bar.root, 0.26);
        for (double off : {0.5, 1.5, 2.5, 3.5})
            for (double note : bar.stab) score.Add(I::Pluck, b + off, 0.3, note, 0.16);
        score.Add(I::Kick, b, 0.2, 0, 0.32);
        score.Add(I::Kick, b + 2, 0.2, 0, 0.28);
        score.Add(I::Clap, b + 1, 0.2, 0, 0.11);
        score.Add(I::Clap, b + 3, 0.2, 0, 0.11);
        for (int e = 0; e < 8; ++e) score.Add(I::Shaker, b + e * 0.5, 0.1, 0, e % 2 ? 0.05 : 0.03);
    }
    const double melody[][3] = {
        {0, 0.5, 76},  {0.5, 0.5, 79},  {1, 1, 84},    {2, 0.5, 79},   {2.5, 0.5, 76},  {3, 1, 79},
        {4, 0.5, 74},  {4.5, 0.5, 79},  {5, 1, 83},    {6, 1, 81},     {7, 1, 79},
        {8, 0.5, 84},  {8.5, 0.5, 83},  {9, 1, 81},    {10, 0.5, 76},  {10.5, 0.5, 81}, {11, 1, 84},
        {12, 1.5, 81}, {13.5, 0.5, 79}, {14, 1, 77},   {15, 1, 81},
        {16, 0.5, 79}, {16.5, 0.5, 76}, {17, 0.5, 79}, {17.5, 0.5, 84}, {18, 1, 88},    {19, 1, 86},
        {20, 0.5, 84}, {20.5, 0.5, 83}, {21, 1, 79},   {22, 1, 74},    {23, 1, 79},
        {24, 1, 81},   {25, 0.5, 84},   {25.5, 0.5, 81}, {26, 1, 77},  {27, 1, 81},
        {28, 1.5, 83}, {29.5, 0.5, 81}, {30, 1, 79},   {31, 1, 74},
    };
    for (const auto& n : melody) score.Add(I::Bell, n[0], n[1], n[2], 0.30);
    return RenderLoop(score, -9);
}

}  // namespace soundgen

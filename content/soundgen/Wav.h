#pragma once
// The game's sound files: RIFF/WAVE, PCM, 16-bit, mono, 44.1 kHz.
#include <cstdint>
#include <vector>

#include "content/soundgen/Dsp.h"

namespace soundgen {

// Rounds each sample to 16 bits; values beyond full scale are clamped.
std::vector<uint8_t> EncodeWav(const Samples& samples);

}  // namespace soundgen

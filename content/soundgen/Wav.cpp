/*
 * Encodes a clip in memory as a complete WAV file, a 44-byte header followed by one 16-bit value
 * per sample.
 */
#include "content/soundgen/Wav.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

std::vector<uint8_t> EncodeWav(const Samples& samples) {
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::vector<uint8_t> wav;
    wav.reserve(44 + dataBytes);
    auto text = [&](const char* four) {
        for (int i = 0; i < 4; ++i) wav.push_back(static_cast<uint8_t>(four[i]));
    };
    // Shifting puts the low byte first, as RIFF requires, whatever the machine's own byte order.
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) wav.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](uint16_t v) {
        wav.push_back(static_cast<uint8_t>(v));
        wav.push_back(static_cast<uint8_t>(v >> 8));
    };
    text("RIFF");
    // This size leaves out the 8 bytes up to and including itself: 100 samples give 236 in a
    // 244-byte file.
    u32(36 + dataBytes);
    text("WAVE");
    text("fmt ");
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(kSampleRate);
    u32(kSampleRate * 2);  // bytes per second
    u16(2);                // bytes per frame
    u16(16);
    text("data");
    u32(dataBytes);
    for (float v : samples) {
        // Scaling by 32767 keeps +1.0 within int16_t; 0.5 becomes 16384 and -1.0 becomes -32767.
        const long q = std::lround(std::clamp(static_cast<double>(v), -1.0, 1.0) * 32767.0);
        u16(static_cast<uint16_t>(static_cast<int16_t>(q)));
    }
    return wav;
}

}  // namespace soundgen

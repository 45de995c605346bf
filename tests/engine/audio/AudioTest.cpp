/*
 * Checks how clips get their length from raw sound bytes, and that the silent and the mixer back
 * ends start, report and stop voices alike. The clip tests need no back end at all. The silent one
 * is used as a local object, while the mixer test goes through the shared Audio back end and sets
 * it to silent again when done.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"

namespace engine {
namespace {

TEST(AudioClip, WavLengthComesFromItsSamples) {
    auto clip = AudioClip::Silence("beep", 0.5f, 22050);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->frequency(), 22050);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_NEAR(clip->length(), 0.5f, 1e-4f);
}

TEST(AudioClip, OggLengthComesFromTheLastPage) {
    // Two Ogg pages: the Vorbis identification header (48 kHz stereo), then a
    // page whose granule position is 96000 samples.
    std::vector<uint8_t> ogg;
    // Builds a page with one segment, whose length is a single byte, so a packet must stay below
    // 255 bytes. The two used here have 30 and 20.
    auto page = [&](uint64_t granule, const std::vector<uint8_t>& packet) {
        const char head[] = {'O', 'g', 'g', 'S', 0, 0};
        ogg.insert(ogg.end(), head, head + 6);
        // The granule position is written lowest byte first: 96000 is 0x17700 and begins 00 77 01.
        for (int i = 0; i < 8; ++i) ogg.push_back(static_cast<uint8_t>(granule >> (8 * i)));
        ogg.insert(ogg.end(), 12, 0);  // serial, sequence, checksum
        ogg.push_back(1);               // one segment
        ogg.push_back(static_cast<uint8_t>(packet.size()));
        ogg.insert(ogg.end(), packet.begin(), packet.end());
    };
    // Packet type 1 and the name are followed by a four-byte version, the channel count 2 and the
    // rate, lowest byte first: 80 BB 00 00 is 48000.
    std::vector<uint8_t> ident{1, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0, 2, 0x80, 0xBB, 0, 0};
    ident.resize(30, 0);
    page(0, ident);
    page(96000, std::vector<uint8_t>(20, 0));
    std::string error;
    auto clip = AudioClip::FromBytes("music", ogg, &error);
    ASSERT_NE(clip, nullptr) << error;
    EXPECT_EQ(clip->frequency(), 48000);
    EXPECT_EQ(clip->channels(), 2);
    // 96000 samples at 48000 a second make 2 s.
    EXPECT_NEAR(clip->length(), 2.0f, 1e-4f);
}

TEST(AudioClip, BytesThatAreNoSoundAreRefused) {
    std::string error;
    EXPECT_EQ(AudioClip::FromBytes("junk", {1, 2, 3, 4, 5, 6}, &error), nullptr);
    EXPECT_FALSE(error.empty());
    // The right signature alone is not enough, since the data ends before the page header does.
    EXPECT_EQ(AudioClip::FromBytes("fake ogg", {'O', 'g', 'g', 'S', 0, 0}, &error), nullptr);
}

TEST(SilentAudio, RecordsPlaysAndEndsClipsByItsClock) {
    SilentAudioBackend audio;
    auto clip = AudioClip::Silence("Winner", 1.0f);
    auto loop = AudioClip::Silence("GameBgm", 0.25f);
    int64_t once = audio.Play(*clip, 0.5f, false);
    int64_t music = audio.Play(*loop, 1.0f, true);
    EXPECT_TRUE(audio.IsPlaying(once));
    audio.Advance(0.6f);
    EXPECT_TRUE(audio.IsPlaying(once));
    // The clock is now at 1.1 s, past the 1 s clip, while the 0.25 s loop has gone round four
    // times.
    audio.Advance(0.5f);
    EXPECT_FALSE(audio.IsPlaying(once));
    EXPECT_TRUE(audio.IsPlaying(music));  // loops never run out
    audio.Stop(music);
    EXPECT_FALSE(audio.IsPlaying(music));
    ASSERT_EQ(audio.played().size(), 2u);
    EXPECT_EQ(audio.played()[0].clip, "Winner");
    EXPECT_FLOAT_EQ(audio.played()[0].volume, 0.5f);
    EXPECT_TRUE(audio.played()[1].loop);
    EXPECT_EQ(audio.PlayCount("Winner"), 1);
}

TEST(MixerAudio, PlaysThroughTheDummyDriverWhenOneIsThere) {
    // SDL_AUDIODRIVER=dummy in the test environment: the real back end must
    // open, play and stop; anywhere without audio it falls back to silence.
    bool mixer = Audio::UseMixer();
    auto clip = AudioClip::Silence("Shock", 0.3f);
    // Looping keeps the 0.3 s clip from ending by itself, so only Stop can make the last check
    // true.
    int64_t voice = Audio::backend().Play(*clip, 1.0f, true);
    EXPECT_NE(voice, 0);
    EXPECT_TRUE(Audio::backend().IsPlaying(voice));
    Audio::backend().Stop(voice);
    EXPECT_FALSE(Audio::backend().IsPlaying(voice));
    if (!mixer) {
        EXPECT_NE(Audio::silent(), nullptr);
    }
    // The back end is shared by the whole program, so the silent one is put back for the tests
    // that follow.
    Audio::UseSilent();
    EXPECT_NE(Audio::silent(), nullptr);
}

}  // namespace
}  // namespace engine

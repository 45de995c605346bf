/*
 * Checks how a source starts, stops and sets the volume of its sounds by asking the silent back
 * end what it was told to play. The fixture installs that back end first and keeps a plain pointer
 * to it. Sounds end only as a test moves the clock with Advance, so no real time passes.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

class AudioSourceTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Audio::UseSilent();
        recorder = Audio::silent();
        source = GameObject::Create("Sounds")->AddComponent<AudioSource>();
        source->playOnAwake = false;
    }
    void TearDown() override {
        EngineTest::TearDown();
        Audio::UseSilent();
    }
    SilentAudioBackend* recorder = nullptr;
    AudioSource* source = nullptr;
    std::shared_ptr<AudioClip> meibi = AudioClip::Silence("Meibi", 0.5f);
    std::shared_ptr<AudioClip> bgm = AudioClip::Silence("GameBgm", 2.0f);
};

TEST_F(AudioSourceTest, OneShotsCountAsPlayingUntilTheyEnd) {
    EXPECT_FALSE(source->isPlaying());
    source->PlayOneShot(meibi);
    EXPECT_TRUE(source->isPlaying());
    recorder->Advance(0.3f);
    EXPECT_TRUE(source->isPlaying());
    // 0.3 + 0.3 = 0.6 s is past the clip's 0.5 s, so the one-shot has run out.
    recorder->Advance(0.3f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(recorder->PlayCount("Meibi"), 1);
}

TEST_F(AudioSourceTest, StopEndsTheMainClipAndEveryOneShot) {
    source->clip = bgm;
    source->loop = true;
    source->Play();
    source->PlayOneShot(meibi);
    source->PlayOneShot(meibi);
    // The main clip and two overlapping one-shots of the same clip each count separately.
    EXPECT_EQ(recorder->Playing().size(), 3u);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(recorder->Playing().empty());
    // Playing() is empty after Stop, but played() keeps its history in starting order, so entry 0
    // is the looping main clip.
    ASSERT_EQ(recorder->played().size(), 3u);
    EXPECT_TRUE(recorder->played()[0].loop);
}

TEST_F(AudioSourceTest, VolumeAndMuteReachWhatIsPlaying) {
    source->clip = bgm;
    source->SetVolume(0.5f);
    source->Play();
    EXPECT_FLOAT_EQ(recorder->played().back().volume, 0.5f);
    source->SetMute(true);
    source->PlayOneShot(meibi, 0.8f);
    EXPECT_FLOAT_EQ(recorder->played().back().volume, 0.0f);  // muted: silent but playing
    EXPECT_TRUE(source->isPlaying());
    source->SetVolume(2.0f);  // clamped
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsAndDisablingStops) {
    GameObject* go = GameObject::Create("Music");
    // The object is switched off while the clip and loop are set, so that switching it on is the
    // moment the sound starts, with both in place.
    go->SetActive(false);
    auto* music = go->AddComponent<AudioSource>();
    music->clip = bgm;
    music->loop = true;
    go->SetActive(true);
    EXPECT_TRUE(music->isPlaying());
    go->SetActive(false);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_TRUE(recorder->Playing().empty());
}

}  // namespace
}  // namespace engine

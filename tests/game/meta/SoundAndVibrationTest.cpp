// Music, effects, vibration and the settings panel's switches.
#include <gtest/gtest.h>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "game/core/GameData.h"
#include "game/meta/MusicBase.h"
#include "game/meta/SettingPanel.h"
#include "game/meta/SourceBase.h"
#include "game/meta/VibrationController.h"
#include "game/support/GameFixture.h"

using engine::PlayerPrefs;
using salon::MusicBase;
using salon::SourceBase;
using salon::VibrationController;

namespace {

// Drives the music player, the effects player, the vibration controller and the settings panel
// together, through a recording audio backend and stored preferences. StartPlayers builds the two
// players and the controller and runs one frame; tests that click switches then add a panel, whose
// clicks reach the players and the preference store. Tests about persistence call Restart and then
// StartPlayers again, which reassigns the four pointers held here. Values a player should pick up
// at start must be stored before StartPlayers runs.
class SoundTest : public GameTest {
protected:
    // The players as the loading scene makes them, started.
    void StartPlayers() {
        auto* m = engine::GameObject::Create("MusicBase");
        musicSource = m->AddComponent<engine::AudioSource>();
        music = m->AddComponent<MusicBase>();
        // The 30 second music outlasts the short advances made in these tests, while each effect
        // lasts one second.
        music->GameBgm = engine::AudioClip::Silence("GameBgm", 30);
        auto* s = engine::GameObject::Create("SourceBase");
        effectSource = s->AddComponent<engine::AudioSource>();
        effects = s->AddComponent<SourceBase>();
        effects->Meibi = engine::AudioClip::Silence("Meibi", 1.0f);
        effects->Shaver = engine::AudioClip::Silence("Shaver", 1.0f);
        effects->Winner = engine::AudioClip::Silence("Winner", 1.0f);
        engine::GameObject::Create("VibrationController")->AddComponent<VibrationController>();
        Frames(1);
    }
    engine::SilentAudioBackend& Recorder() { return *engine::Audio::silent(); }
    // Moves the audio backend's clock without running a frame, so a clip can be brought to its end
    // by an exact number of seconds.
    void Play(float seconds) { engine::Audio::backend().Advance(seconds); }

    MusicBase* music = nullptr;
    SourceBase* effects = nullptr;
    engine::AudioSource* musicSource = nullptr;
    engine::AudioSource* effectSource = nullptr;
};

TEST_F(SoundTest, SoundSwitchedOffIsOnAgainAfterARestartWhileTheVolumeStays) {
    StartPlayers();
    auto* panel = engine::GameObject::Create("Settings")->AddComponent<salon::SettingPanel>();
    // The argument means "sound on", while the stored keys mean "muted", so false here is stored
    // as 1 under both keys.
    panel->ClickSound(false);
    EXPECT_EQ(PlayerPrefs::GetInt("MusicIsMute"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("SoundIsMute"), 1);
    EXPECT_TRUE(musicSource->mute());
    EXPECT_TRUE(effectSource->mute());
    // The volumes are changed while both sources are muted, and they differ from each other, so a
    // player reading the other one's key would be noticed below.
    music->SetVolume(0.5f);
    effects->SetVolume(0.25f);

    Restart();
    StartPlayers();
    // Starting the players puts both mute keys back to 0. The mute lasts for one session, whereas
    // the volumes come back from the preferences.
    EXPECT_EQ(PlayerPrefs::GetInt("MusicIsMute"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("SoundIsMute"), 0);
    EXPECT_FALSE(music->isMute());
    EXPECT_FALSE(musicSource->mute());
    EXPECT_FALSE(effectSource->mute());
    EXPECT_FLOAT_EQ(music->Volume(), 0.5f);
    EXPECT_FLOAT_EQ(musicSource->volume(), 0.5f);
    EXPECT_FLOAT_EQ(effects->Volume(), 0.25f);
    EXPECT_FLOAT_EQ(effectSource->volume(), 0.25f);
}

TEST_F(SoundTest, AStoredVolumeOutOfRangeIsUsedClampedAndReported) {
    // One value lies above the range and one below it: 3.0 is used as 1.0 and -1.0 as 0.0.
    PlayerPrefs::SetFloat("MusicVolume", 3.0f);
    PlayerPrefs::SetFloat("SoundVolume", -1.0f);
    // The capture must exist before StartPlayers, because the players read and report the stored
    // volumes while starting.
    engine::Debug::Capture log;
    StartPlayers();
    EXPECT_FLOAT_EQ(music->_Volume, 1.0f);
    EXPECT_FLOAT_EQ(effects->_Volume, 0.0f);
    EXPECT_TRUE(log.Contains("MusicVolume"));
    EXPECT_TRUE(log.Contains("SoundVolume"));
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("MusicVolume"), 3.0f);  // kept until the player changes it
}

TEST_F(SoundTest, EffectsPlayOnceAndStopAltogether) {
    StartPlayers();
    // Clears what was recorded while the players started, since the loop below looks at each
    // recorded clip and the music would otherwise be among them.
    Recorder().ClearHistory();
    effects->PlaySound(effects->Shaver);
    effects->PlaySoundLoop(effects->Winner);
    EXPECT_EQ(Recorder().PlayCount("Shaver"), 1);
    EXPECT_EQ(Recorder().PlayCount("Winner"), 1);
    // Despite its name, PlaySoundLoop also starts its clip without looping, so neither recorded
    // entry may carry the loop flag.
    for (const auto& p : Recorder().played()) EXPECT_FALSE(p.loop) << p.clip;
    // Naming a clip that is not playing still stops whatever plays.
    effects->StopSound(effects->Meibi);
    EXPECT_FALSE(effectSource->isPlaying());
    // The music may or may not count as playing here; what matters is that neither effect is left.
    EXPECT_TRUE(Recorder().Playing() == std::vector<std::string>{"GameBgm"} || Recorder().Playing().empty());
}

TEST_F(SoundTest, TheEyebrowPencilSoundDoesNotStackUp) {
    StartPlayers();
    Recorder().ClearHistory();
    effects->PlayEyePencilSound(true);
    // Half a second into the one second clip the sound is still running, so the next call must not
    // start it again.
    Play(0.5f);
    effects->PlayEyePencilSound(true);
    EXPECT_EQ(Recorder().PlayCount("Meibi"), 1);
    Play(0.6f);  // the first has ended
    // 0.5 + 0.6 = 1.1 seconds have passed since the first start, more than the clip's length, so
    // this call does play and the count reaches 2.
    effects->PlayEyePencilSound(true);
    EXPECT_EQ(Recorder().PlayCount("Meibi"), 2);
    effects->PlayEyePencilSound(false);
    EXPECT_FALSE(effectSource->isPlaying());
}

TEST_F(SoundTest, MusicSwitchesToTheClipAsked) {
    StartPlayers();
    auto happy = engine::AudioClip::Silence("HappyBgm", 10);
    music->PlaySound(happy);
    EXPECT_EQ(musicSource->clip, happy);
    EXPECT_EQ(Recorder().PlayCount("HappyBgm"), 1);
    // The list holds the new clip alone, which shows that the background music was replaced and
    // not mixed with it.
    EXPECT_EQ(Recorder().Playing(), (std::vector<std::string>{"HappyBgm"}));
}

TEST_F(SoundTest, VibrationSwitchedOffStaysOffAfterARestart) {
    StartPlayers();
    // The impact counter is static and not tied to the fixture, so it is set to zero before
    // counting.
    salon::Haptics::ResetCount();
    VibrationController::instance->Impact();
    EXPECT_EQ(salon::Haptics::impactCount(), 1);
    auto* panel = engine::GameObject::Create("Settings")->AddComponent<salon::SettingPanel>();
    panel->ClickVibrate(false);
    // This key is inverted as well: 1 stands for vibration switched off.
    EXPECT_EQ(PlayerPrefs::GetInt("vibrate"), 1);

    Restart();
    StartPlayers();
    EXPECT_TRUE(salon::Haptics::prepared());
    EXPECT_FALSE(VibrationController::instance->vibrate);
    VibrationController::instance->Impact();
    // The count is still 1 from before the restart, so the second Impact was swallowed by the
    // restored setting.
    EXPECT_EQ(salon::Haptics::impactCount(), 1);
}

TEST_F(SoundTest, ThePanelShowsTheStateOfBothSwitches) {
    StartPlayers();
    auto make = [](const char* name) { return engine::Ref<engine::GameObject>(engine::GameObject::Create(name)); };
    auto* go = engine::GameObject::Create("Settings");
    // The panel is kept inactive while its fields are filled, because it reads them when it
    // becomes active.
    go->SetActive(false);
    auto* panel = go->AddComponent<salon::SettingPanel>();
    panel->SetBtn = make("SetBtn");
    panel->OverseasSetBtn = make("OverseasSetBtn");
    panel->OnSoundImage = {make("SoundOn")};
    panel->OffSoundImage = {make("SoundOff"), make("SoundOff2")};
    panel->OnVibrateImage = {make("VibrateOn")};
    panel->OffVibrateImage = {make("VibrateOff")};
    go->SetActive(true);  // opening the panel refreshes it
    EXPECT_TRUE(panel->SetBtn->activeSelf());
    EXPECT_FALSE(panel->OverseasSetBtn->activeSelf());
    EXPECT_TRUE(panel->OnSoundImage[0]->activeSelf());
    // The second "off" picture is checked here, and both after the click, to show that the whole
    // list is switched and not just its first entry.
    EXPECT_FALSE(panel->OffSoundImage[1]->activeSelf());
    EXPECT_TRUE(panel->OnVibrateImage[0]->activeSelf());
    EXPECT_FALSE(panel->OffVibrateImage[0]->activeSelf());

    panel->ClickSound(false);
    panel->ClickVibrate(false);
    EXPECT_FALSE(panel->OnSoundImage[0]->activeSelf());
    EXPECT_TRUE(panel->OffSoundImage[0]->activeSelf());
    EXPECT_TRUE(panel->OffSoundImage[1]->activeSelf());
    EXPECT_FALSE(panel->OnVibrateImage[0]->activeSelf());
    EXPECT_TRUE(panel->OffVibrateImage[0]->activeSelf());

    panel->OnClose();
    EXPECT_FALSE(go->activeSelf());
    // The flag changes while the panel is closed. Reopening evaluates it again, so the two buttons
    // swap without a new panel being made.
    salon::GameData::IsOverseas = true;
    go->SetActive(true);
    EXPECT_FALSE(panel->SetBtn->activeSelf());
    EXPECT_TRUE(panel->OverseasSetBtn->activeSelf());
}

}  // namespace

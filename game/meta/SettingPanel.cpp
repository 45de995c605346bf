#include "game/meta/SettingPanel.h"

#include "engine/io/PlayerPrefs.h"
#include "game/core/GameData.h"
#include "game/meta/MusicBase.h"
#include "game/meta/SoundPrefs.h"
#include "game/meta/SourceBase.h"
#include "game/meta/VibrationController.h"

namespace salon {

namespace {

void ShowAll(const std::vector<SettingPanel::ObjectRef>& objects, bool shown) {
    for (const auto& o : objects)
        if (o) o->SetActive(shown);
}

bool MusicMuted() {
    if (MusicBase* music = MusicBase::instance.get()) return music->isMute();
    return SoundPrefs::ReadMute(SoundPrefs::MusicIsMute);
}

bool VibrationOn() {
    if (VibrationController* v = VibrationController::instance.get()) return v->vibrate;
    return engine::PlayerPrefs::GetInt(SoundPrefs::vibrate, 0) == 0;
}

}  // namespace

void SettingPanel::OnEnable() {
    if (SetBtn) SetBtn->SetActive(!GameData::IsOverseas);
    if (OverseasSetBtn) OverseasSetBtn->SetActive(GameData::IsOverseas);
    Refresh();
}

void SettingPanel::Refresh() {
    const bool muted = MusicMuted();
    ShowAll(OnSoundImage, !muted);
    ShowAll(OffSoundImage, muted);
    const bool vibrating = VibrationOn();
    ShowAll(OnVibrateImage, vibrating);
    ShowAll(OffVibrateImage, !vibrating);
}

void SettingPanel::ClickSound(bool On) {
    const bool mute = !On;
    // Without the players (a panel opened before they started) the switch
    // is still stored, so it holds for the rest of the run.
    if (MusicBase* music = MusicBase::instance.get())
        music->SetIsMute(mute);
    else
        engine::PlayerPrefs::SetInt(SoundPrefs::MusicIsMute, mute ? 1 : 0);
    if (SourceBase* effects = SourceBase::instance.get())
        effects->SetIsMute(mute);
    else
        engine::PlayerPrefs::SetInt(SoundPrefs::SoundIsMute, mute ? 1 : 0);
    Refresh();
}

void SettingPanel::ClickVibrate(bool isVibrate) {
    if (VibrationController* v = VibrationController::instance.get()) v->vibrate = isVibrate;
    engine::PlayerPrefs::SetInt(SoundPrefs::vibrate, isVibrate ? 0 : 1);
    Refresh();
}

void SettingPanel::OnClose() { gameObject()->SetActive(false); }

}  // namespace salon

/*
 * Shows and changes the sound and vibration switches, and builds the panel that holds them. A tap
 * reaches ClickSound or ClickVibrate, which updates the live players or controller and the stored
 * preferences, then calls Refresh to show the matching pills. Refresh reads the state back from
 * the live objects when they exist and from the preferences otherwise, so the panel keeps no copy
 * of its own.
 */
#include "game/meta/SettingPanel.h"

#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "game/core/GameData.h"
#include "game/meta/MetaLayout.h"
#include "game/meta/MusicBase.h"
#include "game/meta/SoundPrefs.h"
#include "game/meta/SourceBase.h"
#include "game/meta/VibrationController.h"

namespace salon {

namespace {

// Empty references are skipped, so a panel may leave some of its indicators unset.
void ShowAll(const std::vector<SettingPanel::ObjectRef>& objects, bool shown) {
    for (const auto& o : objects)
        if (o) o->SetActive(shown);
}

// The live player has the last word, and the stored flag serves only while there is none. Music
// stands for both channels here, since ClickSound sets music and effects alike.
bool MusicMuted() {
    if (MusicBase* music = MusicBase::instance.get()) return music->isMute();
    return SoundPrefs::ReadMute(SoundPrefs::MusicIsMute);
}

bool VibrationOn() {
    if (VibrationController* v = VibrationController::instance.get()) return v->vibrate;
    // The stored value is inverted: 0 means on and 1 means off. A missing entry reads as 0, so
    // vibration starts switched on.
    return engine::PlayerPrefs::GetInt(SoundPrefs::vibrate, 0) == 0;
}

}  // namespace

void SettingPanel::OnEnable() {
    // Exactly one of the two button objects is shown, chosen by the build's region flag.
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
    // The argument is the wanted state, not the present one: ClickSound(false) stores a mute flag
    // of 1 for both music and effects.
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
    // The controller is changed as well as the preference because VibrationOn asks the controller
    // first; with only the preference written, Refresh would show the old state.
    if (VibrationController* v = VibrationController::instance.get()) v->vibrate = isVibrate;
    engine::PlayerPrefs::SetInt(SoundPrefs::vibrate, isVibrate ? 0 : 1);
    Refresh();
}

void SettingPanel::OnClose() { gameObject()->SetActive(false); }

// --- the panel's layout ---

namespace {

using namespace metaui;
using engine::RectTransform;
using engine::Vector2;

// One switch: an "On" and an "Off" pill in the same place, one showing at a
// time; a tap on the one showing turns the setting over.
struct Switch {
    engine::Button* on = nullptr;
    engine::Button* off = nullptr;
    engine::GameObject* dimmed = nullptr;  // greys the row's icon while off
};

Switch SwitchRow(const char* name, engine::Transform* panel, float y, const char* icon, const char* key) {
    RectTransform* row = Element(name, panel, {520, 150}, {0.5f, 0.5f}, {0, y});
    RectTransform* picture = Element("Icon", row->transform(), {120, 126}, {0.0f, 0.5f}, {70, 0});
    Picture(picture, icon);
    // The same icon in grey, a child of equal size and centred, covers the coloured one exactly.
    // It is shown together with the "Off" pill.
    RectTransform* grey = Element("Dimmed", picture->transform(), {120, 126});
    Picture(grey, icon)->color = engine::Color{0.55f, 0.55f, 0.58f, 0.9f};
    Localized(Label(Element("Label", row->transform(), {180, 60}, {0.5f, 0.5f}, {-20, 0}), 36), key);
    Switch s;
    s.dimmed = grey->gameObject();
    // Both pills share one size, anchor and offset, so they overlap until Refresh hides one of
    // them.
    s.on = ButtonAt("On", row->transform(), "Texture/UI/Button/PillGreen", {170, 72}, {1.0f, 0.5f}, {-90, 0});
    Localized(Label(Element("Label", s.on->transform(), {150, 56}), 32, engine::Color::white()), "On");
    s.off = ButtonAt("Off", row->transform(), "Texture/UI/Button/PillGrey", {170, 72}, {1.0f, 0.5f}, {-90, 0});
    Localized(Label(Element("Label", s.off->transform(), {150, 56}), 32, engine::Color::white()), "Off");
    return s;
}

}  // namespace

SettingPanel* SettingPanel::Build(engine::Transform* canvas) {
    RectTransform* rt = FullScreen("SettingPanel", canvas);
    engine::GameObject* root = rt->gameObject();
    // Hidden before the component is added, so OnEnable waits until the panel is first shown, when
    // its fields are filled.
    root->SetActive(false);
    // A veil over the screen below: taps beside the panel go nowhere.
    Picture(rt, "", true)->color = engine::Color{0.25f, 0.08f, 0.15f, 0.45f};

    RectTransform* panel = Element("Panel", root->transform(), {620, 600}, {0.5f, 0.5f}, {0, 60});
    // Picture keeps the aspect by default; turning that off lets the frame stretch to the full 620
    // x 600.
    Picture(panel, "Texture/UI/Panel/Popup", true)->preserveAspect = false;
    Localized(Label(Element("Title", panel->transform(), {440, 90}, {0.5f, 1.0f}, {0, -80}), 52), "Settings");
    engine::Button* close =
        ButtonAt("Close", panel->transform(), "Texture/UI/Button/Close", {96, 100}, {1.0f, 1.0f}, {-62, -66});

    // The rows are 150 high with centres at 40 and -130, 170 apart, which leaves a gap of 20
    // between them.
    const Switch sound = SwitchRow("Sound", panel->transform(), 40, "Texture/UI/Button/Sound", "Sound");
    const Switch vibration = SwitchRow("Vibration", panel->transform(), -130, "Texture/UI/Button/Vibration", "Vibration");

    auto* ui = root->AddComponent<SettingPanel>();
    ui->OnSoundImage = {sound.on->gameObject()};
    // The dimmed icon joins the off list, so it follows the pill with no code of its own.
    ui->OffSoundImage = {sound.off->gameObject(), sound.dimmed};
    ui->OnVibrateImage = {vibration.on->gameObject()};
    ui->OffVibrateImage = {vibration.off->gameObject(), vibration.dimmed};
    engine::Ref<SettingPanel> self(ui);
    // Each listener checks its reference at the tap, so a button pressed after the panel is gone
    // does nothing.
    auto wire = [self](engine::Button* button, auto action) {
        button->onClick.AddListener([self, action] {
            if (SettingPanel* p = self.get()) action(*p);
        });
    };
    // The pill that shows the present state asks for the opposite one: tapping "On" passes false,
    // and tapping "Off" passes true.
    wire(sound.on, [](SettingPanel& p) { p.ClickSound(false); });
    wire(sound.off, [](SettingPanel& p) { p.ClickSound(true); });
    wire(vibration.on, [](SettingPanel& p) { p.ClickVibrate(false); });
    wire(vibration.off, [](SettingPanel& p) { p.ClickVibrate(true); });
    wire(close, [](SettingPanel& p) { p.OnClose(); });
    // Sets the pills now, since the hidden panel has not had its OnEnable yet.
    ui->Refresh();
    return ui;
}

}  // namespace salon

#pragma once
// The settings panel: sound and vibration on and off, with indicator
// objects that show the current state.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace salon {

class SettingPanel : public engine::Component {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;
    ObjectRef SetBtn;
    ObjectRef OverseasSetBtn;
    std::vector<ObjectRef> OnVibrateImage;
    std::vector<ObjectRef> OffVibrateImage;
    std::vector<ObjectRef> OnSoundImage;
    std::vector<ObjectRef> OffSoundImage;
    FIELDS(SetBtn, OverseasSetBtn, OnVibrateImage, OffVibrateImage, OnSoundImage, OffSoundImage)

    void OnEnable() override;
    void ClickSound(bool On);
    void ClickVibrate(bool isVibrate);
    void OnClose();
    void Refresh();

    // Builds the panel under an interface canvas, hidden: a switch for the
    // sound and one for vibration, each showing On or Off, and a close
    // button.
    static SettingPanel* Build(engine::Transform* canvas);

    static void RegisterMethods(engine::MethodTable& t) {
        t.Add("ClickSound", &SettingPanel::ClickSound);
        t.Add("ClickVibrate", &SettingPanel::ClickVibrate);
        t.Add("OnClose", &SettingPanel::OnClose);
    }
};

}  // namespace salon

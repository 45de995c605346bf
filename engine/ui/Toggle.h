#pragma once
// An on/off control: a tap flips isOn, shows or hides its check graphic and
// calls onValueChanged. Toggles in one ToggleGroup are exclusive.
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    using ToggleEvent = UIEvent<bool>;

    Ref<Graphic> graphic;  // the check mark
    Ref<ToggleGroup> group;
    ToggleEvent onValueChanged;

    bool isOn() const { return isOn_; }
    // Changes the state and tells the listeners (when it changes).
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    void OnPointerClick(PointerEventData& e) override;
    void OnEnable() override;
    void Start() override;

    void Fields(FieldVisitor& v) override;

private:
    void Set(bool value, bool notify);
    void ShowGraphic();
    bool isOn_ = true;
};

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;
    // The group's toggles that are on.
    std::vector<Toggle*> ActiveToggles() const;
    bool AnyTogglesOn() const { return !ActiveToggles().empty(); }
    void SetAllTogglesOff(bool sendCallback = true);
    // Engine: a member turned on; the others go off.
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    std::vector<Toggle*> Members() const;
    FIELDS(allowSwitchOff)
};

}  // namespace engine

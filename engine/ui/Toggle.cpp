/*
 * Flips an on/off value and keeps the toggles of a group exclusive. Both setters and a left click
 * end in Set, which may refuse a switch-off, then stores the value, fades the check graphic, has
 * the group turn other members off and last invokes the listeners. The group stores no member
 * list: Members searches for toggles pointing at it on each call.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/Lifetime.h"

namespace engine {

void Toggle::Fields(FieldVisitor& v) {
    Selectable::Fields(v);
    Visit(v, "isOn", isOn_);
    Visit(v, "graphic", graphic);
    Visit(v, "group", group);
    Visit(v, "onValueChanged", onValueChanged);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowGraphic();
}

// With A and B both on, whichever starts first silently turns the other off, whose own Start then
// finds isOn_ false.
void Toggle::Start() {
    // A group starts with at most one member on.
    if (ToggleGroup* g = group.get(); g && isOn_) g->NotifyToggleOn(this, false);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.get()) g->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f);
}

void Toggle::SetIsOnWithoutNotify(bool value) { Set(value, false); }
void Toggle::SetIsOn(bool value) { Set(value, true); }

void Toggle::Set(bool value, bool notify) {
    if (isOn_ == value) return;
    ToggleGroup* g = group.get();
    // The last toggle on in a group that must keep one stays on.
    if (!value && g && !g->allowSwitchOff && g->isActiveAndEnabled()) {
        auto on = g->ActiveToggles();
        if (on.size() == 1 && on[0] == this) return;
    }
    // Stored before the group is told, so listeners of the toggles being switched off already see
    // this one on.
    isOn_ = value;
    ShowGraphic();
    if (value && g && g->isActiveAndEnabled()) g->NotifyToggleOn(this, notify);
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

std::vector<Toggle*> ToggleGroup::Members() const {
    std::vector<Toggle*> out;
    for (Toggle* t : FindObjectsOfType<Toggle>())
        if (t->group.get() == this && t->isActiveAndEnabled()) out.push_back(t);
    return out;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : Members())
        if (t->isOn()) out.push_back(t);
    return out;
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    for (Toggle* t : Members()) {
        if (t == toggle || !t->isOn()) continue;
        // Switch the other off without the keep-one rule (this one is on now).
        bool keep = allowSwitchOff;
        allowSwitchOff = true;
        if (sendCallback)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
        allowSwitchOff = keep;
    }
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    bool keep = allowSwitchOff;
    // Without this, Set would refuse to switch off the last member still on.
    allowSwitchOff = true;
    for (Toggle* t : Members()) {
        if (sendCallback)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff = keep;
}

}  // namespace engine

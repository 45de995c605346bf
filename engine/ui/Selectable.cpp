/*
 * Decides whether a control can be used and tints its graphic to match. The pointer handlers flip
 * pressed_ or hovered_ and call ApplyTint, which picks one colour from those flags and
 * IsInteractable.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    // The walk starts at the control's own object, so a CanvasGroup there counts too.
    for (GameObject* g = gameObject(); g; g = g->parentObject()) {
        bool stop = false;
        for (CanvasGroup* group : g->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            if (!group->interactable) return false;
            // The object's remaining groups are still checked before the walk ends.
            if (group->ignoreParentGroups) stop = true;
        }
        if (stop) break;
    }
    return true;
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() { ApplyTint(); }

void Selectable::OnDisable() {
    // Without this a control disabled while held would come back looking pressed.
    pressed_ = hovered_ = false;
    if (Graphic* g = targetGraphic.get(); g && transition == Transition::ColorTint) g->CrossFadeColor(Color::white());
}

// Interactable can change from anywhere (a CanvasGroup above, game code).
void Selectable::Update() { ApplyTint(); }

void Selectable::ApplyTint() {
    Graphic* g = targetGraphic.get();
    if (!g || transition != Transition::ColorTint) return;
    // The order is the priority: disabled wins over pressed, and pressed over hovered.
    Color c = !IsInteractable() ? colors.disabledColor
              : pressed_       ? colors.pressedColor
              : hovered_       ? colors.highlightedColor
                               : colors.normalColor;
    g->CrossFadeColor(c * colors.colorMultiplier, colors.fadeDuration, true, true);
}

void Selectable::OnPointerDown(PointerEventData&) {
    pressed_ = true;
    ApplyTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
    ApplyTint();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    hovered_ = true;
    ApplyTint();
}

void Selectable::OnPointerExit(PointerEventData&) {
    hovered_ = false;
    ApplyTint();
}

}  // namespace engine

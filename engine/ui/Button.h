#pragma once
// A control that calls its onClick listeners when tapped (pressed and
// released on it) while interactable.
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    using ButtonClickedEvent = UIEvent<>;
    ButtonClickedEvent onClick;

    void OnPointerClick(PointerEventData& e) override;
    // As if tapped (when active and interactable).
    void Press();

    FIELDS_WITH_BASE(Selectable, onClick)
};

}  // namespace engine

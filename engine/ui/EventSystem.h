#pragma once
// Turns touches into pointer events on interface elements. Once per frame,
// after input, every touch (the mouse is touch 0) is traced to the topmost
// element under it, and down, up, click, enter, exit, begin-drag, drag,
// end-drag and drop are sent to the components that handle them, as the
// phone engine does. The current event system is the last one enabled.
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class EventSystem : public Component {
public:
    // The event system in charge, or none.
    static EventSystem* current();

    int pixelDragThreshold = 10;

    // Whether the pointer with that id (a touch's fingerId; -1 the mouse) is
    // over an element that takes raycasts.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    // Every element under the pointer's position, topmost first.
    void RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const;
    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    void SetSelectedGameObject(GameObject* go) { selected_ = go; }
    // The state of a pointer being tracked now, or none.
    const PointerEventData* GetPointerData(int pointerId) const;

    // One frame of pointer events (the frame loop calls it after input).
    void Process();

    void OnEnable() override;
    void OnDisable() override;

    FIELDS(pixelDragThreshold)

private:
    void Press(PointerEventData& data, GameObject* over);
    void Release(PointerEventData& data, GameObject* over);
    void Drag(PointerEventData& data);
    void EnterExit(PointerEventData& data, GameObject* over);

    std::map<int, PointerEventData> pointers_;
    Ref<GameObject> mouseOver_;
    bool mouseTracked_ = false;
    Ref<GameObject> selected_;
    uint64_t processGeneration_ = 0;
};

}  // namespace engine

/*
 * Turns touches into pointer, click, drag and drop calls on game objects. Process raycasts each
 * touch, takes the first hit as its target and works on a copy of that finger's data, kept between
 * frames in pointers_. A new touch goes through Press, a lifted one through Release, and those not
 * lifted through EnterExit and Drag. A handler may disable the system or run Process again, so
 * processGeneration_ tells a pass under way that its data is out of date. The mouse is tracked
 * separately, only for what lies under it.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <set>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/UiFrame.h"

namespace engine {
namespace {

std::vector<EventSystem*>& Enabled() {
    static auto* systems = new std::vector<EventSystem*>();  // outlives every component
    return *systems;
}

std::vector<GameObject*> Chain(GameObject* go) {
    std::vector<GameObject*> out;
    for (GameObject* g = go; g; g = g->parentObject()) out.push_back(g);
    return out;
}

}  // namespace

// The system enabled last is current; when it is disabled, the one enabled before it takes over.
EventSystem* EventSystem::current() {
    auto& systems = Enabled();
    return systems.empty() ? nullptr : systems.back();
}

void EventSystem::OnEnable() {
    auto& systems = Enabled();
    std::erase(systems, this);
    systems.push_back(this);
}

void EventSystem::OnDisable() {
    std::erase(Enabled(), this);
    // Makes a Process that is under way stop before it writes its pointer copy back into the
    // emptied map.
    ++processGeneration_;
    pointers_.clear();
    mouseOver_.reset();
    mouseTracked_ = false;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    // Id -1 means the mouse once Process has run; other ids are looked up among the touches, and
    // unknown ones give false.
    if (pointerId == -1 && mouseTracked_) return mouseOver_.get() != nullptr;
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second.pointerEnter.get() != nullptr;
}

const PointerEventData* EventSystem::GetPointerData(int pointerId) const {
    auto it = pointers_.find(pointerId);
    // The result points into pointers_ and ends with its entry, on release or when the system is
    // disabled.
    return it == pointers_.end() ? nullptr : &it->second;
}

void EventSystem::RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const {
    results = ui::RaycastAll(data.position);
}

void EventSystem::EnterExit(PointerEventData& data, GameObject* over) {
    GameObject* old = data.pointerEnter.get();
    if (old == over) return;
    std::vector<GameObject*> oldChain = Chain(old), newChain = Chain(over);
    GameObject* common = nullptr;
    // The innermost shared ancestor gets neither call: going from A/B to A/C exits B and enters C,
    // while A stays entered. Leaving to nothing finds no shared object, so the whole old chain is
    // exited.
    for (GameObject* g : newChain)
        if (std::find(oldChain.begin(), oldChain.end(), g) != oldChain.end()) {
            common = g;
            break;
        }
    for (GameObject* g : oldChain) {
        if (g == common) break;
        ExecuteEvents::Execute<IPointerExitHandler>(g, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    }
    data.pointerEnter = over;
    data.hovered.clear();
    for (GameObject* g : newChain) {
        if (g == common) break;
        data.hovered.emplace_back(g);
        ExecuteEvents::Execute<IPointerEnterHandler>(g, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
    }
}

void EventSystem::Press(PointerEventData& data, GameObject* over) {
    data.eligibleForClick = true;
    data.delta = {};
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    EnterExit(data, over);
    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        over, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // Without a pointer-down handler the click handler is remembered, so a plain click target
    // still gets its click in Release.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    float now = Time::unscaledTime;
    if (pressed && pressed == data.pointerPress.get() && now - data.clickTime < 0.3f)
        ++data.clickCount;
    else
        data.clickCount = 1;
    data.clickTime = now;
    data.pointerPress = pressed;
    data.rawPointerPress = over;
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    // useDragThreshold was set to true above, so a handler called here can clear it and let the
    // drag begin on the first movement.
    if (GameObject* drag = data.pointerDrag.get())
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

void EventSystem::Release(PointerEventData& data, GameObject* over) {
    // Handlers run in the order up, click or drop, end drag, exit. A click needs the pressed
    // object to be the click handler under the release point; a drop is sent only when no click
    // was and a drag was under way.
    if (GameObject* pressed = data.pointerPress.get())
        ExecuteEvents::Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    GameObject* pressed = data.pointerPress.get();
    if (pressed && pressed == clickHandler && data.eligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    } else if (data.pointerDrag.get() && data.dragging) {
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, [&](IDropHandler& h) { h.OnDrop(data); });
    }
    data.eligibleForClick = false;
    data.pointerPress.reset();
    data.rawPointerPress.reset();
    if (GameObject* drag = data.pointerDrag.get(); drag && data.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    data.dragging = false;
    data.pointerDrag.reset();
    // A lifted finger leaves whatever it was over.
    EnterExit(data, nullptr);
}

void EventSystem::Drag(PointerEventData& data) {
    GameObject* drag = data.pointerDrag.get();
    if (!drag || !data.IsPointerMoving()) return;
    if (!data.dragging) {
        float threshold = static_cast<float>(pixelDragThreshold);
        // Distance is measured from the press point, as squares: with a threshold of 10, an offset
        // of (6, 8) gives 100 >= 100 and starts the drag.
        if (!data.useDragThreshold || (data.pressPosition - data.position).sqrMagnitude() >= threshold * threshold) {
            ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
            data.dragging = true;
        }
    }
    if (!data.dragging) return;
    // When another object takes the drag, such as a list around a button, the pressed one is
    // released early and can no longer be clicked. An object that handles both keeps its press.
    if (GameObject* pressed = data.pointerPress.get(); pressed && pressed != data.pointerDrag.get()) {
        ExecuteEvents::Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        data.eligibleForClick = false;
        data.pointerPress.reset();
        data.rawPointerPress.reset();
    }
    if (GameObject* target = data.pointerDrag.get())
        ExecuteEvents::Execute<IDragHandler>(target, [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::Process() {
    std::set<int> seen;
    const uint64_t generation = ++processGeneration_;
    // The touches are copied: a handler may end the frame's input state.
    const std::vector<Touch> touches = Input::touches();
    for (const Touch& touch : touches) {
        const bool pressed = touch.phase == TouchPhase::Began;
        const bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        seen.insert(touch.fingerId);
        // Worked on as a copy: handlers may disable this event system (which
        // forgets every pointer) while the events are sent.
        PointerEventData data = pressed ? PointerEventData{} : pointers_[touch.fingerId];
        data.pointerId = touch.fingerId;
        data.button = PointerEventData::InputButton::Left;
        // Computed before position is overwritten, since it needs the previous place.
        data.delta = pressed ? Vector2{} : touch.position - data.position;
        data.position = touch.position;
        std::vector<RaycastResult> hits = ui::RaycastAll(data.position);
        data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
        GameObject* over = data.pointerCurrentRaycast.gameObject.get();
        if (pressed) Press(data, over);
        if (released) {
            Release(data, over);
        } else {
            EnterExit(data, over);
            Drag(data);
        }
        // The copy is dropped here; storing it would bring back a pointer that OnDisable or a
        // newer pass has already dealt with.
        if (generation != processGeneration_) return;  // disabled or re-run by a handler
        if (released)
            pointers_.erase(touch.fingerId);
        else
            pointers_[touch.fingerId] = data;
    }
    // Touches that vanished without ending (input reset) are dropped.
    for (auto it = pointers_.begin(); it != pointers_.end();)
        it = seen.count(it->first) ? std::next(it) : pointers_.erase(it);
    // The bare mouse: only what it is over (its presses arrive as touch 0).
    Vector3 mouse = Input::mousePosition();
    std::vector<RaycastResult> hits = ui::RaycastAll({mouse.x, mouse.y});
    // No enter or exit calls go out for the mouse; this only feeds IsPointerOverGameObject.
    mouseOver_ = hits.empty() ? nullptr : hits.front().gameObject.get();
    mouseTracked_ = true;
}

}  // namespace engine

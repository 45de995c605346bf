#pragma once
// What the event system tells interface components about a pointer, and the
// interfaces through which they hear it. A component implements the
// interfaces it needs:
//
//   class Knob : public Component, public IDragHandler {
//       void OnDrag(PointerEventData& e) override { ... e.delta ... }
//   };
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

namespace engine {

class Camera;

struct RaycastResult {
    Ref<GameObject> gameObject;
    float distance = 0.0f;
    Vector2 screenPosition;
    Vector3 worldPosition;
    int depth = 0;          // drawing position within its canvas unit (higher is on top)
    int sortingLayer = 0;
    int sortingOrder = 0;
    int unitIndex = 0;      // drawing position of the canvas unit (higher is on top)
    // The camera the hit was seen through (none for an overlay canvas). The
    // press keeps it while the finger is held, so it reads as none, not as
    // freed memory, once that camera is destroyed.
    Ref<Camera> eventCamera;
    bool isValid() const { return gameObject.get() != nullptr; }
};

class PointerEventData {
public:
    enum class InputButton { Left, Right, Middle };

    int pointerId = 0;          // the touch's fingerId (-1 for the mouse alone)
    Vector2 position;           // screen pixels, origin bottom-left
    Vector2 delta;              // since the last frame
    Vector2 pressPosition;
    InputButton button = InputButton::Left;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Ref<GameObject> pointerEnter;    // topmost element under the pointer
    Ref<GameObject> pointerPress;    // receiver of the press (up and click go to it)
    Ref<GameObject> rawPointerPress; // what was hit at the press
    Ref<GameObject> pointerDrag;     // receiver of the drag
    std::vector<Ref<GameObject>> hovered;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    float clickTime = 0.0f;

    // None for an overlay canvas, and none once the camera is destroyed:
    // check pressEventCameraLost to tell the two apart.
    Camera* pressEventCamera() const;
    Camera* enterEventCamera() const;
    bool pressEventCameraLost() const { return pointerPressRaycast.eventCamera.IsMissing(); }
    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
    // Set by a handler to stop nothing in particular; kept for game code that sets it.
    bool used = false;
    void Use() { used = true; }
};

struct IEventSystemHandler {
    virtual ~IEventSystemHandler() = default;
};
struct IPointerEnterHandler : virtual IEventSystemHandler {
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
struct IPointerExitHandler : virtual IEventSystemHandler {
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
struct IPointerDownHandler : virtual IEventSystemHandler {
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
struct IPointerUpHandler : virtual IEventSystemHandler {
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
struct IPointerClickHandler : virtual IEventSystemHandler {
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
struct IInitializePotentialDragHandler : virtual IEventSystemHandler {
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
struct IBeginDragHandler : virtual IEventSystemHandler {
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
struct IDragHandler : virtual IEventSystemHandler {
    virtual void OnDrag(PointerEventData& e) = 0;
};
struct IEndDragHandler : virtual IEventSystemHandler {
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
struct IDropHandler : virtual IEventSystemHandler {
    virtual void OnDrop(PointerEventData& e) = 0;
};

// Sending an event to an object's components.
class ExecuteEvents {
public:
    // Calls `fn` on every enabled component of `go` that implements H; true if any did.
    template <class H, class F>
    static bool Execute(GameObject* go, F&& fn) {
        if (!go || !go->activeInHierarchy()) return false;
        bool any = false;
        // Handlers may add or remove components, even destroy the object:
        // walk references to the components there were, skipping the gone.
        std::vector<Ref<Component>> comps;
        comps.reserve(go->components().size());
        for (const auto& c : go->components()) comps.emplace_back(c.get());
        for (const Ref<Component>& ref : comps) {
            Component* c = ref.get();
            if (!c) continue;
            H* h = dynamic_cast<H*>(c);
            if (!h || !c->isActiveAndEnabled()) continue;
            if (c->internal().destroyQueued || c->gameObject()->destroyPending()) continue;  // on its way out
            any = true;
            Guard(c, [&] { fn(*h); });
        }
        return any;
    }
    // The first object from `go` upwards with an enabled H, or none.
    template <class H>
    static GameObject* GetEventHandler(GameObject* go) {
        for (GameObject* g = go; g; g = g->parentObject())
            for (const auto& c : g->components())
                if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) return g;
        return nullptr;
    }
    // Sends to the first object from `go` upwards that handles it; returns that object.
    template <class H, class F>
    static GameObject* ExecuteHierarchy(GameObject* go, F&& fn) {
        GameObject* target = GetEventHandler<H>(go);
        if (target) Execute<H>(target, fn);
        return target;
    }

private:
    static void Guard(Component* c, const std::function<void()>& fn);
};

}  // namespace engine

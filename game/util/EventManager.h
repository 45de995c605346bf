#pragma once
// A hub of named events with a bag of typed values as payload, for parts of
// a scene that should not know each other. One EventManager sits in the scene.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "game/util/Multicast.h"

namespace salon {

struct EventInfo {
    std::map<std::string, int> eventInteger;
    std::map<std::string, float> eventFloat;
    std::map<std::string, std::string> eventString;
    std::map<std::string, bool> eventBool;
    std::map<std::string, engine::Vector3> eventVector3;
    std::map<std::string, engine::Vector2> eventVector2;
    std::map<std::string, engine::Color> eventColor;
    std::map<std::string, engine::Ref<engine::GameObject>> eventObjects;
    std::map<std::string, std::vector<engine::Ref<engine::GameObject>>> eventListObjects;
    engine::Ref<engine::GameObject> eventObject;
};

class MyTesselEvent : public Multicast<const EventInfo&> {};

class EventManager : public engine::Component {
public:
    using Listener = MyTesselEvent::Listener;
    using Handle = MyTesselEvent::Handle;

    std::map<std::string, MyTesselEvent, std::less<>> eventDictionary;
    static inline engine::Ref<EventManager> eventManager;

    // The scene's manager, found on first use; none (and an error line) when
    // the scene has none.
    static EventManager* instance();

    // Adds a listener to the event of that name; the handle removes it again.
    // Without a manager in the scene this logs and adds nothing (handle 0).
    static Handle StartListening(std::string_view eventName, Listener listener);
    static void StopListening(std::string_view eventName, Handle listener);
    // Without a manager in the scene this logs and calls nothing.
    static void TriggerEvent(std::string_view eventName, const EventInfo& arg);

    void OnDestroy() override;

private:
    static EventManager* Existing();
};

}  // namespace salon

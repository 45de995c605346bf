/*
 * Static calls find the scene's one manager and work on its dictionary, which maps an event name
 * to its listeners. StartListening creates an entry on demand; StopListening and TriggerEvent
 * ignore unknown names. Existing() looks the manager up silently, and instance() adds the error
 * line.
 */
#include "game/util/EventManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Lifetime.h"

namespace salon {

namespace {
constexpr const char* kNoManager = "There needs to be one active EventManager script on a GameObject in your scene.";
}

EventManager* EventManager::Existing() {
    if (EventManager* known = eventManager.get()) return known;
    // The scene is searched only while the shared Ref is empty, so without a manager every call
    // repeats the search.
    if (EventManager* found = engine::FindObjectOfType<EventManager>()) {
        eventManager = found;
        return found;
    }
    return nullptr;
}

EventManager* EventManager::instance() {
    EventManager* m = Existing();
    if (!m) engine::Debug::LogError(kNoManager);
    return m;
}

EventManager::Handle EventManager::StartListening(std::string_view eventName, Listener listener) {
    EventManager* m = instance();
    if (!m) return 0;
    auto it = m->eventDictionary.find(eventName);
    // A std::string key is built only for a name not seen before. The entry stays after its last
    // listener is removed.
    if (it == m->eventDictionary.end()) it = m->eventDictionary.emplace(std::string(eventName), MyTesselEvent{}).first;
    return it->second.Add(std::move(listener));
}

void EventManager::StopListening(std::string_view eventName, Handle listener) {
    // Listeners often stop while the scene is being torn down, after the
    // manager went: that is quietly nothing to do.
    EventManager* m = Existing();
    if (!m) return;
    auto it = m->eventDictionary.find(eventName);
    if (it != m->eventDictionary.end()) it->second.Remove(listener);
}

void EventManager::TriggerEvent(std::string_view eventName, const EventInfo& arg) {
    EventManager* m = instance();
    if (!m) return;
    auto it = m->eventDictionary.find(eventName);
    if (it == m->eventDictionary.end()) return;
    it->second.Invoke(arg);  // safe against listeners that start or stop listening
}

void EventManager::OnDestroy() {
    // Another EventManager being destroyed must not clear the Ref to the one in use.
    if (eventManager.get() == this) eventManager.reset();
}

}  // namespace salon

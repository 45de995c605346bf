#pragma once
// A class-wide event with any number of listeners. Adding a listener gives a
// handle that removes it again; raising the event calls every listener added
// before the call started, in the order they were added. A listener may add or
// remove listeners (itself included) while the event is being raised.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace salon {

template <class... Args>
class Multicast {
public:
    using Listener = std::function<void(Args...)>;
    using Handle = std::uint64_t;

    Handle Add(Listener listener) {
        if (!listener) return 0;
        Handle h = ++lastHandle_;
        listeners_.push_back({h, std::move(listener)});
        return h;
    }
    // False when no listener has that handle.
    bool Remove(Handle handle) {
        for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
            if (it->handle == handle) {
                listeners_.erase(it);
                return true;
            }
        return false;
    }
    void Clear() { listeners_.clear(); }

    bool HasListeners() const { return !listeners_.empty(); }
    size_t Count() const { return listeners_.size(); }

    void Invoke(Args... args) const {
        // A copy, so listeners can change the list while it is being walked.
        const auto snapshot = listeners_;
        for (const auto& entry : snapshot)
            if (Contains(entry.handle)) entry.call(args...);
    }

private:
    struct Entry {
        Handle handle;
        Listener call;
    };
    bool Contains(Handle h) const {
        for (const auto& e : listeners_)
            if (e.handle == h) return true;
        return false;
    }
    std::vector<Entry> listeners_;
    Handle lastHandle_ = 0;
};

}  // namespace salon

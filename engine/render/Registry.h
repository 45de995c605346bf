#pragma once
// Every live instance of a render-side component type (cameras, renderers,
// canvases), kept by construction and destruction so no subclass can forget
// to register. Users still check isActiveAndEnabled before drawing.
#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {

template <class T>
class Registry {
public:
    static const std::vector<T*>& all() { return Items(); }
    static void Add(T* item) { Items().push_back(item); }
    static void Remove(T* item) {
        auto& items = Items();
        auto it = std::find(items.begin(), items.end(), item);
        if (it != items.end()) items.erase(it);
    }

private:
    // Never destroyed: assets cached until the very end of the program may
    // still unregister from it while other statics go away.
    static std::vector<T*>& Items() {
        static auto* items = new std::vector<T*>();
        return *items;
    }
};

// Order of creation, for stable sorting of otherwise equal draws.
inline uint64_t NextCreationSerial() {
    static uint64_t next = 0;
    return ++next;
}

}  // namespace engine

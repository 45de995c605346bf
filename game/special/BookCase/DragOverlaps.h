#pragma once
// The drop places a dragged piece overlaps, as its trigger contacts report
// them. The place it would drop into is the nearest of them that accepts it,
// worked out at the moment it is asked for, so a piece over two places at
// once goes to one of them only, and a place it has left no longer counts.
#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"

namespace salon {

template <class T>
class DragOverlaps {
public:
    void Enter(T* place) {
        if (!place || Contains(place)) return;
        places_.push_back(engine::Ref<T>(place));
    }
    void Exit(T* place) {
        places_.erase(std::remove_if(places_.begin(), places_.end(),
                                     [place](const engine::Ref<T>& p) { return !p || p.get() == place; }),
                      places_.end());
    }
    void Clear() { places_.clear(); }
    bool Contains(const T* place) const {
        for (const auto& p : places_)
            if (p.get() == place) return true;
        return false;
    }
    int Count() const {
        int n = 0;
        for (const auto& p : places_)
            if (p) ++n;
        return n;
    }
    // The overlapped place nearest to `at` (in the plane) that `accepts`
    // takes; none when there is none.
    T* Nearest(engine::Vector3 at, const std::function<bool(T*)>& accepts) const {
        T* best = nullptr;
        float bestDistance = 0.0f;
        for (const auto& ref : places_) {
            T* p = ref.get();
            if (!p || (accepts && !accepts(p))) continue;
            engine::Vector3 gap = p->transform()->position() - at;
            gap.z = 0.0f;
            const float d = gap.magnitude();
            if (!best || d < bestDistance) {
                best = p;
                bestDistance = d;
            }
        }
        return best;
    }

private:
    std::vector<engine::Ref<T>> places_;
};

}  // namespace salon

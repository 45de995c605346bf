/*
 * Gathers a column's pictures once in Awake and deals them to fixed heights each time the column
 * is enabled.
 */
#include "game/special/LineConnection/DisorderOrder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Random.h"

namespace salon {

void DisorderOrder::Awake() {
    childern.clear();
    // The search can return a picture on the column's own object, which must not be moved.
    for (TargetBase* t : gameObject()->GetComponentsInChildren<TargetBase>(true))
        if (t->gameObject() != gameObject()) childern.emplace_back(t);
}

void DisorderOrder::OnEnable() { Shuffle(); }

void DisorderOrder::Shuffle() {
    std::vector<engine::Ref<TargetBase>> left = childern;
    std::vector<engine::Ref<TargetBase>> dealt;
    while (!left.empty()) {
        // The pick is used as an index, so it must stay below left.size().
        const int pick = engine::Random::Range(0, static_cast<int>(left.size()));
        dealt.push_back(left[static_cast<size_t>(pick)]);
        left.erase(left.begin() + pick);
    }
    const size_t n = dealt.size();
    if (n != 3 && n != 4) return;
    for (size_t i = 0; i < n; ++i) {
        TargetBase* t = dealt[i].get();
        if (!t) continue;
        t->transform()->SetLocalPosition({0.0f, n == 3 ? y3[i] : y4[i], 0.0f});
    }
}

}  // namespace salon

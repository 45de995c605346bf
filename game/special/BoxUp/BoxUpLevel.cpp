/*
 * Collects the pieces of one layout, listens to each and closes the box when all are packed. A
 * piece that becomes packed triggers StatusChange, which checks the whole set and goes on to
 * CompleteLevel. Bounce then shows the closed box and hands over to the manager.
 */
#include "game/special/BoxUp/BoxUpLevel.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/special/BoxUp/BoxUpManager.h"

namespace salon {

using engine::Vector3;

void BoxUpLevel::Start() {
    boObjects.clear();
    for (BoxUpObject* piece : gameObject()->GetComponentsInChildren<BoxUpObject>(true)) {
        boObjects.emplace_back(piece);
        // The handler captures this, so its handle is kept for OnDestroy to take it off the pieces
        // that still exist.
        listening_.emplace_back(piece, piece->StatusChange.Add([this] { StatusChange(); }));
    }
    objCount = static_cast<int>(boObjects.size());
    if (objCount == 0) engine::Debug::LogWarning("BoxUpLevel: the layout has no pieces; it cannot be packed");
    if (boxUp) boxUp->SetActive(false);
}

void BoxUpLevel::OnDestroy() {
    for (auto& [piece, handle] : listening_)
        if (piece) piece->StatusChange.Remove(handle);
    listening_.clear();
}

// An empty layout counts as unpacked, and so does a piece that is gone.
bool BoxUpLevel::AllPacked() const {
    if (boObjects.empty()) return false;
    return std::all_of(boObjects.begin(), boObjects.end(),
                       [](const engine::Ref<BoxUpObject>& p) { return p && p->completeStatus; });
}

void BoxUpLevel::StatusChange() {
    if (isComplete || !AllPacked()) return;
    CompleteLevel();
}

void BoxUpLevel::CompleteLevel() {
    if (isComplete) return;
    isComplete = true;
    StartCoroutine(Bounce());
}

engine::IEnumerator BoxUpLevel::Bounce() {
    if (boxUp) {
        boxUp->SetActive(true);
        if (openBox) openBox->SetEnabled(false);
        const float base = boxUp->transform()->localScale().x;
        for (int half = 0; half < 2; ++half) {
            float t = 0;
            while (t < 0.5f) {
                co_await engine::WaitForNextFrame();
                if (!boxUp) break;
                t = std::min(0.5f, t + engine::Time::deltaTime);
                // k rises from 0 to 1 in the first half second and falls back in the next. With
                // base 1 the scale is 1.1 at 0.25 s, 1.2 at 0.5 s and 1 again at the end; capping
                // t at 0.5 makes each half finish exactly on its goal.
                const float k = half == 0 ? t / 0.5f : 1.0f - t / 0.5f;
                const float s = base * (1.0f + 0.2f * k);
                boxUp->transform()->SetLocalScale({s, s, s});
            }
        }
    }
    if (auto* manager = BoxUpManager::instance.get()) manager->CompleteLevel();
}

}  // namespace salon

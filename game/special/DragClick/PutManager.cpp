/*
 * Subscribes to the shared drop event while enabled, rereads dragCorrect on the listed triggers at
 * each drop and reports the win to the level manager.
 */
#include "game/special/DragClick/PutManager.h"

#include "engine/core/Debug.h"
#include "game/special/SpecialLevelManager.h"

namespace salon {

void PutManager::OnEnable() {
    // Handle 0 means not subscribed, so a repeated enable adds no second listener.
    if (handle_ != 0) return;
    handle_ = DragTriggerListener::Action_OnEndDrag.Add(
        [this](DragTrigger* trigger, engine::GameObject* home) { OnEndDrag(trigger, home); });
}

void PutManager::OnDisable() {
    DragTriggerListener::Action_OnEndDrag.Remove(handle_);
    handle_ = 0;
}

void PutManager::OnEndDrag(DragTrigger* trigger, engine::GameObject* /*home*/) {
    if (finished_) return;
    if (dragTriggers.empty()) {
        engine::Debug::LogWarning("PutManager: no objects listed to place; the level is never ended by placing");
        return;
    }
    for (const auto& ref : dragTriggers) {
        DragTrigger* t = ref.get();
        if (!t || !t->dragCorrect) return;
        if (trigger && trigger->TargetGroundObj) trigger->TargetGroundObj->SetActive(false);
    }
    // Set before GameOver runs, so a drop announced from inside that call returns at the top.
    finished_ = true;
    if (auto* m = SpecialLevelManager::instance.get(); m && m->GameOver) m->GameOver(true);
}

}  // namespace salon

#pragma once
// Ends a mini-game in which every listed object must be put in its place:
// each drop notification walks the list, and the one that finds all of them
// placed ends the level (once).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/special/DragClick/DragTrigger.h"

namespace salon {

class PutManager : public engine::Component {
public:
    std::vector<engine::Ref<DragTrigger>> dragTriggers;
    FIELDS(dragTriggers)

    // Listens while enabled, so a level shown again listens again.
    void OnEnable() override;
    void OnDisable() override;

    void OnEndDrag(DragTrigger* trigger, engine::GameObject* home);

    bool finished() const { return finished_; }

private:
    Multicast<DragTrigger*, engine::GameObject*>::Handle handle_ = 0;
    bool finished_ = false;
};

}  // namespace salon

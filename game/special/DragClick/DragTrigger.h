#pragma once
// Judging where a dragged scene object was dropped: near one of its drop
// spots, or near its home (its parent) when it has none. Every judgement is
// broadcast through DragTriggerListener so a mini-game can react.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "game/util/Multicast.h"

namespace salon {

enum class DragMode {
    adsorbed = 0,  // snaps home as soon as it comes close
    accurate = 1,  // judged when released
    none = 2,      // never judged
};

// What DragObj drives while the finger holds the object.
class IDragBehaviour {
public:
    virtual ~IDragBehaviour() = default;
    virtual void OnStartDrag() = 0;
    virtual void OnDrag() = 0;
    virtual void OnEndDrag() = 0;
};

// A drop spot. It keeps taking objects while `occupy` has not gone past
// `occupyNum`, so it holds occupyNum + 1 of them.
class DragTarget : public engine::Component {
public:
    int occupy = 0;
    int occupyNum = 1;
    FIELDS(occupy, occupyNum)

    bool IsOccupy() const { return occupy > occupyNum; }
};

class DragTrigger;

// Class-wide notifications of every DragTrigger; the pointers are valid for
// the length of the call.
class DragTriggerListener {
public:
    static inline Multicast<DragTrigger*> Action_OnStartDrag;
    static inline Multicast<DragTrigger*> Action_OnDrag;
    // The trigger and its home object (its parent, or none for a root).
    static inline Multicast<DragTrigger*, engine::GameObject*> Action_OnEndDrag;
};

class DragTrigger : public engine::Component, public IDragBehaviour {
public:
    DragMode mode = DragMode::accurate;
    std::vector<engine::Ref<DragTarget>> target;
    float distance = 0.2f;
    bool near = false;  // "correct" means farther than `distance`
    bool dragCorrect = false;
    engine::Ref<engine::Collider2D> m_collider2D;
    engine::Ref<engine::GameObject> TargetGroundObj;  // a hint shown while dragged
    FIELDS(mode, target, distance, near, dragCorrect, TargetGroundObj)

    void Awake() override;

    void OnStartDrag() override;
    void OnDrag() override;
    void OnEndDrag() override;

private:
    // Whether a 2D distance counts as a correct drop.
    bool Fits(float d) const { return near ? d > distance : d < distance; }
    engine::GameObject* Home() const;
};

}  // namespace salon

ENUM_NAMES(salon::DragMode, {salon::DragMode::adsorbed, "adsorbed"}, {salon::DragMode::accurate, "accurate"},
           {salon::DragMode::none, "none"})

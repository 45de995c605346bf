#pragma once
// The pieces of a bookcase stage: the slots of the shelf (each holds at most
// one book), the rows they make, the stage, and the books the player drags.
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactHandlers2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/special/BookCase/BookCaseTypes.h"
#include "game/special/BookCase/DottedLine.h"
#include "game/special/BookCase/DragOverlaps.h"

namespace salon {

class BookScript;
class BookCaseManager;

// One slot of the shelf. Its trigger area is on only while a book is
// dragged and the slot is empty.
class Lattice : public engine::Component {
public:
    LatticeState state = LatticeState::Null;
    engine::Ref<BookScript> _book;
    engine::Ref<engine::Animator> dottedLine;
    engine::Ref<engine::BoxCollider2D> _collider;
    FIELDS(state, _book, dottedLine)

    void Start() override;
    void SetDottedLineState(DottedLineState s);
    bool IsEmpty() const { return state == LatticeState::Null; }
    // Switches the trigger area (a slot without one is skipped).
    void EnableCollider(bool on);
};

// One row of the shelf, its slots in order.
struct XLatticeItem {
    std::vector<engine::Ref<Lattice>> XLa;
    RECORD_FIELDS(XLa)
    // Empty all through, or full of books of one colour.
    bool GetResult() const;
};

// One stage: its id (1, 2, 3, ...) and its rows.
class BCLevel : public engine::Component {
public:
    int LevelId = 1;
    std::vector<XLatticeItem> AllLatticeItem;
    FIELDS(LevelId, AllLatticeItem)

    void Start() override;

    // Every slot of every row, in order (missing ones left out).
    std::vector<Lattice*> AllLattices() const;
};

class BookScript : public engine::Component, public engine::ITriggerHandler2D {
public:
    BookColor color = BookColor::Null;
    engine::Ref<engine::Animation> animator;
    engine::Ref<engine::SpriteRenderer> _SR;
    engine::Ref<Lattice> currentLattice;
    engine::Ref<Lattice> nearLattice;
    bool isDrag = false;
    engine::Vector2 defaultScale{1, 1};
    engine::Vector2 defaultPos{0, 0};
    FIELDS(color, animator, _SR)

    static constexpr int kDragOrder = 10;
    static constexpr int kRestOrder = 5;

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

    void OnMouseClickDown();
    void OnMouseClickUp();

private:
    // The empty slot under the book nearest to it, else its own slot.
    Lattice* DropSlot() const;
    void MarkNear();
    engine::IEnumerator ScaleTo(engine::Vector2 target);
    engine::IEnumerator MoveHome();

    DragOverlaps<Lattice> overlaps_;
};

// The slot a component's object lies in (itself or a parent); none.
Lattice* SlotAbove(const engine::Component* c);

}  // namespace salon

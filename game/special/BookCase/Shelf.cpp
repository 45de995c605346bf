/*
 * Keeps the shelf's occupancy and moves the dragged book between slots. A slot is taken when its
 * state is Place and its _book is set; the book changes both together, emptying its slot on
 * pick-up and filling the chosen one on drop. While dragged, the book follows the finger and
 * trigger contacts feed overlaps_, from which DropSlot picks the target and MarkNear lights it. On
 * release the manager ends the drag before the slot is filled, and the rows are judged after that.
 * Two coroutines then bring scale and position back to rest.
 */
#include "game/special/BookCase/Shelf.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/special/BookCase/BookCaseManager.h"

namespace salon {

using engine::Vector2;
using engine::Vector3;

// The search starts at the component's own object and climbs, so the closest slot wins.
Lattice* SlotAbove(const engine::Component* c) {
    if (!c) return nullptr;
    for (engine::Transform* t = c->transform(); t; t = t->parent())
        if (auto* slot = t->gameObject()->GetComponent<Lattice>()) return slot;
    return nullptr;
}

// --- Lattice ---

void Lattice::Start() {
    if (!IsKnownLatticeState(state)) {
        engine::Debug::LogWarning("BookCase: slot " + transform()->GetPath() + " has an unknown state " +
                                  std::to_string(static_cast<int>(state)) + "; taken as empty");
        state = LatticeState::Null;
    }
    _collider = GetComponent<engine::BoxCollider2D>();
    if (!_collider) engine::Debug::LogWarning("BookCase: slot " + transform()->GetPath() + " has no box collider");
    // Trigger areas stay off until SetDragBook switches on those of the empty slots.
    EnableCollider(false);
    SetDottedLineState(DottedLineState::Idle);
}

void Lattice::EnableCollider(bool on) {
    if (_collider) _collider->SetEnabled(on);
}

void Lattice::SetDottedLineState(DottedLineState s) {
    // An occupied slot cannot take the dragged book, so it does not blink.
    if (s == DottedLineState::Flicker && !IsEmpty()) return;
    ShowDottedLine(dottedLine.get(), s);
}

// --- rows and stages ---

bool XLatticeItem::GetResult() const {
    // A slot missing from the content is left out of its row (logged when the
    // stage starts), so the rest of the row can still be sorted.
    bool first = true, empty = true;
    // The first slot present sets the pattern and the others must match it: Red, Red, empty fails
    // at the third slot, while three empty slots pass. A slot marked Place whose book is gone
    // counts as empty. A row with no slots present passes.
    BookColor colour = BookColor::Null;
    for (const auto& ref : XLa) {
        const Lattice* slot = ref.get();
        if (!slot) continue;
        const bool slotEmpty = slot->IsEmpty() || !slot->_book;
        const BookColor slotColour = slotEmpty ? BookColor::Null : slot->_book->color;
        if (first) {
            first = false;
            empty = slotEmpty;
            colour = slotColour;
        } else if (slotEmpty != empty || slotColour != colour) {
            return false;
        }
    }
    return true;
}

void BCLevel::Start() {
    for (size_t r = 0; r < AllLatticeItem.size(); ++r)
        for (size_t c = 0; c < AllLatticeItem[r].XLa.size(); ++c)
            if (!AllLatticeItem[r].XLa[c])
                engine::Debug::LogWarning("BookCase: stage " + std::to_string(LevelId) + " row " + std::to_string(r) +
                                          " has no slot at " + std::to_string(c) + "; the row is judged without it");
}

std::vector<Lattice*> BCLevel::AllLattices() const {
    // Built anew on each call and holding plain pointers, so use the list at once rather than
    // keeping it.
    std::vector<Lattice*> all;
    for (const XLatticeItem& row : AllLatticeItem)
        for (const auto& slot : row.XLa)
            if (slot) all.push_back(slot.get());
    return all;
}

// --- BookScript ---

void BookScript::Start() {
    if (!IsKnownBookColor(color)) {
        engine::Debug::LogWarning("BookCase: book " + transform()->GetPath() + " has an unknown colour " +
                                  std::to_string(static_cast<int>(color)));
        color = BookColor::Null;
    }
    if (!_SR) _SR = GetComponent<engine::SpriteRenderer>();
    if (!animator) animator = GetComponent<engine::Animation>();
    // The parent chain decides which slot the book is in, not the slot's saved fields; those are
    // brought into line below.
    currentLattice = SlotAbove(this);
    nearLattice = currentLattice;
    if (!currentLattice) {
        engine::Debug::LogWarning("BookCase: book " + transform()->GetPath() + " lies in no slot");
    } else if (currentLattice->_book && currentLattice->_book.get() != this) {
        engine::Debug::LogWarning("BookCase: slot " + currentLattice->transform()->GetPath() +
                                  " holds two books; " + transform()->GetPath() + " stays out of the count");
    } else {
        // The slot and its book agree whatever the content said.
        currentLattice->state = LatticeState::Place;
        currentLattice->_book = this;
    }
    BookCaseManager* manager = GetComponentInParent<BookCaseManager>();
    if (!manager) manager = BookCaseManager::instance.get();
    // With isNew set on the manager, the book keeps the picture it came with.
    if (manager && !manager->isNew && _SR) _SR->sprite = manager->GetSpriteByColor(color);
    const Vector3 s = transform()->localScale();
    // The size found here is what ScaleTo returns to after each drag.
    defaultScale = {s.x, s.y};
}

void BookScript::Update() {
    if (!isDrag) return;
    Vector3 at = BookCaseManager::PointerWorld();
    at.z = 0.0f;
    transform()->SetPosition(at);
    // Repeated each frame because the nearest of several overlapped slots can change without a new
    // contact.
    MarkNear();
}

void BookScript::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!isDrag || !other || !other->CompareTag("BookLattice")) return;
    Lattice* slot = other->GetComponent<Lattice>();
    if (!slot || !slot->IsEmpty()) return;
    overlaps_.Enter(slot);
    MarkNear();
}

void BookScript::OnTriggerExit2D(engine::Collider2D* other) {
    if (!isDrag || !other || !other->CompareTag("BookLattice")) return;
    Lattice* slot = other->GetComponent<Lattice>();
    if (!slot) return;
    overlaps_.Exit(slot);
    // Needed when the book leaves its own slot with no other below: DropSlot still returns that
    // slot, so MarkNear sees no change and would leave it highlighted.
    if (slot->IsEmpty()) slot->SetDottedLineState(DottedLineState::Flicker);
    MarkNear();
}

Lattice* BookScript::DropSlot() const {
    // The book's own slot was emptied on pick-up and competes like the others: with it 0.7 away
    // and another empty slot 0.4 away, the other is taken. The result is null when nothing is
    // overlapped and the book has no slot.
    Lattice* over = overlaps_.Nearest(transform()->position(), [](Lattice* s) { return s->IsEmpty(); });
    return over ? over : currentLattice.get();
}

void BookScript::MarkNear() {
    Lattice* want = DropSlot();
    Lattice* old = nearLattice.get();
    if (old && old != want) old->SetDottedLineState(DottedLineState::Flicker);
    nearLattice = want;
    // The own slot can be the target merely as a fallback; it is highlighted just when the book is
    // really over it.
    if (want && overlaps_.Contains(want)) want->SetDottedLineState(DottedLineState::Hight);
}

void BookScript::OnMouseClickDown() {
    BookCaseManager* manager = BookCaseManager::instance.get();
    if (isDrag || (manager && manager->currentBook)) return;
    isDrag = true;
    overlaps_.Clear();
    // Must come before SetDragBook, which makes empty slots blink and switches on their trigger
    // areas; a slot still marked Place would be passed over.
    if (Lattice* slot = currentLattice.get()) {
        slot->state = LatticeState::Null;
        slot->_book = nullptr;
    }
    nearLattice = currentLattice;
    if (manager) manager->SetDragBook(this);
    if (_SR) _SR->sortingOrder = kDragOrder;
    // Ends a MoveHome or ScaleTo left from the last drop; MoveHome would otherwise pull the book
    // away from the finger.
    StopAllCoroutines();
    StartCoroutine(ScaleTo(defaultScale * 1.1f));
}

void BookScript::OnMouseClickUp() {
    if (!isDrag) return;
    // The slot is chosen before the slots' trigger areas go off: switching
    // them off ends the contacts, which would forget where the book is.
    Lattice* drop = DropSlot();
    // Cleared before EndDragBook switches the trigger areas off, so exits reported from then on
    // are ignored. It also turns ScaleTo around.
    isDrag = false;
    overlaps_.Clear();
    BookCaseManager* manager = BookCaseManager::instance.get();
    if (manager) manager->EndDragBook();
    if (drop && drop->IsEmpty()) {
        currentLattice = drop;
        nearLattice = drop;
        // MoveHome works in local coordinates, so the new parent makes the chosen slot its
        // destination.
        transform()->SetParent(drop->transform(), true);
        drop->state = LatticeState::Place;
        drop->_book = this;
        drop->SetDottedLineState(DottedLineState::Idle);
        // GetResult reads the slot's state and _book, so both have to be set by now. A book
        // without a place to drop into skips the judging.
        if (manager) manager->JudgeResult();
    }
    // The scaling routine, still running, now heads back to the book's own size.
    StartCoroutine(MoveHome());
}

// One routine serves the whole drag: it grows the book to target, idles there while isDrag holds,
// then shrinks it to defaultScale and ends. From (1, 1) to (1.1, 1.1) the distance is about 0.141;
// a fixed step of 0.02 s moves 0.03, so it arrives on the fifth step.
engine::IEnumerator BookScript::ScaleTo(Vector2 target) {
    while (true) {
        const Vector3 s = transform()->localScale();
        const Vector2 now{s.x, s.y};
        const Vector2 goal = isDrag ? target : defaultScale;
        if (Vector2::Distance(now, goal) <= 0.01f) {
            if (!isDrag) co_return;
        } else {
            const Vector2 next = Vector2::MoveTowards(now, goal, 1.5f * engine::Time::fixedDeltaTime);
            transform()->SetLocalScale({next.x, next.y, s.z});
        }
        co_await engine::WaitForFixedUpdate();
    }
}

engine::IEnumerator BookScript::MoveHome() {
    const Vector3 target{defaultPos.x, defaultPos.y, 0.0f};
    while (Vector3::Distance(transform()->localPosition(), target) > 0.1f) {
        const float step = 2.0f / std::max(engine::Time::fixedDeltaTime, 1e-4f);
        transform()->SetLocalPosition(Vector3::MoveTowards(transform()->localPosition(), target, step));
        co_await engine::WaitForFixedUpdate();
    }
    // The loop stops within 0.1 of the target; this closes the rest of the gap.
    transform()->SetLocalPosition(target);
    // Lowered on arrival, so the book keeps its drag order on the way.
    if (_SR) _SR->sortingOrder = kRestOrder;
}

}  // namespace salon

/*
 * Carries an article from press to place. A press sets isDrag, has the manager switch on the
 * boxes' colliders and starts the scale and turn routines; during the drag, Update and the trigger
 * handlers keep the target current through UpdateTarget. Lifting either marks a place as filled or
 * sends the article home, and MoveRoutine glides it there. The scale and turn routines watch
 * isDrag and isPlace to choose their goals, so both flags must be right before a routine next
 * runs. ArticleBox tells which place is free and drives the dotted lines.
 */
#include "game/special/Classification/ClassificationPieces.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/special/BookCase/BookCaseManager.h"
#include "game/special/Classification/ClassificationManager.h"

namespace salon {

using engine::Vector3;

// --- ArticleBox ---

void ArticleBox::Start() {
    if (!IsKnownArticleType(BoxType)) {
        engine::Debug::LogWarning("Classification: box " + transform()->GetPath() + " has an unknown kind " +
                                  std::to_string(static_cast<int>(BoxType)) + "; it takes no article");
    }
    for (const auto& place : boxItems)
        if (place && !IsKnownLatticeState(place->state)) place->state = LatticeState::Null;
    boxCollider2D = GetComponent<engine::BoxCollider2D>();
    if (!boxCollider2D) engine::Debug::LogWarning("Classification: box " + transform()->GetPath() + " has no box collider");
    EnableCollider(false);
    SetDottedLineState(DottedLineState::Idle);
}

void ArticleBox::EnableCollider(bool on) {
    if (boxCollider2D) boxCollider2D->SetEnabled(on);
}

// Missing places are skipped, so a box without places counts as full.
bool ArticleBox::GetResutlSuccess() const {
    for (const auto& place : boxItems)
        if (place && place->IsEmpty()) return false;
    return true;
}

// List order decides: with the first of three places filled, the second is returned. Null means
// none is free.
BoxItem* ArticleBox::GetBoxItemSpace() const {
    for (const auto& place : boxItems)
        if (place && place->IsEmpty()) return place.get();
    return nullptr;
}

void ArticleBox::SetDottedLineState(DottedLineState state) {
    for (const auto& place : boxItems) {
        if (!place) continue;
        // A filled place has its article: it does not blink.
        if (state == DottedLineState::Flicker && !place->IsEmpty()) continue;
        ShowDottedLine(place->dottedLine.get(), state);
    }
}

// --- ArticleItem ---

void ArticleItem::Start() {
    if (!IsKnownArticleType(articleType))
        engine::Debug::LogWarning("Classification: article " + transform()->GetPath() + " has an unknown kind " +
                                  std::to_string(static_cast<int>(articleType)) + "; no box takes it");
    // A rejected article returns to these: the position is in world space, the turn is local,
    // matching how the routines set them.
    defaultPos = transform()->position();
    defaultRot = transform()->localEulerAngles();
    if (!ani) ani = GetComponent<engine::Animation>();
    if (!_SR) _SR = GetComponentInChildren<engine::SpriteRenderer>();
}

void ArticleItem::Update() {
    if (!isDrag) return;
    Vector3 at = BookCaseManager::PointerWorld();
    at.z = 0.0f;
    transform()->SetPosition(at);
    // Needed each frame besides the contacts: the nearest box can change while the article stays
    // over the same two.
    UpdateTarget();
}

void ArticleItem::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!isDrag || !other || !other->CompareTag("BookLattice")) return;
    if (ArticleBox* box = other->GetComponent<ArticleBox>()) {
        overlaps_.Enter(box);
        UpdateTarget();
    }
}

void ArticleItem::OnTriggerExit2D(engine::Collider2D* other) {
    if (!isDrag || !other || !other->CompareTag("BookLattice")) return;
    if (ArticleBox* box = other->GetComponent<ArticleBox>()) {
        overlaps_.Exit(box);
        UpdateTarget();
    }
}

void ArticleItem::UpdateTarget() {
    // Of the boxes the article is over, the nearest is the one it would go
    // into; the place is that box's first free one, and only for a box of
    // the article's own kind. Worked out afresh, so a box left behind or a
    // box of another kind never keeps a place for it.
    ArticleBox* box = overlaps_.Nearest(transform()->position(), nullptr);
    if (box != targetBox.get()) {
        if (ArticleBox* old = targetBox.get()) old->SetDottedLineState(DottedLineState::Flicker);
        targetBox = box;
        // The box lights up whatever its kind; targetBoxItem below tells whether it would take the
        // article.
        if (box) box->SetDottedLineState(DottedLineState::Hight);
    }
    targetBoxItem = box && box->BoxType == articleType ? box->GetBoxItemSpace() : nullptr;
}

void ArticleItem::OnMouseClickDown() {
    ClassificationManager* manager = ClassificationManager::instance.get();
    if (isPlace || isDrag || (manager && manager->currentArticle)) return;
    isDrag = true;
    overlaps_.Clear();
    targetBox = nullptr;
    targetBoxItem = nullptr;
    if (manager) manager->SetDragBook(this);
    if (_SR) _SR->sortingOrder = kDragOrder;
    // Ends a glide home still under way, which would pull against the finger, and earlier scale
    // and turn routines that would otherwise run alongside the new ones.
    StopAllCoroutines();
    StartCoroutine(ScaleRoutine());
    StartCoroutine(TurnRoutine());
}

void ArticleItem::OnMouseClickUp() {
    if (!isDrag) return;
    // Decided before the boxes' trigger areas go off (that ends the contacts).
    UpdateTarget();
    BoxItem* place = targetBoxItem.get();
    isDrag = false;
    overlaps_.Clear();
    ClassificationManager* manager = ClassificationManager::instance.get();
    if (manager) manager->EndDragBook();
    isPlace = place != nullptr;
    if (place) {
        // Has to precede JudgeResult, which would otherwise still find this place free.
        place->state = LatticeState::Place;
        if (manager) manager->PlayClip(manager->placeSound);
        StartCoroutine(MoveRoutine(place->transform()->position()));
        // Judged while the article may still be gliding in: the result rests on the state of the
        // places, not on where the article is.
        if (manager) manager->JudgeResult();
    } else {
        // A wrong box, a full one or none: back to where it lay, counting nothing.
        targetBox = nullptr;
        if (manager) manager->PlayClip(manager->backSound);
        StartCoroutine(MoveRoutine(defaultPos));
    }
}

// Grows to 1.1 for the drag, waits there, and shrinks back to 1 once isDrag falls. With a fixed
// step of 0.02 s it moves 0.03 a step over a distance of about 0.173 (0.1 on each of three axes),
// so it takes six steps.
engine::IEnumerator ArticleItem::ScaleRoutine() {
    while (true) {
        const Vector3 s = transform()->localScale();
        const Vector3 goal = isDrag ? Vector3{1.1f, 1.1f, 1.1f} : Vector3{1.0f, 1.0f, 1.0f};
        if (Vector3::Distance(s, goal) <= 0.01f) {
            if (!isDrag) {
                transform()->SetLocalScale(goal);
                co_return;
            }
        } else {
            transform()->SetLocalScale(Vector3::MoveTowards(s, goal, 1.5f * engine::Time::fixedDeltaTime));
        }
        co_await engine::WaitForFixedUpdate();
    }
}

engine::IEnumerator ArticleItem::TurnRoutine() {
    while (true) {
        if (!isDrag && isPlace) co_return;  // a placed article keeps the turn it has
        const Vector3 goal = isDrag ? Vector3{0, 0, 0} : defaultRot;
        const engine::Quaternion now = transform()->localRotation();
        const engine::Quaternion want = engine::Quaternion::Euler(goal);
        if (engine::Quaternion::Angle(now, want) <= 0.1f) {
            if (!isDrag) {
                transform()->SetLocalEulerAngles(goal);
                co_return;
            }
        } else {
            // A fixed step of 0.02 s gives 1 and completes the turn at once; 0.01 s gives 0.5,
            // half of the remaining angle each step.
            const float t = std::min(1.0f, 50.0f * engine::Time::fixedDeltaTime);
            transform()->SetLocalRotation(engine::Quaternion::Slerp(now, want, t));
        }
        co_await engine::WaitForFixedUpdate();
    }
}

engine::IEnumerator ArticleItem::MoveRoutine(Vector3 target) {
    if (isDrag) co_await engine::WaitForNextFrame();
    // At 20 units a second a 0.02 s step covers 0.4, so 3 units take 8 steps. Within 0.1 the loop
    // ends and the exact target is set.
    while (Vector3::Distance(transform()->position(), target) > 0.1f) {
        transform()->SetPosition(Vector3::MoveTowards(transform()->position(), target, 20.0f * engine::Time::fixedDeltaTime));
        co_await engine::WaitForFixedUpdate();
    }
    transform()->SetPosition(target);
    // Changed only on arrival, so the article keeps its drag order during the glide.
    if (_SR) _SR->sortingOrder = kRestOrder;
}

}  // namespace salon

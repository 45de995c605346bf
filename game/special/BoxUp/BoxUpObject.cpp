/*
 * Turns trigger contacts and the finger's grip into one state per piece. The contact handlers keep
 * boxColliderCount, BoxUpBox reports its inner area through SetBoxStatus, and the input listener
 * reports holding through SetHandStatus. Each of these ends in CheckStatus, which picks the
 * colour, sets completeStatus and raises StatusChange when a piece becomes packed. The tags set in
 * the Awake methods are how the handlers recognise pieces and walls.
 */
#include "game/special/BoxUp/BoxUpObject.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"

namespace salon {

using engine::Color;
using engine::Vector2;

namespace {

void MakeTrigger(engine::GameObject* go) {
    if (auto* c = go->GetComponent<engine::Collider2D>()) c->isTrigger = true;
}

bool Overlaps(const engine::Collider2D* other) {
    const engine::GameObject* go = other ? other->gameObject() : nullptr;
    return go && (go->CompareTag(BoxUpObject::kTag) || go->CompareTag(BoxUpBoxOut::kTag));
}

}  // namespace

void BoxUpObject::Awake() {
    auto* body = GetComponent<engine::Rigidbody2D>();
    if (!body) body = gameObject()->AddComponent<engine::Rigidbody2D>();
    body->bodyType = engine::RigidbodyType2D::Kinematic;
    body->gravityScale = 0;
    MakeTrigger(gameObject());
    gameObject()->tag = kTag;
    if (!sprite) sprite = GetComponent<engine::SpriteRenderer>();
    if (!GetComponent<engine::PolygonCollider2D>())
        engine::Debug::LogWarning("BoxUpObject " + gameObject()->name +
                                  ": no PolygonCollider2D outline; the piece can never be packed");
}

void BoxUpObject::OnTriggerEnter2D(engine::Collider2D* other) {
    if (Overlaps(other)) ++boxColliderCount;
    CheckStatus();
}

void BoxUpObject::OnTriggerExit2D(engine::Collider2D* other) {
    // The count stops at 0, so an exit without a counted enter cannot make it negative and hide a
    // later overlap.
    if (Overlaps(other) && boxColliderCount > 0) --boxColliderCount;
    CheckStatus();
}

void BoxUpObject::SetBoxStatus(bool inBox, BoxUpBox* box) {
    inBoxStaus = inBox;
    box_ = inBox ? box : nullptr;
    CheckStatus();
}

void BoxUpObject::SetHandStatus(bool inHand) {
    inHandStaus = inHand;
    CheckStatus();
}

// Takes the outline points to world space, collider offset included, and stops at the first one
// outside. A missing box or outline, or an outline without points, counts as not inside.
bool BoxUpObject::LiesInsideBox() const {
    const BoxUpBox* box = box_.get();
    const auto* outline = GetComponent<engine::PolygonCollider2D>();
    if (!box || !outline || outline->points.empty()) return false;
    const engine::Transform* t = transform();
    for (const Vector2& p : outline->points) {
        const engine::Vector3 w = t->TransformPoint({p.x + outline->offset.x, p.y + outline->offset.y, 0});
        if (!box->Contains({w.x, w.y})) return false;
    }
    return true;
}

// Overlap in the box outranks holding, so a held piece can be red, while overlap outside the box
// leaves the colour alone. Contacts lead here too, so moving a neighbour away can pack a piece
// that was already lying there.
void BoxUpObject::CheckStatus() {
    if (inBoxStaus && boxColliderCount > 0) {
        ChangeRed();
    } else if (inHandStaus) {
        ChangeGreen();
    } else {
        ChangeNormal();
        // Touching the inner area is not enough: a piece left lying across
        // the box's edge, or outside it, stays unpacked.
        const bool packed = inBoxStaus && LiesInsideBox();
        const bool became = packed && !completeStatus;
        // Set before the event is raised, because the level reads this flag from its pieces in
        // answer to it.
        completeStatus = packed;
        if (became) StatusChange.Invoke();
    }
}

void BoxUpObject::ChangeGreen() {
    if (sprite) sprite->color = Color(0.62f, 1.0f, 0.62f, 1.0f);
    completeStatus = false;
}

void BoxUpObject::ChangeRed() {
    if (sprite) sprite->color = Color(1.0f, 0.5f, 0.5f, 1.0f);
    completeStatus = false;
}

// Leaves completeStatus alone, unlike the red and green ones: CheckStatus still needs the old
// value to tell a newly packed piece from one that stays packed.
void BoxUpObject::ChangeNormal() {
    if (sprite) sprite->color = Color::white();
}

void BoxUpBox::Awake() { MakeTrigger(gameObject()); }

void BoxUpBox::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other || !other->gameObject()->CompareTag(BoxUpObject::kTag)) return;
    if (auto* piece = other->gameObject()->GetComponent<BoxUpObject>()) piece->SetBoxStatus(true, this);
}

void BoxUpBox::OnTriggerExit2D(engine::Collider2D* other) {
    if (!other || !other->gameObject()->CompareTag(BoxUpObject::kTag)) return;
    if (auto* piece = other->gameObject()->GetComponent<BoxUpObject>()) piece->SetBoxStatus(false);
}

bool BoxUpBox::Contains(Vector2 world) const {
    const auto* area = GetComponent<engine::Collider2D>();
    return area && area->OverlapPoint(world);
}

void BoxUpBoxOut::Awake() {
    MakeTrigger(gameObject());
    gameObject()->tag = kTag;
}

}  // namespace salon

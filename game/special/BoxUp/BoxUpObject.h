#pragma once
// The box-up mini-game's pieces and box. A piece is loose (white), held
// (green), overlapping in the box (red: another piece or a wall under it) or
// packed (white and counted): wholly inside the box's inner area, touching
// nothing, and not held. Overlaps are the trigger contacts of the pieces'
// own outlines (polygon colliders drawn round each piece's shape).
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactHandlers2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/util/Multicast.h"

namespace salon {

class BoxUpBox;

class BoxUpObject : public engine::Component, public engine::ITriggerHandler2D {
public:
    static constexpr const char* kTag = "BoxUpObject";

    bool inBoxStaus = false;      // touches the box's inner area
    bool inHandStaus = false;     // held by the finger
    bool completeStatus = false;  // counts as packed
    int boxColliderCount = 0;     // overlapping pieces and wall areas
    engine::Ref<engine::SpriteRenderer> sprite;
    FIELDS(sprite)

    // Raised when the piece becomes packed.
    Multicast<> StatusChange;

    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

    void CheckStatus();
    void SetBoxStatus(bool inBox, BoxUpBox* box = nullptr);
    void SetHandStatus(bool inHand);
    void ChangeGreen();
    void ChangeRed();
    void ChangeNormal();

    // The piece's outline lies wholly inside the inner area it touches.
    bool LiesInsideBox() const;

private:
    engine::Ref<BoxUpBox> box_;
};

// The box's inner area (a polygon trigger).
class BoxUpBox : public engine::Component, public engine::ITriggerHandler2D {
public:
    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
    // Whether a world point lies in the inner area.
    bool Contains(engine::Vector2 world) const;
};

// The box's wall area (a polygon trigger); pieces count it as an overlap.
class BoxUpBoxOut : public engine::Component {
public:
    static constexpr const char* kTag = "BoxUpBoxOut";
    void Awake() override;
};

}  // namespace salon

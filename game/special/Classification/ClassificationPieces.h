#pragma once
// The pieces of a classification stage: the boxes (each takes one kind of
// article and has a fixed number of places), the articles the player drags
// into them, and the stage.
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
#include "game/special/BookCase/DottedLine.h"
#include "game/special/BookCase/DragOverlaps.h"

namespace salon {

enum class ArticleType { food = 0, clothes = 1, book = 2, PottedPlants = 3 };

inline bool IsKnownArticleType(ArticleType t) {
    const int n = static_cast<int>(t);
    return n >= 0 && n <= 3;
}

// One place inside a box.
class BoxItem : public engine::Component {
public:
    LatticeState state = LatticeState::Null;
    engine::Ref<engine::Animator> dottedLine;
    FIELDS(state, dottedLine)
    bool IsEmpty() const { return state == LatticeState::Null; }
};

class ArticleBox : public engine::Component {
public:
    ArticleType BoxType = ArticleType::food;
    engine::Ref<engine::BoxCollider2D> boxCollider2D;
    std::vector<engine::Ref<BoxItem>> boxItems;
    FIELDS(BoxType, boxItems)

    void Start() override;
    // Every place filled.
    bool GetResutlSuccess() const;
    // The first empty place in order; none when the box is full.
    BoxItem* GetBoxItemSpace() const;
    void SetDottedLineState(DottedLineState state);
    void EnableCollider(bool on);
};

class ArticleItem : public engine::Component, public engine::ITriggerHandler2D {
public:
    ArticleType articleType = ArticleType::food;
    bool isPlace = false;
    bool isDrag = false;
    engine::Ref<ArticleBox> targetBox;
    engine::Ref<BoxItem> targetBoxItem;
    engine::Ref<engine::SpriteRenderer> _SR;
    engine::Vector3 defaultPos;
    engine::Vector3 defaultRot;
    engine::Ref<engine::Animation> ani;
    FIELDS(articleType, _SR, ani)

    static constexpr int kDragOrder = 10;
    static constexpr int kRestOrder = 5;

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

    void OnMouseClickDown();
    void OnMouseClickUp();

private:
    // The box the article is over that lies nearest to it; the target.
    void UpdateTarget();
    engine::IEnumerator ScaleRoutine();
    engine::IEnumerator TurnRoutine();
    engine::IEnumerator MoveRoutine(engine::Vector3 target);

    DragOverlaps<ArticleBox> overlaps_;
    engine::Vector3 turnTarget_;
};

class ClassificationLevel : public engine::Component {
public:
    int levelId = 1;
    std::vector<engine::Ref<ArticleBox>> articleBoxes;
    std::vector<engine::Ref<ArticleItem>> articleItems;
    FIELDS(levelId, articleBoxes, articleItems)
};

}  // namespace salon

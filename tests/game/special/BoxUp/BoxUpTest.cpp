// The box-up mini-game on its real template: pieces carried by the finger
// into the box, their colours, packing and the win.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/physics/Collider2D.h"
#include "game/special/BookCase/SortingTestSupport.h"
#include "game/special/BoxUp/BoxUpInputListener.h"
#include "game/special/BoxUp/BoxUpLevel.h"
#include "game/special/BoxUp/BoxUpManager.h"
#include "game/special/BoxUp/BoxUpObject.h"
#include "game/special/SpecialLevelBase.h"

namespace salon {
namespace {

using engine::Color;
using engine::Vector3;

// Where the pieces of the first two stages fit (centres on the box floor:
// 8 x 5 cells of 0.55 around (0, 3.3)).
Vector3 Cell(float col, float row) { return {-2.2f + col * 0.55f, 4.675f - row * 0.55f, 0}; }
const Vector3 kStage1A = Cell(1.5f, 2.5f), kStage1B = Cell(5.5f, 1.5f), kStage1C = Cell(5.5f, 4.0f);

class BoxUpTest : public testing::SortingTest {
protected:
    void Open(int stage) {
        OpenLevel("Prefab/SpecialLevel/BoxUp", BoxUpManager::kLevelKey, stage);
        ASSERT_TRUE(BoxUpManager::instance);
        layout = BoxUpManager::instance->currentLevel.get();
        ASSERT_NE(layout, nullptr);
    }
    BoxUpObject* Piece(char letter) {
        engine::Transform* t = layout->transform()->Find("Pieces")->Find(std::string("Piece") + letter);
        return t ? t->gameObject()->GetComponent<BoxUpObject>() : nullptr;
    }
    // A point on the piece itself (its centre may lie outside an L or a U).
    Vector3 Grip(BoxUpObject* piece) {
        auto* outline = piece->GetComponent<engine::PolygonCollider2D>();
        const Vector3 c = piece->transform()->position();
        for (float dy = 0; dy < 1.5f; dy += 0.1f)
            for (float dx = 0; dx < 1.5f; dx += 0.1f)
                for (Vector3 p : {c + Vector3(dx, dy, 0), c - Vector3(dx, dy, 0), c + Vector3(dx, -dy, 0),
                                  c + Vector3(-dx, dy, 0)})
                    if (outline->OverlapPoint({p.x, p.y})) return p;
        ADD_FAILURE() << "no point on " << piece->gameObject()->name;
        return c;
    }
    // Carries the piece so that its centre ends at `to`.
    void Carry(BoxUpObject* piece, Vector3 to) {
        const Vector3 grip = Grip(piece);
        Drag(grip, grip + (to - piece->transform()->position()));
    }
    static bool Tinted(const BoxUpObject* p, Color c) {
        const Color s = p->sprite->color;
        return std::abs(s.r - c.r) < 0.01f && std::abs(s.g - c.g) < 0.01f && std::abs(s.b - c.b) < 0.01f;
    }

    BoxUpLevel* layout = nullptr;
    const Color white = Color::white(), red{1.0f, 0.5f, 0.5f}, green{0.62f, 1.0f, 0.62f};
};

TEST_F(BoxUpTest, TheFingerPacksEveryPieceAndTheClosedBoxEndsTheLevel) {
    Open(1);
    EXPECT_EQ(layout->objCount, 3);
    EXPECT_FALSE(layout->boxUp->activeSelf());
    Carry(Piece('A'), kStage1A);
    Carry(Piece('B'), kStage1B);
    EXPECT_TRUE(Piece('A')->completeStatus);
    EXPECT_TRUE(Piece('B')->completeStatus);
    EXPECT_TRUE(Tinted(Piece('A'), white));
    EXPECT_EQ(ends, 0);
    Carry(Piece('C'), kStage1C);
    EXPECT_TRUE(layout->isComplete);
    EXPECT_TRUE(layout->boxUp->activeSelf());
    EXPECT_FALSE(layout->openBox->enabled());  // the closed box takes the open one's place
    EXPECT_EQ(ends, 0);  // the closed box bounces first
    Frames(70);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(lastFinish);
    EXPECT_NEAR(layout->boxUp->transform()->localScale().x, 1.0f, 0.01f);

    // Leaving the result screen moves the stage on.
    auto* base = level->GetComponent<SpecialLevelBase>();
    ASSERT_TRUE(base->LevelCallBack);
    base->LevelCallBack();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(BoxUpManager::kLevelKey, 0), 2);
}

TEST_F(BoxUpTest, AHeldPieceIsGreenAndOnlyAPressOnAPieceTakesOne) {
    Open(1);
    BoxUpObject* a = Piece('A');
    const Vector3 before = a->transform()->position();
    Down(kMouse, ScreenOf(Cell(4, 2)));  // the box floor is no piece
    Move(kMouse, ScreenOf(Cell(4, 1)));
    Up(kMouse, ScreenOf(Cell(4, 1)));
    EXPECT_EQ(a->transform()->position(), before);

    const Vector3 grip = Grip(a);
    Down(kMouse, ScreenOf(grip));
    EXPECT_TRUE(a->inHandStaus);
    EXPECT_TRUE(Tinted(a, green));
    // Passing over another piece never swaps the one in hand.
    const Vector3 over = Grip(Piece('B'));
    Move(kMouse, ScreenOf(over));
    Frames(2);
    Move(kMouse, ScreenOf(over + Vector3(0, 0.5f, 0)));
    auto* finger = level->GetComponent<BoxUpInputListener>();
    EXPECT_EQ(finger->obj.get(), a);
    Up(kMouse, ScreenOf(over + Vector3(0, 0.5f, 0)));
    EXPECT_FALSE(a->inHandStaus);
    EXPECT_EQ(finger->obj.get(), nullptr);
    EXPECT_EQ(finger->offset, Vector3(0, 0, 0));

    // A piece moved off the click layer cannot be taken.
    BoxUpObject* c = Piece('C');
    c->gameObject()->layer = engine::LayerMask::NameToLayer("Default");
    const Vector3 cAt = c->transform()->position();
    Drag(Grip(c), Grip(c) + Vector3(0.5f, 0.5f, 0));
    EXPECT_EQ(c->transform()->position(), cAt);
}

struct WrongDrop {
    const char* name;
    Vector3 at;  // where piece A's centre is left
    bool inBox, red;
};

class BoxUpWrongDropTest : public BoxUpTest, public ::testing::WithParamInterface<WrongDrop> {};

TEST_P(BoxUpWrongDropTest, StaysUnpacked) {
    const WrongDrop& c = GetParam();
    Open(1);
    BoxUpObject* a = Piece('A');
    Carry(a, c.at);
    EXPECT_EQ(a->inBoxStaus, c.inBox);
    EXPECT_FALSE(a->completeStatus);
    EXPECT_TRUE(Tinted(a, c.red ? red : white));
}

INSTANTIATE_TEST_SUITE_P(
    Drops, BoxUpWrongDropTest,
    ::testing::Values(WrongDrop{"HalfOverTheWall", Cell(-0.2f, 2.5f), true, true},
                      WrongDrop{"OverlappingTheWallInside", Cell(1.45f, 2.5f) + Vector3(-0.05f, 0, 0), true, true},
                      WrongDrop{"OutsideTheBox", {-1.5f, -2.5f, 0}, false, false},
                      WrongDrop{"AgainstTheWallOutside", Cell(1.5f, 2.5f) + Vector3(0, -2.8f, 0), false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoxUpTest, TwoPiecesOnTopOfEachOtherInTheBoxAreRedUntilOneMoves) {
    Open(1);
    BoxUpObject *b = Piece('B'), *c = Piece('C');
    Carry(b, kStage1B);
    Carry(c, kStage1B + Vector3(0, -0.3f, 0));
    EXPECT_TRUE(Tinted(b, red));
    EXPECT_TRUE(Tinted(c, red));
    EXPECT_FALSE(b->completeStatus);
    Carry(c, kStage1C);
    EXPECT_TRUE(b->completeStatus);
    EXPECT_TRUE(c->completeStatus);
    EXPECT_TRUE(Tinted(b, white));
}

TEST_F(BoxUpTest, InterlockingPiecesCountByTheirOutlinesNotTheirBoxes) {
    // The T's stem sits in the U's opening: their rectangles overlap, their
    // shapes do not.
    Open(2);
    BoxUpObject *t = Piece('C'), *u = Piece('D');
    Carry(u, Cell(4.5f, 2.5f));  // cols 2-6, rows 1-3
    Carry(t, Cell(4.5f, 1));     // cols 2-6, row 0, stem at col 4 row 1
    EXPECT_TRUE(u->completeStatus);
    EXPECT_TRUE(t->completeStatus);
    EXPECT_EQ(u->boxColliderCount, 0);
    EXPECT_EQ(ends, 0);
}

TEST_F(BoxUpTest, APieceTouchingTheFloorButLyingPartlyOutsideIsNotPacked) {
    // Without its right wall nothing is under a piece that sticks out of the
    // box: touching the floor alone does not pack it.
    Open(1);
    layout->transform()->Find("Box")->Find("WallRight")->gameObject()->SetActive(false);
    BoxUpObject* b = Piece('B');
    Carry(b, kStage1B + Vector3(1.0f, 0, 0));
    EXPECT_TRUE(b->inBoxStaus);
    EXPECT_EQ(b->boxColliderCount, 0);
    EXPECT_TRUE(Tinted(b, white));
    EXPECT_FALSE(b->completeStatus);
    Carry(b, kStage1B);
    EXPECT_TRUE(b->completeStatus);
}

TEST_F(BoxUpTest, PickingUpAPackedPieceUnpacksItUntilItIsPackedAgain) {
    Open(1);
    BoxUpObject *a = Piece('A'), *b = Piece('B'), *c = Piece('C');
    Carry(a, kStage1A);
    Carry(b, kStage1B);
    const Vector3 grip = Grip(a);
    Down(kMouse, ScreenOf(grip));
    EXPECT_FALSE(a->completeStatus);
    const Vector3 aside = grip + Vector3(2.4f, -1.0f, 0) - kStage1A;  // a free spot on the table
    Move(kMouse, ScreenOf(aside));
    Up(kMouse, ScreenOf(aside));
    EXPECT_FALSE(a->completeStatus);
    EXPECT_TRUE(Tinted(a, white));
    Frames(2);
    Carry(c, kStage1C);
    EXPECT_TRUE(c->completeStatus);
    EXPECT_FALSE(layout->isComplete);
    Carry(a, kStage1A);
    EXPECT_TRUE(layout->isComplete);
    Frames(70);
    EXPECT_EQ(ends, 1);
}

struct StoredStage {
    const char* name;
    int stored;
    int plays;
    int next;  // stored after the result screen
};

class BoxUpStageTest : public BoxUpTest, public ::testing::WithParamInterface<StoredStage> {};

TEST_P(BoxUpStageTest, TheStoredStageIsPlayedAndMovesOn) {
    const StoredStage& c = GetParam();
    Open(c.stored);
    EXPECT_EQ(BoxUpManager::instance->levelId, c.plays);
    EXPECT_EQ(layout->objCount, c.plays == 1 ? 3 : c.plays == 2 ? 4 : 6);
    // Skipping the stage by video ends it through its own stage advance.
    auto* base = level->GetComponent<SpecialLevelBase>();
    ASSERT_TRUE(base->SkipStage);
    base->SkipStage();
    EXPECT_EQ(ends, 1);
    engine::PlayerPrefs::SetInt(BoxUpManager::kLevelKey, c.plays);
    base->LevelCallBack();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(BoxUpManager::kLevelKey, 0), c.next);
}

INSTANTIATE_TEST_SUITE_P(Stages, BoxUpStageTest,
                         ::testing::Values(StoredStage{"First", 1, 1, 2}, StoredStage{"Second", 2, 2, 3},
                                           StoredStage{"LastWrapsToFirst", 3, 3, 1},
                                           StoredStage{"BeyondTheLast", 9, 1, 2},
                                           StoredStage{"BelowOne", -4, 1, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace salon

// The lens colours of a level with a lens list, on the game's own level: the
// first lens tool opens the list and waits; a finger tap on a colour puts
// that lens picture on both eyes' lens places and into the lens in hand, the
// lens in hand glints, and the tool goes on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "game/core/TattonFaceItem.h"
#include "game/support/CatalogueLevelTest.h"
#include "game/tools/FaceLift.h"

namespace {

using salon::FaceLift;
using salon::ToolMode;

class LensesTest : public CatalogueLevelTest {
protected:
    FaceLift* Tool(int toolId) const {
        for (salon::ToolInfo* info : level->_toolInfo.GetInfoSS(ToolMode::Lenses))
            if (info && info->toolId == toolId && info->Prefabs)
                return info->Prefabs->GetComponentInChildren<FaceLift>(true);
        return nullptr;
    }
};

TEST_F(LensesTest, APickedLensColourGoesOnBothEyesAndIntoTheLensInHand) {
    Play(39);
    FaceLift* first = Tool(0);
    ASSERT_NE(first, nullptr);
    const salon::DressUp* list = nullptr;
    for (const salon::DressUp& d : level->dressUps)
        if (d._tool == ToolMode::Lenses) list = &d;
    ASSERT_NE(list, nullptr) << "the face offers lens colours";

    ASSERT_TRUE(RunUntil([&] { return chooser->IsTattonListReady(); }, 4.0f)) << "the list comes up";
    EXPECT_TRUE(first->ShowDressUpUI);
    const int pick = 2;
    ASSERT_GE(chooser->tattonFaceItems.size(), static_cast<size_t>(pick));
    salon::TattonFaceItem* item = chooser->tattonFaceItems[pick - 1].get();
    ASSERT_EQ(item->TattonId, pick);
    const std::vector<salon::SpritePtr> sprites = list->tattoos[pick - 1].sprites;
    ASSERT_FALSE(sprites.empty());
    ASSERT_TRUE(sprites.back());
    EXPECT_NE(first->toolLenses[0]->sprite, sprites.back()) << "the plain lens before the pick";

    FingerTap(item->gameObject());
    EXPECT_FALSE(first->ShowDressUpUI);
    EXPECT_EQ(first->TattonId, "-" + std::to_string(pick));
    // Both eyes' lens places and the lens in hand show the picked colour.
    for (const auto& t : level->faceSpritePath->GetTransformsByMode(ToolMode::Lenses, 0, 0)) {
        ASSERT_TRUE(t);
        EXPECT_EQ(t->GetComponent<engine::SpriteRenderer>()->sprite, sprites.back()) << t->gameObject()->name;
    }
    ASSERT_EQ(first->toolLenses.size(), 1u);
    EXPECT_EQ(first->toolLenses[0]->sprite, sprites.back());
    // The lens in hand glints.
    ASSERT_GE(first->LensesAni.size(), 2u);
    EXPECT_TRUE(first->LensesAni[1]->gameObject()->activeSelf());
    EXPECT_TRUE(first->LensesAni[1]->enabled());
    // The second lens is dressed alike, and waits for its step.
    FaceLift* second = Tool(1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->toolLenses[0]->sprite, sprites.back());
    EXPECT_EQ(level->_ToolNum, 0) << "the pick does not step the level back";

    // The lens comes back in and waits for the finger.
    ASSERT_TRUE(RunUntil([&] { return !first->EnableMove; }, 3.0f));
    EXPECT_FALSE(first->finished());
}

}  // namespace

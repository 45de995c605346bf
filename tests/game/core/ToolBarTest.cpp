// The tool bar of a level: one icon per tool kind, in step order, whatever
// numbers the steps carry.
#include <gtest/gtest.h>

#include <climits>

#include "game/core/GameManager.h"
#include "game/core/LevelRecords.h"
#include "game/tools/ToolImageScript.h"
#include "game/core/UIManager.h"
#include "game/support/MakeOverScene.h"

namespace {

using salon::LeveInfo;
using salon::ToolMode;

class ToolBarTest : public SceneTest {};

TEST_F(ToolBarTest, IconsFollowTheStepsEvenWhenAStepNumberIsTheLargestInt) {
    salon::GameManager* gm = OpenMakeOver();
    salon::UIManager* ui = salon::UIManager::instance.get();
    ASSERT_TRUE(gm && ui);
    struct Case {
        const char* what;
        std::vector<LeveInfo> steps;
        std::vector<int> ids;
    };
    const Case cases[] = {
        {"steps in order", {{0, ToolMode::HairDrye}, {1, ToolMode::Blush}, {2, ToolMode::Lipstick}}, {0, 1, 2}},
        {"a kind used twice", {{0, ToolMode::Blush}, {1, ToolMode::Lipstick}, {2, ToolMode::Blush}}, {0, 1}},
        // Once counted up to with an int that overflowed: the game hung.
        {"a step at the largest int", {{0, ToolMode::HairDrye}, {INT_MAX, ToolMode::Lipstick}}, {0, INT_MAX}},
        {"a negative step", {{-1, ToolMode::Blush}, {0, ToolMode::HairDrye}}, {0}},
    };
    for (const Case& c : cases) {
        salon::levelInfo info;
        info.leves = c.steps;
        ui->InitToolImages(info);
        std::vector<int> ids;
        for (const auto& icon : gm->toolImages)
            if (icon) ids.push_back(icon->Id);
        EXPECT_EQ(ids, c.ids) << c.what;
    }
}

}  // namespace

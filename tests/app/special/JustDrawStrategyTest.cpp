// The bot alone traces every line of each just-draw drawing by touch.
#include <gtest/gtest.h>

#include "app/autoplay/Autoplay.h"
#include "app/autoplay/special/JustDrawStrategy.h"
#include "app/special/QuietBot.h"
#include "app/special/StrategyTestSupport.h"
#include "engine/ui/EventSystem.h"
#include "game/special/JustDraw/JustDrawLineTool.h"
#include "game/special/JustDraw/JustDrawManager.h"

namespace salon::testing {
namespace {

// Has the just-draw strategy trace one drawing per parameter, stepping frames through StrategyTest
// until the level reports its end. The line tool's own state then has to confirm that the drawing
// was finished.
class JustDrawStrategyTest : public StrategyTest, public ::testing::WithParamInterface<int> {};

TEST_P(JustDrawStrategyTest, TheBotTracesTheDrawing) {
    const int drawing = GetParam();
    // The event system is created before the level opens, so it is there from the first frame
    // played.
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    QuietBot quiet;
    autoplay::Autoplay& bot = quiet.bot;
    auto strategy = autoplay::JustDrawStrategy();
    OpenLevel("Prefab/SpecialLevel/JustDraw", JustDrawManager::kLevelKey, drawing);
    JustDrawManager* m = level ? level->GetComponent<JustDrawManager>() : nullptr;
    JustDrawLineTool* tool = JustDrawLineTool::Instance.get();
    ASSERT_TRUE(m && tool);
    ASSERT_EQ(m->LevelID, drawing);
    ASSERT_GE(tool->lineImages.size(), 3u);
    PlayAlone(bot, *strategy, [this] { return ends > 0; });
    // PlayAlone keeps only the last frame's answer in acted, so this asks that the strategy was
    // still acting when play stopped.
    EXPECT_TRUE(acted);
    EXPECT_EQ(ends, 1) << "drawing " << drawing;
    EXPECT_TRUE(tool->gameover);
    // With three lines, for example, the step must have reached 3.
    EXPECT_EQ(tool->stepLine, static_cast<int>(tool->lineImages.size()));
}

INSTANTIATE_TEST_SUITE_P(Drawings, JustDrawStrategyTest, ::testing::Values(1, 2, 3));

}  // namespace
}  // namespace salon::testing

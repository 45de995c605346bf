// The bot alone finds every hidden item of each pick-on layout by touch.
#include <gtest/gtest.h>

#include "app/autoplay/Autoplay.h"
#include "app/autoplay/special/PickOnStrategy.h"
#include "app/special/QuietBot.h"
#include "app/special/StrategyTestSupport.h"
#include "engine/ui/EventSystem.h"
#include "game/special/PickOn/PickOnMangager.h"
#include "game/special/PickOn/PickOnTaskBar.h"

namespace salon::testing {
namespace {

// Has the pick-on strategy find the hidden items of one layout per parameter, with StrategyTest
// stepping frames until the end is reported. Success means a finished end, an empty task bar and
// no sign of a wrong tap.
class PickOnStrategyTest : public StrategyTest, public ::testing::WithParamInterface<int> {};

TEST_P(PickOnStrategyTest, TheBotFindsEveryItem) {
    const int stage = GetParam();
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    QuietBot quiet;
    autoplay::Autoplay& bot = quiet.bot;
    auto strategy = autoplay::PickOnStrategy();
    OpenLevel("Prefab/SpecialLevel/PickOn", PickOnMangager::kLevelKey, stage);
    PickOnMangager* m = level ? level->GetComponent<PickOnMangager>() : nullptr;
    ASSERT_TRUE(m && m->level() && m->pickOnTaskBar);
    ASSERT_EQ(m->LevelID, stage);
    // Taken before play, because the bar's count runs down to 0 as items are found.
    const int found = m->pickOnTaskBar->taskCount;
    // A layout with no tasks would meet the final count of 0 without a single find.
    ASSERT_GT(found, 0);
    PlayAlone(bot, *strategy, [this] { return ends > 0; });
    EXPECT_TRUE(acted);
    EXPECT_EQ(ends, 1) << "layout " << stage;
    // An end can be reported without a finish, so the flag is checked as well as the count.
    EXPECT_TRUE(lastFinish);
    EXPECT_EQ(m->pickOnTaskBar->taskCount, 0);
    // No tap went beside the items.
    EXPECT_FALSE(m->WoringTip->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Layouts, PickOnStrategyTest, ::testing::Values(1, 2, 3));

}  // namespace
}  // namespace salon::testing

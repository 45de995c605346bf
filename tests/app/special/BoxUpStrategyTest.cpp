// The bot alone packs every stage of the box-up template by touch.
#include <gtest/gtest.h>

#include "app/autoplay/Autoplay.h"
#include "app/autoplay/special/BoxUpPacking.h"
#include "app/autoplay/special/BoxUpStrategy.h"
#include "app/special/QuietBot.h"
#include "app/special/StrategyTestSupport.h"
#include "game/special/BoxUp/BoxUpManager.h"

namespace salon::testing {
namespace {

// Checks the box-up bot at two levels: the strategy plays whole stages through StrategyTest until
// an end is reported, and the planner behind the packing is called directly with plain outlines.
class BoxUpStrategyTest : public StrategyTest, public ::testing::WithParamInterface<int> {};

TEST_P(BoxUpStrategyTest, TheBotPacksTheStage) {
    const int stage = GetParam();
    QuietBot quiet;
    autoplay::Autoplay& bot = quiet.bot;
    auto strategy = autoplay::BoxUpStrategy();
    OpenLevel("Prefab/SpecialLevel/BoxUp", BoxUpManager::kLevelKey, stage);
    BoxUpManager* m = BoxUpManager::instance.get();
    ASSERT_TRUE(m && m->currentLevel);
    ASSERT_EQ(m->levelId, stage);
    PlayAlone(bot, *strategy, [this] { return ends > 0; });
    EXPECT_EQ(ends, 1) << "stage " << stage;
    // Both the stage's own flag and each piece's status must agree with the reported end.
    EXPECT_TRUE(m->currentLevel->isComplete);
    for (const auto& piece : m->currentLevel->boObjects) EXPECT_TRUE(piece->completeStatus);
}

INSTANTIATE_TEST_SUITE_P(Stages, BoxUpStrategyTest, ::testing::Values(1, 2, 3));

TEST(BoxUpPackingTest, PiecesThatCannotAllFitGiveNoPlan) {
    // The square is 1.2 wide and the box 2.7 by 1.4. Two squares need 2.4 of the width and fit;
    // three have an area of 4.32 against the box's 3.78, so no arrangement exists.
    const autoplay::Outline square{{-0.6f, -0.6f}, {0.6f, -0.6f}, {0.6f, 0.6f}, {-0.6f, 0.6f}};
    autoplay::PackingBox box{{{-1.35f, -0.7f}, {1.35f, -0.7f}, {1.35f, 0.7f}, {-1.35f, 0.7f}}};
    const auto two = autoplay::PlanPacking(box, {square, square});
    ASSERT_TRUE(two.has_value());
    EXPECT_GT(std::abs((*two)[0].x - (*two)[1].x), 1.2f);
    EXPECT_FALSE(autoplay::PlanPacking(box, {square, square, square}).has_value());
}

}  // namespace
}  // namespace salon::testing

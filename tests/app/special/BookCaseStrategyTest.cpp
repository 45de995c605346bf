// The bot alone sorts every stage of the bookcase template by touch.
#include <gtest/gtest.h>

#include <string>

#include "app/autoplay/Autoplay.h"
#include "app/autoplay/special/BookCaseStrategy.h"
#include "app/special/QuietBot.h"
#include "app/special/StrategyTestSupport.h"
#include "game/special/BookCase/BookCaseManager.h"
#include "game/special/BookCase/SortingTestSupport.h"

namespace salon::testing {
namespace {

// Lets the sorting strategy play one bookcase stage per parameter and then checks the board
// itself. StrategyTest opens the level and runs the frames, and its count of ends tells PlayAlone
// when to stop.
class BookCaseStrategyTest : public StrategyTest, public ::testing::WithParamInterface<int> {};

TEST_P(BookCaseStrategyTest, TheBotSortsTheStage) {
    const int stage = GetParam();
    QuietBot quiet;
    autoplay::Autoplay& bot = quiet.bot;
    auto strategy = autoplay::BookCaseStrategy();
    OpenLevel("Prefab/SpecialLevel/BookCase", BookCaseManager::kLevelKey, stage);
    BookCaseManager* m = level ? level->GetComponent<BookCaseManager>() : nullptr;
    ASSERT_TRUE(m && m->currentLevels);
    // Makes sure the stored stage number really chose the stage, or four runs could all test the
    // same one.
    ASSERT_EQ(m->currentLevels->LevelId, stage);
    PlayAlone(bot, *strategy, [this] { return ends > 0; });
    EXPECT_EQ(ends, 1) << "stage " << stage;
    EXPECT_FALSE(m->gameIsPlay);
    // The end report alone is not enough: each row must also judge itself sorted.
    for (const XLatticeItem& row : m->currentLevels->AllLatticeItem) EXPECT_TRUE(row.GetResult());
}

INSTANTIATE_TEST_SUITE_P(Stages, BookCaseStrategyTest, ::testing::Values(1, 2, 3, 4));

}  // namespace
}  // namespace salon::testing

// The bot alone fills every box of each classification stage by touch.
#include <gtest/gtest.h>

#include "app/autoplay/Autoplay.h"
#include "app/autoplay/special/ClassificationStrategy.h"
#include "app/special/QuietBot.h"
#include "app/special/StrategyTestSupport.h"
#include "game/special/Classification/ClassificationManager.h"

namespace salon::testing {
namespace {

// Has the classification strategy play one stage per parameter, with StrategyTest opening the
// level and stepping frames until an end is reported. The result is then read from the boxes, not
// only from that report.
class ClassificationStrategyTest : public StrategyTest, public ::testing::WithParamInterface<int> {};

TEST_P(ClassificationStrategyTest, TheBotFillsEveryBox) {
    const int stage = GetParam();
    QuietBot quiet;
    autoplay::Autoplay& bot = quiet.bot;
    auto strategy = autoplay::ClassificationStrategy();
    OpenLevel("Prefab/SpecialLevel/Classification", ClassificationManager::kLevelKey, stage);
    ClassificationManager* m = level ? level->GetComponent<ClassificationManager>() : nullptr;
    // The level and its stage must both be there before the checks below read through them.
    ASSERT_TRUE(m && m->currentClassLevel);
    ASSERT_EQ(m->currentClassLevel->levelId, stage);
    PlayAlone(bot, *strategy, [this] { return ends > 0; });
    // Exactly one end: a second report in the same frame would show here as 2.
    EXPECT_EQ(ends, 1) << "stage " << stage;
    for (const auto& box : m->currentClassLevel->articleBoxes) EXPECT_TRUE(box->GetResutlSuccess());
}

INSTANTIATE_TEST_SUITE_P(Stages, ClassificationStrategyTest, ::testing::Values(1, 2, 3, 4));

}  // namespace
}  // namespace salon::testing

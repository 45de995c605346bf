// The bot alone connects every stage of the line-connection template by touch.
#include <gtest/gtest.h>

#include "app/autoplay/Autoplay.h"
#include "app/special/QuietBot.h"
#include "app/autoplay/special/LineConnectionStrategy.h"
#include "engine/core/Engine.h"
#include "game/special/LineConnection/LineBoardTestSupport.h"

namespace salon::testing {
namespace {

// Plays each line-connection stage with its strategy and also watches how the board judges along
// the way. It drives the frames itself, not through a shared helper, because it must compare the
// judging state before and after every frame.
class LineConnectionStrategyTest : public LineBoardTest, public ::testing::WithParamInterface<int> {};

TEST_P(LineConnectionStrategyTest, TheBotConnectsTheStage) {
    const int stage = GetParam();
    QuietBot quiet;
    autoplay::Autoplay& bot = quiet.bot;
    auto strategy = autoplay::LineConnectionStrategy();
    ASSERT_TRUE(OpenBoard(stage));
    ASSERT_EQ(board->currentLevel->levelId, stage);
    bool acted = false;
    const int system = engine::Engine::AddSystem(engine::FramePhase::EndFrame, [&] {
        // Act stands first so that it runs every frame; the other way round, the first true would
        // stop further calls.
        acted = strategy->Act(bot) || acted;
        bot.bot().finger().Flush();
    });
    int wrongJudgements = 0;
    bool wasJudging = false;
    for (int i = 0; i < 3000 && ends == 0; ++i) {
        Frames(1);
        // A judgement that was running a frame ago and has ended without a win counts as a wrong
        // line.
        if (wasJudging && !board->IsJudging() && !board->IsWon()) ++wrongJudgements;
        wasJudging = board->IsJudging();
    }
    // The callback holds references to locals here, so it must go before they do.
    engine::Engine::RemoveSystem(system);
    EXPECT_TRUE(acted);
    EXPECT_EQ(ends, 1) << "stage " << stage;
    EXPECT_TRUE(board->IsWon());
    EXPECT_EQ(wrongJudgements, 0) << "the bot draws no wrong line";
}

INSTANTIATE_TEST_SUITE_P(Stages, LineConnectionStrategyTest, ::testing::Values(1, 2, 3, 4));

}  // namespace
}  // namespace salon::testing

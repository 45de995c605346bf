// The bot alone rubs every stage of the erase template clean by touch.
#include <gtest/gtest.h>

#include <functional>

#include "app/autoplay/Autoplay.h"
#include "app/special/QuietBot.h"
#include "app/autoplay/special/EraseStrategy.h"
#include "engine/core/Engine.h"
#include "game/special/Erase/EraseTestSupport.h"

namespace salon::testing {
namespace {

class EraseStrategyTest : public EraseTest, public ::testing::WithParamInterface<int> {
protected:
    // Frames until `done` or `maxFrames`; the strategy acts after each, as the whole bot does.
    void PlayAlone(autoplay::Autoplay& bot, autoplay::ScreenStrategy& strategy, const std::function<bool()>& done,
                   int maxFrames) {
        const int system = engine::Engine::AddSystem(engine::FramePhase::EndFrame, [&] {
            acted = strategy.Act(bot) || acted;
            bot.bot().finger().Flush();
        });
        for (int i = 0; i < maxFrames && !done(); ++i) Frames(1);
        engine::Engine::RemoveSystem(system);
    }
    bool acted = false;
};

TEST_P(EraseStrategyTest, TheBotRubsTheStageCleanInOneStroke) {
    QuietBot quiet;
    autoplay::Autoplay& bot = quiet.bot;
    auto strategy = autoplay::EraseStrategy();
    ASSERT_TRUE(Open(GetParam()));
    EraseLevel* stage = Stage();
    ASSERT_NE(stage, nullptr);
    // The rubbing takes a few seconds; the end animation 4.7 more.
    PlayAlone(bot, *strategy, [this] { return !ends.empty(); }, 1500);
    EXPECT_TRUE(acted);
    EXPECT_TRUE(stage->isComplete) << "rubbed " << stage->RubbedShare();
    EXPECT_EQ(ends, std::vector<bool>{true});
}

INSTANTIATE_TEST_SUITE_P(Stages, EraseStrategyTest, ::testing::Range(1, EraseTest::kStages + 1));

TEST_F(EraseTest, TheBotLeavesOtherScreensAlone) {
    autoplay::AutoplayOptions options;
    options.out = nullptr;
    autoplay::Autoplay bot(options);
    auto strategy = autoplay::EraseStrategy();
    EXPECT_FALSE(strategy->Act(bot)) << "no erase level up";
    ASSERT_TRUE(Open(1));
    level->SetActive(false);
    EXPECT_FALSE(strategy->Act(bot)) << "the level is parked";
}

}  // namespace
}  // namespace salon::testing

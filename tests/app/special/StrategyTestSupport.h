#pragma once
// One mini-game strategy of the bot playing on its own: after every frame it
// decides, and its finger goes in through the scripted-input feed as the
// whole bot's does.
#include <functional>

#include "app/autoplay/Autoplay.h"
#include "app/autoplay/ScreenStrategy.h"
#include "engine/core/Engine.h"
#include "game/special/BookCase/SortingTestSupport.h"

namespace salon::testing {

class StrategyTest : public SortingTest {
protected:
    // Frames until `done` or `maxFrames`; the strategy acts after each.
    void PlayAlone(autoplay::Autoplay& bot, autoplay::ScreenStrategy& strategy, const std::function<bool()>& done,
                   int maxFrames = 6000) {
        const int system = engine::Engine::AddSystem(engine::FramePhase::EndFrame, [&] {
            acted = strategy.Act(bot);
            bot.bot().finger().Flush();
        });
        for (int i = 0; i < maxFrames && !done(); ++i) Frames(1);
        engine::Engine::RemoveSystem(system);
    }
    bool acted = false;
};

}  // namespace salon::testing

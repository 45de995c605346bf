// The erase mini-game in the running game: a special level left unfinished
// opens straight in the special-level scene on the stored stage, the bot
// rubs it clean by touch, takes the result, and the stage counter has moved
// on when the game is back in the make-over scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/PlayedGame.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/core/Scene.h"
#include "game/special/Erase/EraseManager.h"

namespace salon::app {
namespace {

TEST(EraseGame, AResumedEraseLevelIsPlayedOnItsStoredStageAndTheCounterMovesOn) {
    PlayedGame game;
    game.Open([] {
        engine::PlayerPrefs::SetInt("SpecialIsUnFinished", 1);
        engine::PlayerPrefs::SetString("SpeclalLevelName", "Erase2");
        engine::PlayerPrefs::SetInt(EraseManager::kStageKey, 3);
    });
    autoplay::Autoplay& bot = game.Bot(1);
    game.Begin();
    int stageSeen = 0;
    bool won = false;
    auto done = [&] {
        if (EraseManager* m = EraseManager::instance.get(); m && m->currentLevel) {
            stageSeen = m->currentLevel->levelId;
            won = won || m->currentLevel->isComplete;
        }
        const auto& lines = bot.lines();
        return std::any_of(lines.begin(), lines.end(),
                           [](const std::string& l) { return l.rfind("special Erase2 done: ", 0) == 0; }) &&
               engine::SceneManager::GetActiveScene().buildIndex() == 1;
    };
    game.Run(60 * 120, done);
    ASSERT_TRUE(done()) << (bot.lines().empty() ? std::string("no line") : bot.lines().back());
    EXPECT_EQ(stageSeen, 3);
    EXPECT_TRUE(won) << "rubbed clean, not skipped";
    EXPECT_EQ(engine::PlayerPrefs::GetInt(EraseManager::kStageKey), 4);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("SpecialIsUnFinished"), 0);
}

}  // namespace
}  // namespace salon::app

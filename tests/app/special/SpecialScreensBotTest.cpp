// The bot through a face's end: it picks one of the three mini-games on the
// choice screen by touch, the mini-game's own strategy plays it, the bot
// takes the result and prints one line for it, and the make-over goes on
// at the next level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/PlayedGame.h"
#include "engine/io/PlayerPrefs.h"
#include "game/core/GameData.h"

namespace salon::app {
namespace {

TEST(SpecialScreensBot, AFacesEndIsFollowedByOneSpecialLevelAndTheNextLevel) {
    PlayedGame game;
    game.Open([] {
        engine::PlayerPrefs::SetInt("LevelId", 9);
        engine::PlayerPrefs::SetInt("CurrentLevel", 9);
        engine::PlayerPrefs::SetInt("EventLevelId", 9);
    });
    autoplay::Autoplay& bot = game.Bot(1);
    game.Begin();
    game.Run(60 * 400);

    ASSERT_TRUE(bot.finished());
    ASSERT_EQ(bot.lines().size(), 2u);
    EXPECT_EQ(bot.lines()[0].rfind("level 9 KoreaGirlFace done: ", 0), 0u) << bot.lines()[0];
    const std::string& special = bot.lines()[1];
    // The first group of the order: one of its three entries, played to its end.
    bool ofTheGroup = false;
    for (const char* name : {"Erase1", "BookCase1", "LineConnection1"})
        ofTheGroup = ofTheGroup || special.rfind(std::string("special ") + name + " done: ", 0) == 0;
    EXPECT_TRUE(ofTheGroup) << special;
    EXPECT_EQ(bot.exitCode(), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("LevelId"), 10);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("SpecialIndex"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("SpecialIsUnFinished"), 0);
    // The choice and the special level each count as a level shown to the player.
    EXPECT_EQ(GameData::CurrentLevel, 11);
}

}  // namespace
}  // namespace salon::app

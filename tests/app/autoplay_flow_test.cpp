// Every level of the catalogue played by the bot, by touch, from its start
// screen: each of its tools ends, the result screen comes, and the next
// level's start screen comes up with a start button a finger can reach.
// A level with tool kinds that have no template yet is reported incomplete,
// naming each missing kind, and the game still moves on. A face's last level
// passes the choice of mini-games and one special level first.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/autoplay/BotContext.h"
#include "app/autoplay/ScreenStrategy.h"
#include "engine/io/PlayerPrefs.h"
#include "game/core/UIManager.h"
#include "app/PlayedGame.h"

namespace salon::app {
namespace {

namespace fs = std::filesystem;

struct CatalogueLevel {
    int levelId = 0;
    std::string face;
    std::set<std::string> kinds;
    bool last = false;  // a face's last level: a special level follows
};

std::vector<CatalogueLevel> ReadCatalogue() {
    std::ifstream in(fs::path(SALON_TEST_SOURCE_DIR) / "content/data/Data/LevelCatalogue.json");
    std::vector<CatalogueLevel> levels;
    if (!in) return levels;
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded()) return levels;
    for (const auto& record : doc.value("_LevelInfo", nlohmann::json::array())) {
        CatalogueLevel level;
        level.levelId = record.value("levelId", 0);
        level.face = record.value("faceType", "");
        level.last = record.value("isFinally", false);
        for (const auto& tool : record.value("tools", nlohmann::json::array())) level.kinds.insert(tool.value("mode", ""));
        levels.push_back(level);
    }
    return levels;
}

bool HasTemplate(const std::string& kind) {
    return fs::exists(fs::path(SALON_TEST_CONTENT_DIR) / "Prefab/Tool" / (kind + ".prefab"));
}

class EveryLevel : public ::testing::TestWithParam<int> {};

TEST_P(EveryLevel, IsPlayedByTouchToTheNextStartScreen) {
    const std::vector<CatalogueLevel> catalogue = ReadCatalogue();
    ASSERT_FALSE(catalogue.empty());
    const int id = GetParam();
    if (id > static_cast<int>(catalogue.size())) GTEST_SKIP() << "the catalogue has " << catalogue.size() << " levels";
    const CatalogueLevel& level = catalogue[static_cast<size_t>(id - 1)];

    PlayedGame game;
    game.Open([id] { engine::PlayerPrefs::SetInt("LevelId", id); });
    autoplay::Autoplay& bot = game.Bot(1);
    game.Begin();
    // Ten minutes of game time at most; the bot gives up on its own first.
    game.Run(60 * 700);

    ASSERT_TRUE(bot.finished()) << "the bot did not get through level " << id;
    std::vector<std::string> levelLines, specialLines;
    for (const std::string& l : bot.lines()) (l.rfind("special ", 0) == 0 ? specialLines : levelLines).push_back(l);
    ASSERT_EQ(levelLines.size(), 1u);
    // A face's last level goes through the choice and one mini-game on its way.
    EXPECT_EQ(specialLines.size(), level.last ? 1u : 0u);
    const std::string& line = levelLines.front();
    const std::string head = "level " + std::to_string(id) + " " + level.face + " ";
    std::vector<std::string> missing;
    for (const std::string& kind : level.kinds)
        if (!HasTemplate(kind)) missing.push_back(kind);
    if (missing.empty()) {
        EXPECT_EQ(line.rfind(head + "done: ", 0), 0u) << line;
    } else {
        EXPECT_EQ(line.rfind(head + "incomplete: ", 0), 0u) << line;
        for (const std::string& kind : missing) EXPECT_NE(line.find("no template for " + kind), std::string::npos) << line;
    }

    // The next level's start screen, with a start button a finger reaches.
    UIManager* ui = UIManager::instance.get();
    ASSERT_NE(ui, nullptr);
    ASSERT_TRUE(ui->startUI && ui->startUI->gameObject()->activeInHierarchy());
    engine::GameObject* start = autoplay::FindActiveButton(ui->startUI->gameObject(), {"StartBtn"});
    engine::Vector2 at;
    EXPECT_TRUE(start && autoplay::BotContext::TapPointOf(start, &at));
    const int next = id == static_cast<int>(catalogue.size()) ? 1 : id + 1;
    EXPECT_EQ(engine::PlayerPrefs::GetInt("LevelId", 0), next);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, EveryLevel, ::testing::Range(1, 68),
                         [](const ::testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

}  // namespace
}  // namespace salon::app

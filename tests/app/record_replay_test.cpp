// A bot run recorded with the input recorder and played back as an input
// script on a fresh data folder, with the same seed and frame time, is the
// same run: the same last picture on the screen and the same stored
// preferences. This is what a bug report carries.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <sqlite3.h>

#include "engine/input/Input.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputScript.h"
#include "engine/render/Media.h"
#include "app/PlayedGame.h"

namespace salon::app {
namespace {

namespace fs = std::filesystem;

// Plays the game twice with seed 7 and compares the two ends byte for byte and preference by
// preference. The first run is driven by the bot while the recorder writes run.json; the second
// has no bot and gets its input from that file. The frame count of the first run sets the length
// of the second, and all results go to a folder that outlives both games.
std::vector<char> Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every stored preference as text, by key.
std::map<std::string, std::string> Prefs(const fs::path& file) {
    std::map<std::string, std::string> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return rows;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &st, nullptr) == SQLITE_OK) {
        while (sqlite3_step(st) == SQLITE_ROW) {
            // A NULL column gives a null pointer, which std::string must not be built from, so it
            // becomes empty text.
            auto text = [st](int i) {
                const unsigned char* t = sqlite3_column_text(st, i);
                return std::string(t ? reinterpret_cast<const char*>(t) : "");
            };
            rows[text(0)] = text(1) + ":" + text(2);
        }
    }
    // The statement has to be finalized before the close, since sqlite3_close refuses a connection
    // with open statements.
    sqlite3_finalize(st);
    sqlite3_close(db);
    return rows;
}

TEST(RecordReplay, ARecordedBotRunReplaysToTheSamePictureAndPreferences) {
    TempDir files{"salon-replay"};
    const fs::path record = files.path() / "run.json";
    const fs::path first = files.path() / "first.png";
    const fs::path second = files.path() / "second.png";

    int frames = 0;
    fs::path firstPrefs;
    {
        PlayedGame game(7);
        game.Open();
        // Recording starts after Open and before Begin, the same point at which the second run
        // starts its playback, so frame numbers line up.
        ASSERT_TRUE(engine::InputRecorder::Start(record.string()));
        autoplay::Autoplay& bot = game.Bot(1);
        game.Begin();
        // Run gives back the frames it really took, at most 7200 here.
        frames = game.Run(60 * 120);
        ASSERT_TRUE(bot.finished());
        ASSERT_EQ(bot.exitCode(), 0) << (bot.lines().empty() ? "" : bot.lines().back());
        ASSERT_TRUE(engine::InputRecorder::Stop());
        ASSERT_TRUE(engine::media::Screenshot(first.string()));
        game.Close();
        fs::copy_file(game.data().path() / "prefs.sqlite", files.path() / "first.sqlite");
    }
    {
        PlayedGame game(7);
        game.Open();
        std::string why;
        auto script = engine::InputScript::LoadFile(record.string(), &why);
        ASSERT_TRUE(script) << why;
        engine::Input::Play(std::move(*script));
        game.Begin();
        EXPECT_EQ(game.Run(frames), frames);
        ASSERT_TRUE(engine::media::Screenshot(second.string()));
        game.Close();
        fs::copy_file(game.data().path() / "prefs.sqlite", files.path() / "second.sqlite");
    }
    const auto a = Bytes(first);
    // Two unreadable files would both come back empty and compare equal.
    ASSERT_FALSE(a.empty());
    EXPECT_TRUE(a == Bytes(second)) << "the replayed run ends on another picture";
    const auto prefsA = Prefs(files.path() / "first.sqlite");
    // at() throws on a missing key, so two empty maps cannot pass as a match.
    EXPECT_EQ(prefsA.at("LevelId"), "int:2");
    EXPECT_EQ(prefsA, Prefs(files.path() / "second.sqlite"));
}

}  // namespace
}  // namespace salon::app

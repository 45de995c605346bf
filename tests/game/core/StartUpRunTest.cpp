// Whole headless runs of the salon executable from a prepared data folder:
// through the loading scene into the make-over scene, with the stored
// progress repaired where it has to be.
#include <gtest/gtest.h>

#include "app/AppMain.h"
#include "engine/core/Debug.h"
#include "engine/io/PlayerPrefs.h"
#include "game/core/GameScenes.h"
#include "game/support/GameFixture.h"

using engine::PlayerPrefs;

namespace {

// Runs the whole program inside the test process, so static data set by a test is seen by the run,
// and the scene loads are read back from the captured log.
class StartUpRunTest : public GameTest {
protected:
    // Runs the executable on our data folder and reopens its store.
    std::vector<std::string> RunSalon(const char* seconds) {
        // The run opens the same store itself, so the fixture's hold on it ends first and its
        // values are there to be read.
        PlayerPrefs::Close();
        engine::Debug::Capture log;
        std::string data = DataDir().string();
        std::vector<std::string> args = {"salon", "--headless", "--seconds", seconds, "--data", data,
                                         "--size", "360x640"};
        // The pointers lead into the strings of args, which must stay alive and unchanged until
        // Run returns.
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        // EXPECT rather than ASSERT, because ASSERT returns without a value and this method has
        // one to return.
        EXPECT_EQ(salon::app::Run(static_cast<int>(argv.size()), argv.data()), 0);
        std::vector<std::string> loads;
        for (const auto& l : log.lines())
            if (l.text.rfind("Loaded scene", 0) == 0) loads.push_back(l.text);
        // The folder is set again before the store is opened, so the checks that follow read what
        // the run left behind.
        engine::Paths::SetDataDir(DataDir());
        PlayerPrefs::Open(PrefsFile());
        return loads;
    }
};

TEST_F(StartUpRunTest, AStoredLevelBeyondTheCatalogueIsPlayedFromLevelOne) {
    PlayerPrefs::SetInt("LevelId", 999);
    auto loads = RunSalon("4");
    EXPECT_EQ(loads, (std::vector<std::string>{"Loaded scene 0 \"Loading\"", "Loaded scene 1 \"GameScene\""}));
    // The repaired level is written back to the store, not just used for this run.
    EXPECT_EQ(PlayerPrefs::GetInt("LevelId"), 1);
}

TEST_F(StartUpRunTest, AResumeFlagWithoutALevelNameOpensTheMakeOverScene) {
    PlayerPrefs::SetInt("SpecialIsUnFinished", 1);
    auto loads = RunSalon("4");
    EXPECT_EQ(loads, (std::vector<std::string>{"Loaded scene 0 \"Loading\"", "Loaded scene 1 \"GameScene\""}));
    // The default of -1 tells a stored 0 from a key that is missing.
    EXPECT_EQ(PlayerPrefs::GetInt("SpecialIsUnFinished", -1), 0);
}

TEST_F(StartUpRunTest, AnUnfinishedSpecialLevelTheGameDoesNotHaveIsDroppedForTheMakeOver) {
    PlayerPrefs::SetInt("SpecialIsUnFinished", 1);
    PlayerPrefs::SetString("SpeclalLevelName", "Bookcase");
    const std::vector<std::string> toMakeOver = {"Loaded scene 0 \"Loading\"", "Loaded scene 1 \"GameScene\""};
    EXPECT_EQ(RunSalon("3"), toMakeOver);
    EXPECT_EQ(PlayerPrefs::GetInt("SpecialIsUnFinished", -1), 0);
    // And it stays dropped on the next start.
    EXPECT_EQ(RunSalon("3"), toMakeOver);
}

TEST_F(StartUpRunTest, AnUnfinishedSpecialLevelOfTheGameIsResumed) {
    // Empties the static names when the test ends, or later tests in this process would still know
    // "Bookcase".
    struct ForgetSpecialLevels {
        ~ForgetSpecialLevels() { salon::SpecialLevels::names.clear(); }
    } forget;
    salon::SpecialLevels::names = {"Bookcase"};
    PlayerPrefs::SetInt("SpecialIsUnFinished", 1);
    PlayerPrefs::SetString("SpeclalLevelName", "Bookcase");
    auto loads = RunSalon("3");
    EXPECT_EQ(loads, (std::vector<std::string>{"Loaded scene 0 \"Loading\"", "Loaded scene 2 \"SpecialLevel\""}));
    // Opening the special level leaves the flag set; the start alone does not count as finishing
    // it.
    EXPECT_EQ(PlayerPrefs::GetInt("SpecialIsUnFinished"), 1);
}

}  // namespace

// Start-up: the loading scene opens the make-over scene or the unfinished
// special level after its pause; the transit scene opens a scene by name.
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Time.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "game/core/GameData.h"
#include "game/core/GameScenes.h"
#include "game/core/Loading.h"
#include "game/meta/MusicBase.h"
#include "game/meta/SourceBase.h"
#include "game/meta/VibrationController.h"
#include "game/support/MakeOverScene.h"

using engine::PlayerPrefs;

namespace {

// Drives the loading scene frame by frame inside the test process, with stored values set before
// the start and the active scene's build index read afterwards: 0 loading, 1 make-over, 2 special
// level.
class SceneLoadingTest : public SceneTest {
protected:
    // LoadScene only queues the load. Processing it at once makes scene 0 active before the first
    // frame, so the times in the tests count from there.
    void StartGame() {
        engine::SceneManager::LoadScene(0);
        engine::SceneManager::ProcessPendingLoad();
    }
    int ActiveScene() const { return engine::SceneManager::GetActiveScene().buildIndex(); }
};

TEST_F(SceneLoadingTest, TheMakeOverSceneOpensAfterTwoSeconds) {
    // A value other than 60, so the check below can only pass if the loading scene sets the rate
    // itself.
    engine::Application::targetFrameRate = 30;
    StartGame();
    Seconds(1.9f);
    EXPECT_EQ(ActiveScene(), 0);
    EXPECT_EQ(engine::Application::targetFrameRate, 60);
    // 1.9 s plus 0.3 s makes 2.2 s, so the two checks close in on the two-second pause from both
    // sides.
    Seconds(0.3f);
    EXPECT_EQ(ActiveScene(), 1);
    // What the loading scene started lives on.
    EXPECT_TRUE(salon::MusicBase::instance);
    EXPECT_TRUE(salon::SourceBase::instance);
    EXPECT_TRUE(salon::VibrationController::instance);
    // Exactly one: a second copy brought in by the scene change would fail here.
    EXPECT_EQ(engine::FindObjectsOfType<salon::GameData>().size(), 1u);
    EXPECT_TRUE(salon::GameManager::instance);
}

TEST_F(SceneLoadingTest, TheStoredLevelsFaceIsReadWhileTheLoadingScreenShows) {
    WriteCatalogue({{"ThailandFace", true, true}, {"AnimalTigerFace", true, true}});
    WriteFace("ThailandFace");
    WriteFace("AnimalTigerFace");
    PlayerPrefs::SetInt("_PRIVACY_POLICY_", 1);
    PlayerPrefs::SetInt("LevelId", 2);
    StartGame();
    // Stops as soon as the next scene is queued but not yet opened, so the face is checked while
    // scene 0 is still active. The cap of 600 frames keeps a load that never comes from hanging
    // the test.
    for (int frame = 0; frame < 600 && !engine::SceneManager::HasPendingLoad(); ++frame) Frames(1);
    ASSERT_TRUE(engine::SceneManager::HasPendingLoad());
    EXPECT_EQ(ActiveScene(), 0);
    EXPECT_TRUE(engine::Resources::IsLoaded("Prefab/Face/AnimalTigerFace"));
    // Stored level 2 belongs to the second face, so the first one must not be read as well.
    EXPECT_FALSE(engine::Resources::IsLoaded("Prefab/Face/ThailandFace"));
    Frames(2);
    ASSERT_EQ(ActiveScene(), 1);
    ASSERT_TRUE(salon::GameManager::instance && salon::GameManager::instance->currentLevel);
    EXPECT_EQ(salon::GameManager::instance->currentLevel->LevelId, 2);
}

TEST_F(SceneLoadingTest, AnUnfinishedSpecialLevelIsResumedOnlyWhenTheGameHasIt) {
    struct Case {
        const char* name;  // null: not stored
        bool known;        // one of the game's special levels
        int scene;
    };
    // The names are static and outlive the test; the destructor empties them however the body
    // ends.
    struct ForgetSpecialLevels {
        ~ForgetSpecialLevels() { salon::SpecialLevels::names.clear(); }
    } forget;
    // Only a stored name that is also in the list leads to scene 2. The text "null" counts as no
    // name.
    const Case cases[] = {{"Bookcase", true, 2}, {"Bookcase", false, 1}, {"SomethingElse", true, 1},
                          {nullptr, false, 1}, {"null", false, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name ? c.name : "(missing)") + (c.known ? ", Bookcase known" : ", none known"));
        salon::SpecialLevels::names.clear();
        if (c.known) salon::SpecialLevels::names.push_back("Bookcase");
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetInt("_PRIVACY_POLICY_", 1);  // past the consent of a first start
        PlayerPrefs::SetInt("SpecialIsUnFinished", 1);
        if (c.name) PlayerPrefs::SetString("SpeclalLevelName", c.name);
        Restart();
        engine::Debug::Capture log;
        StartGame();
        Seconds(2.3f);
        EXPECT_EQ(ActiveScene(), c.scene);
        EXPECT_EQ(PlayerPrefs::GetInt("SpecialIsUnFinished"), c.scene == 2 ? 1 : 0);
        // The log line is expected only for a real name that was turned down: "Bookcase" with no
        // names known gives true, while a missing name or "null" is dropped silently.
        const bool dropped = c.name && std::string(c.name) != "null" && c.scene == 1;
        EXPECT_EQ(log.Contains("is not one of the game's"), dropped);
        // Once dropped, the next start goes straight to the make-over.
        if (c.scene == 1) {
            Restart();
            StartGame();
            Seconds(2.3f);
            EXPECT_EQ(ActiveScene(), 1);
        }
    }
}

TEST_F(SceneLoadingTest, TheTransitSceneOpensTheSceneItWasGiven) {
    engine::Debug::Capture log;
    // The capture is already running here, so it holds both loads, the transit scene's and the
    // target's.
    salon::ClearSceneData::LoadLevel("GameScene");
    Frames(4);
    EXPECT_EQ(ActiveScene(), 1);
    std::vector<std::string> loads;
    for (const auto& l : log.lines())
        if (l.text.rfind("Loaded scene", 0) == 0) loads.push_back(l.text);
    EXPECT_EQ(loads, (std::vector<std::string>{"Loaded scene 3 \"ClearScene\"", "Loaded scene 1 \"GameScene\""}));
}

}  // namespace

// A mini-game's level component on its own, as the mini-games' tests use it:
// a small scene with a camera and the run-wide manager, no special screens.
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/render/Camera.h"
#include "game/special/SpecialLevelBase.h"
#include "game/special/SpecialLevelManager.h"
#include "game/support/GameFixture.h"

namespace salon {
namespace {

class SpecialLevelBaseTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>()->gameObject()->tag = "MainCamera";
        engine::GameObject::Create("SpecialLevelManager")->AddComponent<SpecialLevelManager>();
    }
};

TEST_F(SpecialLevelBaseTest, ALevelRegistersItsEndSignalWhileItShowsAndEndsWithoutScreens) {
    engine::GameObject* level = engine::GameObject::Create("Level");
    auto* base = level->AddComponent<SpecialLevelBase>();
    SpecialLevelManager* manager = SpecialLevelManager::instance.get();
    ASSERT_TRUE(manager && manager->GameOver);
    int advanced = 0;
    base->AddAction([&advanced] { ++advanced; });
    engine::Debug::Capture log;
    manager->GameOver(true);
    manager->GameOver(true);  // a second signal makes no second result
    Frames(2);
    EXPECT_TRUE(base->_finish);
    EXPECT_TRUE(log.Contains("No special-level screens to show the result of Level"));
    EXPECT_EQ(advanced, 0);  // only when the player leaves the result
    // A level that goes takes its end signal with it.
    level->SetActive(false);
    EXPECT_FALSE(manager->GameOver);
    level->SetActive(true);
    EXPECT_TRUE(manager->GameOver);
}

}  // namespace
}  // namespace salon

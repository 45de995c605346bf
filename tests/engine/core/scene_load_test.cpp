// How background scene loads end: loaded, replaced by a later request, or
// asked for a scene that is not in the build list.
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class SceneLoadTest : public EngineTest {
protected:
    // Each scene builds one object with a name of its own, so GameObject::Find tells whether that
    // scene was really built, apart from what the load reports about itself.
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::Register(0, "A", [](Scene&) { GameObject::Create("InA"); });
        SceneManager::Register(1, "B", [](Scene&) { GameObject::Create("InB"); });
        SceneManager::Register(2, "C", [](Scene&) { GameObject::Create("InC"); });
    }
};

TEST_F(SceneLoadTest, ASupersededLoadEndsWithoutClaimingItsSceneLoaded) {
    struct Case {
        const char* name;
        bool laterIsAsync;
        bool afterAFrame;  // the first load has been waiting a frame (progress 0.9)
    };
    const Case cases[] = {
        {"replaced by a background load in the same frame", true, false},
        {"replaced by an immediate load in the same frame", false, false},
        {"replaced by a background load a frame later", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from scene A. Without this, the scene C left active by the case before
        // could pass for the result of this one.
        SceneManager::LoadScene(0);
        Frames(1);
        Debug::Capture log;
        auto first = SceneManager::LoadSceneAsync(1);
        if (c.afterAFrame) {
            Frames(1);
            EXPECT_FALSE(first->isDone);
            EXPECT_EQ(first->status, AsyncStatus::Loading);
        }
        // Kept so the test can show that being replaced leaves the progress where it stood; a jump
        // to 1 would look like a finished load.
        const float progressBefore = first->progress;
        std::shared_ptr<AsyncOperation> second;
        if (c.laterIsAsync)
            second = SceneManager::LoadSceneAsync(2);
        else
            SceneManager::LoadScene(2);

        // A routine waiting on the first load goes on, and can tell it did not happen.
        EXPECT_TRUE(first->isDone);
        EXPECT_EQ(first->status, AsyncStatus::Superseded);
        EXPECT_FALSE(first->succeeded());
        EXPECT_FLOAT_EQ(first->progress, progressBefore);
        EXPECT_TRUE(log.Contains("superseded"));

        // The replaced operation has ended before any frame runs. These two frames let the later
        // load finish, and would also bring up "InB" if the first load were still going on behind
        // it.
        Frames(2);
        EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 2);
        EXPECT_EQ(GameObject::Find("InB"), nullptr);
        EXPECT_EQ(first->status, AsyncStatus::Superseded) << "the later load does not rewrite the earlier one";
        EXPECT_LT(first->progress, 1.0f);
        if (second) {
            EXPECT_TRUE(second->isDone);
            EXPECT_TRUE(second->succeeded());
            EXPECT_FLOAT_EQ(second->progress, 1.0f);
        }
    }
}

TEST_F(SceneLoadTest, LoadsEndLoadedOrFailedByTheirScene) {
    auto loaded = SceneManager::LoadSceneAsync("B");
    EXPECT_EQ(loaded->status, AsyncStatus::Loading);
    Frames(2);
    EXPECT_TRUE(loaded->isDone);
    EXPECT_EQ(loaded->status, AsyncStatus::Loaded);
    EXPECT_NE(GameObject::Find("InB"), nullptr);

    Debug::Capture log;
    // Index 9 and "Nowhere" were never registered. Both requests still return an operation that
    // can be read: it is done at once, with status Failed and progress 0, so a waiter does not
    // hang.
    for (auto failed : {SceneManager::LoadSceneAsync(9), SceneManager::LoadSceneAsync("Nowhere")}) {
        EXPECT_TRUE(failed->isDone);
        EXPECT_EQ(failed->status, AsyncStatus::Failed);
        EXPECT_FLOAT_EQ(failed->progress, 0.0f);
    }
    EXPECT_TRUE(log.Contains("build list"));
    Frames(2);
    // Failed requests leave the active scene alone: it is still B, loaded at the top of the test.
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 1);
}

TEST_F(SceneLoadTest, ALoadHeldBeforeActivationEndsWhenTheEngineShutsDown) {
    auto held = SceneManager::LoadSceneAsync(1);
    // With activation held back, progress stops at 0.9 and the load stays open however many frames
    // pass. UnloadAll has to end it, or a routine waiting on it would wait for good.
    held->allowSceneActivation = false;
    Frames(3);
    EXPECT_FALSE(held->isDone);
    EXPECT_FLOAT_EQ(held->progress, 0.9f);
    SceneManager::UnloadAll();
    EXPECT_TRUE(held->isDone);
    EXPECT_EQ(held->status, AsyncStatus::Superseded);
}

}  // namespace

// The camera glide that frames the face for each tool, and the camera that
// fits itself to the screen's shape.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/special/CameraControl.h"
#include "game/special/GameCamera.h"
#include "game/support/GameFixture.h"

using engine::Vector3;
using salon::CameraControl;
using salon::GameCamera;

namespace {

// Runs the camera glide and the screen-fitting camera against a simulated scene and checks where
// the camera ends up. The first fixture keeps one control and one camera on separate objects,
// starts glides as coroutines on the control, then steps frames and reads the camera's place, its
// size and the CameraIsMove flag. The second fixture builds a fresh fitting camera for a chosen
// screen shape and reads its size straight after creation. A glide needs frames to progress, while
// the fit is done as soon as the object becomes active.
class CameraControlTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        control = engine::GameObject::Create("CameraControl")->AddComponent<CameraControl>();
        engine::GameObject* go = engine::GameObject::Create("ToolCamera");
        go->transform()->SetLocalPosition({0.0f, 1.1f, -10.0f});
        camera = go->AddComponent<engine::Camera>();
        camera->orthographicSize = 8.0f;
        Frames(1);  // Start
    }
    // The coroutine runs up to its first wait inside StartCoroutine, which is why tests can read
    // CameraIsMove right after this call, before any frame has passed.
    void Glide(float size, Vector3 place) { control->StartCoroutine(control->MoveCamera(camera, size, place)); }
    Vector3 Place() const { return camera->transform()->localPosition(); }

    CameraControl* control = nullptr;
    engine::Camera* camera = nullptr;
};

TEST_F(CameraControlTest, TheControlIsTheSceneInstanceOnceStarted) {
    EXPECT_EQ(CameraControl::instance.get(), control);
    engine::Destroy(control->gameObject());
    Frames(1);
    EXPECT_FALSE(CameraControl::instance);
}

TEST_F(CameraControlTest, AGlideReachesItsPlaceAndSizeInAboutASecond) {
    struct Case {
        const char* what;
        float size;
        Vector3 place;
        float busyAfter;  // seconds the glide is surely still under way
    };
    const Case cases[] = {
        {"place and size", 3.0f, {2.0f, -1.0f, -10.0f}, 0.7f},
        {"size only", 5.4f, {0.0f, 1.1f, -10.0f}, 0.5f},
        {"place only", 8.0f, {-1.5f, 0.4f, -10.0f}, 0.7f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case left the camera at its own targets, so size and place go back to the
        // same start each time.
        camera->orthographicSize = 8.0f;
        camera->transform()->SetLocalPosition({0.0f, 1.1f, -10.0f});
        // Switched off so that the check below shows the glide itself enabling the camera.
        camera->SetEnabled(false);
        const Vector3 start = Place();
        Glide(c.size, c.place);
        EXPECT_TRUE(control->CameraIsMove);
        EXPECT_TRUE(camera->enabled());
        // The cast rounds down, so the check never falls later than busyAfter seconds.
        const int busyFrames = static_cast<int>(c.busyAfter / frameTime);
        Frames(busyFrames);
        EXPECT_TRUE(control->CameraIsMove);
        // Place and size errors are added together, so a case that changes just one of them still
        // shows distance left to go.
        EXPECT_GT(Vector3::Distance(Place(), c.place) + std::fabs(camera->orthographicSize - c.size), 0.1f);
        if (Vector3::Distance(start, c.place) == 0.0f) {
            EXPECT_EQ(Place(), start) << "a size glide stays put";
        }
        // Tops the case up to 30 frames in all, however many the busy part used.
        Frames(30 - busyFrames);
        EXPECT_FALSE(control->CameraIsMove);
        EXPECT_LE(Vector3::Distance(Place(), c.place), 0.1f);
        EXPECT_LE(std::fabs(camera->orthographicSize - c.size), 0.1f);
    }
}

TEST_F(CameraControlTest, AGlideAtItsTargetsEndsAtOnce) {
    // Size is off by 0.05 and x by 0.05, both within the 0.1 that counts as arrived. The flag
    // still goes up at the start and comes down in the next frame.
    Glide(8.05f, {0.05f, 1.1f, -10.0f});
    EXPECT_TRUE(control->CameraIsMove);
    Frames(1);
    EXPECT_FALSE(control->CameraIsMove);
    // Not snapped: within reach is arrived.
    EXPECT_FLOAT_EQ(camera->orthographicSize, 8.0f);
    EXPECT_EQ(Place(), Vector3(0.0f, 1.1f, -10.0f));
}

TEST_F(CameraControlTest, ANewerGlideOfTheCameraTakesOverAndClearsTheFlag) {
    Glide(3.0f, {4.0f, 0.0f, -10.0f});
    Frames(4);
    // Starts while the first glide is under way and pulls x the other way. If both kept running,
    // neither would reach its targets and the flag would stay up.
    Glide(6.0f, {-2.0f, 2.0f, -10.0f});
    Frames(30);
    EXPECT_FALSE(control->CameraIsMove) << "the two glides must not pull the camera forever";
    EXPECT_LE(Vector3::Distance(Place(), {-2.0f, 2.0f, -10.0f}), 0.1f);
    EXPECT_LE(std::fabs(camera->orthographicSize - 6.0f), 0.1f);
}

TEST_F(CameraControlTest, AnOlderGlideEndingLateLeavesTheNewersFlag) {
    // The first glide has nearly arrived when the second one starts far away.
    Glide(8.0f, {0.0f, 1.15f, -10.0f});
    Glide(4.0f, {3.0f, 1.1f, -10.0f});
    // One frame lets the first glide, 0.05 from its place, come to its end. The flag must survive
    // that, since the second still has 3 units to go.
    Frames(1);
    EXPECT_TRUE(control->CameraIsMove);
}

TEST_F(CameraControlTest, AGlideWhoseCameraGoesKeepsTheFlagAndLogsNoError) {
    engine::Debug::Capture log;
    Glide(3.0f, {2.0f, 0.0f, -10.0f});
    Frames(2);
    // The control sits on another object, so its coroutine outlives the camera and has to cope
    // with the camera being gone.
    engine::Destroy(camera->gameObject());
    Frames(20);
    EXPECT_TRUE(control->CameraIsMove) << "the screens clear it when play starts";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(CameraControlTest, AGlideWithoutACameraIsALogLine) {
    engine::Debug::Capture log;
    control->StartCoroutine(control->MoveCamera({}, 3.0f, {}));
    EXPECT_FALSE(control->CameraIsMove);
    EXPECT_TRUE(log.Contains("no camera to move"));
}

class GameCameraTest : public GameTest {
protected:
    // The object stays inactive while size and weight are set, so the fit reads these values on
    // activation and not the defaults.
    GameCamera* Make(float size, float weight) {
        engine::GameObject* go = engine::GameObject::Create("Camera");
        go->SetActive(false);
        go->AddComponent<engine::Camera>()->orthographicSize = size;
        auto* fit = go->AddComponent<GameCamera>();
        fit->widthWeight = weight;
        go->SetActive(true);  // created in the scene
        return fit;
    }
};

TEST_F(GameCameraTest, TheCameraFitsTheScreenShapeWhenCreated) {
    struct Case {
        int w, h;
        float weight, expected;
    };
    // The design shape is 900 x 1600, a ratio of 0.5625. At 900 x 1950, weight 1 keeps the width
    // and gives 5 * 19.5 / 16 = 6.09375, weight 0 keeps 5, and weight 0.5 lands midway at
    // 5.546875. At 1200 x 1600 the result shrinks to 3.75.
    const Case cases[] = {
        {900, 1600, 0.0f, 5.0f},  {900, 1600, 0.5f, 5.0f},          {900, 1600, 1.0f, 5.0f},
        {900, 1950, 1.0f, 5.0f * 19.5f / 16.0f}, {900, 1950, 0.0f, 5.0f},
        {900, 1950, 0.5f, 5.0f + (5.0f * 19.5f / 16.0f - 5.0f) * 0.5f},
        {1200, 1600, 1.0f, 5.0f * 0.5625f / 0.75f},  // 3:4 shows the design width too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " weight " + std::to_string(c.weight));
        engine::Screen::SetSize(c.w, c.h);
        GameCamera* fit = Make(5.0f, c.weight);
        // Cameras from earlier cases are still in the scene, so the newest one has to take over
        // the instance.
        EXPECT_EQ(GameCamera::instance(), fit);
        ASSERT_NE(fit->mainCamera(), nullptr);
        EXPECT_FLOAT_EQ(fit->baseSize, 5.0f);
        EXPECT_NEAR(fit->mainCamera()->orthographicSize, c.expected, 1e-4f);
    }
    engine::Screen::SetSize(720, 1280);
}

TEST_F(GameCameraTest, AWeightOutsideZeroToOneIsALogLineAndClamped) {
    engine::Screen::SetSize(900, 1950);
    engine::Debug::Capture log;
    GameCamera* fit = Make(5.0f, 3.0f);
    // Weight 3 acts as 1 and gives 6.09375; unclamped it would give about 8.28.
    EXPECT_NEAR(fit->mainCamera()->orthographicSize, 5.0f * 19.5f / 16.0f, 1e-4f);
    EXPECT_TRUE(log.Contains("widthWeight"));
    engine::Screen::SetSize(720, 1280);
}

TEST_F(GameCameraTest, AnObjectWithoutACameraIsALogLine) {
    engine::Debug::Capture log;
    engine::GameObject* go = engine::GameObject::Create("NoCamera");
    go->AddComponent<GameCamera>();
    EXPECT_TRUE(log.Contains("has no camera to fit"));
    EXPECT_EQ(GameCamera::instance()->mainCamera(), nullptr);
}

}  // namespace

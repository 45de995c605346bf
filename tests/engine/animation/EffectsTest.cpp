// Lines and particles: their shapes, their life, and what they put on screen.
#include <gtest/gtest.h>

#include "engine/animation/LineRenderer.h"
#include "engine/animation/MotionTestSupport.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

// Draws lines and particles headless into a 100 by 100 frame and checks both the numbers the
// components report and the colours that reach the screen. SetUp of the base class comes first,
// since it registers the motion types and systems, and the device, screen size and camera follow.
// A test then sets up a component, moves it on with Frames, Emit or Simulate, and calls At, which
// renders and reads one pixel back. At relies on the camera and kSize set here, so its mapping
// must change with them.
class Effects : public testing::MotionTest {
protected:
    void SetUp() override {
        MotionTest::SetUp();
        device = RenderDevice::CreateHeadless(kSize, kSize);
        // A fatal failure in SetUp makes gtest skip the test body, but TearDown still runs, so it
        // has to cope with an empty device.
        ASSERT_NE(device, nullptr);
        Screen::SetSize(kSize, kSize);
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->transform()->SetPosition({0, 0, -10});
        camera = cam->AddComponent<Camera>();
        camera->orthographicSize = 5.0f;  // 10 world units over 100 pixels
        camera->backgroundColor = Color::black();
    }
    void TearDown() override {
        MotionTest::TearDown();
        device.reset();
        Screen::SetSize(720, 1280);
    }
    // The colour at a world point after drawing a frame.
    Color32 At(float x, float y) {
        RenderPipeline::RenderFrame();
        std::vector<Color32> px = device->ReadScreen();  // bottom row first
        // The view spans -5 to 5 on both axes at 10 pixels a unit: world (-3.5, 0) becomes pixel
        // (15, 50). Nothing clamps the result, so a point must be at least -5 and below 5 on each
        // axis to stay inside the picture.
        int sx = static_cast<int>((x + 5.0f) * 10.0f), sy = static_cast<int>((y + 5.0f) * 10.0f);
        return px[static_cast<size_t>(sy * kSize + sx)];
    }
    static constexpr int kSize = 100;
    std::unique_ptr<RenderDevice> device;
    Camera* camera = nullptr;
};

TEST_F(Effects, LineBandNarrowsFromStartToEndAndMitresCorners) {
    auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    // The count comes first, because SetPosition accepts only indices below it, as the end of this
    // test shows.
    line->SetPositionCount(3);
    line->SetPosition(0, {0, 0, 0});
    line->SetPosition(1, {4, 0, 0});
    line->SetPosition(2, {4, 4, 0});
    line->SetWidth(1.0f, 0.5f);
    // Each point gives two corners, the one left of the direction of travel before the one on its
    // right, so point i owns band[2i] and band[2i + 1].
    std::vector<Vector3> band = line->BandCorners();
    ASSERT_EQ(band.size(), 6u);
    EXPECT_EQ(band[0], Vector3(0, 0.5f, 0));
    EXPECT_EQ(band[1], Vector3(0, -0.5f, 0));
    // Halfway along, width 0.75, turning left: the mitre reaches diagonally.
    EXPECT_NEAR(band[2].x, 4.0f - 0.375f, 1e-4);
    // The left side is up on the first leg and toward -x on the second. Half of 0.75 is 0.375, and
    // the corner has to touch both edges, so it is shifted by that much on each axis.
    EXPECT_NEAR(band[2].y, 0.375f, 1e-4);
    EXPECT_NEAR(band[3].x, 4.0f + 0.375f, 1e-4);
    EXPECT_NEAR(band[3].y, -0.375f, 1e-4);
    // At the end the width is 0.5 and the line runs upward, so the left corner sits 0.25 to the
    // left, at x 3.75.
    EXPECT_NEAR(band[4].x, 4.0f - 0.25f, 1e-4);

    Debug::Capture cap;
    line->SetPosition(3, {0, 0, 0});
    EXPECT_TRUE(cap.Contains("SetPosition index 3 is outside 0..2"));
    // The refused index logs a message and does not grow the line.
    EXPECT_EQ(line->positionCount(), 3);
}

TEST_F(Effects, LineIsDrawnInItsColoursAndFollowsItsObjectInLocalSpace) {
    GameObject* go = GameObject::Create("Line");
    auto* line = go->AddComponent<LineRenderer>();
    line->SetPositions({{-4, 0, 0}, {4, 0, 0}});
    line->SetWidth(1.0f, 1.0f);
    line->SetColors(Color::red(), Color::blue());
    // The line is 8 units long and x -3.5 lies 0.5 along it, a sixteenth of the way, so an even
    // blend leaves about 239 of red and 16 of blue. The limits of 200 and 60 leave room for
    // rounding.
    Color32 left = At(-3.5f, 0.0f), right = At(3.5f, 0.0f), off = At(0.0f, 2.0f);
    EXPECT_GT(left.r, 200);
    EXPECT_LT(left.b, 60);
    EXPECT_GT(right.b, 200);
    EXPECT_LT(right.r, 60);
    EXPECT_EQ(off, Color32(0, 0, 0, 255));

    line->useWorldSpace = false;
    // The points now count from the object, so lifting it by 3 takes the line from y 0 to y 3 and
    // leaves the old place black.
    go->transform()->SetPosition({0, 3, 0});
    EXPECT_EQ(At(0.0f, 0.0f), Color32(0, 0, 0, 255));
    // The middle of the line is a mix of red and blue, so the two are added rather than tested
    // singly.
    EXPECT_GT(At(0.0f, 3.0f).r + At(0.0f, 3.0f).b, 200);
}

class Particles : public Effects {
protected:
    ParticleSystem* Make(const char* name = "Sparks") {
        auto* ps = GameObject::Create(name)->AddComponent<ParticleSystem>();
        ps->useAutoRandomSeed = false;
        // With a fixed seed, whatever is drawn at random comes out the same in each run.
        ps->randomSeed = 7;
        return ps;
    }
};

TEST_F(Particles, BurstsAndRateEmitAndParticlesDieOfAge) {
    ParticleSystem* ps = Make();
    ps->rateOverTime = 10.0f;
    ps->bursts.push_back({0.0f, 5, 1, 0.01f});
    ps->startLifetime = {1.0f, 1.0f};
    ps->duration = 2.0f;
    ps->looping = false;
    // A frame is 0.1 s here: 5 from the burst plus 10 * 0.1 = 1 from the rate makes 6.
    Frames(1);  // the burst and 0.1 s of rate
    EXPECT_EQ(ps->particleCount(), 6);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_TRUE(ps->isEmitting());
    Frames(9);  // 1 s: the burst has died, the rate keeps about ten alive
    // One particle more or less is allowed, since at exactly 1 s one may be due to be born just as
    // another is due to die.
    EXPECT_NEAR(ps->particleCount(), 10, 1);
    Frames(10);  // 2 s: the pass is over, nothing new comes
    EXPECT_FALSE(ps->isEmitting());
    // The last particles are born by 2 s and live 1 s, so at 3.1 s none can be left, and only then
    // does the system count as stopped.
    Frames(11);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(Particles, StopLetsParticlesLiveOutUnlessAskedToClear) {
    ParticleSystem* ps = Make();
    ps->rateOverTime = 20.0f;
    Frames(5);
    // The count is taken from the run instead of being written down, because only its staying the
    // same matters below.
    const int alive = ps->particleCount();
    ASSERT_GT(alive, 0);
    ps->Stop();
    // Stop ends playing at once, even though living particles remain.
    EXPECT_FALSE(ps->isPlaying());
    Frames(1);
    EXPECT_EQ(ps->particleCount(), alive);  // none born, none old enough to die
    ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps->particleCount(), 0);
    ps->Play();
    Frames(1);
    EXPECT_GT(ps->particleCount(), 0);
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);

    ps->maxParticles = 3;
    // The system was just cleared, so the whole cap of 3 is free and the other 7 are dropped.
    ps->Emit(10);
    EXPECT_EQ(ps->particleCount(), 3);
}

TEST_F(Particles, SimulateMovesByHandAndPausesAlsoWhenTimeStands) {
    ParticleSystem* ps = Make();
    ParticleSystem* child = GameObject::Create("Child", ps->transform())->AddComponent<ParticleSystem>();
    ps->bursts.push_back({0.0f, 4, 1, 0.01f});
    ps->rateOverTime = 0.0f;
    ps->startSpeed = {2.0f, 2.0f};
    ps->shapeType = ParticleSystemShapeType::Point;
    child->rateOverTime = 10.0f;
    Time::timeScale = 0.0f;  // the game is paused; real time goes on
    // The parent's four particles move 2 * 0.5 = 1 unit from the point they start at, and the
    // child, carried along by the second argument, emits 10 * 0.5 = 5. Simulate takes its time
    // from the argument, so a time scale of zero does not hold it back.
    ps->Simulate(0.5f, true, true);
    EXPECT_TRUE(ps->isPaused());
    EXPECT_TRUE(child->isPaused());
    ASSERT_EQ(ps->particleCount(), 4);
    EXPECT_EQ(child->particleCount(), 5);
    for (const auto& p : ps->particles()) EXPECT_NEAR(p.position.magnitude(), 1.0f, 1e-3);
    Frames(3);  // paused: it only moves when told
    for (const auto& p : ps->particles()) EXPECT_NEAR(p.position.magnitude(), 1.0f, 1e-3);
    ps->Simulate(0.25f, true, false);  // on from where it is
    // Without a restart the ages add up: 0.5 + 0.25 = 0.75 s at speed 2 gives 1.5.
    for (const auto& p : ps->particles()) EXPECT_NEAR(p.position.magnitude(), 1.5f, 1e-3);

    // The same seed gives the same show.
    std::vector<Vector3> first;
    for (const auto& p : ps->particles()) first.push_back(p.position);
    // A restart with one step of 0.75 s must land where the steps of 0.5 and 0.25 did, so the
    // result may not depend on how the time is cut up.
    ps->Simulate(0.75f, false, true);
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(ps->particles()[i].position, first[i]);
}

TEST_F(Particles, ColourAndSizeChangeOverLifetimeAndShowOnScreen) {
    ParticleSystem* ps = Make();
    ps->rateOverTime = 0.0f;
    ps->startSpeed = {0.0f, 0.0f};
    ps->startSize = {2.0f, 2.0f};
    ps->startLifetime = {2.0f, 2.0f};
    ps->shapeType = ParticleSystemShapeType::Point;
    ps->colorOverLifetime = {{0.0f, Color(1, 1, 0, 1)}, {1.0f, Color(1, 0, 0, 0)}};
    ps->sizeOverLifetime = {1.0f, 0.5f};
    ps->Emit(1);
    Color32 fresh = At(0, 0);
    EXPECT_GT(fresh.r, 200);
    EXPECT_GT(fresh.g, 200);  // yellow while young
    // No restart, or the particle emitted by hand would be lost. At 1 s of its 2 s the colour is
    // halfway, (1, 0.5, 0) at alpha 0.5, which over black gives about 128 red and 64 green.
    ps->Simulate(1.0f, false, false);
    Color32 older = At(0, 0);
    EXPECT_GT(older.r, 60);
    EXPECT_LT(older.g, older.r);  // toward red, fading
    // The size factor is halfway from 1 to 0.5, so 2 * 0.75 = 1.5 across. At full size the radius
    // was 1 and would have reached x 0.9.
    EXPECT_EQ(At(0.9f, 0.0f), Color32(0, 0, 0, 255));  // half the size: radius 0.75
    Bounds b = ps->bounds();
    EXPECT_NEAR(b.center.x, 0.0f, 1e-4);
}

}  // namespace
}  // namespace engine

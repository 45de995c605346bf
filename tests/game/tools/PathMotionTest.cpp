// Objects walking authored way points: the path built from the flags, the
// order of the corners, turning and mirroring, the end event and paths that
// cannot be walked.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/tools/MovingAlongPath.h"
#include "support/EngineFixture.h"

namespace salon {
namespace {

using engine::Vector3;

bool Near(Vector3 a, Vector3 b) { return Vector3::Distance(a, b) < 1e-3f; }

// An angle in degrees brought into [0, 360).
float Degrees360(float a) {
    float r = std::fmod(a, 360.0f);
    if (r < 0) r += 360.0f;
    return r >= 359.99f ? 0.0f : r;
}

TEST(PathMotionBuild, FlagsShapeThePathWalked) {
    const Vector3 a{0, 0, 0}, b{1, 0, 0}, c{1, 1, 0};
    struct Case {
        const char* name;
        std::vector<Vector3> points;
        bool reverse, closure;
        std::vector<Vector3> walked;
    };
    const Case cases[] = {
        {"reversed", {a, b, c}, true, true, {a, b, c, b, a}},
        {"closed", {a, b, c}, false, true, {a, b, c, a}},
        {"open", {a, b, c}, false, false, {a, b, c}},
        {"one point reversed", {a}, true, false, {a}},
        {"no points closed", {}, false, true, {}},
    };
    for (const Case& t : cases) {
        auto walked = MovingAlongPath::BuildPath(t.points, t.reverse, t.closure);
        ASSERT_EQ(walked.size(), t.walked.size()) << t.name;
        for (size_t i = 0; i < walked.size(); ++i) EXPECT_TRUE(Near(walked[i], t.walked[i])) << t.name << " point " << i;
    }
}

class PathMotionTest : public EngineTest {
protected:
    MovingAlongPath* Walker(std::vector<Vector3> points) {
        auto* go = engine::GameObject::Create("Walker");
        auto* path = go->AddComponent<MovingAlongPath>();
        path->points = std::move(points);
        path->moveWhenStart = true;
        path->speed = 10.0f;  // one unit per frame of 0.1 s
        return path;
    }
    // Runs frames and keeps every new place the walker stands on.
    std::vector<Vector3> Places(MovingAlongPath* path, int frames) {
        std::vector<Vector3> seen;
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            Vector3 p = path->transform()->position();
            if (seen.empty() || !Near(seen.back(), p)) seen.push_back(p);
        }
        return seen;
    }
};

TEST_F(PathMotionTest, AReversedPathGoesThereAndBackAndMirrorsWhereItTurnsBack) {
    const Vector3 a{0, 0, 0}, b{1, 0, 0}, c{2, 0, 0};
    MovingAlongPath* path = Walker({a, b, c});
    path->reverse = true;
    path->loop = false;
    path->rotateAtCorner = true;
    // The way points it stood on, in order (the places between them left out).
    std::vector<Vector3> seen;
    for (Vector3 p : Places(path, 30))
        if (Near(p, a) || Near(p, b) || Near(p, c)) seen.push_back(p);
    const std::vector<Vector3> expected{b, c, b, a};
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < seen.size(); ++i) EXPECT_TRUE(Near(seen[i], expected[i])) << "stop " << i;
    // Turned back once at c: mirrored, never spun round.
    EXPECT_FLOAT_EQ(path->transform()->localScale().x, -1.0f);
    EXPECT_NEAR(Degrees360(path->transform()->eulerAngles().z), 0.0f, 1e-3f);
}

TEST_F(PathMotionTest, AClosedSquareTurnsAQuarterAtEveryCornerIncludingTheWayBackToTheStart) {
    MovingAlongPath* path = Walker({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    path->rotateAtCorner = true;
    path->rotationTime = 0.2f;  // two frames a turn
    std::vector<float> cornerAngles;
    Vector3 last = path->transform()->position();
    bool moving = false;
    // Record the heading each time the walker sets off from a corner.
    for (int i = 0; i < 60 && cornerAngles.size() < 5; ++i) {
        Frames(1);
        Vector3 p = path->transform()->position();
        bool nowMoving = !Near(p, last);
        if (nowMoving && !moving) cornerAngles.push_back(Degrees360(path->transform()->eulerAngles().z));
        moving = nowMoving;
        last = p;
    }
    ASSERT_EQ(cornerAngles.size(), 5u);
    // Set off east, turn left to north, west, south, and back to east after
    // the corner that closes the square.
    const float expected[] = {0, 90, 180, 270, 0};
    for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(cornerAngles[i], expected[i], 0.05f) << "leg " << i;
    EXPECT_FLOAT_EQ(path->transform()->localScale().x, 1.0f);
}

TEST_F(PathMotionTest, WithoutLoopTheEndEventComesOnceAfterTheLastPause) {
    MovingAlongPath* path = Walker({{0, 0, 0}, {1, 0, 0}});
    path->closure = false;
    path->loop = false;
    path->delayAtCorner = 0.5f;
    int ends = 0;
    path->eventAtEnd.AddListener([&] { ++ends; });
    Frames(3);  // arrived, pausing
    EXPECT_TRUE(Near(path->transform()->position(), {1, 0, 0}));
    EXPECT_EQ(ends, 0);
    Frames(10);
    EXPECT_EQ(ends, 1);
    Frames(20);
    EXPECT_EQ(ends, 1);
}

TEST_F(PathMotionTest, CoincidingPointsArePassedInAFrameAndLocalPointsFollowTheParent) {
    auto* parent = engine::GameObject::Create("Parent");
    parent->transform()->SetPosition({10, 0, 0});
    MovingAlongPath* path = Walker({{0, 0, 0}, {0, 0, 0}, {0, 2, 0}});
    path->transform()->SetParent(parent->transform(), false);
    path->localMovement = true;
    path->closure = false;
    path->loop = false;
    path->speed = 20.0f;
    Frames(3);
    EXPECT_TRUE(Near(path->transform()->position(), {10, 2, 0}));
}

TEST_F(PathMotionTest, APathOfOnePointIsALogLineAndStandsStill) {
    engine::Debug::Capture log;
    MovingAlongPath* path = Walker({{3, 0, 0}});
    path->closure = false;
    Frames(5);
    EXPECT_TRUE(log.Contains("at least two way points"));
    EXPECT_TRUE(Near(path->transform()->position(), {0, 0, 0}));
}

TEST_F(PathMotionTest, DeactivatingTheWalkerStopsItWhereItIs) {
    MovingAlongPath* path = Walker({{0, 0, 0}, {10, 0, 0}});
    path->speed = 1.0f;
    Frames(5);
    Vector3 at = path->transform()->position();
    EXPECT_GT(at.x, 0.0f);
    path->gameObject()->SetActive(false);
    Frames(5);
    EXPECT_TRUE(Near(path->transform()->position(), at));
}

}  // namespace
}  // namespace salon

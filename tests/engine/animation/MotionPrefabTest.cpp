// The motion components as content files write them, and their copies.
#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/LineRenderer.h"
#include "engine/animation/MotionTestSupport.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Layers.h"
#include "engine/core/Lifetime.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/resources/Prefab.h"

namespace engine {
namespace {

// With the game's own layer table.
class MotionPrefabs : public testing::MotionTest {
protected:
    // Loads a prefab written as JSON, checks that the values reach its components and children,
    // and then runs two copies side by side to show that neither disturbs the other. The clip and
    // controller are written before the prefab is loaded, because it refers to them by path. The
    // layer table is shared by the whole engine, so the fixture saves the current names, puts in
    // the table from the settings file so that ClickTrigger can be found by name, and gives the
    // old names back at the end.
    void SetUp() override {
        MotionTest::SetUp();
        for (int i = 0; i < 32; ++i) savedLayers.push_back(LayerMask::LayerToName(i));
        auto table = ReadJsonFile(std::filesystem::path(SALON_TEST_SOURCE_DIR) / "content/data/Settings/Layers.json");
        ASSERT_TRUE(table.has_value());
        LayerMask::SetTable(table->get<std::vector<std::string>>());
    }
    void TearDown() override {
        // Runs even when SetUp stopped at the missing table, and then simply writes back the names
        // that were already in force.
        LayerMask::SetTable(savedLayers);
        MotionTest::TearDown();
    }
    std::vector<std::string> savedLayers;
};

TEST_F(MotionPrefabs, ContentFilesSetEveryPartAndCopiesStartFresh) {
    WriteText("Animation/Book/Jump.anim", R"({"length": 0.4, "curves": [{"property": "localPosition.y", "keys": [[0, 0], [0.2, 1], [0.4, 0]]}]})");
    WriteText("Animation/Book/Outline.controller", R"({"parameters": [{"name": "Idle", "type": "Bool", "default": true}],
        "states": [{"name": "Idle"}]})");
    // The animation and the particles are told not to start by themselves, so nothing moves until
    // the test asks. Colours appear in both accepted forms, a list of numbers and a hex string
    // whose last two digits are alpha, and the layer is given by name.
    WriteText("Prefab/Book.prefab", R"({
      "name": "Book", "layer": "ClickTrigger",
      "components": [
        {"type": "Rigidbody2D", "bodyType": "Kinematic", "gravityScale": 0},
        {"type": "BoxCollider2D", "size": [0.6, 1.2], "offset": [0, 0.1], "isTrigger": true},
        {"type": "Animation", "clip": "Animation/Book/Jump", "playAutomatically": false, "wrapMode": "Once"},
        {"type": "Animator", "runtimeAnimatorController": "Animation/Book/Outline", "updateMode": "UnscaledTime"}
      ],
      "children": [
        {"name": "Sparks", "components": [{"type": "ParticleSystem", "shapeType": "Circle", "rateOverTime": 0,
           "bursts": [{"time": 0, "count": 12}], "startSize": [0.1, 0.2], "simulationSpace": "World",
           "colorOverLifetime": [{"time": 0, "color": [1, 1, 1, 1]}, {"time": 1, "color": "#FF000000"}],
           "playOnAwake": false}]},
        {"name": "Line", "components": [{"type": "LineRenderer", "positions": [[0, 0, 0], [1, 2, 0]],
           "startWidth": 0.2, "endColor": [0, 0, 1, 1], "sortingOrder": 3}]},
        {"name": "Hole", "components": [{"type": "PolygonCollider2D", "points": [[0, 0], [1, 0], [0, 1]]},
           {"type": "CircleCollider2D", "radius": 0.25, "enabled": false}]}
      ]})");
    // Capturing starts before the load, so that a complaint about any field in the file is caught.
    Debug::Capture cap;
    auto prefab = Resources::Load<GameObject>("Prefab/Book");
    ASSERT_NE(prefab, nullptr);
    // The message after << is built only when the check fails. There is then at least one captured
    // line, so front() has something to return.
    EXPECT_EQ(cap.Count(LogLevel::Warning) + cap.Count(LogLevel::Error), 0) << cap.lines().front().text;

    GameObject* book = Instantiate(prefab.get());
    auto* rb = book->GetComponent<Rigidbody2D>();
    EXPECT_EQ(rb->bodyType, RigidbodyType2D::Kinematic);
    auto* box = book->GetComponent<BoxCollider2D>();
    EXPECT_EQ(box->size, Vector2(0.6f, 1.2f));
    EXPECT_TRUE(box->isTrigger);
    EXPECT_EQ(book->GetComponent<Animator>()->updateMode, AnimatorUpdateMode::UnscaledTime);
    // The prefab holds only a path, so a clip that is not null shows the path was resolved.
    ASSERT_NE(book->GetComponent<Animation>()->clip, nullptr);
    auto* ps = book->transform()->Find("Sparks")->gameObject()->GetComponent<ParticleSystem>();
    EXPECT_EQ(ps->shapeType, ParticleSystemShapeType::Circle);
    EXPECT_EQ(ps->simulationSpace, ParticleSystemSimulationSpace::World);
    ASSERT_EQ(ps->bursts.size(), 1u);
    EXPECT_EQ(ps->bursts[0].count, 12);
    ASSERT_EQ(ps->colorOverLifetime.size(), 2u);
    // The two trailing zeros of #FF000000 are the alpha, so the particles fade out fully.
    EXPECT_FLOAT_EQ(ps->colorOverLifetime[1].color.a, 0.0f);
    auto* line = book->transform()->Find("Line")->gameObject()->GetComponent<LineRenderer>();
    EXPECT_EQ(line->positionCount(), 2);
    EXPECT_EQ(line->sortingOrder, 3);
    // A disabled collider is still found by GetComponent; only its enabled flag differs.
    EXPECT_FALSE(book->transform()->Find("Hole")->gameObject()->GetComponent<CircleCollider2D>()->enabled());

    // The copy plays and collides on its own; a second copy does too.
    GameObject* other = Instantiate(prefab.get());
    // Moved 5 units away so that the two copies' boxes do not overlap and each point below can hit
    // just one of them.
    other->transform()->SetPosition({5, 0, 0});
    book->GetComponent<Animation>()->Play("Jump");
    Frames(1);
    // The clip rises from 0 to 1 in 0.2 s, so one frame of 0.1 s brings it to 0.5.
    EXPECT_NEAR(book->transform()->localPosition().y, 0.5f, 1e-4);
    EXPECT_FLOAT_EQ(other->transform()->localPosition().y, 0.0f);
    // The box is 0.6 wide, reaching x -0.3, while the triangle of Hole begins at x 0. A point at
    // -0.2 therefore hits the box alone, and 4.8 does the same for the copy at 5.
    EXPECT_EQ(Physics2D::OverlapPoint({-0.2f, 0.5f}), box);
    EXPECT_EQ(Physics2D::OverlapPoint({4.8f, 0.5f}), other->GetComponent<BoxCollider2D>());
    // The same point finds nothing once the mask leaves out the box's layer, so the hit above does
    // not come from a box on Default.
    EXPECT_EQ(Physics2D::OverlapPoint({4.8f, 0.5f}, LayerMask::GetMask({"Default"})), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({4.8f, 0.5f}, LayerMask::GetMask({"ClickTrigger"})),
              other->GetComponent<BoxCollider2D>());
    ps->Play();
    Frames(1);
    // The rate is 0, so the whole count comes from the burst of 12.
    EXPECT_EQ(ps->particleCount(), 12);
    // The second copy was never told to play, so it must stay empty.
    EXPECT_EQ(other->transform()->Find("Sparks")->gameObject()->GetComponent<ParticleSystem>()->particleCount(), 0);
}

}  // namespace
}  // namespace engine

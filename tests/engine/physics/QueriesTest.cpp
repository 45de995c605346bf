// Hit tests at points and along rays, with layer masks, as the pointer
// listeners, the bookcase and the box-up game ask them.
#include <gtest/gtest.h>

#include "engine/animation/MotionTestSupport.h"
#include "engine/core/Layers.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

// Asks for the colliders at a point, along a flat ray or along a ray into the depth, and checks
// which ones answer, in what order and where they are hit. The fixture replaces the shared layer
// table with known names and puts the old one back, so masks built from names mean the same in
// each test. Colliders are placed through their transforms, and no test runs a frame before
// asking: the queries have to see transforms and shapes as they stand at that moment.
class Queries : public testing::MotionTest {
protected:
    void SetUp() override {
        MotionTest::SetUp();
        // Saved before SetTable replaces them; 32 is the number of layers an int mask has bits
        // for.
        for (int i = 0; i < 32; ++i) savedLayers.push_back(LayerMask::LayerToName(i));
        // The place in the list is the layer's number, so the empty names are needed to keep the
        // later ones in position: ClickTrigger is 9.
        LayerMask::SetTable({"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "", "", "Face",
                             "ClickTrigger", "Line", "Double"});
    }
    void TearDown() override {
        LayerMask::SetTable(savedLayers);
        MotionTest::TearDown();
    }
    std::vector<std::string> savedLayers;
    BoxCollider2D* Box(const char* name, Vector3 at, const char* layer = "Default", Vector2 size = {1, 1}) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        // The name must be in the table above, as an unknown one gives -1.
        go->layer = LayerMask::NameToLayer(layer);
        auto* b = go->AddComponent<BoxCollider2D>();
        b->size = size;
        return b;
    }
};

TEST_F(Queries, RaycastFindsTheNearestColliderOnTheMaskedLayers) {
    Box("Near", {2, 0, 0});
    Box("Far", {5, 0, 0}, "ClickTrigger");
    Box("Aside", {3, 3, 0});
    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.gameObject->name, "Near");
    // The box is 1 wide around x = 2, so the ray meets its left face at 1.5, and the normal points
    // back toward the origin. The box at y = 3 lies off the ray.
    EXPECT_NEAR(hit.point.x, 1.5f, 1e-4);
    EXPECT_NEAR(hit.distance, 1.5f, 1e-4);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4);
    EXPECT_EQ(hit.transform.get(), hit.collider->transform());

    // The mask makes the ray pass through Near as if it were not there.
    RaycastHit2D click = Physics2D::Raycast({0, 0}, {1, 0}, 100.0f, LayerMask::GetMask({"ClickTrigger"}));
    ASSERT_TRUE(click);
    EXPECT_EQ(click.gameObject->name, "Far");

    auto all = Physics2D::RaycastAll({0, 0}, {1, 0});
    // Hits come sorted by distance along the ray.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].gameObject->name, "Near");
    EXPECT_EQ(all[1].gameObject->name, "Far");
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 1.4f));  // too short to reach
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {-1, 0}));
}

TEST_F(Queries, UnknownLayerNameGivesAnEmptyMaskThatFindsNothing) {
    Box("Book", {0, 0, 0});
    EXPECT_EQ(LayerMask::NameToLayer("Shelf"), -1);
    const int mask = LayerMask::GetMask({"Shelf"});
    EXPECT_EQ(mask, 0);
    // The -1 of an unknown name has to turn into no bit at all, so that it can be combined with
    // other layers without effect.
    EXPECT_EQ(LayerMask::LayerBit(LayerMask::NameToLayer("Shelf")), 0);
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 0}, 4096.0f, mask));
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, mask), nullptr);
    // The unknown name adds nothing, and the known one beside it still counts.
    EXPECT_NE(Physics2D::OverlapPoint({0, 0}, LayerMask::GetMask({"Shelf", "Default"})), nullptr);
}

TEST_F(Queries, ZeroDirectionAndRaysStartingInsideHitAtTheOrigin) {
    BoxCollider2D* book = Box("Book", {0, 0, 0}, "Default", {2, 2});
    // The bookcase casts from the finger with no direction and a length of 4096.
    RaycastHit2D hit = Physics2D::Raycast({0.5f, 0.5f}, {0, 0}, 4096.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider.get(), book);
    EXPECT_FLOAT_EQ(hit.distance, 0.0f);
    EXPECT_EQ(hit.point, Vector2(0.5f, 0.5f));
    // The box reaches from -1 to 1, so this point is outside; without a direction the length of
    // 4096 covers no ground.
    EXPECT_FALSE(Physics2D::Raycast({3, 3}, {0, 0}, 4096.0f));
    // The click listener's short cast toward +x from inside an object.
    RaycastHit2D inside = Physics2D::Raycast({0.2f, 0}, {1, 0}, 0.01f);
    ASSERT_TRUE(inside);
    EXPECT_FLOAT_EQ(inside.distance, 0.0f);
    Physics2D::queriesStartInColliders = false;
    RaycastHit2D out = Physics2D::Raycast({0.2f, 0}, {1, 0}, 5.0f);
    // The ray starts inside the only collider. With the switch off, neither the start nor the far
    // face at x = 1 counts as a hit.
    EXPECT_FALSE(out);
}

TEST_F(Queries, PointTestsSeeMovedTransformsAndSortByDepth) {
    BoxCollider2D* back = Box("Back", {0, 0, 5});
    BoxCollider2D* front = Box("Front", {0, 0, -1});
    auto all = Physics2D::OverlapPointAll({0.1f, 0.1f});
    ASSERT_EQ(all.size(), 2u);
    // The smaller z comes first, whatever the order of creation: -1 before 5.
    EXPECT_EQ(all[0], front);
    EXPECT_EQ(all[1], back);
    EXPECT_EQ(Physics2D::OverlapPoint({0.1f, 0.1f}), front);
    EXPECT_EQ(Physics2D::OverlapPoint({0.1f, 0.1f}, Physics2D::AllLayers, 0.0f), back);  // only z >= 0

    // No frame runs in between, so the query has to pick up the new position by itself.
    front->transform()->SetPosition({10, 0, -1});  // dragged away this frame
    EXPECT_EQ(Physics2D::OverlapPoint({10.2f, 0}), front);
    EXPECT_TRUE(front->OverlapPoint({10.2f, 0}));
    back->isTrigger = true;
    Physics2D::queriesHitTriggers = false;
    // Front has been moved away and back is now a trigger, so nothing is left to answer at this
    // point.
    EXPECT_EQ(Physics2D::OverlapPoint({0.1f, 0.1f}), nullptr);
}

TEST_F(Queries, IgnoreRaycastLayerIsLeftOutByDefault) {
    Box("Hidden", {0, 0, 0}, "Ignore Raycast");
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 0}));
    // The length is given only to reach the mask parameter behind it.
    EXPECT_TRUE(Physics2D::Raycast({0, 0}, {0, 0}, 1.0f, Physics2D::AllLayers));
}

TEST_F(Queries, CameraRayAlongZFindsTheNearestAlongTheRay) {
    Box("Deep", {1, 1, 8});
    Box("Shallow", {1, 1, 2});
    Box("Behind", {1, 1, -20});  // behind the camera at z -10
    // An orthographic camera's ray through a screen point: straight along +z.
    struct Ray {
        // The query accepts this local type, so the test needs no camera.
        Vector3 origin, direction;
    } ray{{1.2f, 0.9f, -10}, {0, 0, 1}};
    RaycastHit2D hit = Physics2D::GetRayIntersection(ray);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.gameObject->name, "Shallow");
    // From z = -10 to z = 2. The ray's x of 1.2 and y of 0.9 lie inside all three boxes, so only
    // depth decides.
    EXPECT_NEAR(hit.distance, 12.0f, 1e-4);
    auto all = Physics2D::GetRayIntersectionAll(ray);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].gameObject->name, "Deep");
    // Five units from z = -10 end at -5, short of the box at 2.
    EXPECT_FALSE(Physics2D::GetRayIntersection(ray, 5.0f));  // not deep enough
    ray.origin = {3, 3, -10};
    EXPECT_FALSE(Physics2D::GetRayIntersection(ray));
}

TEST_F(Queries, ShapesFollowOffsetRotationAndScale) {
    struct Case {
        const char* what;
        Vector2 point;
        bool inside;
    };
    GameObject* go = GameObject::Create("Piece");
    go->transform()->SetPosition({10, 0, 0});
    go->transform()->SetEulerAngles({0, 0, 90});
    go->transform()->SetLocalScale({2, 1, 1});
    auto* box = go->AddComponent<BoxCollider2D>();
    box->size = {1, 0.5f};
    // The offset moves the local x range from -0.5..0.5 to 0..1. Scale 2 makes it 0..2, and the
    // turn by 90 degrees lays it along world y. The height of 0.5 becomes the width around x = 10.
    box->offset = {0.5f, 0};
    // Local x runs along world y, stretched by 2: the box spans y 0..2, x 9.75..10.25.
    const Case cases[] = {{"near end", {10, 0.1f}, true},   {"far end", {10, 1.9f}, true},
                          {"beyond", {10, 2.1f}, false},    {"behind", {10, -0.1f}, false},
                          {"side", {10.2f, 1}, true},       {"off side", {10.3f, 1}, false}};
    // Compares with the expected box itself, so a hit on anything else counts as a miss.
    for (const auto& c : cases)
        EXPECT_EQ(Physics2D::OverlapPoint(c.point) == box, c.inside) << c.what;

    GameObject* ring = GameObject::Create("Ring");
    auto* circle = ring->AddComponent<CircleCollider2D>();
    circle->radius = 1;
    // The offset follows the y scale, 3 * 2 = 6, and the radius the larger scale, 1 * 2 = 2, so
    // the circle spans y from 4 to 8. Scaled by the x axis it would have a radius of 0.5 and miss
    // the point at 4.9.
    circle->offset = {0, 3};
    ring->transform()->SetLocalScale({0.5f, 2, 1});  // the larger axis scales a circle
    EXPECT_EQ(Physics2D::OverlapPoint({0, 4.9f}), circle);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 8.1f}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 7.9f}), circle);
}

TEST_F(Queries, ConcavePolygonLeavesItsNotchEmpty) {
    GameObject* go = GameObject::Create("U");
    auto* poly = go->AddComponent<PolygonCollider2D>();
    // A U shape, clockwise, with more corners than one convex piece may have.
    poly->points = {{0, 3}, {1, 3}, {1, 1}, {2, 1}, {2, 3}, {3, 3}, {3, 0}, {1.5f, 0}, {0, 0}};
    struct Case {
        Vector2 p;
        bool inside;
    };
    // The notch lies between x = 1 and x = 2 above y = 1. A hull around all the corners would
    // wrongly take in the point (1.5, 2).
    const Case cases[] = {{{0.5f, 2.5f}, true}, {{2.5f, 2.5f}, true}, {{1.5f, 0.5f}, true},
                          {{1.5f, 2.0f}, false}, {{3.5f, 1.0f}, false}};
    for (const auto& c : cases)
        EXPECT_EQ(Physics2D::OverlapPoint(c.p) == poly, c.inside) << c.p;
    // Starts inside the notch, so a filled notch would be hit at once, at y = 2.5.
    RaycastHit2D hit = Physics2D::Raycast({1.5f, 2.5f}, {0, -1});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.point.y, 1.0f, 1e-4);  // the notch's floor

    Debug::Capture cap;
    // Three points on one line have no area. The queried point (1, 1) was also a corner of the U,
    // so the empty answer shows that the old shape is gone too.
    poly->points = {{0, 0}, {1, 1}, {2, 2}};  // encloses nothing
    EXPECT_EQ(Physics2D::OverlapPoint({1, 1}), nullptr);
    EXPECT_TRUE(cap.Contains("encloses nothing"));
}

}  // namespace
}  // namespace engine

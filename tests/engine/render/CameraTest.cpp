/*
 * Checks how an orthographic camera maps points between world, screen and viewport, and which
 * camera counts as the main one. Each projection test sets the screen size before making its
 * camera, then compares projected points with values worked out from half height, aspect and
 * camera position. Screen points start at the bottom left and carry the distance from the camera
 * in z.
 */
#include <gtest/gtest.h>

#include "MediaScene.h"

namespace engine {
namespace {

class CameraProjection : public testing::MediaScene {};

struct ProjectionCase {
    const char* shape;
    int width, height;
    // Half the visible height in world units, so the top edge lies at position.y + size.
    float size;
    Vector2 position;
};

TEST_F(CameraProjection, WorldToScreenAndBackForSizesPositionsAndScreenShapes) {
    const ProjectionCase cases[] = {
        {"4:3 portrait", 768, 1024, 5.0f, {0, 0}},
        {"4:3 portrait, moved", 768, 1024, 6.5f, {1.5f, -2.0f}},
        {"16:9 portrait", 1080, 1920, 6.0f, {0, 1.1f}},
        {"16:9 landscape", 1920, 1080, 8.0f, {-3.0f, 0}},
        {"19.5:9 portrait", 1080, 2340, 8.08f, {0.25f, 1.1f}},
        {"19.5:9 portrait, small", 1080, 2340, 4.5f, {10.0f, 10.0f}},
    };
    for (const ProjectionCase& c : cases) {
        SCOPED_TRACE(c.shape);
        Screen::SetSize(c.width, c.height);
        Camera* cam = MakeCamera(c.size, c.position);
        const float aspect = static_cast<float>(c.width) / static_cast<float>(c.height);
        EXPECT_NEAR(cam->aspect(), aspect, 1e-5f);

        Vector3 centre = cam->WorldToScreenPoint({c.position.x, c.position.y, 0});
        EXPECT_NEAR(centre.x, c.width / 2.0f, 1e-2f);
        EXPECT_NEAR(centre.y, c.height / 2.0f, 1e-2f);
        EXPECT_NEAR(centre.z, 10.0f, 1e-4f);  // distance in front of the camera

        // The first case shows 5 * 0.75 = 3.75 units to each side and 5 up and down, so world
        // (3.75, 5) lands on pixel (768, 1024).
        Vector3 topRight = cam->WorldToScreenPoint({c.position.x + c.size * aspect, c.position.y + c.size, 0});
        EXPECT_NEAR(topRight.x, static_cast<float>(c.width), 1e-2f);
        EXPECT_NEAR(topRight.y, static_cast<float>(c.height), 1e-2f);

        // The z passed in is a depth, not a world z: 10 in front of a camera at z -10 is the plane
        // z 0.
        Vector3 world = cam->ScreenToWorldPoint({0, 0, 10});
        EXPECT_NEAR(world.x, c.position.x - c.size * aspect, 1e-4f);
        EXPECT_NEAR(world.y, c.position.y - c.size, 1e-4f);
        EXPECT_NEAR(world.z, 0.0f, 1e-4f);

        // The second point has a depth of 14, so the way back must use the depth instead of
        // assuming the z 0 plane.
        for (Vector3 p : {Vector3{0.3f, -1.7f, 0}, Vector3{c.position.x + 2, c.position.y - 3, 4}}) {
            Vector3 back = cam->ScreenToWorldPoint(cam->WorldToScreenPoint(p));
            EXPECT_NEAR(back.x, p.x, 1e-4f);
            EXPECT_NEAR(back.y, p.y, 1e-4f);
            EXPECT_NEAR(back.z, p.z, 1e-4f);
        }
        Vector3 vp = cam->ScreenToViewportPoint({c.width / 4.0f, c.height / 2.0f, 0});
        EXPECT_NEAR(vp.x, 0.25f, 1e-5f);
        EXPECT_NEAR(vp.y, 0.5f, 1e-5f);
        DestroyImmediate(cam->gameObject());
    }
}

TEST_F(CameraProjection, ViewportRectAndRotationMoveTheProjection) {
    Screen::SetSize(1000, 500);
    Camera* cam = MakeCamera(5.0f);
    cam->rect = Rect(0.5f, 0.0f, 0.5f, 1.0f);  // the right half of the screen
    EXPECT_EQ(cam->pixelRect(), Rect(500, 0, 500, 500));
    EXPECT_NEAR(cam->aspect(), 1.0f, 1e-6f);
    Vector3 centre = cam->WorldToScreenPoint({0, 0, 0});
    // The half starts at 500 and is 500 wide: 500 + 250 = 750.
    EXPECT_NEAR(centre.x, 750.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 250.0f, 1e-3f);

    cam->transform()->SetEulerAngles({0, 0, 90});
    // Turned a quarter left, the world's +x shows upwards on screen.
    Vector3 right = cam->WorldToScreenPoint({5, 0, 0});
    // Ten units fill 500 pixels, 50 to a unit, so x 5 lies 250 pixels from the centre: 250 - 5 *
    // 50 = 0.
    EXPECT_NEAR(right.x, 750.0f, 1e-2f);
    EXPECT_NEAR(right.y, 0.0f, 1e-2f);
    Vector3 back = cam->ScreenToWorldPoint(right);
    EXPECT_NEAR(back.x, 5.0f, 1e-4f);
    EXPECT_NEAR(back.y, 0.0f, 1e-4f);
}

TEST_F(CameraProjection, MainIsTheEnabledCameraTaggedMainCamera) {
    Camera* other = MakeCamera(5.0f, {}, "Tool Camera");
    // MakeCamera tags its cameras MainCamera, so this one has to lose the tag to be passed over.
    other->gameObject()->tag = "Untagged";
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* main = MakeCamera(5.0f);
    EXPECT_EQ(Camera::main(), main);
    main->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    main->SetEnabled(true);
    // The component is enabled again here, so only the inactive object can rule the camera out.
    main->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace engine

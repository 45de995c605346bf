/*
 * Turns what the game shows into points a finger can touch, and turns a wanted tool position into
 * finger movement. The static helpers project between world and screen and test points against the
 * interface's raycast, and they keep no state. SteerTool and Wiggle build on them and share the
 * one finger: a call makes one small step at most, so they have to be called again on later
 * frames. A call that finds the finger up only puts it down; a drag that runs out of room ends in
 * a lift, and the next call starts afresh from a free spot.
 */
#include "app/autoplay/BotContext.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFrame.h"
#include "game/core/GameManager.h"
#include "game/tools/ToolManager.h"

namespace salon::autoplay {

using engine::Vector2;
using engine::Vector3;

namespace {

// How far from the screen's edges the finger keeps.
constexpr float kEdgeMargin = 48.0f;
// Physics steps per second and the tools' drag factor (see ToolManager).
constexpr float kPhysicsStep = 0.02f;

// Climbs the parent chain from the object itself, so a root counts as part of its own hierarchy
// and a null object gives false.
bool InHierarchyOf(const engine::GameObject* object, const engine::GameObject* root) {
    for (const engine::Transform* t = object ? object->transform() : nullptr; t; t = t->parent())
        if (t->gameObject() == root) return true;
    return false;
}

}  // namespace

// With nothing or one thing to choose from, the result is 0 and the generator does not advance. A
// caller with an empty list must not use that 0 as an index.
int BotContext::Pick(int count) {
    if (count <= 1) return 0;
    return std::uniform_int_distribution<int>(0, count - 1)(rng_);
}

float BotContext::ScreenWidth() { return static_cast<float>(engine::Screen::width()); }
float BotContext::ScreenHeight() { return static_cast<float>(engine::Screen::height()); }

engine::Camera* BotContext::ToolCamera() {
    GameManager* gm = GameManager::instance.get();
    if (gm && gm->_camera) return gm->_camera.get();
    return engine::Camera::main();
}

Vector2 BotContext::WorldToScreen(Vector3 world) {
    engine::Camera* camera = ToolCamera();
    // Without a camera the world x and y pass through as if they were pixels, so the caller gets a
    // point in either case.
    if (!camera) return {world.x, world.y};
    const Vector3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
}

Vector3 BotContext::ScreenToWorld(Vector2 screen) {
    engine::Camera* camera = ToolCamera();
    if (!camera) return {screen.x, screen.y, 0.0f};
    Vector3 w = camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    w.z = 0.0f;
    return w;
}

bool BotContext::OnScreen(Vector2 p, float margin) {
    return p.x >= margin && p.y >= margin && p.x <= ScreenWidth() - margin && p.y <= ScreenHeight() - margin;
}

bool BotContext::OverControl(Vector2 screen) { return !engine::ui::RaycastAll(screen).empty(); }

bool BotContext::ScreenCenterOf(const engine::GameObject* element, Vector2* at) {
    if (!element || !element->activeInHierarchy()) return false;
    const auto* rect = element->GetComponent<engine::RectTransform>();
    if (!rect) return false;
    Vector3 corners[4];
    rect->GetWorldCorners(corners);
    // Corners 0 and 2 lie on a diagonal, so their average is the centre even when the rectangle is
    // rotated.
    const Vector3 middle = (corners[0] + corners[2]) * 0.5f;
    const engine::Canvas* canvas = element->GetComponentInParent<engine::Canvas>();
    engine::Camera* camera = canvas ? canvas->eventCamera() : nullptr;
    if (camera) {
        const Vector3 s = camera->WorldToScreenPoint(middle);
        *at = {s.x, s.y};
    } else {
        *at = {middle.x, middle.y};
    }
    return true;
}

bool BotContext::TapPointOf(const engine::GameObject* control, Vector2* at) {
    Vector2 middle;
    if (!ScreenCenterOf(control, &middle)) return false;
    const auto* rect = control->GetComponent<engine::RectTransform>();
    Vector3 corners[4];
    rect->GetWorldCorners(corners);
    const engine::Canvas* canvas = control->GetComponentInParent<engine::Canvas>();
    engine::Camera* camera = canvas ? canvas->eventCamera() : nullptr;
    auto project = [camera](Vector3 w) {
        if (!camera) return Vector2{w.x, w.y};
        const Vector3 s = camera->WorldToScreenPoint(w);
        return Vector2{s.x, s.y};
    };
    const Vector2 low = project(corners[0]);
    const Vector2 high = project(corners[2]);
    // The middle first, then a grid over the rectangle: a badge or a label
    // of another control may sit over part of it.
    std::array<Vector2, 10> tries{middle};
    // Slot 0 holds the middle and the nine grid points fill slots 1 to 9; a finer grid needs a
    // larger array. On a rectangle from x 100 to 200 the columns fall at 130, 150 and 170.
    int n = 1;
    for (float fy : {0.3f, 0.5f, 0.7f})
        for (float fx : {0.3f, 0.5f, 0.7f})
            tries[static_cast<size_t>(n++)] = {low.x + (high.x - low.x) * fx, low.y + (high.y - low.y) * fy};
    for (const Vector2& p : tries) {
        if (!OnScreen(p, 1.0f)) continue;
        const auto hits = engine::ui::RaycastAll(p);
        // Only the topmost hit decides, and it may be a child such as the button's label. A point
        // where something else lies on top is passed over.
        if (!hits.empty() && InHierarchyOf(hits.front().gameObject.get(), control)) {
            *at = p;
            return true;
        }
    }
    return false;
}

Vector3 BotContext::ToolTip(const ToolManager& tool) {
    if (tool.ToolTrans) return tool.ToolTrans->position();
    return tool.transform()->position();
}

Vector2 BotContext::FreeSpot(Vector2 direction) {
    const Vector2 centre{ScreenWidth() * 0.5f, ScreenHeight() * 0.5f};
    // A direction shorter than 0.01 has no usable heading: the offset stays zero and each reach
    // tries the centre itself. Wiggle asks for its spot this way.
    const float length = direction.magnitude();
    const Vector2 back = length > 0.01f ? direction * (-1.0f / length) : Vector2{};
    // Start on the far side of the centre from where the finger is going, so
    // there is room to drag; nearer the centre when that spot is taken.
    for (float reach : {220.0f, 140.0f, 60.0f, 0.0f}) {
        Vector2 p = centre + back * reach;
        // Twice the margin, 96 pixels, leaves the finger some travel before SteerTool or Wiggle
        // finds it too near an edge. For a drag to the right on a screen 1080 wide, the first try
        // is x = 540 - 220 = 320.
        p.x = std::clamp(p.x, kEdgeMargin * 2, ScreenWidth() - kEdgeMargin * 2);
        p.y = std::clamp(p.y, kEdgeMargin * 2, ScreenHeight() - kEdgeMargin * 2);
        if (!OverControl(p)) return p;
    }
    // Any free point on a coarse grid.
    for (float fy = 0.3f; fy <= 0.71f; fy += 0.1f)
        for (float fx = 0.2f; fx <= 0.81f; fx += 0.15f) {
            const Vector2 p{ScreenWidth() * fx, ScreenHeight() * fy};
            if (!OverControl(p)) return p;
        }
    return centre;
}

bool BotContext::SteerTool(const ToolManager& tool, Vector3 target, float tolerance) {
    const Vector2 tip = WorldToScreen(ToolTip(tool));
    const Vector2 goal = WorldToScreen(target);
    const Vector2 error = goal - tip;
    if (error.magnitude() <= tolerance) return true;

    // Screen pixels the tool moves per pixel of finger movement.
    float gain = 1.0f;
    if (engine::Camera* camera = ToolCamera(); camera && camera->orthographicSize > 0.0f)
        gain = tool.speed * kPhysicsStep * ToolManager::kDragFactor * ScreenHeight() / (2.0f * camera->orthographicSize);
    // The negated test also catches a NaN gain. Without the floor, a tool speed of zero would make
    // the division below blow up.
    if (!(gain > 0.05f)) gain = 0.05f;
    // Go most of the way each frame; the rest closes on the next frames.
    Vector2 move = error * (0.8f / gain);
    // The cut keeps the direction. An error of 60 pixels asks for 60 * 0.8 / 2 = 24 at a gain of
    // 2, but for 96 at a gain of 0.5, which is cut to 40.
    if (move.magnitude() > Finger::kMaxStep) move = move * (Finger::kMaxStep / move.magnitude());

    if (!finger_.down()) {
        finger_.Press(FreeSpot(move));
        return false;
    }
    const Vector2 next = finger_.position() + move;
    if (!OnScreen(next, kEdgeMargin)) {
        // Out of room: lift, and come down again where there is room.
        finger_.Release();
        return false;
    }
    finger_.MoveToward(next);
    return false;
}

void BotContext::Wiggle(float radius) {
    if (!finger_.down()) {
        finger_.Press(FreeSpot({}));
        return;
    }
    // Each step is taken from where the finger is now, not from a fixed centre. Steps of 0.6 *
    // radius that turn by 0.6 radians close into a circle of about that radius: 7.2 pixels a step
    // for radius 12, some ten steps a round. Changing one of the two factors alone changes the
    // size of the circle.
    wigglePhase_ += 0.6f;
    const Vector2 centre = finger_.position();
    const Vector2 next{centre.x + std::cos(wigglePhase_) * radius * 0.6f,
                       centre.y + std::sin(wigglePhase_) * radius * 0.6f};
    if (!OnScreen(next, kEdgeMargin)) {
        finger_.Release();
        return;
    }
    finger_.MoveToward(next);
}


}  // namespace salon::autoplay

#pragma once
// What the bot knows and can do in one frame: where things are on the
// screen, whether a point is over a screen control, and its finger. The
// strategies read the game's state through it to decide where to touch; they
// never call the game's methods or set its fields.
#include <cstdint>
#include <random>
#include <string>

#include "app/autoplay/Finger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace salon {
class ToolManager;
}

namespace salon::autoplay {

class BotContext {
public:
    explicit BotContext(uint32_t seed) : rng_(seed) {}

    Finger& finger() { return finger_; }
    // A whole number in [0, count), from the bot's own seeded sequence.
    int Pick(int count);

    // --- where things are ---
    static float ScreenWidth();
    static float ScreenHeight();
    // The camera that draws the face and its tools, or none.
    static engine::Camera* ToolCamera();
    // A world point on the screen, through the tool camera.
    static engine::Vector2 WorldToScreen(engine::Vector3 world);
    static engine::Vector3 ScreenToWorld(engine::Vector2 screen);
    // True when the point is on the screen with `margin` pixels to spare.
    static bool OnScreen(engine::Vector2 p, float margin = 0.0f);
    // Whether a press at that point would land on a screen control.
    static bool OverControl(engine::Vector2 screen);
    // The centre of an interface element on the screen; false when it is
    // inactive or has no rectangle.
    static bool ScreenCenterOf(const engine::GameObject* element, engine::Vector2* at);
    // A point of an active control that a press reaches (the control or one
    // of its children is the topmost element there); false if none.
    static bool TapPointOf(const engine::GameObject* control, engine::Vector2* at);

    // --- working a tool ---
    // The world point where a tool works: its tip when it has one, else its
    // own position.
    static engine::Vector3 ToolTip(const ToolManager& tool);
    // Moves the finger so that `tool`'s tip goes toward `target` (world).
    // Tools follow the finger's movement, not its position: the finger is
    // put down on a free spot and dragged; when it nears an edge or a
    // control it is lifted and put down again. Returns true once the tip is
    // within `tolerance` pixels of the target.
    bool SteerTool(const ToolManager& tool, engine::Vector3 target, float tolerance = 6.0f);
    // Keeps the finger down and moving in a small circle where the tool is
    // (tools that work while they move, on a spot).
    void Wiggle(float radius = 12.0f);

    // A short account of the latest steering, for the log of a stuck level.
    const std::string& lastAction() const { return lastAction_; }
    void SetLastAction(std::string what) { lastAction_ = std::move(what); }

private:
    // A spot to put the finger down: away from the edges and the controls,
    // with room to move toward `direction`.
    engine::Vector2 FreeSpot(engine::Vector2 direction);

    Finger finger_;
    std::mt19937 rng_;
    float wigglePhase_ = 0.0f;
    std::string lastAction_;
};

}  // namespace salon::autoplay

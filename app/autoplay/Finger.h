#pragma once
// The bot's one finger. Each frame the bot says where the finger is (down at
// a point, or lifted); the finger turns that into presses, moves and
// releases for the next frame, through the same scripted-input feed a
// player's finger uses.
#include "engine/core/Vector.h"
#include "engine/input/InputScript.h"

namespace salon::autoplay {

class Finger {
public:
    // Longest move the finger makes in one frame, in pixels: the tools take
    // a longer step between two physics steps for a jump and ignore it.
    static constexpr float kMaxStep = 40.0f;

    bool down() const { return down_; }
    engine::Vector2 position() const { return position_; }

    // Puts the finger down at `at` (lifting it first if it is down elsewhere:
    // the lift takes this frame, the press the next).
    void Press(engine::Vector2 at);
    // Moves the held finger toward `to` by at most kMaxStep (a lifted finger
    // stays lifted).
    void MoveToward(engine::Vector2 to);
    void Release();
    // A press now and a release a few frames later.
    void Tap(engine::Vector2 at);
    // True while a tap is under way (the bot waits for it).
    bool busy() const { return tapFrames_ > 0 || pendingPress_; }

    // What the finger does on the next frame, handed to the input feed.
    // Called once per frame by the bot.
    void Flush();

private:
    void Queue(engine::InputScript::Action action, engine::Vector2 at);

    bool down_ = false;
    engine::Vector2 position_;
    bool pendingPress_ = false;
    engine::Vector2 pressAt_;
    int tapFrames_ = 0;
    engine::InputScript next_;
    bool any_ = false;
};

}  // namespace salon::autoplay

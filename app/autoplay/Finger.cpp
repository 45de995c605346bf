#include "app/autoplay/Finger.h"

#include <utility>

#include "engine/input/Input.h"

namespace salon::autoplay {

using engine::InputScript;
using engine::Vector2;

namespace {
// Frames a tapped finger stays down: long enough for a button to see the
// press and the release in separate frames.
constexpr int kTapFrames = 2;
}  // namespace

void Finger::Queue(InputScript::Action action, Vector2 at) {
    switch (action) {
        case InputScript::Action::Press: next_.Press(0, at); break;
        case InputScript::Action::Move: next_.Move(0, at); break;
        case InputScript::Action::Release: next_.Release(0, at); break;
        default: break;
    }
    any_ = true;
}

void Finger::Press(Vector2 at) {
    if (down_) {
        if (Vector2::Distance(at, position_) < 0.5f) return;
        Release();
        pendingPress_ = true;
        pressAt_ = at;
        return;
    }
    pendingPress_ = false;
    down_ = true;
    position_ = at;
    Queue(InputScript::Action::Press, at);
}

void Finger::MoveToward(Vector2 to) {
    if (!down_ || pendingPress_) return;
    Vector2 step = to - position_;
    const float length = step.magnitude();
    if (length < 0.01f) return;
    if (length > kMaxStep) step = step * (kMaxStep / length);
    position_ = position_ + step;
    Queue(InputScript::Action::Move, position_);
}

void Finger::Release() {
    pendingPress_ = false;
    tapFrames_ = 0;
    if (!down_) return;
    down_ = false;
    Queue(InputScript::Action::Release, position_);
}

void Finger::Tap(Vector2 at) {
    Press(at);
    tapFrames_ = kTapFrames;
}

void Finger::Flush() {
    if (pendingPress_ && !any_) {
        // The lift went out last frame: the press goes now.
        pendingPress_ = false;
        down_ = true;
        position_ = pressAt_;
        Queue(InputScript::Action::Press, pressAt_);
    } else if (tapFrames_ > 0 && !any_) {
        if (--tapFrames_ == 0) {
            down_ = false;
            Queue(InputScript::Action::Release, position_);
        }
    }
    if (!any_) return;
    // Frame 0 of a script is the next frame to begin.
    engine::Input::Play(std::exchange(next_, InputScript{}));
    any_ = false;
}

}  // namespace salon::autoplay

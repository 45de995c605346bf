#pragma once
// The app's input phase with the test as the hand: every frame the input
// state begins, what the test queued for that frame (fingers, mouse) goes in,
// the touches settle and the interface's event system runs. An input script
// played through engine::Input comes in through the same frame.
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/InputFeed.h"
#include "engine/ui/UiFrame.h"

// A way of putting one finger on the screen.
struct Pointer {
    const char* name;
    engine::PointerKey key;
    // A touch screen's finger also works the mouse button (as SDL reports it).
    bool mouseEcho;
};

// What a finger does in one frame, as a feed for FedInputPhase::Queue.
inline std::function<void()> PressFeed(const Pointer& p, engine::Vector2 at) {
    return [p, at] {
        engine::InputFeed::PointerDown(p.key, at);
        if (p.mouseEcho) engine::InputFeed::MouseButton(0, true, at);
    };
}
inline std::function<void()> MoveFeed(const Pointer& p, engine::Vector2 to) {
    return [p, to] {
        engine::InputFeed::PointerMove(p.key, to);
        if (p.mouseEcho) engine::InputFeed::MouseMove(to);
    };
}
inline std::function<void()> ReleaseFeed(const Pointer& p, engine::Vector2 at) {
    return [p, at] {
        engine::InputFeed::PointerUp(p.key, at);
        if (p.mouseEcho) engine::InputFeed::MouseButton(0, false, at);
    };
}

class FedInputPhase {
public:
    // Starts with no finger down and adds the phase to the engine's frame.
    // The engine holds on to this object until it shuts down.
    void Install() {
        engine::InputFeed::Reset();
        engine::Engine::AddSystem(engine::FramePhase::Input, [this] {
            engine::InputFeed::BeginFrame(engine::Time::unscaledDeltaTime);
            std::vector<std::function<void()>> feeds = std::move(feeds_);
            feeds_.clear();
            for (auto& feed : feeds) feed();
            engine::InputFeed::EndFrame();
            engine::ui::ProcessPointerEvents();
        });
    }
    // What the next frame's input phase feeds in.
    void Queue(std::function<void()> feed) { feeds_.push_back(std::move(feed)); }

private:
    std::vector<std::function<void()>> feeds_;
};

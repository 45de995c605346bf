#pragma once
// The mini-games that play on a canvas of their own (the hidden-object
// search, the tracing): the camera at the origin, an event system for the
// canvas, and each end signal's finish recorded in `finishes` on its way
// through to the result screen.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "game/special/MiniGameTestSupport.h"

namespace salon::testing {

class CanvasMiniGameTest : public MiniGameTest {
protected:
    CanvasMiniGameTest() {
        cameraSize = 6.4f;
        cameraAt = {0.0f, 0.0f, -10.0f};
    }
    void SetUp() override {
        MiniGameTest::SetUp();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    }

    // The template made on stage `stage` and run two frames.
    engine::GameObject* OpenRecordingFinishes(const std::string& resource, const std::string& key, int stage) {
        if (!MakeLevel(resource, key, stage)) return nullptr;
        auto passOn = manager->GameOver;
        manager->GameOver = [this, passOn](bool finish) {
            finishes.push_back(finish);
            if (passOn) passOn(finish);
        };
        Frames(2);
        return level;
    }

    std::vector<bool> finishes;
};

}  // namespace salon::testing

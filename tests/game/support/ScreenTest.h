#pragma once
// The game's screens tapped through as a player does: the scenes of
// SceneTest, with the finger reaching them as on the phone (the input phase,
// then the pointer events): taps played as input scripts, or what the
// fingers do fed in a frame at a time.
#include <functional>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "engine/input/InputScript.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFrame.h"
#include "game/support/FedInputPhase.h"
#include "game/support/MakeOverScene.h"

class ScreenTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        input_.Install();
    }
    void TearDown() override {
        engine::InputFeed::Reset();
        SceneTest::TearDown();
    }

    // A tap on the middle of an interface element, as a finger gives it.
    void Tap(engine::GameObject* element) {
        ASSERT_NE(element, nullptr);
        ASSERT_TRUE(element->activeInHierarchy()) << element->name << " is not on screen";
        engine::ui::UpdateLayout();
        engine::Vector3 corners[4];
        element->GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
        const engine::Vector2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        engine::InputScript script;
        script.Tap(1, centre);
        engine::Input::Play(script);
        Frames(3);
    }

    // Runs one frame in which `feed` reports what the fingers did.
    void Feed(std::function<void()> feed) {
        input_.Queue(std::move(feed));
        Frames(1);
    }

    static bool Shown(const engine::GameObject* go) { return go && go->activeInHierarchy(); }
    template <class T>
    static bool Shown(const engine::Ref<T>& c) {
        return c && c->gameObject()->activeInHierarchy();
    }

private:
    FedInputPhase input_;
};

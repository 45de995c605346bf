// An object destroyed during a frame is not in that frame's picture, even
// when it is destroyed after the Update pass (in LateUpdate, by an animation
// event) and only goes at the end of the frame.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Lifetime.h"
#include "MediaScene.h"

namespace engine::testing {
namespace {

class DestroysInLateUpdate : public Component {
public:
    Ref<GameObject> victim;
    void LateUpdate() override {
        if (GameObject* g = victim.get()) Destroy(g);
    }
};

class DestroyedNotDrawn : public MediaScene {};

TEST_F(DestroyedNotDrawn, AnObjectDestroyedInLateUpdateIsLeftOutOfThatFramesPicture) {
    MakeCamera(2.0f);
    SpriteRenderer* sprite = MakeSprite("Red", Color32{255, 0, 0, 255}, {0, 0, 0}, 100);
    Ref<GameObject> red(sprite->gameObject());
    Render();
    ASSERT_EQ(At(100, 200).r, 255);  // it shows while it lives

    GameObject::Create("Remover")->AddComponent<DestroysInLateUpdate>()->victim = red;
    const int drawing = Engine::AddSystem(FramePhase::Render, [this] { Render(); });
    Frames(1);
    Engine::RemoveSystem(drawing);
    EXPECT_EQ(red.get(), nullptr);
    EXPECT_EQ(At(100, 200).r, 0) << "drawn in the frame it was destroyed in";
}

}  // namespace
}  // namespace engine::testing

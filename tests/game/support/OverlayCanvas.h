#pragma once
// An interface canvas drawn over the whole screen, for a test's own
// interface elements to hang under.
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

inline engine::GameObject* MakeOverlayCanvas() {
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    return canvas;
}

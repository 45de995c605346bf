#pragma once
// An overlay canvas on the headless screen, ready for interface elements.
#include "../render/MediaScene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::testing {

class UiScene : public MediaScene {
protected:
    void SetUp() override {
        MediaScene::SetUp();
        canvasObject = GameObject::Create("Canvas");
        canvasObject->AddComponent<RectTransform>();
        canvas = canvasObject->AddComponent<Canvas>();
        canvasObject->AddComponent<GraphicRaycaster>();
        GameObject* es = GameObject::Create("EventSystem");
        events = es->AddComponent<EventSystem>();
    }
    // An element with its centre at (x, y) of the canvas's centre-based
    // space, w x h units, with an image of that colour.
    Image* MakeImage(const char* name, Vector2 at, Vector2 size, Color colour, Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent ? parent : canvasObject->transform());
        RectTransform* rt = go->AddComponent<RectTransform>();
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(at);
        Image* image = go->AddComponent<Image>();
        image->color = colour;
        return image;
    }
    // Screen point of a canvas point (the overlay canvas is centred, scale 1).
    Vector2 ScreenOf(Vector2 canvasPoint) const {
        return {screenWidth / 2.0f + canvasPoint.x, screenHeight / 2.0f + canvasPoint.y};
    }
    void Tap(Vector2 screenPoint) {
        const PointerKey mouse{PointerSource::Mouse, 0};
        PointerFrame([&] { InputFeed::PointerDown(mouse, screenPoint); });
        PointerFrame([&] { InputFeed::PointerUp(mouse, screenPoint); });
    }

    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
    EventSystem* events = nullptr;
};

}  // namespace engine::testing

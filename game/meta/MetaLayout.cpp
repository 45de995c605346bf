/*
 * Creates interface elements in code by adding a RectTransform to a new object and then, as asked,
 * a picture, a text or a button. Element and FullScreen come first because the other builders
 * attach their components to the object they return.
 */
#include "game/meta/MetaLayout.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "game/meta/XLocalization.h"
#include "game/meta/XLocalize.h"

namespace salon::metaui {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

RectTransform* Element(const char* name, engine::Transform* parent, Vector2 size, Vector2 anchor, Vector2 at) {
    GameObject* go = GameObject::Create(name, parent);
    auto* rt = go->AddComponent<RectTransform>();
    // Both anchors on one point make the size delta the element's full size, whatever size the
    // parent has.
    rt->SetAnchorMin(anchor);
    rt->SetAnchorMax(anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(at);
    return rt;
}

RectTransform* FullScreen(const char* name, engine::Transform* parent) {
    GameObject* go = GameObject::Create(name, parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    // With anchors on opposite corners, zero offsets hold the edges to the parent's edges as it
    // resizes.
    rt->SetOffsetMin({0, 0});
    rt->SetOffsetMax({0, 0});
    return rt;
}

engine::Image* Picture(RectTransform* rt, const std::string& texture, bool raycast) {
    auto* image = rt->gameObject()->AddComponent<engine::Image>();
    // An empty path leaves the sprite unset, which callers use for plain colour veils and tap
    // areas.
    if (!texture.empty()) image->sprite = engine::Resources::TryLoad<engine::Sprite>(texture);
    image->preserveAspect = true;
    image->raycastTarget = raycast;
    return image;
}

engine::Text* Label(RectTransform* rt, int size, engine::Color colour) {
    auto* text = rt->gameObject()->AddComponent<engine::Text>();
    text->fontSize = size;
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->color = colour;
    text->raycastTarget = false;
    return text;
}

void Localized(engine::Text* text, const char* key) {
    text->gameObject()->AddComponent<XLocalize>()->Key = key;
    // Fills the text at once, so it does not depend on when the XLocalize component first runs.
    text->text = XLocalization::Get(key);
}

engine::Button* ButtonAt(const char* name, engine::Transform* parent, const std::string& texture, Vector2 size,
                         Vector2 anchor, Vector2 at) {
    RectTransform* rt = Element(name, parent, size, anchor, at);
    // The picture must accept raycasts, or the button on the same object would get no taps.
    Picture(rt, texture, true);
    return rt->gameObject()->AddComponent<engine::Button>();
}

}  // namespace salon::metaui

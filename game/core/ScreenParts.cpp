/*
 * Builds screen elements in code by stacking small helpers. Element creates the object and Rect
 * places it; the image, label and button makers add their components on top and return the
 * component, so callers can adjust it further. Pictures go through Art, which may give none, and
 * the element is still made.
 */
#include "game/core/ScreenParts.h"

#include <set>

#include "engine/core/Debug.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "game/meta/XLocalization.h"
#include "game/meta/XLocalize.h"

namespace salon::screens {

using engine::GameObject;
using engine::Vector2;

std::shared_ptr<engine::Sprite> Art(std::string_view name) {
    if (name.empty()) return nullptr;
    const std::string path = std::string(kUiArt) + std::string(name);
    auto sprite = engine::Resources::TryLoad<engine::Sprite>(path);
    if (!sprite) {
        // Once per picture: the screen shows a plain panel in its place.
        static std::set<std::string> reported;
        // `insert` reports true only for a path not yet in the set. Loading is still tried on each
        // call, so a picture that turns up later is used.
        if (reported.insert(path).second)
            engine::Debug::LogWarning("Interface picture \"" + path + "\" is missing; a plain shape stands in");
    }
    return sprite;
}

engine::RectTransform* Rect(GameObject* go, Vector2 anchor, Vector2 offset, Vector2 size) {
    auto* rt = go->GetComponent<engine::RectTransform>();
    if (!rt) rt = go->AddComponent<engine::RectTransform>();
    // With both anchors on one point, the size delta is the element's actual size and the offset
    // runs from that point to its centre. Anchor (0.5, 1), offset (0, -60) and size (200, 80) put
    // the top edge 20 below the parent's top.
    rt->SetAnchorMin(anchor);
    rt->SetAnchorMax(anchor);
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(offset);
    return rt;
}

GameObject* Element(const std::string& name, engine::Transform* parent, Vector2 anchor, Vector2 offset,
                    Vector2 size) {
    GameObject* go = GameObject::Create(name, parent);
    // The child takes its parent's layer, so cameras that select by layer treat both alike.
    if (parent) go->layer = parent->gameObject()->layer;
    Rect(go, anchor, offset, size);
    return go;
}

GameObject* FullScreen(const std::string& name, engine::Transform* parent) {
    GameObject* go = GameObject::Create(name, parent);
    if (parent) go->layer = parent->gameObject()->layer;
    auto* rt = go->AddComponent<engine::RectTransform>();
    // Anchors on opposite corners make the size delta a difference from the parent's size; zero
    // means exactly as large, also after the parent is resized.
    rt->SetAnchorMin({0.0f, 0.0f});
    rt->SetAnchorMax({1.0f, 1.0f});
    rt->SetSizeDelta({0.0f, 0.0f});
    rt->SetAnchoredPosition({0.0f, 0.0f});
    return go;
}

engine::Image* AddImage(GameObject* go, std::string_view art, engine::Color color, bool raycast) {
    auto* image = go->AddComponent<engine::Image>();
    image->sprite = Art(art);
    image->color = color;
    image->raycastTarget = raycast;
    return image;
}

engine::Image* MakeImage(const std::string& name, engine::Transform* parent, std::string_view art, Vector2 anchor,
                         Vector2 offset, Vector2 size) {
    return AddImage(Element(name, parent, anchor, offset, size), art);
}

engine::Text* MakeLabel(const std::string& name, engine::Transform* parent, const std::string& text, int fontSize,
                        Vector2 anchor, Vector2 offset, Vector2 size, engine::Color color) {
    auto* t = Element(name, parent, anchor, offset, size)->AddComponent<engine::Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->alignment = engine::TextAnchor::MiddleCenter;
    // Long text runs past the sides of its box instead of wrapping, so the box width does not
    // limit a translation.
    t->horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    t->color = color;
    // A label lying over a button must not catch the touches meant for it.
    t->raycastTarget = false;
    return t;
}

engine::Text* MakeKeyLabel(const std::string& name, engine::Transform* parent, std::string_view key, int fontSize,
                           Vector2 anchor, Vector2 offset, Vector2 size, engine::Color color) {
    engine::Text* t = MakeLabel(name, parent, "", fontSize, anchor, offset, size, color);
    auto* localize = t->gameObject()->AddComponent<XLocalize>();
    localize->Key = std::string(key);
    // Key has to be set before this call, which fills the label that was created empty.
    localize->LoadKey();
    return t;
}

engine::Button* MakeButton(const std::string& name, engine::Transform* parent, std::string_view art, Vector2 anchor,
                           Vector2 offset, Vector2 size, std::function<void()> onClick) {
    GameObject* go = Element(name, parent, anchor, offset, size);
    // Raycasts are switched on here, unlike AddImage's default, because the button receives its
    // clicks through this image.
    engine::Image* image = AddImage(go, art, kWhite, true);
    auto* button = go->AddComponent<engine::Button>();
    button->targetGraphic = image;
    // Calling an empty std::function throws, so a button without an action gets no listener.
    if (onClick) button->onClick.AddListener(std::move(onClick));
    return button;
}

engine::Text* Bold(engine::Text* text) {
    text->fontStyle = engine::FontStyle::Bold;
    return text;
}

std::string Tr(std::string_view key) { return XLocalization::Get(key); }

void Show(const engine::Ref<engine::GameObject>& go, bool show) {
    if (engine::GameObject* g = go.get()) g->SetActive(show);
}

std::shared_ptr<engine::Sprite> WholeSprite(const std::shared_ptr<engine::Texture2D>& texture) {
    if (!texture) return nullptr;
    // The rectangle is in texture pixels, while the pivot is a fraction of it.
    return engine::Sprite::Create(texture,
                                  engine::Rect(0, 0, static_cast<float>(texture->width()),
                                               static_cast<float>(texture->height())),
                                  {0.5f, 0.5f});
}

}  // namespace salon::screens

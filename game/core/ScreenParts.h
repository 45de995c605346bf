#pragma once
// Small builders for the make-over scene's screens, laid out on the
// 720 x 1280 reference canvas: elements anchored to a point of their parent,
// pictures from the interface art, texts and buttons.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace salon::screens {

// Where the interface art lives in the content.
inline constexpr const char* kUiArt = "Texture/UI/";

// The screens' colours.
inline constexpr engine::Color kInk{0.45f, 0.2f, 0.3f, 1.0f};
inline constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr engine::Color kGrey{0.55f, 0.55f, 0.58f, 1.0f};

// A sprite of the interface art ("Button/Start" is "Texture/UI/Button/Start");
// none, with one log line per missing picture.
std::shared_ptr<engine::Sprite> Art(std::string_view name);

// An element `size` large whose centre sits at `anchor` of its parent
// (0..1 on each axis) moved by `offset`.
engine::RectTransform* Rect(engine::GameObject* go, engine::Vector2 anchor, engine::Vector2 offset,
                            engine::Vector2 size);
// A new child element.
engine::GameObject* Element(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                            engine::Vector2 offset, engine::Vector2 size);
// A new child element covering its parent.
engine::GameObject* FullScreen(const std::string& name, engine::Transform* parent);

engine::Image* AddImage(engine::GameObject* go, std::string_view art, engine::Color color = kWhite,
                        bool raycast = false);
engine::Image* MakeImage(const std::string& name, engine::Transform* parent, std::string_view art,
                         engine::Vector2 anchor, engine::Vector2 offset, engine::Vector2 size);
engine::Text* MakeLabel(const std::string& name, engine::Transform* parent, const std::string& text, int fontSize,
                        engine::Vector2 anchor, engine::Vector2 offset, engine::Vector2 size,
                        engine::Color color = kInk);
// A label showing the text of localization key `key`, again whenever the
// language changes.
engine::Text* MakeKeyLabel(const std::string& name, engine::Transform* parent, std::string_view key, int fontSize,
                           engine::Vector2 anchor, engine::Vector2 offset, engine::Vector2 size,
                           engine::Color color = kInk);
// A button drawn with `art`; its click calls `onClick`.
engine::Button* MakeButton(const std::string& name, engine::Transform* parent, std::string_view art,
                           engine::Vector2 anchor, engine::Vector2 offset, engine::Vector2 size,
                           std::function<void()> onClick);

// `text` set in bold, for a builder's result to be passed through.
engine::Text* Bold(engine::Text* text);

// The text of localization key `key`.
std::string Tr(std::string_view key);

// Shows or hides an element, or the object of a component, that may have
// gone (nothing then).
void Show(const engine::Ref<engine::GameObject>& go, bool show);
template <class T>
void Show(const engine::Ref<T>& c, bool show) {
    if (T* p = c.get()) p->gameObject()->SetActive(show);
}

// A sprite over the whole of `texture` with its pivot in the centre.
std::shared_ptr<engine::Sprite> WholeSprite(const std::shared_ptr<engine::Texture2D>& texture);

}  // namespace salon::screens

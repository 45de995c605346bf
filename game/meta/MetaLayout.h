#pragma once
// Small builders for the store, skins and album screens, laid out on the
// 720 x 1280 reference canvas: elements anchored to a point of their parent,
// pictures by resource path, texts and buttons.
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace salon::metaui {

inline constexpr engine::Color kInk{0.45f, 0.2f, 0.3f, 1.0f};

// A child element `size` large whose centre sits at `anchor` of its parent
// (0..1 on each axis), moved by `at`.
engine::RectTransform* Element(const char* name, engine::Transform* parent, engine::Vector2 size,
                               engine::Vector2 anchor = {0.5f, 0.5f}, engine::Vector2 at = {});
// A child element covering its parent.
engine::RectTransform* FullScreen(const char* name, engine::Transform* parent);
// A picture by resource path (none for an empty path), keeping its aspect.
engine::Image* Picture(engine::RectTransform* rt, const std::string& texture, bool raycast = false);
// A centred text that takes no taps.
engine::Text* Label(engine::RectTransform* rt, int size, engine::Color colour = kInk);
// Shows the text of a localization key, again whenever the language changes.
void Localized(engine::Text* text, const char* key);
// A button drawn with a picture.
engine::Button* ButtonAt(const char* name, engine::Transform* parent, const std::string& texture,
                         engine::Vector2 size, engine::Vector2 anchor, engine::Vector2 at);

}  // namespace salon::metaui

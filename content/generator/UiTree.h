#pragma once
// Interface trees written straight as prefab JSON, for the mini-games laid
// out on one screen canvas: objects with RectTransforms in reference pixels
// (720 x 1280) and the pieces every such tree needs.
#include <optional>
#include <string>

#include "Paint.h"
#include "PrefabNode.h"

namespace salon::gen {

Json Arr(double a, double b);
Json Colour(art::Rgba c);
// A box of w x h centred on (x, y) from the anchor point (ax, ay) of its parent.
Json RectAt(double ax, double ay, double x, double y, double w, double h);
// A box that fills its parent.
Json Stretch();
// An Image component showing `sprite` (none: a plain box); a tinted one
// writes its colour too.
Json ImageComponent(const std::string& sprite, bool raycast = false, const std::optional<art::Rgba>& tint = {});
// An object; children are written only when there are some.
Json Obj(const std::string& name, Json components, Json children = Json::array(), bool active = true);
// The components of a canvas that fills the screen, drawn by the camera,
// scales with the screen and takes touches.
Json ScreenCanvasComponents();
// An object of centred text in the player's language: `key` names the words.
Json TextObj(const std::string& name, Json rect, const std::string& key, int size, art::Rgba color);
// A mini-game's root object: the special-level base and the game's manager,
// over its screen canvas.
Json MiniGameRoot(const std::string& name, Json manager, Json canvas);
// Writes a tree as the prefab file "<path>.prefab".
void WriteTree(const Output& out, const std::string& path, const Json& root);

}  // namespace salon::gen

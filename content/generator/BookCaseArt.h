#pragma once
// The bookcase mini-game's level template and pictures, and the pieces the
// classification mini-game shares with it: the wallpaper behind a sorting
// game, the dotted outline of a drop place and its animator controller.
#include <nlohmann/json.hpp>

#include <string>

#include "Picture.h"
#include "TipCanvas.h"

namespace salon::gen {

void WriteBookCaseArt(const Output& out);

// Shared with the classification mini-game.
inline constexpr const char* kDottedLineController = "Animation/SpecialLevel/BookCase/DottedLine";
// A dotted rounded outline of w x h world units (drawn at twice the size, so
// the object that shows it is scaled by 0.5).
void RenderDottedOutline(const Output& out, const std::string& path, double w, double h);
// The soft wallpaper behind a sorting game, 720 x 1280 pixels.
void RenderSortingWallpaper(const Output& out, const std::string& path, unsigned tint);
// Gives every object whose name starts with `prefix` the tag, through the tree.
void TagByName(nlohmann::ordered_json& node, const std::string& prefix, const std::string& tag);
// The tip line just below the top bar; under the special-level screens, so
// the result screen covers it.
inline constexpr TipLine kSortingTip{-1, 660, 80, -180, 30};
// Writes the outline controller (idempotent).
void WriteDottedLineController(const Output& out);

}  // namespace salon::gen

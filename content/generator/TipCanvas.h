#pragma once
// A mini-game's hint: one line of text near the top of the screen, in the
// player's language, on a canvas of its own that scales with the screen.
#include <string>

namespace salon::gen {

class Node;

// Where the line sits and how large it reads; the rest (top-centre anchor,
// rose ink, centred, not a touch target) is the same in every mini-game.
struct TipLine {
    int sortingOrder;  // the canvas's order among the screen's canvases
    int width, height;
    int y;  // of its centre, from the top edge (negative is down)
    int fontSize;
};

// Adds "TipCanvas/Tip" under root, showing the text of localization key `key`.
void AddTipCanvas(Node& root, const std::string& key, const TipLine& line);

}  // namespace salon::gen

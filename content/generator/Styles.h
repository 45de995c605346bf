#pragma once
// The looks behind the style options: one table per tool kind, shared by all
// faces (option 2 of the lipstick is the same red on every face), plus the
// look a tool gives when the face offers no options.
#include <string>

#include "Paint.h"

namespace salon::gen {

using art::Rgba;

struct Look {
    Rgba main, second;
    int shape = 0;  // tool-specific variant of the drawing
};

// id 0 is the default look; 1.. the style options.
Look LipstickLook(int id);
Look EyeShadowLook(int id);
Look EyelinerLook(int id);
Look EyelashLook(int id);
Look BrowLook(int id, Rgba natural);
Look BlushLook(int id);
Look LensLook(int id);
Look HighlightLook(int id);

// How many options the tables above hold for a tool kind (0: none).
int StyleCount(const std::string& tool);

}  // namespace salon::gen

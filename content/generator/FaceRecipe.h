#pragma once
// One face of the salon as the generator describes it: who the customer is
// (shape, skin, hair, features) and which style options and ornaments the
// face template offers. The pictures and the template are both made from
// this description.
#include <string>
#include <vector>

#include "Paint.h"

namespace salon::gen {

using art::Pt;
using art::Rgba;

enum class Species { Human, Tiger, Rabbit };

enum class HairStyle {
    LongStraightBangs,  // long straight hair with light see-through bangs
    Quiff,              // short sides, swept-up volume on top
    Bob,                // chin-length bob with a side-swept fringe
    ShortFade,          // close-cropped coils
    LongWavy,           // long waves with a middle part
    TwinBuns,           // two buns and soft bangs
    SidePartWaves,      // long waves with a deep side part
    AfroPuffs,          // two round puffs
    Pixie,              // short layered cut
    Braids,             // long box braids
    Ponytail,           // high ponytail with bangs (dress-up option)
    None,
};

struct HairLook {
    HairStyle style = HairStyle::None;
    Rgba color, shade, shine;
};

// Geometry in face pixels (100 per world unit, y down, x > 0 is the right
// side of the screen). The face's left-right symmetry is exact.
struct FaceShape {
    double topY = -360;    // top of the forehead
    double templeY = -240, templeW = 232;
    double cheekY = -30, cheekW = 248;
    double jawY = 105, jawW = 182;
    double chinY = 190, chinW = 66;
    double eyeX = 124, eyeY = -84, eyeW = 130, eyeH = 74, eyeTilt = 4;
    double irisR = 34;
    double browY = -188, browLen = 118, browThick = 15, browArch = 14;
    double noseY = 38, noseW = 30;
    double mouthY = 114, mouthW = 112, upperLip = 16, lowerLip = 21;
    double earY = -60, earH = 74, earW = 46;
    double neckW = 92;
};

struct StyleOption {
    int id = 1;
    bool isVideo = false;
    std::string ambience = "None";
};

struct StyleList {
    std::string tool;        // ToolMode name
    std::string scoreBlock;  // ScoreBlock name
    std::vector<StyleOption> options;
};

struct FaceRecipe {
    std::string name;  // FaceType name
    Species species = Species::Human;
    bool male = false;
    FaceShape shape;
    Rgba skin, skinShade, skinLine, skinGlow;
    Rgba lipNatural, blushNatural;
    Rgba iris;
    int lens = 0;  // the lens look when the face offers no lens options
    Rgba brow;
    HairLook hair;
    std::vector<HairLook> hairOptions;  // the dress-up hairstyles
    Rgba fur2;                          // animals: second fur colour (stripes, inner ears)
    bool freckles = false;
    bool monolid = false;       // the eyelid clip gives the crease
    bool droopyLids = false;    // heavy lids that the clip tidies
    bool fullBeard = false;     // the beard tool's face
    bool darkCircles = false;   // shown until the facial mask
    std::vector<std::string> ambiences;  // what an ambience level may draw
    std::vector<StyleList> styles;
    uint32_t seed = 1;
};

const std::vector<FaceRecipe>& AllFaces();

}  // namespace salon::gen

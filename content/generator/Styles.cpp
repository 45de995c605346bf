/*
 * Turns a style number into fixed colours and a drawing variant, one switch per kind of make-up.
 * An id without a case, 0 included, gets the default look, so a lookup always yields a usable one.
 * StyleCount answers separately by tool name, and nothing here keeps state.
 */
#include "Styles.h"

namespace salon::gen {

using art::Hex;

Look LipstickLook(int id) {
    switch (id) {
        case 1: return {Hex(0xF27D9B), Hex(0xD9587C), 0};  // bubblegum pink
        case 2: return {Hex(0xD42B45), Hex(0xA9162F), 1};  // classic red
        case 3: return {Hex(0xF57B5C), Hex(0xD85B44), 0};  // coral
        case 4: return {Hex(0x9E3A72), Hex(0x74244F), 1};  // plum
        default: return {Hex(0xE8707E), Hex(0xC95163), 0};  // rosy
    }
}

// Shape is 0 for both the default and option 1, so those two differ by colour alone.
Look EyeShadowLook(int id) {
    switch (id) {
        case 1: return {Hex(0xF2B487), Hex(0xD27E58), 0};  // peach and bronze
        case 2: return {Hex(0x9A78C4), Hex(0x4E3A7E), 1};  // smoky violet
        case 3: return {Hex(0xF3A1B6), Hex(0xC25F86), 2};  // rose with glitter
        default: return {Hex(0xDDA08C), Hex(0xA8665A), 0};  // warm nude
    }
}

// Where both colours are equal the line has no second tone; option 3 is the one with two different
// blues.
Look EyelinerLook(int id) {
    switch (id) {
        case 1: return {Hex(0x2A1A1E), Hex(0x2A1A1E), 0};  // fine line
        case 2: return {Hex(0x1E1418), Hex(0x1E1418), 1};  // cat wing
        case 3: return {Hex(0x2D5FB0), Hex(0x1E3F80), 1};  // blue wing
        default: return {Hex(0x3A2622), Hex(0x3A2622), 0};
    }
}

Look EyelashLook(int id) {
    switch (id) {
        case 1: return {Hex(0x231719), Hex(0x231719), 0};  // natural
        case 2: return {Hex(0x1C1215), Hex(0x1C1215), 1};  // doll
        case 3: return {Hex(0x140C0F), Hex(0x140C0F), 2};  // glam
        default: return {Hex(0x2A1C1E), Hex(0x2A1C1E), 0};
    }
}

// The brow derives its colours from the face's own brow colour, so the same option differs between
// faces. Option 3 replaces the shared deep tone with a darker one, and an unknown id gives the
// same look as option 2.
Look BrowLook(int id, Rgba natural) {
    Rgba deep = art::Shade(natural, -0.15);
    switch (id) {
        case 1: return {art::Shade(natural, 0.08), deep, 0};  // soft straight
        case 2: return {natural, deep, 1};                    // high arch
        case 3: return {art::Shade(natural, -0.1), art::Shade(natural, -0.3), 2};  // bold
        default: return {natural, deep, 1};
    }
}

// These colours carry an opacity below 1, such as 0.62, so the skin shows through.
Look BlushLook(int id) {
    switch (id) {
        case 1: return {Hex(0xFF8FA8, 0.62), Hex(0xFFFFFF, 0.7), 0};  // round pink
        case 2: return {Hex(0xFF8A66, 0.6), Hex(0xFFE1C8, 0.7), 1};   // coral sweep
        case 3: return {Hex(0xD9507A, 0.55), Hex(0xFFFFFF, 0.9), 2};  // berry with hearts
        default: return {Hex(0xFF8C9C, 0.6), Hex(0xFFFFFF, 0.7), 0};
    }
}

Look LensLook(int id) {
    switch (id) {
        case 1: return {Hex(0x6FB6E8), Hex(0x2E6FB0), 0};  // sky blue
        case 2: return {Hex(0xD9A441), Hex(0x8A5A1E), 1};  // honey gold
        case 3: return {Hex(0xB58BE0), Hex(0x6A3FA8), 2};  // violet
        case 4: return {Hex(0x8FCFB0), Hex(0x3A8A6A), 0};  // mint green
        case 5: return {Hex(0xC8A2A0), Hex(0x7A4A48), 1};  // rose brown
        case 6: return {Hex(0xA8B8C8), Hex(0x4A5A78), 1};  // misty grey
        default: return {Hex(0x9A8CC8), Hex(0x5A4A8E), 1};  // lilac grey
    }
}

Look HighlightLook(int id) {
    switch (id) {
        case 1: return {Hex(0xFFFFFF, 0.75), Hex(0xFFF4E0, 0.5), 0};
        case 2: return {Hex(0xFFE7A8, 0.75), Hex(0xFFD27A, 0.5), 1};
        default: return {Hex(0xFFFFFF, 0.7), Hex(0xFFF0E6, 0.45), 0};
    }
}

// The counts are written by hand, so a new case in a switch does not raise them. Names must match
// exactly, as in "HighLight" with its capital L; "ALenses" and any other unlisted name give 0.
int StyleCount(const std::string& tool) {
    if (tool == "Lipstick") return 4;
    if (tool == "EyeShadow" || tool == "Eyeliner" || tool == "Eyelash" || tool == "EyebrowPencil" ||
        tool == "Blush" || tool == "Lenses")
        return 3;
    if (tool == "HighLight") return 2;
    return 0;
}

}  // namespace salon::gen

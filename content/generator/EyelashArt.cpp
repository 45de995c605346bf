// Pictures of the last make-over tools that the tool kinds' own drawings do
// not cover: the hint over the correction tool, a pair of soft arrows
// pointing left and right with a fingertip between them (the finger scrubs
// the features forward to the right and back to the left), and the glint
// the eyelash clip leaves on a lash strip it has set.
#include <cmath>

#include "Paint.h"
#include "Picture.h"

namespace salon::gen {

using namespace art;

namespace {

// One arrow from the middle outward; `side` -1 points left, 1 right.
void Arrow(cairo_t* cr, int side, Rgba fill) {
    cairo_save(cr);
    cairo_scale(cr, side, 1);
    PolygonPath(cr, {{30, -13}, {88, -13}, {88, -30}, {128, 0}, {88, 30}, {88, 13}, {30, 13}});
    cairo_restore(cr);
    FillSheen(cr, fill, -30, 30, 0.35, 0.12);
    Stroke(cr, Shade(fill, -0.45), 4);
    cairo_new_path(cr);
}

void ScrubHint(cairo_t* cr) {
    Arrow(cr, -1, Hex(0xC8B8F0));  // back: the quieter colour
    Arrow(cr, 1, Hex(0xFFB0C8));   // forward: the one that corrects
    // The fingertip that drags.
    cairo_new_path(cr);
    Ellipse(cr, 0, 0, 24, 28);
    Source(cr, Hex(0xFADCC4));
    cairo_fill_preserve(cr);
    FillRadial(cr, -6, -8, 30, Hex(0xFFF0E6), Hex(0xF2C8AE));
    Stroke(cr, Shade(Hex(0xFADCC4), -0.45), 4);
    cairo_new_path(cr);
    RoundRect(cr, -10, -20, 20, 12, 6);
    FillFlat(cr, Hex(0xFFFFFF, 0.85));
    Sparkle(cr, 104, -38, 9, Hex(0xFFFFFF));
    Sparkle(cr, 120, 34, 6, Hex(0xFFF6C8));
}

void LashGlint(cairo_t* cr) {
    Glow(cr, 0, 0, 26, 26, Hex(0xFFFFFF, 0.8));
    Sparkle(cr, 0, 0, 16, Hex(0xFFFFFF));
    Sparkle(cr, 18, -12, 7, Hex(0xFFF6C8));
}

}  // namespace

void WriteEyelashArt(const Output& out) {
    RenderPicture(out, "Texture/ToolArt/Correct/Arrows", ScrubHint);
    RenderPicture(out, "Texture/ToolArt/Eyelash/Glint", LashGlint);
}

}  // namespace salon::gen

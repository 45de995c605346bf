// The liquid foundation's own pictures: the blob of paste the tube leaves on
// each dab spot, and the puffs and sparkles the powder brushes give off with
// each shot. The tube and the hands are drawn with the other tools.
#include <cmath>

#include "Paint.h"
#include "Picture.h"

namespace salon::gen {

using namespace art;

namespace {

// A soft swirl of cream: a flattened blob with a curl on top and a gloss.
void DrawPaste(cairo_t* cr) {
    const Rgba cream = Hex(0xF3CDB2), rim = Shade(cream, -0.28);
    cairo_new_path(cr);
    SmoothClosed(cr, {{-26, 6}, {-20, -6}, {-6, -12}, {10, -11}, {24, -4}, {27, 7}, {12, 13}, {-12, 13}});
    FillSheen(cr, cream, -12, 13, 0.25, 0.12);
    Stroke(cr, rim, 2.4);
    // The curl where the tube lifted off.
    cairo_new_path(cr);
    SmoothClosed(cr, {{-10, -9}, {-4, -20}, {6, -24}, {11, -17}, {6, -10}});
    FillAndStroke(cr, Shade(cream, 0.08), rim, 2.0);
    FillEllipse(cr, -9, -2, 7, 3, Hex(0xFFFFFF, 0.7));
    FillEllipse(cr, 3, -18, 3, 1.6, Hex(0xFFFFFF, 0.8));
}

// A round puff of powder, soft at its edge.
void DrawPuff(cairo_t* cr) {
    cairo_new_path(cr);
    Ellipse(cr, 0, 0, 16, 16);
    FillRadial(cr, 0, 0, 16, Hex(0xFFFFFF, 0.95), Hex(0xFFF0F6, 0.0));
    cairo_new_path(cr);
}

// A four-pointed twinkle.
void DrawTwinkle(cairo_t* cr) {
    cairo_new_path(cr);
    Glow(cr, 0, 0, 10, 10, Hex(0xFFF6C8, 0.55));
    Sparkle(cr, 0, 0, 12, Hex(0xFFFFFF));
}

}  // namespace

void WriteLiquidFoundationArt(const Output& out) {
    RenderPicture(out, "Texture/ToolArt/LiquidFoundation/Paste", DrawPaste);
    RenderPicture(out, "Texture/ToolArt/Effect/Puff", DrawPuff);
    RenderPicture(out, "Texture/ToolArt/Effect/Twinkle", DrawTwinkle);
}

}  // namespace salon::gen

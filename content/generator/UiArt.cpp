/*
 * Paints the interface pictures with cairo: buttons, panels, medals, progress parts, face
 * portraits, and the icons of styles and ornaments. The Write functions are the entry points; they
 * hand RenderCanvas or RenderFitted a texture path, a size and a drawing callback, and the
 * callbacks build on the small painters in the unnamed namespaces. Shapes are laid down back to
 * front, so the order of calls decides what covers what. The painters share one cairo context with
 * its current path, source, dash, operator and transform, which is why paths are reset so often
 * and changed settings are put back before a painter ends.
 */
#include "UiArt.h"

#include <cmath>
#include <string>

#include "FaceArt.h"
#include "HairArt.h"
#include "OrnamentArt.h"
#include "Paint.h"
#include "SceneryPaint.h"

namespace salon::gen {

using namespace art;

namespace {

// Fakes a blur with four faint rounded boxes, largest first. Step i grows the box by 2i on each
// side and drops its top by 3i, so at i = 4 the shadow reaches 8 units beyond the sides and 20
// below the bottom edge. Callers have to leave that room: a button 144 wide at x = 8 just fills a
// canvas of 160.
void SoftShadow(cairo_t* cr, double x, double y, double w, double h, double r) {
    for (int i = 4; i >= 1; --i) {
        cairo_new_path(cr);
        RoundRect(cr, x - i * 2, y + i * 3, w + i * 4, h + i * 2, r + i * 2);
        FillFlat(cr, Hex(0x6A3A5A, 0.05));
    }
}

// A candy button: coloured body, darker rim below, white gloss on top.
void Candy(cairo_t* cr, double x, double y, double w, double h, Rgba c) {
    // Half the shorter side makes the ends fully round. For the 144 by 152 box of a round button
    // this is 72, and since the body below is 8 shorter than the box, it comes out as a 144 by 144
    // circle.
    double r = std::min(w, h) / 2;
    SoftShadow(cr, x, y, w, h, r);
    cairo_new_path(cr);
    // The dark copy ends at y + h while the coloured body ends at y + h - 8, so a strip 8 high
    // stays visible as the lower rim. It has to be painted before the body.
    RoundRect(cr, x, y + 6, w, h - 6, r);
    FillFlat(cr, Shade(c, -0.35));
    cairo_new_path(cr);
    RoundRect(cr, x, y, w, h - 8, r);
    FillSheen(cr, c, y, y + h, 0.3, 0.1);
    Stroke(cr, Shade(c, -0.45), 3);
    cairo_new_path(cr);
    RoundRect(cr, x + w * 0.12, y + 7, w * 0.76, (h - 8) * 0.34, r * 0.7);
    FillFlat(cr, Hex(0xFFFFFF, 0.35));
}

// Strokes an open chevron. dir is 1 for right or -1 for left and only mirrors the x offsets. The
// stroke width grows with s, so the arrow keeps its proportions at any size.
void Arrow(cairo_t* cr, double cx, double cy, double s, int dir) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx - dir * s * 0.5, cy - s * 0.6);
    cairo_line_to(cr, cx + dir * s * 0.45, cy);
    cairo_line_to(cr, cx - dir * s * 0.5, cy + s * 0.6);
    Stroke(cr, Hex(0xFFFFFF), s * 0.26);
    cairo_new_path(cr);
}

// Picks a white symbol by name and builds it from fractions of s around the centre, so one recipe
// serves both large buttons and small badges. A name without a branch draws nothing and raises no
// error, so a new button name needs its own branch here.
void Glyph(cairo_t* cr, const std::string& g, double cx, double cy, double s) {
    Rgba white = Hex(0xFFFFFF);
    cairo_new_path(cr);
    if (g == "Start") {
        cairo_move_to(cr, cx - s * 0.3, cy - s * 0.45);
        cairo_line_to(cr, cx + s * 0.45, cy);
        cairo_line_to(cr, cx - s * 0.3, cy + s * 0.45);
        cairo_close_path(cr);
        FillAndStroke(cr, white, white, s * 0.12);
    } else if (g == "Next") {
        Arrow(cr, cx, cy, s, 1);
    } else if (g == "Previous" || g == "Back") {
        Arrow(cr, cx, cy, s, -1);
    } else if (g == "NextLevel") {
        // Two smaller chevrons, 0.45 s apart, make the double arrow. Arrow clears the path at its
        // start and end, so the two do not join.
        Arrow(cr, cx - s * 0.2, cy, s * 0.8, 1);
        Arrow(cr, cx + s * 0.25, cy, s * 0.8, 1);
    } else if (g == "Video" || g == "DoubleReward") {
        RoundRect(cr, cx - s * 0.5, cy - s * 0.3, s * 0.7, s * 0.6, s * 0.1);
        FillFlat(cr, white);
        cairo_move_to(cr, cx + s * 0.25, cy);
        cairo_line_to(cr, cx + s * 0.55, cy - s * 0.28);
        cairo_line_to(cr, cx + s * 0.55, cy + s * 0.28);
        cairo_close_path(cr);
        // cairo_fill paints with the source that is current, so the triangle relies on the white
        // set for the camera body just before it. A colour change in between would show up here.
        cairo_fill(cr);
    } else if (g == "Store") {
        cairo_move_to(cr, cx - s * 0.5, cy - s * 0.1);
        cairo_line_to(cr, cx - s * 0.35, cy - s * 0.45);
        cairo_line_to(cr, cx + s * 0.35, cy - s * 0.45);
        cairo_line_to(cr, cx + s * 0.5, cy - s * 0.1);
        cairo_close_path(cr);
        FillFlat(cr, white);
        RoundRect(cr, cx - s * 0.4, cy - s * 0.05, s * 0.8, s * 0.5, s * 0.06);
        cairo_fill(cr);
    } else if (g == "Skin") {
        cairo_move_to(cr, cx - s * 0.35, cy + s * 0.4);
        cairo_line_to(cr, cx + s * 0.25, cy - s * 0.25);
        Stroke(cr, white, s * 0.16);
        FillEllipse(cr, cx + s * 0.3, cy - s * 0.32, s * 0.18, s * 0.18, white);
    } else if (g == "Album" || g == "SavePhoto") {
        RoundRect(cr, cx - s * 0.5, cy - s * 0.35, s, s * 0.75, s * 0.12);
        Stroke(cr, white, s * 0.1);
        FillEllipse(cr, cx, cy + s * 0.02, s * 0.2, s * 0.2, white);
        if (g == "SavePhoto") {
            StrokeLine(cr, cx + s * 0.35, cy + s * 0.1, cx + s * 0.35, cy + s * 0.55, white, s * 0.1);
        }
    } else if (g == "Settings") {
        // An eight-pointed star with a shallow inner radius (0.38 s against 0.5 s) reads as a
        // gear. The turn of M_PI / 8 is half the step between two points.
        Star(cr, cx, cy, s * 0.5, s * 0.38, 8, M_PI / 8);
        FillFlat(cr, white);
        Ellipse(cr, cx, cy, s * 0.17, s * 0.17);
        // CLEAR removes whatever is already painted inside the hub, the gear and the button body
        // alike, leaving it transparent. The operator stays in the context, so it must go back to
        // OVER or later shapes would erase instead of paint.
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_fill(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    } else if (g == "Close") {
        cairo_move_to(cr, cx - s * 0.35, cy - s * 0.35);
        cairo_line_to(cr, cx + s * 0.35, cy + s * 0.35);
        cairo_move_to(cr, cx + s * 0.35, cy - s * 0.35);
        cairo_line_to(cr, cx - s * 0.35, cy + s * 0.35);
        Stroke(cr, white, s * 0.2);
    } else if (g == "Finish") {
        cairo_move_to(cr, cx - s * 0.4, cy);
        cairo_line_to(cr, cx - s * 0.1, cy + s * 0.3);
        cairo_line_to(cr, cx + s * 0.45, cy - s * 0.35);
        Stroke(cr, white, s * 0.2);
    } else if (g == "Sound") {
        cairo_move_to(cr, cx - s * 0.45, cy - s * 0.15);
        cairo_line_to(cr, cx - s * 0.2, cy - s * 0.15);
        cairo_line_to(cr, cx + s * 0.1, cy - s * 0.42);
        cairo_line_to(cr, cx + s * 0.1, cy + s * 0.42);
        cairo_line_to(cr, cx - s * 0.2, cy + s * 0.15);
        cairo_line_to(cr, cx - s * 0.45, cy + s * 0.15);
        cairo_close_path(cr);
        FillFlat(cr, white);
        // Angles are in radians from the positive x axis, so -0.8 to 0.8 is a bow opening towards
        // the speaker on its left. The path must be empty here, because cairo_arc joins itself to
        // an existing point with a straight line.
        cairo_arc(cr, cx + s * 0.12, cy, s * 0.3, -0.8, 0.8);
        Stroke(cr, white, s * 0.08);
    } else if (g == "Vibration") {
        RoundRect(cr, cx - s * 0.2, cy - s * 0.4, s * 0.4, s * 0.8, s * 0.08);
        Stroke(cr, white, s * 0.1);
        for (int side : {-1, 1}) {
            cairo_new_path(cr);
            cairo_move_to(cr, cx + side * s * 0.35, cy - s * 0.2);
            cairo_line_to(cr, cx + side * s * 0.45, cy);
            cairo_line_to(cr, cx + side * s * 0.35, cy + s * 0.2);
            Stroke(cr, white, s * 0.08);
        }
    } else if (g == "Ornaments") {
        Star(cr, cx, cy, s * 0.45, s * 0.3, 6);
        FillFlat(cr, white);
    }
    // Leaves an empty path whichever branch ran, so the caller's next shape does not pick up the
    // remains of a symbol.
    cairo_new_path(cr);
}

// A round mark: a disc filled in `fill` with a rim in `rim`.
void RingedDisc(cairo_t* cr, double cx, double cy, double r, Rgba fill, Rgba rim, double width) {
    cairo_new_path(cr);
    Ellipse(cr, cx, cy, r, r);
    FillAndStroke(cr, fill, rim, width);
}

// The name serves twice, as the file name and as the symbol passed to Glyph. Renaming a button
// therefore also changes or loses its symbol. The callback captures the arguments by reference, so
// it has to run before this function returns.
void RoundButton(const Output& out, const std::string& name, uint32_t color) {
    RenderCanvas(out, "Texture/UI/Button/" + name, 160, 168, [&](cairo_t* cr) {
        Candy(cr, 8, 6, 144, 152, Hex(color));
        Glyph(cr, name, 80, 76, 64);
    });
}

// Unlike the round buttons, a pill takes its symbol separately from its file name, and an empty
// one leaves the face plain. The symbol sits near the left end, at x = 70 of 380.
void PillButton(const Output& out, const std::string& name, uint32_t color, const std::string& glyph) {
    RenderCanvas(out, "Texture/UI/Button/" + name, 380, 150, [&](cairo_t* cr) {
        Candy(cr, 8, 6, 364, 136, Hex(color));
        if (!glyph.empty()) Glyph(cr, glyph, 70, 66, 56);
    });
}

void Panel(const Output& out, const std::string& name, int w, int h, uint32_t border) {
    RenderCanvas(out, "Texture/UI/Panel/" + name, w, h, [&](cairo_t* cr) {
        // The corner is a fifth of the shorter side, capped at 40. A 560 by 300 panel would get 60
        // and is cut to 40; the fraction takes effect only when the shorter side is below 200.
        double r = std::min(40.0, std::min(w, h) * 0.2);
        SoftShadow(cr, 10, 8, w - 20, h - 22, r);
        cairo_new_path(cr);
        RoundRect(cr, 10, 8, w - 20, h - 22, r);
        Source(cr, Hex(0xFFFFFF));
        // fill_preserve keeps the outline, so the gradient and then the border can use the same
        // path. A plain cairo_fill would empty it and both would be lost.
        cairo_fill_preserve(cr);
        FillVertical(cr, 8, Hex(0xFFFFFF, 1), h, Hex(0xFFF2F6, 1));
        Stroke(cr, Hex(border), 6);
        cairo_new_path(cr);
        // The dashed line runs 12 inside the border on all four sides: 22 against 10 at the left,
        // 20 against 8 at the top, and h - 26 against h - 14 at the bottom.
        RoundRect(cr, 22, 20, w - 44, h - 46, r * 0.75);
        double dash[] = {10, 10};
        cairo_set_dash(cr, dash, 2, 0);
        Stroke(cr, WithAlpha(Hex(border), 0.35), 3);
        // The dash pattern belongs to the context, not to the path, so a count of 0 brings back
        // solid lines for whatever is stroked next.
        cairo_set_dash(cr, nullptr, 0, 0);
        cairo_new_path(cr);
    });
}

// Every measure is a fraction of r, so the large and the small coin are the same picture at two
// scales. The darker disc is painted first and 0.08 r lower, which shows as the coin's edge; with
// r = 54 that is about 4 pixels.
void Coin(cairo_t* cr, double cx, double cy, double r) {
    FillEllipse(cr, cx, cy + r * 0.08, r, r, Hex(0xC88A1A));
    Ellipse(cr, cx, cy, r, r);
    FillRadial(cr, cx - r * 0.3, cy - r * 0.3, r * 1.4, Hex(0xFFF0A0, 1), Hex(0xF5B82A, 1));
    Stroke(cr, Hex(0xA86A10), r * 0.07);
    cairo_new_path(cr);
    Ellipse(cr, cx, cy, r * 0.72, r * 0.72);
    Stroke(cr, Hex(0xE8A020), r * 0.06);
    cairo_new_path(cr);
    Star(cr, cx, cy, r * 0.45, r * 0.2, 5);
    FillFlat(cr, Hex(0xFFFFFF, 0.9));
    Sparkle(cr, cx - r * 0.55, cy - r * 0.55, r * 0.25, Hex(0xFFFFFF, 0.9));
}

// Builds a rosette from back to front: ribbons, scalloped disc, inner ring, then the marks and the
// crown. With a crown it spans from cy - 1.4 r to cy + 1.6 r, so r = 90 at cy = 130 runs from 4 to
// 274 and fits the height of 300. A larger r or another centre needs that sum done again.
void Medal(cairo_t* cr, double cx, double cy, double r, Rgba metal, int stars, bool crown) {
    // Ribbons.
    for (int side : {-1, 1}) {
        PolygonPath(cr, {{cx + side * r * 0.2, cy + r * 0.5}, {cx + side * r * 0.7, cy + r * 1.5},
                         {cx + side * r * 0.35, cy + r * 1.35}, {cx + side * r * 0.2, cy + r * 1.6},
                         {cx - side * r * 0.1, cy + r * 0.6}});
        FillAndStroke(cr, side < 0 ? Hex(0xFF6F9A) : Hex(0xE8507A), Hex(0xA83A5A), 3);
    }
    cairo_new_path(cr);
    Star(cr, cx, cy, r, r * 0.86, 16);
    Source(cr, metal);
    cairo_fill_preserve(cr);
    FillRadial(cr, cx - r * 0.3, cy - r * 0.3, r * 1.5, WithAlpha(Shade(metal, 0.5), 1), WithAlpha(Shade(metal, -0.2), 1));
    Stroke(cr, Shade(metal, -0.5), 4);
    cairo_new_path(cr);
    Ellipse(cr, cx, cy, r * 0.66, r * 0.66);
    Stroke(cr, WithAlpha(Hex(0xFFFFFF), 0.6), 4);
    cairo_new_path(cr);
    // Without stars a heart takes the middle, and the star loop below then runs zero times.
    if (stars == 0) {
        Heart(cr, cx, cy, r * 0.35);
        FillFlat(cr, Hex(0xFFFFFF, 0.9));
    }
    for (int i = 0; i < stars; ++i) {
        // Centres the row on cx. Three stars get offsets of -0.42 r, 0 and 0.42 r, two get -0.21 r
        // and 0.21 r. Dividing by 2.0 matters: integer division would turn the half step for two
        // stars into 0 and push the pair to the right.
        double x = cx + (i - (stars - 1) / 2.0) * r * 0.42;
        // Only the middle one of three stars is lifted, which bends the row into a small arch.
        double y = cy + (stars == 3 && i == 1 ? -r * 0.12 : 0);
        cairo_new_path(cr);
        Star(cr, x, y, r * 0.24, r * 0.1, 5);
        FillAndStroke(cr, Hex(0xFFFFFF), Shade(metal, -0.4), 2);
    }
    if (crown) {
        cairo_new_path(cr);
        // The crown's base lies at 0.95 r above the centre, just inside the outer radius of the
        // disc. It is drawn after the disc so that it overlaps the edge instead of floating above
        // it.
        double w = r * 0.6, base = cy - r * 0.95;
        cairo_move_to(cr, cx - w, base);
        cairo_line_to(cr, cx - w, base - r * 0.35);
        cairo_line_to(cr, cx - w * 0.5, base - r * 0.15);
        cairo_line_to(cr, cx, base - r * 0.45);
        cairo_line_to(cr, cx + w * 0.5, base - r * 0.15);
        cairo_line_to(cr, cx + w, base - r * 0.35);
        cairo_line_to(cr, cx + w, base);
        cairo_close_path(cr);
        FillAndStroke(cr, Hex(0xFFD45A), Hex(0xA8701A), 3);
    }
    Sparkle(cr, cx - r * 0.6, cy - r * 0.6, r * 0.18, Hex(0xFFFFFF, 0.95));
}

}  // namespace

// Backing tile for the style and ornament icons. Side margins, rim depth and line width are fixed
// pixels, while corners and gloss scale with the tile. The dark copy lies 4 lower than the body,
// which leaves a thin rim below. w and h should be the canvas size, since the tile is placed from
// the top left corner.
void IconBadge(cairo_t* cr, int w, int h, uint32_t color) {
    Rgba c = Hex(color);
    cairo_new_path(cr);
    RoundRect(cr, 4, 6, w - 8, h - 10, w * 0.24);
    FillFlat(cr, Shade(c, -0.25));
    RoundRect(cr, 4, 2, w - 8, h - 10, w * 0.24);
    FillSheen(cr, c, 2, h, 0.45, 0.05);
    Stroke(cr, Shade(c, -0.35), 3);
    cairo_new_path(cr);
    RoundRect(cr, w * 0.14, 8, w * 0.72, h * 0.22, w * 0.12);
    FillFlat(cr, Hex(0xFFFFFF, 0.35));
}

// Writes the fixed interface pictures. Sizes and coordinates are literal pixels of each canvas, so
// changing a canvas size means reworking the numbers inside its callback too.
void WriteInterface(const Output& out) {
    // Each name here must also be known to Glyph, otherwise the button is written without a
    // symbol.
    for (auto [name, color] : std::vector<std::pair<std::string, uint32_t>>{
             {"Start", 0xFF6F9A}, {"Next", 0x5ACB7A}, {"Previous", 0x7FB3E8}, {"NextLevel", 0x5ACB7A},
             {"Video", 0xFFB23A}, {"Store", 0xB88CE8}, {"Skin", 0xFF8FB8}, {"Album", 0x6FC8E8},
             {"Settings", 0x9AA8C8}, {"Close", 0xF0706A}, {"Back", 0x7FB3E8}, {"SavePhoto", 0x6FC8E8},
             {"Finish", 0x5ACB7A}, {"Sound", 0xFFB23A}, {"Vibration", 0xFFB23A}, {"Ornaments", 0xB88CE8}})
        RoundButton(out, name, color);
    PillButton(out, "PillPink", 0xFF6F9A, "");
    PillButton(out, "PillGreen", 0x5ACB7A, "");
    PillButton(out, "PillBlue", 0x7FB3E8, "");
    PillButton(out, "PillYellow", 0xFFB23A, "");
    PillButton(out, "PillGrey", 0xC0B8C8, "");
    PillButton(out, "DoubleReward", 0xFFB23A, "Video");
    PillButton(out, "StartWide", 0xFF6F9A, "Start");
    Panel(out, "Popup", 640, 760, 0xFF8FB8);
    Panel(out, "Card", 420, 520, 0xB88CE8);
    Panel(out, "AmbienceCard", 680, 820, 0xFF8FB8);
    Panel(out, "Result", 700, 980, 0xFFB23A);
    Panel(out, "Tip", 560, 300, 0x7FB3E8);
    Panel(out, "StyleList", 1000, 260, 0xFF8FB8);
    RenderCanvas(out, "Texture/UI/Panel/ToolBar", 1080, 180, [](cairo_t* cr) {
        cairo_new_path(cr);
        // A radius of 70 is half the height of 140, so the bar ends in full half circles.
        RoundRect(cr, 10, 20, 1060, 140, 70);
        FillAndStroke(cr, Hex(0xFFFFFF, 0.85), Hex(0xFF8FB8), 5);
    });
    RenderCanvas(out, "Texture/UI/Panel/Ribbon", 640, 160, [](cairo_t* cr) {
        for (int side : {-1, 1}) {
            cairo_new_path(cr);
            // The tails start at x = 70 and 570 and reach outwards to 0 and 640, the full canvas
            // width. The band painted afterwards spans 60 to 580 and hides their inner ends, so
            // the tails have to come first.
            double x = 320 + side * 250;
            cairo_move_to(cr, x, 50);
            cairo_line_to(cr, x + side * 70, 60);
            cairo_line_to(cr, x + side * 40, 95);
            cairo_line_to(cr, x + side * 70, 130);
            cairo_line_to(cr, x, 125);
            cairo_close_path(cr);
            FillAndStroke(cr, Hex(0xD8507A), Hex(0x9A2A50), 3);
        }
        cairo_new_path(cr);
        cairo_move_to(cr, 60, 30);
        // The top and bottom edges bend by the same 20 units, 85 apart, so the band keeps its
        // height along the curve.
        cairo_curve_to(cr, 220, 10, 420, 10, 580, 30);
        cairo_line_to(cr, 580, 115);
        cairo_curve_to(cr, 420, 95, 220, 95, 60, 115);
        cairo_close_path(cr);
        Source(cr, Hex(0xFF6F9A));
        cairo_fill_preserve(cr);
        FillVertical(cr, 10, Hex(0xFF9FBA, 1), 115, Hex(0xF05A88, 1));
        Stroke(cr, Hex(0x9A2A50), 4);
    });
    RenderCanvas(out, "Texture/UI/Panel/PhotoFrame", 560, 660, [](cairo_t* cr) {
        SoftShadow(cr, 20, 16, 520, 610, 16);
        cairo_new_path(cr);
        RoundRect(cr, 20, 16, 520, 610, 16);
        FillAndStroke(cr, Hex(0xFFFFFF), Hex(0xE8D8E0), 3);
        cairo_new_path(cr);
        // The square window leaves 30 of the card free at the left, right and top, and a taller
        // strip of 120 below for the heart.
        cairo_rectangle(cr, 50, 46, 460, 460);
        FillFlat(cr, Hex(0xF4EEF2));
        Heart(cr, 280, 570, 22);
        FillFlat(cr, Hex(0xFF8FB0));
    });
    RenderCanvas(out, "Texture/UI/Coin", 128, 128, [](cairo_t* cr) { Coin(cr, 64, 62, 54); });
    RenderCanvas(out, "Texture/UI/CoinSmall", 56, 56, [](cairo_t* cr) { Coin(cr, 28, 27, 23); });
    RenderCanvas(out, "Texture/UI/Likes", 128, 128, [](cairo_t* cr) {
        cairo_new_path(cr);
        Heart(cr, 64, 68, 50);
        Source(cr, Hex(0xFF4F7E));
        cairo_fill_preserve(cr);
        FillRadial(cr, 50, 50, 80, Hex(0xFF9AB8, 1), Hex(0xF0305E, 1));
        Stroke(cr, Hex(0xB0204A), 4);
        FillEllipse(cr, 42, 48, 12, 8, Hex(0xFFFFFF, 0.8));
    });
    // The rates count downwards: 0 is the crowned gold medal with three stars, and 3 is the
    // bronze-toned one with a heart and no star. Code that picks a picture by number has to keep
    // that direction.
    RenderCanvas(out, "Texture/UI/Rate/0", 256, 300, [](cairo_t* cr) { Medal(cr, 128, 130, 90, Hex(0xFFD45A), 3, true); });
    RenderCanvas(out, "Texture/UI/Rate/1", 256, 300, [](cairo_t* cr) { Medal(cr, 128, 130, 90, Hex(0xFFD45A), 2, false); });
    RenderCanvas(out, "Texture/UI/Rate/2", 256, 300, [](cairo_t* cr) { Medal(cr, 128, 130, 90, Hex(0xD8DCE8), 1, false); });
    RenderCanvas(out, "Texture/UI/Rate/3", 256, 300, [](cairo_t* cr) { Medal(cr, 128, 130, 90, Hex(0xE0A070), 0, false); });
    RenderCanvas(out, "Texture/UI/Star", 96, 96, [](cairo_t* cr) {
        cairo_new_path(cr);
        Star(cr, 48, 50, 44, 20, 5);
        Source(cr, Hex(0xFFD45A));
        cairo_fill_preserve(cr);
        FillRadial(cr, 40, 40, 60, Hex(0xFFF2B0, 1), Hex(0xF5B020, 1));
        Stroke(cr, Hex(0xB87A10), 4);
        Sparkle(cr, 36, 36, 8, Hex(0xFFFFFF, 0.9));
    });
    RenderCanvas(out, "Texture/UI/StarEmpty", 96, 96, [](cairo_t* cr) {
        cairo_new_path(cr);
        // Same centre, radii and line width as the filled star, so one can replace the other
        // without a shift.
        Star(cr, 48, 50, 44, 20, 5);
        FillAndStroke(cr, Hex(0xE8E0E8), Hex(0xB8A8B8), 4);
    });
    RenderCanvas(out, "Texture/UI/Progress/Mark", 56, 56, [](cairo_t* cr) {
        RingedDisc(cr, 28, 28, 20, Hex(0xFFE6EE), Hex(0xF0A0BC), 3);
    });
    RenderCanvas(out, "Texture/UI/Progress/MarkOn", 56, 56, [](cairo_t* cr) {
        RingedDisc(cr, 28, 28, 20, Hex(0xFF6F9A), Hex(0xC03A6A), 3);
        cairo_new_path(cr);
        Heart(cr, 28, 29, 10);
        FillFlat(cr, Hex(0xFFFFFF));
    });
    RenderCanvas(out, "Texture/UI/Progress/Frame", 64, 64, [](cairo_t* cr) {
        RingedDisc(cr, 32, 32, 27, Hex(0xFFFFFF), Hex(0xFF8FB8), 4);
    });
    RenderCanvas(out, "Texture/UI/Progress/Line", 96, 16, [](cairo_t* cr) {
        cairo_new_path(cr);
        RoundRect(cr, 0, 4, 96, 8, 4);
        FillFlat(cr, Hex(0xFFC0D4));
    });
    RenderCanvas(out, "Texture/UI/Progress/GaugeTrack", 600, 44, [](cairo_t* cr) {
        cairo_new_path(cr);
        RoundRect(cr, 2, 2, 596, 40, 20);
        FillAndStroke(cr, Hex(0xFFE6EE), Hex(0xF0A0BC), 3);
    });
    RenderCanvas(out, "Texture/UI/Progress/GaugeFill", 600, 44, [](cairo_t* cr) {
        cairo_new_path(cr);
        // The capsule has the same box and radius as the one in GaugeTrack, so the two pictures
        // line up when laid over each other. A change to one needs the same change in the other.
        RoundRect(cr, 2, 2, 596, 40, 20);
        Source(cr, Hex(0xFF6F9A));
        cairo_fill_preserve(cr);
        FillVertical(cr, 2, Hex(0xFF9FBA, 1), 42, Hex(0xF0507E, 1));
        cairo_new_path(cr);
        RoundRect(cr, 14, 8, 572, 10, 5);
        FillFlat(cr, Hex(0xFFFFFF, 0.4));
    });
    RenderCanvas(out, "Texture/UI/ToolSlot", 150, 150, [](cairo_t* cr) {
        cairo_new_path(cr);
        Ellipse(cr, 75, 75, 66, 66);
        Source(cr, Hex(0xFFFFFF));
        cairo_fill_preserve(cr);
        FillVertical(cr, 9, Hex(0xFFFFFF, 1), 141, Hex(0xFFE6EE, 1));
        Stroke(cr, Hex(0xFF8FB8), 6);
    });
    RenderCanvas(out, "Texture/UI/Tick", 72, 72, [](cairo_t* cr) {
        RingedDisc(cr, 36, 36, 30, Hex(0x5ACB7A), Hex(0x2E8A4A), 4);
        Glyph(cr, "Finish", 36, 36, 32);
    });
    RenderCanvas(out, "Texture/UI/VideoBadge", 72, 72, [](cairo_t* cr) {
        RingedDisc(cr, 36, 36, 30, Hex(0xFFB23A), Hex(0xB8700A), 4);
        // This symbol reaches 0.55 s to the right but only 0.5 s to the left. Centred at 34 with s
        // = 34 it spans 17 to 52.7, well within the disc that runs from 6 to 66.
        Glyph(cr, "Video", 34, 36, 34);
    });
    RenderCanvas(out, "Texture/UI/Lock", 72, 80, [](cairo_t* cr) {
        cairo_new_path(cr);
        // With y pointing down, the sweep from M_PI on to a full turn passes over the top and
        // gives the shackle. The body is painted later and covers its two lower ends.
        cairo_arc(cr, 36, 34, 16, M_PI, 0);
        Stroke(cr, Hex(0x8A7A9A), 8);
        cairo_new_path(cr);
        RoundRect(cr, 12, 34, 48, 38, 10);
        FillAndStroke(cr, Hex(0xC8B8D8), Hex(0x7A6A8A), 3);
        FillEllipse(cr, 36, 52, 5, 5, Hex(0x6A5A7A));
    });
    RenderCanvas(out, "Texture/UI/Selected", 150, 150, [](cairo_t* cr) {
        cairo_new_path(cr);
        RoundRect(cr, 6, 6, 138, 138, 34);
        Stroke(cr, Hex(0xFFD45A), 8);
        // Both strokes follow one path, so this works only while Stroke leaves the path in place.
        // The white line of 3 on the gold line of 8 leaves 2.5 of gold showing on either side.
        Stroke(cr, Hex(0xFFFFFF), 3);
    });
    RenderCanvas(out, "Texture/UI/Confetti", 512, 512, [](cairo_t* cr) {
        // The seed is a constant, so the scatter does not depend on time or on earlier drawing.
        Random rnd(99);
        static const uint32_t cols[] = {0xFF6F9A, 0xFFD45A, 0x6FC8E8, 0x5ACB7A, 0xB88CE8};
        for (int i = 0; i < 70; ++i) {
            // The range of 10 to 500 keeps a star of radius 10 whole on the canvas of 512, however
            // it is turned.
            double x = rnd.Range(10, 500), y = rnd.Range(10, 500);
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_rotate(cr, rnd.Range(0, 6.28));
            cairo_new_path(cr);
            // Shape goes by i % 3 and colour by i % 5. As 3 and 5 share no factor, all fifteen
            // pairings come up within any fifteen pieces in a row; piece 4, for instance, is a bar
            // in the fifth colour.
            if (i % 3 == 0) Star(cr, 0, 0, 10, 4.5, 5);
            else if (i % 3 == 1) RoundRect(cr, -9, -4, 18, 8, 3);
            else Heart(cr, 0, 0, 8);
            FillFlat(cr, Hex(cols[i % 5]));
            cairo_restore(cr);
        }
    });
    // The "you can afford something" sparkle on the start screen's buttons,
    // also the victory and upgrade sparkles: gold with a dark amber rim and a
    // warm halo, so it stands out on pink, purple and white alike.
    RenderCanvas(out, "Texture/UI/Sparkle", 128, 128, [](cairo_t* cr) {
        // The halo goes down first so that it stays behind the gold shape and its rim.
        Glow(cr, 64, 64, 58, 58, Hex(0xFFB020, 0.55));
        SparklePath(cr, 64, 64, 52);
        // The inner circle of the gradient is moved up and left to 58, 58, which places the bright
        // spot off centre, near the small glint added last.
        SourceRadial(cr, 58, 58, 2, 64, 64, 52,
                     {{0, {1.0, 0.98, 0.84}}, {0.35, {1.0, 0.84, 0.25}}, {1, {0.96, 0.62, 0.05}}});
        cairo_fill_preserve(cr);
        Stroke(cr, Hex(0x8A3F00), 6);
        cairo_new_path(cr);
        Sparkle(cr, 56, 56, 11, Hex(0xFFFFFF, 0.95));  // the glint
    });
    RenderCanvas(out, "Texture/UI/Loading", 720, 1280, [](cairo_t* cr) {
        SourceLinear(cr, 0, 0, 0, 1280, {{0, {1.0, 0.86, 0.91}}, {1, {0.86, 0.82, 1.0}}});
        cairo_paint(cr);
        Random rnd(3);
        for (int i = 0; i < 40; ++i)
            Sparkle(cr, rnd.Range(20, 700), rnd.Range(20, 1260), rnd.Range(6, 16), Hex(0xFFFFFF, 0.8));
        // A vanity mirror with a lipstick and a brush.
        cairo_new_path(cr);
        Ellipse(cr, 360, 560, 230, 290);
        FillAndStroke(cr, Hex(0xFFD45A), Hex(0xB8801A), 8);
        cairo_new_path(cr);
        // The glass is 30 smaller than the gold ellipse in both radii, and what remains uncovered
        // becomes the frame.
        Ellipse(cr, 360, 560, 200, 260);
        FillRadial(cr, 300, 460, 320, Hex(0xFFFFFF, 1), Hex(0xCFE6F5, 1));
        cairo_new_path(cr);
        // Two separate lines go into one path, the second begun by its own move_to, so a single
        // stroke draws both reflections without linking them.
        cairo_move_to(cr, 260, 420);
        cairo_line_to(cr, 330, 350);
        cairo_move_to(cr, 240, 500);
        cairo_line_to(cr, 360, 380);
        Stroke(cr, Hex(0xFFFFFF, 0.9), 14);
        cairo_new_path(cr);
        Heart(cr, 360, 580, 70);
        FillFlat(cr, Hex(0xFF8FB0, 0.8));
        cairo_new_path(cr);
        RoundRect(cr, 150, 900, 420, 60, 30);
        FillFlat(cr, Hex(0xFFFFFF, 0.8));
    });
}

// ---------------------------------------------------------------------------
// Portraits of the faces: the theme pictures of the progress strip (the
// finished look, and a dark silhouette for the face still to come) and the
// customers' avatars of the ambience card.

namespace {

// Stacks one face from back to front: rear hair, neck, ears, skin, then the features, and the
// front hair last so that it falls over the brows. madeUp switches the skin look and adds blush,
// nose highlight and eye make-up. The FaceArt and HairArt calls return drawings that are run at
// once on the same context.
void PaintPortrait(cairo_t* cr, const FaceRecipe& f, bool madeUp) {
    FaceArt a(f);
    HairArt h(f);
    if (f.hair.style != HairStyle::None) h.Back(f.hair)(cr);
    a.Neck(madeUp)(cr);
    a.Top()(cr);
    for (int side : {1, -1}) a.Ear(side, madeUp)(cr);
    a.PaintSkin(cr, madeUp ? SkinLook::Liquid : SkinLook::Base);
    if (f.freckles) a.Freckles()(cr);
    if (madeUp) a.Blush(BlushLook(0))(cr);
    a.Nose()(cr);
    if (madeUp) a.NoseMade(HighlightLook(0))(cr);
    // The remainder plus 1 turns the seed into a style number from 1 to 4, so a face keeps its
    // lipstick in each picture. A seed of 6 gives lipstick 3 and, by the same rule with 3, eye
    // shadow 1.
    a.Mouth(madeUp ? MouthLook::LipstickOpen : MouthLook::NaturalSmile, LipstickLook(f.seed % 4 + 1))(cr);
    for (int side : {1, -1}) {
        // Within an eye the order matters: the lid must cover the top of the iris, and shadow,
        // liner and lashes must lie on the lid. All lid parts use the same Half position; mixing
        // positions would pull them apart.
        a.EyeWhite(side)(cr);
        a.Iris(side, madeUp, LensLook(f.lens))(cr);
        a.LidPicture(side, Lid::Half, madeUp ? SkinLook::Liquid : SkinLook::Base)(cr);
        // A monolid face gets its crease only when made up.
        if (!f.monolid || madeUp) a.Crease(side, Lid::Half)(cr);
        if (madeUp) {
            a.Shadow(side, Lid::Half, 1, EyeShadowLook(f.seed % 3 + 1))(cr);
            a.Liner(side, Lid::Half, EyelinerLook(0))(cr);
            a.Lashes(side, Lid::Half, EyelashLook(f.male ? 1 : 2))(cr);
        }
        a.BrowNatural(side)(cr);
        if (madeUp && f.species == Species::Human) a.BrowMade(side, BrowLook(0, f.brow))(cr);
    }
    if (f.hair.style != HairStyle::None) h.Front(f.hair)(cr);
}

// Fits a face into a round picture. With black set, the background and the make-up flag passed in
// are ignored: the disc is pale grey and the silhouette is taken from the made-up face.
void Portrait(const Output& out, const std::string& path, const FaceRecipe& f, bool madeUp, uint32_t bg, bool black) {
    RenderCanvas(out, path, 256, 256, [&](cairo_t* cr) {
        cairo_new_path(cr);
        Ellipse(cr, 128, 128, 122, 122);
        Source(cr, black ? Hex(0xE8E0EC) : Hex(bg));
        cairo_fill_preserve(cr);
        cairo_save(cr);
        // The clip trims hair and neck to the disc. It is undone by the cairo_restore further
        // down, together with the scaling, so the rim is stroked whole and at its true width.
        cairo_clip(cr);
        // The upper limit of the view: a rabbit needs room for its ears, other faces get 120 above
        // the top of the head.
        double top = f.species == Species::Rabbit ? f.shape.earY - f.shape.earH * 0.3 : f.shape.topY - 120;
        // Scales the stretch from top to 160 below the chin to 236 pixels. With top at 80 and the
        // chin at 510 that is 236 / 590 = 0.4.
        double k = 236.0 / (f.shape.chinY + 160 - top);
        cairo_translate(cr, 128, 10);
        cairo_scale(cr, k, k);
        // cairo applies the latest transform to the coordinates first, so a point is shifted by
        // -top, then scaled, then moved to 128, 10. The face's x = 0 lands on the middle of the
        // disc and the view fills y = 10 to 246.
        cairo_translate(cr, 0, -top);
        if (black) {
            // The next face, still a secret: its shape in one dark tone.
            cairo_push_group(cr);
            // The face is painted into a group, not onto the disc, so that only its coverage is
            // used. Tinting each layer with a translucent colour would instead grow darker
            // wherever layers overlap.
            PaintPortrait(cr, f, true);
            cairo_pattern_t* shape = cairo_pop_group(cr);
            Source(cr, Hex(0x4A3A5A, 0.85));
            cairo_mask(cr, shape);
            // cairo_pop_group hands over ownership of the pattern, so it has to be released here.
            cairo_pattern_destroy(shape);
        } else {
            PaintPortrait(cr, f, madeUp);
        }
        cairo_restore(cr);
        cairo_new_path(cr);
        Ellipse(cr, 128, 128, 122, 122);
        Stroke(cr, Hex(0xFFFFFF), 8);
        Stroke(cr, Hex(0xFF8FB8), 3);
    });
}

}  // namespace

// Writes a finished and a dark picture for each face, then the avatars. Names become file names,
// so two faces with the same name would write to the same path.
void WritePortraits(const Output& out) {
    static const uint32_t bgs[] = {0xFFD6E4, 0xD6ECFF, 0xFFF0C8, 0xDDF5D8, 0xE8DCFF, 0xFFE0D0};
    int i = 0;
    for (const FaceRecipe& f : AllFaces()) {
        Portrait(out, "Texture/UI/Theme/" + f.name, f, true, bgs[i % 6], false);
        Portrait(out, "Texture/UI/Theme/" + f.name + "_Black", f, true, bgs[i % 6], true);
        ++i;
    }
    // Customers: eight of the faces as they come in, hair done and smiling.
    int n = 1;
    for (const FaceRecipe& f : AllFaces()) {
        // n advances only when an avatar is written, so the numbers run from 1 without gaps
        // however many other faces lie between. With fewer than eight human faces there are simply
        // fewer files.
        if (f.species != Species::Human || n > 8) continue;
        // The list yields const references, so dark circles are switched off on a copy.
        FaceRecipe clean = f;
        clean.darkCircles = false;
        // The offset of 2 starts the avatars at a different colour: number 1 takes entry 3, number
        // 4 wraps round to entry 0.
        Portrait(out, "Texture/UI/Avatar/" + std::to_string(n), clean, false, bgs[(n + 2) % 6], false);
        ++n;
    }
}

// ---------------------------------------------------------------------------
// Icons of the style options and of the ornaments.

namespace {

// Draws a small sign of the tool coloured by the chosen style, around the centre 64, 66 of a 128
// tile. The tool name selects the branch, and the last one catches everything else, so a misspelt
// name yields a highlighter picture rather than an error.
void StyleIcon(cairo_t* cr, const std::string& tool, int id) {
    double cx = 64, cy = 66;
    cairo_new_path(cr);
    if (tool == "Lipstick") {
        Look l = LipstickLook(id);
        RoundRect(cr, cx - 20, cy, 40, 44, 6);
        Shape(cr, Hex(0xD8D8E0));
        cairo_move_to(cr, cx - 15, cy);
        cairo_line_to(cr, cx - 15, cy - 30);
        cairo_line_to(cr, cx + 15, cy - 44);
        cairo_line_to(cr, cx + 15, cy);
        cairo_close_path(cr);
        Shape(cr, l.main);
        StrokeLine(cr, cx - 8, cy - 6, cx - 8, cy - 28, Hex(0xFFFFFF, 0.6), 5);
    } else if (tool == "EyeShadow") {
        Look l = EyeShadowLook(id);
        Ellipse(cr, cx, cy, 44, 44);
        Shape(cr, Hex(0xF5F0F5));
        Ellipse(cr, cx - 16, cy, 18, 18);
        Shape(cr, l.main);
        Ellipse(cr, cx + 16, cy, 18, 18);
        Shape(cr, l.second);
        if (l.shape == 2) Sparkle(cr, cx, cy - 22, 8, Hex(0xFFFFFF));
    } else if (tool == "Eyeliner" || tool == "Eyelash") {
        Look l = tool == "Eyeliner" ? EyelinerLook(id) : EyelashLook(id);
        cairo_move_to(cr, cx - 42, cy + 4);
        cairo_curve_to(cr, cx - 20, cy - 26, cx + 20, cy - 26, cx + 42, cy + 4);
        cairo_curve_to(cr, cx + 20, cy + 26, cx - 20, cy + 26, cx - 42, cy + 4);
        cairo_close_path(cr);
        Shape(cr, Hex(0xFFFFFF));
        Ellipse(cr, cx, cy + 2, 14, 14);
        Shape(cr, Hex(0x6A4A3A));
        // The upper lid curve is traced again on its own, because the outline above was closed and
        // filled. For the eyeliner it runs on into a wing, longer and higher when the style has a
        // non-zero shape.
        cairo_move_to(cr, cx - 42, cy + 4);
        cairo_curve_to(cr, cx - 20, cy - 26, cx + 20, cy - 26, cx + 42, cy + 4);
        if (tool == "Eyeliner") {
            cairo_line_to(cr, cx + 42 + (l.shape ? 16 : 4), cy - (l.shape ? 12 : 2));
            Stroke(cr, l.main, 6);
        } else {
            Stroke(cr, l.main, 3);
            int n = l.shape == 2 ? 9 : (l.shape == 1 ? 6 : 7);
            for (int i = 0; i < n; ++i) {
                // Spreads the lashes from 0.15 to 0.95 of the lid width, leaving the inner corner
                // bare. n is at least 6, so the divisor cannot be zero.
                double t = 0.15 + 0.8 * i / (n - 1);
                // Approximates the lid curve by a sine. The control points lie 30 above the ends,
                // so the curve peaks at 0.75 * 30 = 22.5, the same height the sine reaches at t =
                // 0.5. If the curve changes, this factor must follow or the lashes lift off the
                // lid.
                double x = cx - 42 + 84 * t, y = cy + 4 - 30 * std::sin(t * M_PI) * 0.75;
                // Lashes grow towards the outer end. For shape 1 the rise is 15 * 0.69, about 10,
                // at the first lash and 15 * 1.17, about 18, at the last.
                StrokeLine(cr, x, y, x + 4 + 6 * t, y - (10 + l.shape * 5) * (0.6 + 0.6 * t), l.main, 2.6);
            }
        }
    } else if (tool == "EyebrowPencil") {
        Look l = BrowLook(id, Hex(0x6A4A3A));
        // Shape 0 is nearly straight, shape 2 moderately arched but thicker, and other shapes get
        // the highest arch. Here t is the thickness, which pushes the upper and lower curves
        // apart.
        double arch = l.shape == 0 ? 4 : (l.shape == 2 ? 10 : 14);
        double t = l.shape == 2 ? 16 : 11;
        cairo_move_to(cr, cx - 44, cy + 8);
        cairo_curve_to(cr, cx - 20, cy - arch - t * 0.5, cx + 10, cy - arch - t * 0.6, cx + 44, cy);
        cairo_curve_to(cr, cx + 10, cy - arch + t * 0.3, cx - 20, cy - arch + t * 0.6, cx - 44, cy + 8 + t * 0.5);
        cairo_close_path(cr);
        Shape(cr, l.second);
    } else if (tool == "Blush") {
        Look l = BlushLook(id);
        Ellipse(cr, cx, cy, 44, 44);
        Shape(cr, Hex(0xF5E8EE));
        Glow(cr, cx, cy, 36, 36, WithAlpha(l.main, 0.95));
        if (l.shape == 2) {
            cairo_new_path(cr);
            Heart(cr, cx, cy, 12);
            FillFlat(cr, Hex(0xFFFFFF));
        }
    } else if (tool == "Lenses") {
        Look l = LensLook(id);
        Ellipse(cr, cx, cy, 40, 40);
        Source(cr, l.main);
        cairo_fill_preserve(cr);
        // The gradient centre lies 10 below the middle, so the iris is lightest under the pupil
        // and darkens towards the upper rim.
        FillRadial(cr, cx, cy + 10, 44, WithAlpha(Shade(l.main, 0.4), 1), WithAlpha(l.second, 1));
        Stroke(cr, Shade(l.second, -0.4), 3);
        FillEllipse(cr, cx, cy, 16, 16, Hex(0x1A1214));
        Sparkle(cr, cx + 14, cy - 16, 9, Hex(0xFFFFFF));
    } else {  // HighLight
        Look l = HighlightLook(id);
        RoundRect(cr, cx - 16, cy - 40, 32, 80, 14);
        Shape(cr, Mix(WithAlpha(l.main, 1), Hex(0xF0E0F0), 0.3));
        Sparkle(cr, cx, cy - 10, 14, Hex(0xFFFFFF));
    }
    cairo_new_path(cr);
}

}  // namespace

void WriteStyleAndOrnamentIcons(const Output& out) {
    for (const std::string tool :
         {"Lipstick", "EyeShadow", "Eyeliner", "Eyelash", "EyebrowPencil", "Blush", "Lenses", "HighLight"}) {
        // Styles are numbered from 1 here. Look 0, which the portraits use for blush, highlight,
        // liner and brows, gets no icon. The number and the tool name form the path, so both must
        // match what asks for the picture.
        for (int id = 1; id <= StyleCount(tool); ++id)
            RenderCanvas(out, "Texture/UI/Style/" + tool + "/" + std::to_string(id), 128, 128, [&](cairo_t* cr) {
                IconBadge(cr, 128, 128, 0xFFE6EE);
                StyleIcon(cr, tool, id);
            });
    }
    // The ornament drawings need a face shape to work from; a default one gives the icons a common
    // base that belongs to no particular face.
    FaceShape standard;
    for (const OrnamentDef& d : Ornaments()) {
        RenderFitted(out, "Texture/UI/Ornament/" + d.key, 160, 160, 18,
                     [](cairo_t* cr) { IconBadge(cr, 160, 160, 0xF4ECFF); },
                     OrnamentIconDrawing(standard, d.key));
    }
}

}  // namespace salon::gen

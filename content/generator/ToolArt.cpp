/*
 * Draws the make-up tools and writes the JSON that tells the game where each picture is.
 * WriteTools goes through the tool modes, renders their parts and an icon, then redraws some of
 * the tools in four colour sets as skins with a card each. DrawPart is the common painter behind
 * all of these, so a change to a shape reaches sprites, icons, skins and cards alike. PartsOf
 * names the pictures a mode needs, and those names have to agree with the tests in DrawPart.
 * WritePatterns stands apart and makes small white brush shapes.
 */
#include "ToolArt.h"

#include <cmath>
#include <map>

#include "Catalogue.h"
#include "Paint.h"
#include "PrefabNode.h"
#include "UiArt.h"

namespace salon::gen {

using namespace art;

namespace {

// The palette that tells one skin of a tool from another. A palette given as three colours leaves
// stars false.
struct Colors {
    Rgba main, accent, metal;
    bool stars = false;
};

// The tools' look: a gentler sheen than the ornaments'.
void Fill(cairo_t* cr, Rgba c, double y0, double y1, double line = 3) { FillGlossy(cr, c, y0, y1, 0.3, 0.18, line); }

// A vertical capsule from y0 (bottom, nearer the tip) up to y1.
void Capsule(cairo_t* cr, double x, double y0, double y1, double w, Rgba c) {
    cairo_new_path(cr);
    // y1 is the upper end and so the smaller number: -40 and -220 give a height of 180. Swapping
    // them would make the height negative. The radius of half the width rounds both ends.
    RoundRect(cr, x - w / 2, y1, w, y0 - y1, w / 2);
    Source(cr, c);
    // Keeps the path, because the gradient and the outline below use the same one.
    cairo_fill_preserve(cr);
    // A light stripe a third of the way across makes the capsule look round.
    const Rgba l = WithAlpha(Shade(c, 0.35), 1), d = WithAlpha(Shade(c, -0.2), 1);
    // The gradient runs across the width only: for a capsule 20 wide at x 0 the light stop falls
    // at x -3. Both tones are made opaque, whatever the colour's own opacity.
    SourceLinear(cr, x - w / 2, 0, x + w / 2, 0, {{0, d}, {0.35, l}, {1, d}});
    cairo_fill_preserve(cr);
    Stroke(cr, Shade(c, -0.5), 3);
    // Drops the outline so that the caller's next shape does not join it.
    cairo_new_path(cr);
}

void Stars(cairo_t* cr, const Colors& c, double x0, double y0, double x1, double y1) {
    // Tools call this for every palette; the flag decides here whether anything is drawn.
    if (!c.stars) return;
    // A fixed seed keeps the stars in the same places from one run to the next, so the pictures do
    // not change by themselves.
    Random rnd(42);
    for (int i = 0; i < 6; ++i)
        Sparkle(cr, rnd.Range(x0, x1), rnd.Range(y0, y1), rnd.Range(3, 6), Hex(0xFFF6C8, 0.95));
}

void Hand(cairo_t* cr, double cx, double cy, double s, int side) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // A side of -1 flips the x axis and turns the drawing into the other hand. The restore at the
    // end keeps that from reaching later shapes.
    cairo_scale(cr, side * s, s);
    Rgba skin = Hex(0xFADCC4);
    cairo_new_path(cr);
    RoundRect(cr, -40, -20, 80, 90, 36);
    Fill(cr, skin, -20, 70, 3);
    for (int i = 0; i < 4; ++i) {
        cairo_new_path(cr);
        // The offsets are 15, 5, 5 and 15, so the two middle fingers reach 10 higher than the
        // outer ones. All of them end inside the palm, which starts at y -20.
        RoundRect(cr, -38 + i * 20, -70 + std::abs(i - 1.5) * 10, 18, 70, 9);
        Fill(cr, skin, -70, 0, 2.6);
    }
    cairo_new_path(cr);
    RoundRect(cr, 30, -10, 40, 20, 10);
    Fill(cr, skin, -10, 10, 2.6);
    cairo_new_path(cr);
    // The cuff comes last and starts at y 60, covering the palm's lower end at 70.
    RoundRect(cr, -44, 60, 88, 40, 14);
    Fill(cr, Hex(0xFF8FB8), 60, 100, 3);
    cairo_restore(cr);
}

// Every tool, tip at the origin, body going up.
void DrawPart(cairo_t* cr, const std::string& mode, const std::string& part, const Colors& c) {
    // The mode is compared by exact name and picks one branch. The part matters only in modes with
    // a second picture; there one name is tested and any other part gets the main drawing.
    // Negative y is up, so a body ending at -230 rises 230 from the origin.
    Rgba metal = c.metal;
    cairo_new_path(cr);
    if (mode == "FacialMask" || mode == "Spacer") {
        Capsule(cr, 0, -58, -230, 22, c.main);
        cairo_new_path(cr);
        RoundRect(cr, -14, -66, 28, 24, 6);
        Fill(cr, metal, -66, -42);
        RoundRect(cr, -30, -46, 60, 46, 16);
        // Both modes share the brush, but the mask's head has a fixed green while the spacer's
        // takes the accent, so a skin does not recolour the mask.
        Fill(cr, mode == "Spacer" ? c.accent : Hex(0x9ED9B8), -46, 0);
        Stars(cr, c, -10, -220, 10, -80);
    } else if (mode == "Shaver") {
        cairo_new_path(cr);
        RoundRect(cr, -36, -210, 72, 180, 34);
        Fill(cr, c.main, -210, -30);
        RoundRect(cr, -44, -40, 88, 40, 14);
        Fill(cr, metal, -40, 0);
        // Seven slots from x -33 to 33, which keeps them within the head's half width of 44.
        for (int i = -3; i <= 3; ++i) {
            StrokeLine(cr, i * 11, -34, i * 11, -6, Shade(metal, -0.3), 2);
        }
        cairo_new_path(cr);
        Ellipse(cr, 0, -120, 14, 14);
        Fill(cr, c.accent, -134, -106, 2);
        Stars(cr, c, -25, -200, 25, -60);
    } else if (mode == "EyebrowTrimmingKnife") {
        Capsule(cr, 0, -40, -210, 16, c.main);
        PolygonPath(cr, {{-11, -42}, {11, -42}, {11, -6}, {-11, 0}});
        Fill(cr, metal, -42, 0);
        // Retraces the slanted lower side of the blade in white, so the cutting edge catches the
        // light.
        cairo_move_to(cr, -11, 0);
        cairo_line_to(cr, 11, -6);
        Stroke(cr, Hex(0xFFFFFF), 2);
    } else if (mode == "EyelidClip" || mode == "BlackClip") {
        // Multiplying each x by -1 or 1 draws the two arms as mirror images from one set of
        // numbers.
        for (int side : {-1, 1}) {
            cairo_new_path(cr);
            cairo_move_to(cr, side * 6, -10);
            cairo_curve_to(cr, side * 30, -60, side * 20, -140, side * 40, -190);
            // One path is stroked twice, first dark and 12 wide, then in metal and 8 wide, which
            // leaves a dark edge of 2 on each side. The wide stroke must come first.
            Stroke(cr, Shade(metal, -0.4), 12);
            Stroke(cr, metal, 8);
            cairo_new_path(cr);
            Ellipse(cr, side * 44, -205, 20, 20);
            Stroke(cr, Shade(c.main, -0.4), 10);
            Stroke(cr, c.main, 7);
        }
        cairo_new_path(cr);
        // The pad spans y -18 to 0 and so hides the ends of both arms at -10.
        RoundRect(cr, -36, -18, 72, 18, 9);
        Fill(cr, c.accent, -18, 0);
    } else if (mode == "Blush" || mode == "EyeShadow") {
        // Scales the brush head, so one drawing serves both tools: the bristles are 100 tall for
        // the blush and 55 for the eye shadow.
        double big = mode == "Blush" ? 1.0 : 0.55;
        Capsule(cr, 0, -80 * big - 30, -260, 20, c.main);
        cairo_new_path(cr);
        // The metal collar hides the joint. For the blush it spans y -112 to -76, over the
        // handle's end at -110 and the top of the bristles at -98.
        RoundRect(cr, -16 * big - 6, -92 * big - 20, 32 * big + 12, 36, 8);
        Fill(cr, metal, -92 * big - 20, -56 * big - 20);
        Ellipse(cr, 0, -48 * big, 36 * big, 50 * big);
        Fill(cr, c.accent, -98 * big, 0);
        Glow(cr, 0, -18 * big, 26 * big, 14 * big, WithAlpha(Hex(0xFF8FB0), 0.8));
        Stars(cr, c, -8, -250, 8, -120);
    } else if (mode == "Foundation") {
        cairo_new_path(cr);
        Ellipse(cr, 0, -50, 70, 50);
        Fill(cr, Hex(0xFFF0F4), -100, 0);
        Ellipse(cr, 0, -60, 48, 30);
        Stroke(cr, WithAlpha(c.main, 0.6), 5);
        cairo_new_path(cr);
        cairo_move_to(cr, -30, -96);
        // An open arch whose ends at y -96 meet the puff, stroked twice for a dark edge.
        cairo_curve_to(cr, -20, -140, 20, -140, 30, -96);
        Stroke(cr, Shade(c.main, -0.3), 14);
        Stroke(cr, c.main, 9);
    } else if (mode == "SqueezeNeedle") {
        Capsule(cr, 0, -40, -220, 14, metal);
        PolygonPath(cr, {{-4, -44}, {0, 0}, {4, -44}});
        Fill(cr, Shade(metal, 0.2), -44, 0, 1.6);
        Ellipse(cr, 0, -236, 16, 16);
        Stroke(cr, Shade(metal, -0.4), 8);
        Stroke(cr, metal, 5);
        cairo_new_path(cr);
        RoundRect(cr, -12, -170, 24, 70, 10);
        Fill(cr, c.main, -170, -100);
    } else if (mode == "EyebrowPencil" || mode == "Eyeliner" || mode == "Concealer" || mode == "TattooGun") {
        // Four pen-like tools share this body; the eyeliner is the slim one.
        double w = mode == "Eyeliner" ? 16 : 22;
        cairo_new_path(cr);
        // A radius of 3 keeps the pencil's ends nearly square, while half the width makes the
        // others round.
        RoundRect(cr, -w / 2, -240, w, 190, mode == "EyebrowPencil" ? 3 : w / 2);
        Fill(cr, c.main, -240, -50);
        cairo_move_to(cr, -w / 2, -52);
        cairo_line_to(cr, 0, 0);
        cairo_line_to(cr, w / 2, -52);
        cairo_close_path(cr);
        Fill(cr, mode == "EyebrowPencil" ? Hex(0xF5D8A8) : metal, -52, 0, 2);
        // The coloured point covers the end of the cone. At 14 above the tip a cone 22 wide has a
        // half width of about 3, and the point has 4.4, so no cone colour shows beside it.
        cairo_move_to(cr, -w * 0.2, -14);
        cairo_line_to(cr, 0, 0);
        cairo_line_to(cr, w * 0.2, -14);
        cairo_close_path(cr);
        FillFlat(cr, c.accent);
        cairo_new_path(cr);
        RoundRect(cr, -w / 2 - 2, -200, w + 4, 16, 4);
        Fill(cr, metal, -200, -184, 2);
        Stars(cr, c, -6, -230, 6, -60);
        // The tattoo gun is the pen with a block added, so the block follows the pen.
        if (mode == "TattooGun") {
            RoundRect(cr, -30, -190, 60, 60, 18);
            Fill(cr, c.accent, -190, -130);
        }
    } else if (mode == "Lipstick") {
        cairo_new_path(cr);
        RoundRect(cr, -24, -120, 48, 120, 8);
        Fill(cr, metal, -120, 0);
        RoundRect(cr, -20, -150, 40, 34, 4);
        Fill(cr, Shade(metal, -0.1), -150, -116, 2);
        cairo_move_to(cr, -16, -150);
        // The left side stops at y -190 and the right at -210, which gives the stick its slanted
        // top.
        cairo_line_to(cr, -16, -190);
        cairo_line_to(cr, 16, -210);
        cairo_line_to(cr, 16, -150);
        cairo_close_path(cr);
        Fill(cr, c.accent, -210, -150);
        cairo_move_to(cr, -8, -156);
        cairo_line_to(cr, -8, -186);
        Stroke(cr, Hex(0xFFFFFF, 0.6), 5);
        cairo_new_path(cr);
        Stars(cr, c, -20, -110, 20, -10);
    } else if (mode == "Eyelash") {
        if (part == "Mascara") {
            Capsule(cr, 0, -70, -250, 26, c.main);
            StrokeLine(cr, 0, -70, 0, -10, metal, 4);
            cairo_new_path(cr);
            // Eight bristle strokes 7 apart, from y -6 to -55, stay on the lower part of the wand,
            // which runs from -70 to -10.
            for (int i = 0; i < 8; ++i) {
                StrokeLine(cr, -10, -6 - i * 7, 10, -6 - i * 7, Hex(0x1A1214), 3);
            }
        } else {
            for (int side : {-1, 1}) {
                StrokeLine(cr, side * 3, -4, side * 16, -220, Shade(c.main, -0.4), 11);
                // Strokes the line just drawn again, 7 over 11, so a dark edge of 2 remains.
                Stroke(cr, c.main, 7);
            }
            cairo_new_path(cr);
            cairo_move_to(cr, -30, 2);
            cairo_curve_to(cr, -10, -10, 10, -10, 30, 2);
            Stroke(cr, Hex(0x1A1214), 4);
            for (int i = 0; i < 9; ++i) {
                cairo_new_path(cr);
                double x = -28 + i * 7;
                // The sine lifts the middle lashes to follow the curved strip and makes them
                // longer: at i = 4 a lash runs from y -7 to -26, at i = 0 from about -3 to -19.
                cairo_move_to(cr, x, -2 - std::sin((i + 0.5) / 9.0 * M_PI) * 5);
                cairo_line_to(cr, x + 4, -18 - std::sin((i + 0.5) / 9.0 * M_PI) * 8);
                Stroke(cr, Hex(0x1A1214), 2);
            }
        }
    } else if (mode == "FaceLift") {
        Capsule(cr, 0, -40, -220, 20, c.main);
        StrokeLine(cr, 0, -40, 0, -20, metal, 6);
        cairo_new_path(cr);
        RoundRect(cr, -44, -24, 88, 34, 16);
        Fill(cr, c.accent, -24, 10);
    } else if (mode == "Lenses" || mode == "ALenses") {
        if (part == "Case") {
            for (int side : {-1, 1}) {
                cairo_new_path(cr);
                // The cups reach to 6 on each side of the middle, and the bridge drawn below, 20
                // wide, closes that gap of 12.
                Ellipse(cr, side * 42, -40, 36, 36);
                Fill(cr, side < 0 ? c.main : c.accent, -76, -4);
                Ellipse(cr, side * 42, -40, 22, 22);
                Fill(cr, Hex(0xE6F6FF), -62, -18, 2);
            }
            cairo_new_path(cr);
            RoundRect(cr, -10, -48, 20, 16, 6);
            Fill(cr, Hex(0xFFFFFF), -48, -32, 2);
        } else {
            // A lens on a fingertip.
            cairo_new_path(cr);
            // The finger goes down from the origin, to y 180 and beyond, because the lens rests on
            // top of it.
            RoundRect(cr, -26, -20, 52, 220, 26);
            Fill(cr, Hex(0xFADCC4), -20, 200);
            cairo_new_path(cr);
            Ellipse(cr, 0, -12, 30, 14);
            // With an opacity of 0.75 the fingertip shows through the lens.
            FillAndStroke(cr, WithAlpha(c.accent, 0.75), Shade(c.accent, -0.3), 2);
            cairo_new_path(cr);
            Sparkle(cr, 8, -16, 7, Hex(0xFFFFFF));
        }
    } else if (mode == "LiquidFoundation" || mode == "HighLight") {
        // The hands are tested before the mode, since both tools use the same second picture.
        if (part == "Hands") {
            Hand(cr, -70, -60, 1.0, 1);
            // The second hand is mirrored, so the thumbs point inwards and meet at x 0.
            Hand(cr, 70, -60, 1.0, -1);
        } else if (mode == "HighLight") {
            cairo_new_path(cr);
            RoundRect(cr, -22, -220, 44, 190, 20);
            Fill(cr, c.main, -220, -30);
            RoundRect(cr, -18, -40, 36, 40, 14);
            Fill(cr, Hex(0xFFF2E0), -40, 0);
            Sparkle(cr, 0, -20, 10, Hex(0xFFFFFF));
            Stars(cr, c, -14, -210, 14, -50);
        } else {
            // The tube widens from 24 at the neck to 68 at the top, where the strip drawn next
            // covers its edge.
            PolygonPath(cr, {{-12, -20}, {-34, -220}, {34, -220}, {12, -20}});
            Fill(cr, c.main, -220, -20);
            RoundRect(cr, -38, -236, 76, 20, 6);
            Fill(cr, metal, -236, -216, 2);
            RoundRect(cr, -10, -22, 20, 22, 6);
            Fill(cr, c.accent, -22, 0, 2);
            Ellipse(cr, 0, -130, 16, 16);
            FillFlat(cr, WithAlpha(Hex(0xFFFFFF), 0.8));
        }
    } else if (mode == "BeforeMakeup" || mode == "Cream") {
        cairo_new_path(cr);
        if (mode == "Cream") {
            RoundRect(cr, -60, -90, 120, 90, 20);
            Fill(cr, c.main, -90, 0);
            // The lid is wider than the jar and drawn later, overlapping the jar's top by 10.
            RoundRect(cr, -66, -110, 132, 30, 12);
            Fill(cr, c.accent, -110, -80);
            Heart(cr, 0, -44, 18);
            FillFlat(cr, Hex(0xFFFFFF));
        } else {
            RoundRect(cr, -40, -200, 80, 170, 24);
            Fill(cr, c.main, -200, -30);
            RoundRect(cr, -10, -30, 20, 30, 6);
            Fill(cr, metal, -30, 0, 2);
            RoundRect(cr, -18, -230, 36, 34, 8);
            Fill(cr, c.accent, -230, -196, 2);
        }
    } else if (mode == "Pliers") {
        for (int side : {-1, 1}) {
            cairo_new_path(cr);
            cairo_move_to(cr, side * 4, -4);
            // The control point on the far side pulls each arm back to the middle, so the two 14
            // wide strokes overlap near y -80, where the pivot dot is drawn, before they spread to
            // 26.
            cairo_curve_to(cr, side * 10, -50, side * -6, -90, side * 26, -230);
            Stroke(cr, Shade(metal, -0.45), 14);
            Stroke(cr, metal, 9);
            cairo_new_path(cr);
            RoundRect(cr, side * 26 - 12, -240, 24, 110, 12);
            Fill(cr, c.main, -240, -130);
        }
        cairo_new_path(cr);
        Ellipse(cr, 0, -80, 9, 9);
        Fill(cr, Shade(metal, -0.2), -89, -71, 2);
    } else if (mode == "Sprinkler") {
        cairo_new_path(cr);
        RoundRect(cr, -50, -260, 100, 170, 30);
        Fill(cr, c.main, -260, -90);
        RoundRect(cr, -24, -100, 48, 50, 10);
        Fill(cr, c.accent, -100, -50);
        cairo_move_to(cr, -20, -70);
        cairo_line_to(cr, 0, -4);
        cairo_line_to(cr, 20, -70);
        cairo_close_path(cr);
        Fill(cr, c.accent, -70, 0, 2);
        Glow(cr, -20, -200, 16, 40, Hex(0xFFFFFF, 0.5));
        for (int i = 0; i < 5; ++i) {
            // The drops lie at y 10 and 18 in turn, past the nozzle's point, so they look sprayed
            // out.
            FillEllipse(cr, -8 + i * 4, 10 + (i % 2) * 8, 3, 3, Hex(0x9ED8F5));
        }
    } else if (mode == "HairDrye") {
        cairo_new_path(cr);
        // Unlike the upright tools, the barrel lies sideways from x -40 to 160, and the handle
        // hangs from its underside down to y 80.
        RoundRect(cr, -40, -120, 200, 80, 40);
        Fill(cr, c.main, -120, -40);
        RoundRect(cr, -36, -110, 28, 60, 10);
        Fill(cr, metal, -110, -50, 2);
        RoundRect(cr, 90, -60, 40, 140, 18);
        Fill(cr, c.accent, -60, 80);
    } else if (mode == "Correct") {
        Capsule(cr, 0, -40, -220, 14, c.main);
        cairo_new_path(cr);
        Star(cr, 0, -20, 30, 13, 5);
        Fill(cr, Hex(0xFFD45A), -50, 10, 2.4);
        Sparkle(cr, 30, -40, 8, Hex(0xFFFFFF));
        Sparkle(cr, -26, 6, 6, Hex(0xFFFFFF));
    } else if (mode == "Tweezers") {
        for (int side : {-1, 1}) {
            cairo_new_path(cr);
            cairo_move_to(cr, side * 2, 0);
            cairo_line_to(cr, side * 18, -120);
            cairo_line_to(cr, side * 8, -230);
            Stroke(cr, Shade(c.main, -0.45), 12);
            Stroke(cr, c.main, 8);
        }
        cairo_new_path(cr);
        RoundRect(cr, -12, -236, 24, 24, 8);
        Fill(cr, c.accent, -236, -212, 2);
        Stars(cr, c, -12, -200, 12, -60);
    } else if (mode == "Beard") {
        if (part == "Razor") {
            Capsule(cr, 0, -50, -230, 20, c.main);
            cairo_new_path(cr);
            RoundRect(cr, -44, -52, 88, 30, 8);
            Fill(cr, metal, -52, -22);
            cairo_move_to(cr, -44, -22);
            cairo_line_to(cr, 44, -22);
            Stroke(cr, Hex(0xFFFFFF), 2);
        } else {
            Capsule(cr, 0, -100, -230, 40, c.main);
            cairo_new_path(cr);
            RoundRect(cr, -26, -110, 52, 20, 6);
            Fill(cr, metal, -110, -90, 2);
            // The foam comes after the collar and reaches up to y -98, so it covers the collar's
            // lower part.
            Ellipse(cr, 0, -48, 34, 50);
            Fill(cr, Hex(0xFFFFFF), -98, 0);
            Glow(cr, 0, -30, 22, 20, Hex(0xD6E8F8, 0.8));
        }
    } else if (mode == "Nailer") {
        Capsule(cr, 0, -30, -220, 16, c.main);
        cairo_new_path(cr);
        Star(cr, 0, -8, 14, 10, 8);
        Fill(cr, Hex(0xDDF2FF), -22, 6, 2);
        Sparkle(cr, -4, -12, 6, Hex(0xFFFFFF));
    } else if (mode == "BlackheadSticker") {
        cairo_new_path(cr);
        RoundRect(cr, -60, -50, 120, 50, 22);
        Fill(cr, Hex(0xFCF1E8), -50, 0);
        // The finger starts at y -40, 10 inside the strip, and is drawn after it, so it seems to
        // press on it.
        RoundRect(cr, -20, -200, 40, 160, 14);
        Fill(cr, Hex(0xFADCC4), -200, -40);
        Heart(cr, 0, -24, 10);
        FillFlat(cr, c.accent);
    } else {
        // A mode without a drawing of its own still gets a plain handle, so it does not end up
        // with an empty picture.
        Capsule(cr, 0, -20, -220, 20, c.main);
    }
    // Leaves no unfinished path behind for whatever the caller draws next.
    cairo_new_path(cr);
}

// "Main" comes first in every list and exists for each mode; icons and cards rely on it. A new
// name here needs a test in DrawPart, or it would repeat the main drawing.
std::vector<std::string> PartsOf(const std::string& mode) {
    if (mode == "Eyelash") return {"Main", "Mascara"};
    if (mode == "Beard") return {"Main", "Razor"};
    if (mode == "LiquidFoundation" || mode == "HighLight") return {"Main", "Hands"};
    if (mode == "Lenses" || mode == "ALenses") return {"Main", "Case"};
    return {"Main"};
}

Colors DefaultColors(const std::string& mode) {
    // Maps a mode to its main and accent colours. The table is built once, on the first call.
    static const std::map<std::string, std::pair<uint32_t, uint32_t>> c = {
        {"FacialMask", {0x9ED9B8, 0x5AB88A}},  {"Shaver", {0x6FB8E8, 0xFFFFFF}},   {"Blush", {0xF28AA8, 0xFFB0C8}},
        {"EyeShadow", {0xB88CE8, 0xDDA08C}},   {"EyebrowPencil", {0x8A5A3A, 0x3A2A22}}, {"Eyeliner", {0x3A3A48, 0x1A1214}},
        {"Lipstick", {0xFFD45A, 0xE8707E}},    {"Tweezers", {0xD8D8E0, 0xFF8FB8}}, {"Sprinkler", {0x8ED0F0, 0xFFFFFF}},
        {"SqueezeNeedle", {0xFF8FB8, 0xFFFFFF}}, {"Foundation", {0xFF8FB8, 0xF5D0B8}}, {"Eyelash", {0xE8E0F0, 0xFF8FB8}},
        {"Lenses", {0x8ED0F0, 0x9A8CC8}},      {"ALenses", {0xFF8FB8, 0x9A8CC8}},  {"Pliers", {0x6FB8E8, 0xFFFFFF}},
        {"Beard", {0x8A5A3A, 0xFFFFFF}},       {"LiquidFoundation", {0xF5D0B8, 0xE8A88A}}, {"HighLight", {0xFFF0F6, 0xFFD45A}},
        {"FaceLift", {0x5ACB9A, 0xB8F0D8}},    {"Nailer", {0xB88CE8, 0xFFFFFF}},   {"Correct", {0xB88CE8, 0xFFD45A}},
    };
    auto it = c.find(mode);
    // Used for modes missing from the table: "Cream", for one, is drawn in pink and white. The
    // metal below is the same for each mode.
    uint32_t m = 0xFF8FB8, a = 0xFFFFFF;
    if (it != c.end()) {
        m = it->second.first;
        a = it->second.second;
    }
    return {Hex(m), Hex(a), Hex(0xD8DCE8)};
}

// One skin as it is sold. The unlock word and the price are copied to the JSON unchanged, so their
// spelling is part of the data format.
struct SkinDef {
    std::string id;
    std::string unlock;
    int price;
    Colors colors;
};

std::vector<SkinDef> SkinsOf(const std::string& mode) {
    // The first skin takes the tool's default colours, so "Classic" looks like the tool without a
    // skin.
    Colors base = DefaultColors(mode);
    Colors candy{Hex(0xFF8FB8), Hex(0x8EE0C8), Hex(0xFFF0F6)};
    Colors galaxy{Hex(0x5A4A9A), Hex(0xFFD45A), Hex(0xC8B8F0), true};
    Colors sunny{Hex(0xFFC83A), Hex(0xFF7F5A), Hex(0xFFF6D8)};
    // The price is 0 unless the unlock word is "Money". The id also names the output folder, so
    // renaming a skin moves its pictures.
    return {{"Classic", "none", 0, base}, {"Candy", "Money", 120, candy}, {"Sunny", "Money", 200, sunny},
            {"Galaxy", "Video", 0, galaxy}};
}

const std::vector<std::string>& SkinnedTools() {
    // Each name should be a mode DrawPart knows, or its skins would show the plain handle. With
    // twelve tools and four skins each, WriteTools draws 48 cards.
    static const std::vector<std::string> t = {"Shaver", "Blush", "Lipstick", "EyebrowPencil", "Tweezers", "FacialMask",
                                               "Sprinkler", "Eyeliner", "SqueezeNeedle", "Foundation", "EyeShadow",
                                               "Eyelash"};
    return t;
}

uint32_t IconColor(size_t i) {
    static const uint32_t c[] = {0xFFD6E4, 0xD6ECFF, 0xFFF0C8, 0xDDF5D8, 0xE8DCFF, 0xFFE0D0};
    // Wraps round after six colours, so icon 7 gets the same one as icon 1.
    return c[i % 6];
}

}  // namespace

void WriteTools(const Output& out) {
    Json tools = Json::array(), sprites = Json::array(), skinDatas = Json::array();
    const auto& modes = ToolModes();
    // The index serves to choose the badge colour, so reordering the modes recolours the icons.
    for (size_t i = 0; i < modes.size(); ++i) {
        const std::string& mode = modes[i];
        Colors c = DefaultColors(mode);
        Json parts = Json::array();
        for (const std::string& part : PartsOf(mode)) {
            std::string path = "Texture/ToolArt/" + mode + "/" + part;
            // The drawing is captured by reference and so must run before this iteration ends. The
            // placement gives the tip's offset: drawings count y downwards and the world upwards,
            // which is why only x changes sign. A centre at 0, -120 puts the tip 1.2 units below
            // the centre.
            Placement p = RenderPicture(out, path, [&](cairo_t* cr) { DrawPart(cr, mode, part, c); });
            // Where the working tip (the drawing's origin) sits, from the
            // picture's centre, in world units.
            parts.push_back(Json{{"name", part}, {"sprite", path}, {"tip", {-p.cx / 100.0, p.cy / 100.0}}});
        }
        tools.push_back(Json{{"mode", mode}, {"parts", parts}});
        std::string icon = "Texture/UI/ToolIcon/" + mode;
        RenderFitted(out, icon, 128, 128, 16, [i](cairo_t* cr) { IconBadge(cr, 128, 128, IconColor(i)); },
                     [&](cairo_t* cr) {
                         // The turn of about 31 degrees must come before the drawing, as it
                         // affects only what is added later. The badge has its own callback and
                         // stays upright.
                         cairo_rotate(cr, 0.55);
                         DrawPart(cr, mode, "Main", c);
                     });
        sprites.push_back(Json{{"mode", mode}, {"_sprite", icon}});
    }
    // A second pass over the tools that have skins, with the same painter and other palettes.
    for (const std::string& mode : SkinnedTools()) {
        Json info = Json::array();
        for (const SkinDef& s : SkinsOf(mode)) {
            // Gives a folder per skin, such as Texture/Skin/Blush/Candy/, for its parts and its
            // card.
            std::string dir = "Texture/Skin/" + mode + "/" + s.id + "/";
            Json split = Json::array();
            for (const std::string& part : PartsOf(mode)) {
                RenderPicture(out, dir + part, [&](cairo_t* cr) { DrawPart(cr, mode, part, s.colors); });
                // Keeps the order of PartsOf, so the first entry is the main picture.
                split.push_back(dir + part);
            }
            RenderFitted(out, dir + "Card", 220, 220, 24, [](cairo_t* cr) { IconBadge(cr, 220, 220, 0xFFF0F6); },
                         [&](cairo_t* cr) {
                             cairo_rotate(cr, 0.55);
                             DrawPart(cr, mode, "Main", s.colors);
                         });
            info.push_back(Json{{"id", s.id}, {"img", dir + "Card"}, {"unlock", s.unlock}, {"number", s.price},
                                {"split", split}});
        }
        skinDatas.push_back(Json{{"toolMode", mode}, {"info", info}});
    }
    // Written after both loops, when the arrays are complete. The dump indents by one tab and ends
    // without a line break, so one is added.
    out.WriteText("Data/ToolArt.json", Json{{"tools", tools}}.dump(1, '\t') + "\n");
    out.WriteText("Data/ToolSprites.json", Json{{"toolSprites", sprites}}.dump(1, '\t') + "\n");
    out.WriteText("CosmeticAppearance.json", Json{{"skinDatas", skinDatas}}.dump(1, '\t') + "\n");
}

void WritePatterns(const Output& out) {
    for (int r : {3, 4, 6, 8, 10, 12, 16, 20}) {
        // The files are named by diameter, not radius: r = 3 gives Round6 and Soft6. The circle
        // centred at r, r just touches all four sides.
        int d = 2 * r;
        RenderCanvas(out, "Texture/Pattern/Round" + std::to_string(d), d, d, [r](cairo_t* cr) {
            cairo_arc(cr, r, r, r, 0, 2 * M_PI);
            FillFlat(cr, Hex(0xFFFFFF));
        });
        RenderCanvas(out, "Texture/Pattern/Soft" + std::to_string(d), d, d, [r](cairo_t* cr) {
            Glow(cr, r, r, r, r, Hex(0xFFFFFF));
        });
    }
    RenderCanvas(out, "Texture/Pattern/Line4x16", 4, 16, [](cairo_t* cr) {
        cairo_rectangle(cr, 0, 0, 4, 16);
        FillFlat(cr, Hex(0xFFFFFF));
    });
    RenderCanvas(out, "Texture/Pattern/Spray24", 24, 24, [](cairo_t* cr) {
        // The fixed seed gives the same scatter of dots on each run.
        Random rnd(5);
        for (int i = 0; i < 30; ++i) {
            // The square root spreads the dots evenly over the disc, since half the radius holds
            // only a quarter of the area: a draw of 0.25 gives 5.5 of 11. Without it they would
            // crowd in the middle.
            double a = rnd.Range(0, 2 * M_PI), r = std::sqrt(rnd.Next()) * 11;
            cairo_new_path(cr);
            cairo_arc(cr, 12 + std::cos(a) * r, 12 + std::sin(a) * r, 1.2, 0, 2 * M_PI);
            FillFlat(cr, Hex(0xFFFFFF));
        }
    });
}

}  // namespace salon::gen

/*
 * Draws the pictures of the special-level screens as vector shapes and renders each one to a
 * canvas of fixed size. WriteSpecialScreensArt runs the painters one after another, and each
 * passes RenderCanvas a path under the shared folder and a drawing callback. The painters share
 * only that folder prefix and the output, and none reads what another drew. Inside a callback the
 * order of calls is the stacking order, so shadows and dark edges come first and gloss and glyphs
 * last.
 */
#include "SpecialScreensArt.h"

#include <cmath>
#include <string>

#include "Paint.h"

namespace salon::gen {

using namespace art;

namespace {

constexpr const char* kFolder = "Texture/SpecialLevel/UI/";

// A rounded card with a soft drop shadow and a white gloss band.
void Card(cairo_t* cr, double w, double h, Rgba body, Rgba rim) {
    // Four faint layers, the widest and lowest first, add up to a soft edge: at i = 4 the box
    // starts at x 4, y 16, at i = 1 at x 7, y 10. The lowest one ends at h - 2, still inside the
    // canvas.
    for (int i = 4; i >= 1; --i) {
        cairo_new_path(cr);
        RoundRect(cr, 8 - i, 8 + i * 2, w - 16 + i * 2, h - 18, 40);
        FillFlat(cr, Hex(0x6A3A5A, 0.05));
    }
    // The body ends at h - 12, so 10 pixels of the shadow stay visible below it.
    ShadedBox(cr, 8, 6, w - 16, h - 18, 38, Shade(body, 0.25), body, rim, 5);
    cairo_new_path(cr);
    // The gloss is sized from the body's height: for h = 180 it is 162 * 0.28, about 45 pixels
    // tall. It has to follow the body or it would be covered.
    RoundRect(cr, 30, 14, w - 60, (h - 18) * 0.28, 24);
    FillFlat(cr, Hex(0xFFFFFF, 0.3));
}

// The name becomes the last part of the output path. Both slots come out at 600 by 180, so they
// differ only in colour.
void Slot(const Output& out, const char* name, Rgba body, Rgba rim) {
    RenderCanvas(out, std::string(kFolder) + name, 600, 180, [=](cairo_t* cr) {
        Card(cr, 600, 180, body, rim);
        // A little heart in the corner, the salon's mark.
        cairo_new_path(cr);
        Heart(cr, 560, 40, 22);
        FillFlat(cr, WithAlpha(Shade(rim, 0.3), 0.8));
    });
}

void SkipButton(const Output& out) {
    RenderCanvas(out, std::string(kFolder) + "SkipVideo", 220, 96, [](cairo_t* cr) {
        const Rgba body = Hex(0xFFA94D);
        cairo_new_path(cr);
        // The dark pill ends at y 92 and the lighter face drawn over it at y 82, which leaves a 10
        // pixel lip that reads as the button's thickness. Each radius is half its height, so the
        // ends are fully round.
        RoundRect(cr, 4, 8, 212, 84, 42);
        FillFlat(cr, Shade(body, -0.35));
        ShadedBox(cr, 4, 2, 212, 80, 40, Shade(body, 0.3), body, Shade(body, -0.45), 3);
        // The video camera glyph on the left.
        cairo_new_path(cr);
        RoundRect(cr, 22, 28, 40, 30, 6);
        FillFlat(cr, Hex(0xFFFFFF));
        // The lens triangle sets no colour of its own: cairo_fill uses the current source, so it
        // must stay right after the white camera body. Its point at x 60 reaches 2 pixels into the
        // body, which ends at 62, so no gap shows.
        cairo_move_to(cr, 60, 43);
        cairo_line_to(cr, 76, 31);
        cairo_line_to(cr, 76, 55);
        cairo_close_path(cr);
        cairo_fill(cr);
    });
}

// A friendly cartoon hand pointing up, its fingertip at the top middle.
void Hand(const Output& out) {
    RenderCanvas(out, std::string(kFolder) + "Hand", 160, 360, [](cairo_t* cr) {
        const Rgba skin = Hex(0xFFD9C2);
        const Rgba line = Shade(Hex(0xE89A86), -0.2);
        // Sleeve.
        ShadedBox(cr, 38, 250, 84, 110, 20, Hex(0xFF9EC0), Hex(0xF27BA6), Shade(Hex(0xF27BA6), -0.4), 4);
        // Palm and curled fingers.
        cairo_new_path(cr);
        SmoothClosed(cr, {{44, 150}, {120, 146}, {130, 200}, {118, 256}, {46, 258}, {30, 200}});
        FillAndStroke(cr, skin, line, 4);
        // Pointing finger up to the top.
        cairo_new_path(cr);
        // The finger spans x 62 to 98, centred on 80, half the canvas width. Its lower end at y
        // 176 lies over the palm, so the two join without a gap.
        RoundRect(cr, 62, 6, 36, 170, 18);
        FillAndStroke(cr, skin, line, 4);
        // Nail.
        FillEllipse(cr, 80, 26, 10, 12, Hex(0xFFB3C7));
        // Knuckle lines of the curled fingers.
        for (int i = 0; i < 3; ++i) {
            StrokeLine(cr, 100 + i * 0, 180 + i * 22, 122, 182 + i * 22, line, 3);
        }
    });
}

// The icon of one mini-game kind on a round badge.
void KindIcon(const Output& out, const std::string& kind, uint32_t colour, const Draw& glyph) {
    // The glyph is captured by value together with the colour, so the callback does not depend on
    // the caller's variables.
    RenderCanvas(out, std::string(kFolder) + "Kind/" + kind, 140, 140, [=](cairo_t* cr) {
        const Rgba c = Hex(colour);
        // A darker disc 6 pixels lower than the badge gives it a raised edge; it ends at y 136,
        // inside the 140 canvas.
        FillEllipse(cr, 70, 74, 62, 62, Shade(c, -0.3));
        cairo_new_path(cr);
        Ellipse(cr, 70, 68, 62, 62);
        FillRadial(cr, 56, 50, 80, Shade(c, 0.35), c);
        Stroke(cr, Shade(c, -0.45), 4);
        // Some glyphs translate and rotate; the save and restore pair undoes that. The path is not
        // part of the saved state, so a glyph starts its own.
        cairo_save(cr);
        glyph(cr);
        cairo_restore(cr);
    });
}

void KindIcons(const Output& out) {
    const Rgba white = Hex(0xFFFFFF);
    KindIcon(out, "Erase", 0x9AD7FF, [=](cairo_t* cr) {
        // An eraser wiping a wavy line.
        cairo_new_path(cr);
        cairo_move_to(cr, 30, 96);
        cairo_curve_to(cr, 50, 80, 70, 110, 110, 90);
        Stroke(cr, Hex(0xFFFFFF, 0.8), 6);
        cairo_new_path(cr);
        // cairo transforms points as they are added, so the move and turn come after the wavy line
        // and before the eraser. The eraser is built around 0, 0 and thus turns about its own
        // centre.
        cairo_translate(cr, 70, 60);
        cairo_rotate(cr, -0.5);
        RoundRect(cr, -30, -16, 60, 32, 8);
        FillAndStroke(cr, Hex(0xFF8FB8), Hex(0xB04A74), 3);
    });
    KindIcon(out, "BookCase", 0xC9A27A, [=](cairo_t* cr) {
        const uint32_t books[] = {0xFF8FB8, 0x8FD3FF, 0xFFE08F, 0xA8E6A1};
        for (int i = 0; i < 4; ++i) {
            cairo_new_path(cr);
            // Odd books start 8 lower and are 8 shorter, so every book ends at y 96, where the
            // shelf begins.
            RoundRect(cr, 34 + i * 19, 38 + (i % 2) * 8, 16, 58 - (i % 2) * 8, 3);
            FillAndStroke(cr, Hex(books[i]), Hex(0x6A3A5A, 0.6), 2);
        }
        cairo_new_path(cr);
        RoundRect(cr, 28, 96, 84, 8, 3);
        FillFlat(cr, white);
    });
    KindIcon(out, "LineConnection", 0xB9A2FF, [=](cairo_t* cr) {
        cairo_new_path(cr);
        cairo_move_to(cr, 40, 44);
        cairo_curve_to(cr, 80, 40, 60, 100, 100, 96);
        Stroke(cr, white, 6);
        // The dots sit on the two ends of the curve and are drawn after it to cover its cut ends.
        for (Pt p : {Pt{40, 44}, Pt{100, 96}}) {
            cairo_new_path(cr);
            Ellipse(cr, p.x, p.y, 11, 11);
            FillAndStroke(cr, Hex(0xFFE08F), Hex(0x6A3A5A, 0.6), 2);
        }
    });
    KindIcon(out, "Classification", 0xA8E6A1, [=](cairo_t* cr) {
        for (int i = 0; i < 2; ++i) {
            cairo_new_path(cr);
            RoundRect(cr, 28 + i * 46, 64, 38, 40, 6);
            FillAndStroke(cr, i == 0 ? Hex(0xFF8FB8) : Hex(0x8FD3FF), Hex(0x6A3A5A, 0.6), 2);
        }
        cairo_new_path(cr);
        Star(cr, 70, 40, 16, 7, 5);
        FillFlat(cr, Hex(0xFFE08F));
    });
    KindIcon(out, "BoxUp", 0xFFC98F, [=](cairo_t* cr) {
        cairo_new_path(cr);
        RoundRect(cr, 34, 54, 72, 52, 6);
        FillAndStroke(cr, Hex(0xE0A36B), Hex(0x7A4A2A), 3);
        cairo_new_path(cr);
        cairo_move_to(cr, 34, 54);
        cairo_line_to(cr, 50, 36);
        cairo_line_to(cr, 90, 36);
        cairo_line_to(cr, 106, 54);
        Stroke(cr, Hex(0x7A4A2A), 3);
        StrokeLine(cr, 70, 54, 70, 106, white, 5);
    });
    KindIcon(out, "PickOn", 0xFFE08F, [=](cairo_t* cr) {
        cairo_new_path(cr);
        Ellipse(cr, 62, 60, 26, 26);
        FillAndStroke(cr, Hex(0xFFFFFF, 0.6), Hex(0x6A3A5A), 6);
        // The handle starts about 28 pixels from the lens centre, within the 6 wide rim around
        // radius 26, so it touches the rim without crossing the glass.
        StrokeLine(cr, 82, 80, 104, 102, Hex(0x6A3A5A), 10);
    });
    KindIcon(out, "JustDraw", 0xFF9EC0, [=](cairo_t* cr) {
        cairo_new_path(cr);
        cairo_move_to(cr, 28, 100);
        cairo_curve_to(cr, 44, 70, 60, 110, 76, 84);
        Stroke(cr, white, 5);
        cairo_new_path(cr);
        cairo_translate(cr, 88, 56);
        cairo_rotate(cr, 0.7);
        RoundRect(cr, -9, -34, 18, 56, 5);
        FillAndStroke(cr, Hex(0x8FD3FF), Hex(0x3A5A8A), 2);
        // The nib is drawn in the pencil's turned coordinates; its point at 0, 38 lands near 64,
        // 85, close to the end of the squiggle.
        PolygonPath(cr, {{-9, 22}, {0, 38}, {9, 22}});
        FillFlat(cr, Hex(0xFFD9C2));
    });
}

}  // namespace

void WriteSpecialScreensArt(const Output& out) {
    Slot(out, "SlotLight", Hex(0xFFF4F7), Hex(0xF4A6C0));
    Slot(out, "SlotDark", Hex(0x8A4A6E), Hex(0x5A2A46));
    SkipButton(out);
    Hand(out);
    KindIcons(out);
}

}  // namespace salon::gen

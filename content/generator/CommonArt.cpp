/*
 * Paints small pictures with cairo and writes them to the given Output with two prefabs and one
 * scale clip. WriteCommon drives the work: the marker and the nose strip first, then
 * WriteAcnePrefab for kinds 0 and 1, then the clip. WriteAcnePrefab renders its pictures into a
 * directory per kind and builds a node tree that names them, and the marker, by path, so a renamed
 * picture has to change in both places.
 */
#include "CommonArt.h"

#include <cmath>

#include "Paint.h"
#include "PrefabNode.h"
#include "SortOrder.h"

namespace salon::gen {

using namespace art;

namespace {

void DrawMarker(cairo_t* cr) {
    // A dashed ring with four ticks: "work here". It turns slowly in game.
    double r = 40;
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
    double dash[] = {14, 9};
    cairo_set_dash(cr, dash, 2, 0);
    // One arc path serves both strokes, so it has to survive the first. White 4 wide over pink 9
    // wide leaves 2.5 of pink on either side.
    Stroke(cr, Hex(0xFF5C8A, 0.55), 9);
    Stroke(cr, Hex(0xFFFFFF, 0.95), 4);
    // The dash pattern is context state and would otherwise carry over to later strokes.
    cairo_set_dash(cr, nullptr, 0, 0);
    for (int i = 0; i < 4; ++i) {
        double a = i * M_PI / 2;
        StrokeLine(cr, std::cos(a) * (r - 12), std::sin(a) * (r - 12), std::cos(a) * (r - 4), std::sin(a) * (r - 4),
                   Hex(0xFFFFFF, 0.95), 4);
    }
    cairo_new_path(cr);
    Glow(cr, 0, 0, 10, 10, Hex(0xFFFFFF, 0.8));
}

void DrawNoseStrip(cairo_t* cr) {
    // A butterfly-shaped pore strip, centred on the origin.
    cairo_new_path(cr);
    cairo_move_to(cr, -20, -14);
    // The six curves mirror each other in x and end where they began, so a control point moved on
    // one wing needs its twin moved too.
    cairo_curve_to(cr, -34, -26, -58, -26, -58, -2);
    cairo_curve_to(cr, -58, 22, -34, 24, -20, 12);
    cairo_curve_to(cr, -8, 18, 8, 18, 20, 12);
    cairo_curve_to(cr, 34, 24, 58, 22, 58, -2);
    cairo_curve_to(cr, 58, -26, 34, -26, 20, -14);
    cairo_curve_to(cr, 8, -20, -8, -20, -20, -14);
    cairo_close_path(cr);
    Source(cr, Hex(0xFCF1E8));
    cairo_fill_preserve(cr);
    FillVertical(cr, -24, Hex(0xFFFFFF, 1), 22, Hex(0xF2DDCF, 1));
    Stroke(cr, Hex(0xD9B8A4), 2.4);
    cairo_new_path(cr);
    for (int i = 0; i < 18; ++i) {
        // Two rows of nine dots: i = 0 lands at (-48, -6), i = 13 at column 4, so (0, 6).
        double x = -48 + (i % 9) * 12, y = i < 9 ? -6 : 6;
        FillEllipse(cr, x, y, 1.6, 1.6, Hex(0xE0C4B2));
    }
    FillEllipse(cr, -30, -12, 12, 4, Hex(0xFFFFFF, 0.8));
}

void DrawHalo(cairo_t* cr, int kind, bool africa) {
    Rgba c = africa ? Hex(0x8A2E24, 0.55) : Hex(0xEF6A6A, 0.45);
    Glow(cr, 0, 0, kind ? 20 : 16, kind ? 18 : 14, c);
}

void WriteAcnePrefab(const Output& out, int kind) {
    std::string dir = "Texture/Cleanup/AcneMarks" + std::to_string(kind) + "/";
    RenderPicture(out, dir + "Korea", [kind](cairo_t* cr) { DrawHalo(cr, kind, false); });
    RenderPicture(out, dir + "Africa", [kind](cairo_t* cr) { DrawHalo(cr, kind, true); });
    // The spot is painted in the lighter tones for both halos; only the halo has a second version.
    Placement spot = RenderPicture(out, dir + "Spot", [kind](cairo_t* cr) { DrawAcneSpot(cr, 0, 0, kind, false); });
    RenderPicture(out, dir + "Point", [](cairo_t* cr) {
        FillEllipse(cr, 0, 0, 3.2, 3.2, Hex(0xFFFFFF));
    });
    RenderPicture(out, dir + "Pricked", [](cairo_t* cr) {
        cairo_new_path(cr);
        Ellipse(cr, 0, 0, 5, 5);
        Stroke(cr, Hex(0xFFFFFF, 0.9), 2);
        FillEllipse(cr, 0, 0, 1.8, 1.8, Hex(0x8A2A2A));
    });
    RenderPicture(out, dir + "Squirt", [](cairo_t* cr) {
        for (int i = 0; i < 6; ++i) {
            // The drops fan out over 2 radians around straight up (y grows downward): i = 0 is 1
            // radian to one side, i = 5 is 1 radian to the other.
            double a = -M_PI / 2 + (i - 2.5) * 0.4;
            cairo_new_path(cr);
            Ellipse(cr, std::cos(a) * 14, std::sin(a) * 14 + 4, 4 - (i % 2), 4 - (i % 2));
            FillAndStroke(cr, Hex(0xFFF6D0), Hex(0xE8D08A), 1.2);
        }
        FillEllipse(cr, 0, 0, 6, 5, Hex(0xFFF6D0));
    });
    (void)spot;
    Node root("AcneMarks" + std::to_string(kind));
    root.SpriteOnly(dir + "Korea", order::kAcne);
    // The Ref names must match the children added below.
    root.Add(Json{{"type", "AcneMarks"},
                  {"KoreaSprite", dir + "Korea"},
                  {"AfricaSprite", dir + "Africa"},
                  {"_tran", Ref("Spot")},
                  {"_point", Ref("Point")},
                  {"VirtualBox", Ref("VirtualBox")},
                  {"ClickSqueezeTran", Ref("Pricked")},
                  {"SqueezeEffect", Ref("Squirt")},
                  {"isBeNeedle", false},
                  {"isBeShove", false}});
    root.At("Spot").SpriteOnly(dir + "Spot", order::kAcne + 1);
    root.At("Point").SpriteOnly(dir + "Point", order::kAcne + 2).Active(false);
    root.At("Pricked").SpriteOnly(dir + "Pricked", order::kAcne + 2).Active(false);
    root.At("Squirt").SpriteOnly(dir + "Squirt", order::kAcne + 3).Active(false);
    Node& vb = root.At("VirtualBox");
    // At 0.45 the marker's ring radius of 40 becomes 18, close to the halo's 16 or 20.
    vb.Scale(0.45, 0.45).SpriteOnly("Texture/UI/Marker", order::kMarker).Active(false);
    vb.Add(Json{{"type", "VirtualBox"}});
    WritePrefab(out, "Prefab/Cleanup/AcneMarks" + std::to_string(kind), root);
}

}  // namespace

void DrawAcneSpot(cairo_t* cr, double cx, double cy, int kind, bool africa) {
    double r = kind ? 9 : 7;
    cairo_new_path(cr);
    Ellipse(cr, cx, cy, r, r * 0.9);
    Rgba red = africa ? Hex(0xA8443A) : Hex(0xF07A78);
    Source(cr, red);
    cairo_fill_preserve(cr);
    FillRadial(cr, cx - r * 0.3, cy - r * 0.3, r * 1.3, WithAlpha(Shade(red, 0.3), 1), WithAlpha(Shade(red, -0.2), 1));
    Stroke(cr, WithAlpha(Shade(red, -0.4), 0.8), 1.6);
    // The pale core grows less than the spot: 3.5 across the half width for kind 0 (7 * 0.5), 4.05
    // for the others (9 * 0.45).
    FillEllipse(cr, cx, cy - r * 0.1, r * (kind ? 0.45 : 0.5), r * (kind ? 0.4 : 0.45), Hex(0xFFF3D6));
    FillEllipse(cr, cx - r * 0.2, cy - r * 0.3, r * 0.18, r * 0.14, Hex(0xFFFFFF, 0.95));
}

void WriteCommon(const Output& out) {
    RenderPicture(out, "Texture/UI/Marker", DrawMarker);
    RenderPicture(out, "Texture/Tool/BlackheadSticker/0", DrawNoseStrip);
    WriteAcnePrefab(out, 0);
    WriteAcnePrefab(out, 1);
    // A stud pops in when the nailer sets it.
    Json keys = Json::array({Json::array({0.0, {0.2, 0.2, 1.0}}), Json::array({0.22, {1.25, 1.25, 1.0}}),
                             Json::array({0.35, {1.0, 1.0, 1.0}})});
    // The length equals the last key's time, where the scale is back at 1 after the overshoot to
    // 1.25, so a single run ends at full size.
    Json pop{{"length", 0.35}, {"wrapMode", "Once"}, {"curves", Json::array({Json{{"property", "localScale"}, {"keys", keys}}})}};
    out.WriteText("Animation/Common/StudPop.anim", pop.dump(1, '\t') + "\n");
}

}  // namespace salon::gen

// The salon around the chair: six sections, four looks each, and the store
// card pictures.
#include "StoreArt.h"

#include <cmath>
#include <string>

#include "Paint.h"
#include "SceneryPaint.h"
#include "UiArt.h"

namespace salon::gen {

using namespace art;

namespace {

// Draws one look of one section. Sections 0 to 4 have a case each and any other value draws the
// plant. The level indexes four-entry colour tables without a check, so it must be 0 to 3, and it
// also selects the extra details.
void SectionLook(cairo_t* cr, int section, int level) {
    static const uint32_t wall[] = {0xFDEFF4, 0xEAF4FF, 0xFFF4DC, 0xF2E6FF};
    switch (section) {
        case 0: {  // Wallpaper
            // The same colour is passed twice, so the wall is given no change of tone from top to
            // bottom.
            Sky(cr, wall[level], wall[level], 720, 1280);
            for (int y = 0; y < 1280; y += 80)
                for (int x = 0; x < 720; x += 80) {
                    cairo_new_path(cr);
                    // Odd rows shift by half a cell, so the pattern is staggered: in the row at y
                    // 80 the first motif sits at x 60, in the row at y 160 at x 20.
                    double ox = (y / 80) % 2 ? 40 : 0;
                    if (level == 1) {
                        cairo_rectangle(cr, x, 0, 28, 1280);
                        FillFlat(cr, Hex(0xD6E8FF, 0.5));
                    } else if (level == 2) {
                        Heart(cr, x + ox + 20, y + 20, 10);
                        FillFlat(cr, Hex(0xFFC8D8, 0.7));
                    } else if (level == 3) {
                        Star(cr, x + ox + 20, y + 20, 12, 5, 5);
                        FillFlat(cr, Hex(0xE8C8FF, 0.8));
                    } else {
                        Ellipse(cr, x + ox + 20, y + 20, 4, 4);
                        FillFlat(cr, Hex(0xF8D8E4, 0.8));
                    }
                }
            break;
        }
        case 1: {  // Floor
            static const uint32_t floor[] = {0xD8B08A, 0xF0E8E0, 0xF7B8C8, 0xF4F0F8};
            cairo_new_path(cr);
            cairo_rectangle(cr, 0, 0, 720, 300);
            FillFlat(cr, Hex(floor[level]));
            // Twelve pieces serve both kinds of floor: at level 0 they are plank joints 60 apart,
            // otherwise two rows of six tiles.
            for (int i = 0; i < 12; ++i) {
                cairo_new_path(cr);
                if (level == 0) {
                    cairo_rectangle(cr, i * 60, 0, 3, 300);
                } else {
                    // The remainder gives the column and the quotient the row, with the second row
                    // shifted by half a tile: i = 7 lands at x 180, y 150. A tile is 2 pixels
                    // smaller than its 120 by 150 cell, so the base colour shows as the joint.
                    cairo_rectangle(cr, (i % 6) * 120 + (i / 6) * 60, (i / 6) * 150, 118, 148);
                }
                FillFlat(cr, WithAlpha(Shade(Hex(floor[level]), -0.2), level == 0 ? 0.6 : 0.25));
            }
            if (level == 3)
                for (int i = 0; i < 8; ++i) Sparkle(cr, 40 + i * 90, 60 + (i % 3) * 70, 8, Hex(0xFFFFFF, 0.9));
            break;
        }
        case 2: {  // Mirror
            static const uint32_t frame[] = {0xE8E0E8, 0xF5C8D8, 0xFFFFFF, 0xFFD45A};
            cairo_new_path(cr);
            // The frame is a full ellipse, and the glass, 25 pixels smaller in each radius, covers
            // its middle and leaves a ring.
            Ellipse(cr, 200, 260, 170, 220);
            Shape(cr, Hex(frame[level]));
            cairo_new_path(cr);
            Ellipse(cr, 200, 260, 145, 195);
            FillRadial(cr, 160, 190, 260, Hex(0xFFFFFF, 1), Hex(0xCFE6F5, 1));
            cairo_new_path(cr);
            if (level >= 2)
                for (int i = 0; i < 12; ++i) {
                    // Twelve bulbs 30 degrees apart. The radii 158 and 208 lie about midway
                    // between the glass (145, 195) and the frame's edge (170, 220), which centres
                    // the bulbs on the ring.
                    double a = i * M_PI / 6;
                    cairo_new_path(cr);
                    Ellipse(cr, 200 + std::cos(a) * 158, 260 + std::sin(a) * 208, 11, 11);
                    Shape(cr, Hex(0xFFF2B0));
                    Glow(cr, 200 + std::cos(a) * 158, 260 + std::sin(a) * 208, 18, 18, Hex(0xFFF6C8, 0.6));
                }
            if (level == 3) {
                cairo_new_path(cr);
                // The heart is centred at y 40, exactly the top of the frame (260 - 220).
                Heart(cr, 200, 40, 30);
                Shape(cr, Hex(0xFF6F9A));
            }
            break;
        }
        case 3: {  // Chair
            static const uint32_t seat[] = {0xC8B8A8, 0x8EC9E8, 0xFF8FB8, 0xB88CE8};
            Rgba c = Hex(seat[level]);
            // Level 0 is a stool without a back. The back comes first because the seat, which
            // starts at y 230, has to cover its lower end at y 250.
            if (level >= 1) {
                cairo_new_path(cr);
                RoundRect(cr, 80, 20, 240, 230, 60);
                Shape(cr, c);
            }
            cairo_new_path(cr);
            RoundRect(cr, 50, 230, 300, 80, 36);
            Shape(cr, Shade(c, -0.05));
            cairo_new_path(cr);
            cairo_rectangle(cr, 185, 310, 30, 120);
            Shape(cr, Hex(0xB8B8C8));
            cairo_new_path(cr);
            // The foot begins at y 416 while the post ends at 430, so the foot drawn over it hides
            // the post's end.
            Ellipse(cr, 200, 440, 110, 24);
            Shape(cr, Hex(0xA8A8B8));
            if (level == 3) {
                cairo_new_path(cr);
                Star(cr, 200, 60, 30, 13, 5);
                Shape(cr, Hex(0xFFD45A));
            }
            break;
        }
        case 4: {  // Lamp
            if (level == 0) {
                StrokeLine(cr, 150, 0, 150, 120, Hex(0x5A5A6A), 4);
                cairo_new_path(cr);
                Ellipse(cr, 150, 150, 34, 40);
                Shape(cr, Hex(0xFFF2B0));
            } else {
                // Level 0 is the bare bulb above; levels 1, 2 and 3 have 1, 3 and 5 arms.
                int arms = level == 1 ? 1 : (level == 2 ? 3 : 5);
                StrokeLine(cr, 150, 0, 150, 90, Hex(0xC8A040), 5);
                for (int i = 0; i < arms; ++i) {
                    // Arms spread evenly from x 40 to 260: three of them stand at 40, 150 and 260.
                    // A single arm is handled apart, because arms - 1 would be 0 and 0.0 / 0 gives
                    // no usable position.
                    double x = arms == 1 ? 150 : 40 + i * 220.0 / (arms - 1);
                    cairo_new_path(cr);
                    cairo_move_to(cr, 150, 90);
                    cairo_curve_to(cr, 150, 130, x, 110, x, 150);
                    Stroke(cr, Hex(0xC8A040), 4);
                    PolygonPath(cr, {{x - 30, 200}, {x - 16, 150}, {x + 16, 150}, {x + 30, 200}});
                    Shape(cr, Hex(level == 3 ? 0xFFF6FF : 0xFFD6E4));
                    // Drawn after the shade and centred 5 pixels below its rim, so the light
                    // appears to spill out of it.
                    Glow(cr, x, 205, 40, 24, Hex(0xFFF2B0, 0.7));
                }
                if (level == 3)
                    for (int i = 0; i < 9; ++i) Sparkle(cr, 40 + i * 28, 230 + (i % 2) * 18, 6, Hex(0xFFFFFF, 0.95));
            }
            break;
        }
        default: {  // Plant
            static const uint32_t pot[] = {0xC8785A, 0xFFFFFF, 0x8EC9E8, 0xFFD45A};
            PolygonPath(cr, {{90, 250}, {210, 250}, {190, 360}, {110, 360}});
            Shape(cr, Hex(pot[level]));
            // Leaf counts are 3, 5, 7 and 9, so there is always a middle leaf standing upright.
            int leaves = 3 + level * 2;
            for (int i = 0; i < leaves; ++i) {
                // Fans the leaves evenly around straight up, 0.35 radians apart: level 0 gives
                // -0.35, 0 and 0.35 once the rotation below adds the quarter turn back.
                double a = -M_PI / 2 + (i - (leaves - 1) / 2.0) * 0.35;
                cairo_new_path(cr);
                // The turn applies only while the ellipse is added. After the restore its points
                // stay turned, but Shape works in the upright coordinates.
                cairo_save(cr);
                cairo_translate(cr, 150, 250);
                cairo_rotate(cr, a + M_PI / 2);
                // The centre's distance equals the half length, so each leaf starts at the pot's
                // rim, whatever its length: 120 at level 0, 180 at level 3.
                Ellipse(cr, 0, -60 - level * 10, 18, 60 + level * 10);
                cairo_restore(cr);
                Shape(cr, Hex(i % 2 ? 0x5ACB7A : 0x3AA85A));
            }
            // Level 0 has no flowers, and each level adds two. They follow the leaves so that they
            // lie on top.
            for (int i = 0; i < level * 2; ++i)
                Flower(cr, 90 + i * 40, 120 - (i % 2) * 30 - level * 10, 20, Hex(i % 2 ? 0xFF8FB8 : 0xFFFFFF), Hex(0xFFC83A), 3);
            break;
        }
    }
}

// The floor's card: tiles of its second look seen in perspective, with the
// foot of the wall behind them, so that the card reads as a floor and not
// as a flat strip of colour.
void FloorCard(cairo_t* cr) {
    // The main colour repeats the floor's entry for level 2 in SectionLook; a change there has to
    // be made here too.
    const Rgba tile = Hex(0xF7B8C8), light = Hex(0xFDE0E8), grout = Shade(tile, -0.3);
    const Pt farL{60, 80}, farR{240, 80}, nearL{0, 270}, nearR{300, 270};
    cairo_new_path(cr);
    cairo_rectangle(cr, 60, 10, 180, 70);
    FillVertical(cr, 10, Hex(0xFFF6EE), 80, Hex(0xF6E2D8));
    cairo_new_path(cr);
    cairo_rectangle(cr, 60, 66, 180, 14);
    Shape(cr, Hex(0xFFFFFF));
    // Rows shrink towards the wall.
    const int rows = 4, cols = 5;
    // Maps row borders 0 to 4 onto 0 to 1 with growing steps: about 0, 0.17, 0.39, 0.67 and 1. The
    // ends are exact, so the tiles fill the whole floor. The lambda can use rows without capturing
    // it because it is a compile-time constant.
    auto depth = [](int i) {
        const double t = static_cast<double>(i) / rows;
        return t * (0.55 + 0.45 * t);
    };
    // Here u runs from left to right and v from the wall to the viewer: first a point on each side
    // edge at v, then the point between them at u.
    auto at = [&](double u, double v) { return Lerp(Lerp(farL, nearL, v), Lerp(farR, nearR, v), u); };
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j) {
            const double u0 = static_cast<double>(j) / cols, u1 = static_cast<double>(j + 1) / cols;
            // Neighbouring tiles compute their common corners from equal u and v, so no gaps open
            // between them.
            PolygonPath(cr, {at(u0, depth(i)), at(u1, depth(i)), at(u1, depth(i + 1)), at(u0, depth(i + 1))});
            FillAndStroke(cr, (i + j) % 2 ? light : tile, WithAlpha(grout, 0.8), 2);
        }
    // The outline goes round the corners in order and comes last, over the tiles' own edges.
    PolygonPath(cr, {farL, farR, nearR, nearL});
    Stroke(cr, Shade(tile, -0.45), 3);
    cairo_new_path(cr);
    Sparkle(cr, 200, 150, 14, Hex(0xFFFFFF, 0.95));
    Sparkle(cr, 90, 220, 10, Hex(0xFFFFFF, 0.9));
}

}  // namespace

void WriteStore(const Output& out) {
    // The order of the names must match the section numbers in SectionLook, as the index selects
    // both.
    static const char* names[] = {"Wallpaper", "Floor", "Mirror", "Chair", "Lamp", "Plant"};
    for (int s = 0; s < 6; ++s) {
        for (int level = 0; level < 4; ++level) {
            std::string path = std::string("Texture/Store/") + names[s] + "/" + std::to_string(level);
            // The wallpaper covers a whole 720 by 1280 screen and needs that fixed canvas; the
            // other sections pass no size.
            if (s == 0) RenderCanvas(out, path, 720, 1280, [s, level](cairo_t* cr) { SectionLook(cr, s, level); });
            else RenderPicture(out, path, [s, level](cairo_t* cr) { SectionLook(cr, s, level); });
        }
        // Cards are named by section number, the looks by name: the mirror has Texture/UI/Store/2
        // and Texture/Store/Mirror/0 to 3.
        RenderFitted(out, "Texture/UI/Store/" + std::to_string(s), 220, 220, 22,
                     [](cairo_t* cr) { IconBadge(cr, 220, 220, 0xFFF0F6); },
                     [s](cairo_t* cr) {
                         if (s == 1) {
                             FloorCard(cr);
                             return;
                         }
                         if (s == 0) {
                             // Limits the card to a 300 by 300 corner of the wall, which otherwise
                             // would be 1280 tall and leave its pattern tiny. A clip affects only
                             // later drawing, so it must precede SectionLook.
                             cairo_rectangle(cr, 0, 0, 300, 300);
                             cairo_clip(cr);
                         }
                         SectionLook(cr, s, 2);
                     });
    }
}

}  // namespace salon::gen

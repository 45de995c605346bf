// Ambience pictures: one small flat scene per setting.
#include "AmbienceArt.h"

#include <cmath>
#include <string>

#include "Paint.h"
#include "SceneryPaint.h"

namespace salon::gen {

using namespace art;

namespace {

// The scenes below place things in these pixels, with y growing downwards. WriteAmbiences repeats
// the size as 640 and 400, so the two must change together.
constexpr int kSceneW = 640, kSceneH = 400;

// An outlined flat rectangle: walls, windows, pictures, stalls.
void Block(cairo_t* cr, double x, double y, double w, double h, Rgba c) {
    // Cairo adds a rectangle to whatever path is current, so leftovers must be dropped first or
    // they would be painted along with it.
    cairo_new_path(cr);
    cairo_rectangle(cr, x, y, w, h);
    Shape(cr, c);
}

// The floor of a scene: a flat band from `top` down to the bottom edge.
void Floor(cairo_t* cr, double top, uint32_t color) {
    // The height is what remains below the top: a top of 320 gives a band of 80.
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, top, kSceneW, kSceneH - top);
    FillFlat(cr, Hex(color));
}

// Paints the setting called `a`, back to front: later shapes cover earlier ones, so the order of
// the calls is part of the picture. A name without a branch of its own gets the calm background at
// the end.
void Scene(cairo_t* cr, const std::string& a) {
    const int W = kSceneW, H = kSceneH;
    // The seed comes from the length of the name alone, so it is the same on every run.
    // "Nightclub" gives 9 * 7 + 1 = 64, while names of equal length, such as "prom" and "None",
    // share a seed.
    Random rnd(a.size() * 7 + 1);
    if (a == "Nightclub") {
        Sky(cr, 0x2A1A4A, 0x5A2A7A, W, H);
        // Five see-through beams spread from (320, 60) to feet 80 wide, centred at 40, 180, 320,
        // 460 and 600. The ball is painted after them and hides the point where they meet.
        for (int i = 0; i < 5; ++i) {
            const double x = 40 + i * 140;
            PolygonPath(cr, {{320, 60}, {x - 40, H}, {x + 40, H}});
            static const uint32_t c[] = {0xFF6FD8, 0x6FD8FF, 0xFFE26F, 0x8AFF8A, 0xFF8A6F};
            FillFlat(cr, Hex(c[i], 0.25));
        }
        cairo_new_path(cr);
        Ellipse(cr, 320, 70, 46, 46);
        Shape(cr, Hex(0xD8DCE8));
        // Four rows of five tiles on the ball. As a row has an odd number of tiles, i % 2 alone
        // gives a checkerboard: tile 0 is grey and tile 5, right below it, is white.
        for (int i = 0; i < 20; ++i) {
            cairo_new_path(cr);
            cairo_rectangle(cr, 290 + (i % 5) * 12, 44 + (i / 5) * 12, 9, 9);
            FillFlat(cr, Hex(i % 2 ? 0xFFFFFF : 0xA8B0C8));
        }
        Floor(cr, 320, 0x1A1030);
        for (int i = 0; i < 40; ++i)
            Sparkle(cr, rnd.Range(0, W), rnd.Range(0, 300), rnd.Range(3, 7), Hex(0xFFFFFF, 0.8));
    } else if (a == "Restaurant") {
        Sky(cr, 0xF8D8B8, 0xE8B890, W, H);
        Block(cr, 80, 40, 200, 160, Hex(0x2A3A6A));
        Ellipse(cr, 230, 80, 20, 20);
        FillFlat(cr, Hex(0xFFF2C0));
        cairo_new_path(cr);
        // The table reaches from y = 270 to 390 and is painted before the candle and plates, which
        // stand on it. The glow is centred at x = 308, the middle of the 16 wide candle, just
        // above its top.
        Ellipse(cr, 320, 330, 300, 60);
        Shape(cr, Hex(0xFFFFFF));
        cairo_new_path(cr);
        RoundRect(cr, 300, 220, 16, 90, 6);
        Shape(cr, Hex(0xFFF6E0));
        Glow(cr, 308, 206, 24, 30, Hex(0xFFD45A, 0.8));
        cairo_new_path(cr);
        Ellipse(cr, 180, 320, 60, 18);
        Shape(cr, Hex(0xF0F0F0));
        cairo_new_path(cr);
        Ellipse(cr, 460, 320, 60, 18);
        Shape(cr, Hex(0xF0F0F0));
        PolygonPath(cr, {{540, 200}, {570, 310}, {510, 310}});
        Shape(cr, Hex(0xB83A5A, 0.85));
    } else if (a == "Resort") {
        Sky(cr, 0x7FD0F5, 0xD6F2FF, W, H);
        cairo_new_path(cr);
        Ellipse(cr, 520, 80, 46, 46);
        Shape(cr, Hex(0xFFD45A));
        cairo_new_path(cr);
        cairo_rectangle(cr, 0, 230, W, 60);
        FillFlat(cr, Hex(0x3AB8D8));
        GroundPath(cr, W, H, 290, {200, 270}, {440, 280}, 290);
        Shape(cr, Hex(0xF8E0A8));
        cairo_new_path(cr);
        // The trunk ends at (170, 120), the point where all five leaves begin; move both together.
        cairo_move_to(cr, 120, 330);
        cairo_curve_to(cr, 110, 250, 140, 170, 170, 120);
        Stroke(cr, Hex(0x8A5A2A), 14);
        for (int i = 0; i < 5; ++i) {
            cairo_new_path(cr);
            // Angles run from -2.6 to -0.4 radians. With y pointing down, a negative sine goes up,
            // so the leaves fan out from left to right above the trunk.
            double ang = -2.6 + i * 0.55;
            cairo_move_to(cr, 170, 120);
            cairo_curve_to(cr, 170 + std::cos(ang) * 50, 120 + std::sin(ang) * 50 - 20, 170 + std::cos(ang) * 90,
                           120 + std::sin(ang) * 90, 170 + std::cos(ang) * 110, 130 + std::sin(ang) * 100);
            Stroke(cr, Hex(0x3A9A4A), 16);
        }
    } else if (a == "SnowMountain") {
        Sky(cr, 0xA8C8F0, 0xEAF2FF, W, H);
        // Peaks at x = 100, 320 and 540, each 30 lower than the one before. Each mountain is
        // painted whole, cap included, so the next one overlaps it.
        for (int i = 0; i < 3; ++i) {
            const double x = 100 + i * 220, peak = 90 + i * 30;
            PolygonPath(cr, {{x - 200, H}, {x, peak}, {x + 200, H}});
            Shape(cr, Hex(i == 1 ? 0x7A8AB8 : 0x8A9AC8));
            // The snow cap, its lower edge zig-zagging.
            PolygonPath(cr, {{x - 60, peak + 70}, {x, peak}, {x + 60, peak + 70}, {x + 20, peak + 55},
                             {x - 20, peak + 75}});
            Shape(cr, Hex(0xFFFFFF));
        }
        // Snowflakes come last, so that they fall in front of the mountains too.
        for (int i = 0; i < 60; ++i) {
            FillEllipse(cr, rnd.Range(0, W), rnd.Range(0, H), 3, 3, Hex(0xFFFFFF, 0.9));
        }
    } else if (a == "templeFair") {
        Sky(cr, 0xFFB070, 0xFFE0B0, W, H);
        // The roof runs from 140 to 500 and the walls from 180 to 460, so the eaves stand out by
        // 40 on both sides. Walls and door end at 320, where the floor begins.
        PolygonPath(cr, {{140, 150}, {320, 70}, {500, 150}});
        Shape(cr, Hex(0xB83A2A));
        Block(cr, 180, 150, 280, 170, Hex(0xE85A3A));
        Block(cr, 290, 220, 60, 100, Hex(0x7A2A1A));
        for (int i = 0; i < 6; ++i) {
            double x = 40 + i * 112;
            cairo_new_path(cr);
            Ellipse(cr, x, 60 + (i % 2) * 20, 26, 32);
            Shape(cr, Hex(0xE8303A));
            Glow(cr, x, 60 + (i % 2) * 20, 14, 18, Hex(0xFFE070, 0.7));
        }
        Floor(cr, 320, 0xC89060);
    } else if (a == "Market") {
        Sky(cr, 0x9ED8F5, 0xFFF6E0, W, H);
        for (int i = 0; i < 3; ++i) {
            double x = 30 + i * 205;
            // Five stripes of 36 make the 180 of the stall's counter, so a change of either width
            // needs the other.
            for (int s = 0; s < 5; ++s) {
                cairo_new_path(cr);
                cairo_rectangle(cr, x + s * 36, 120, 36, 50);
                FillFlat(cr, Hex(s % 2 ? 0xFFFFFF : (i == 1 ? 0x5ACB7A : 0xFF6F6F)));
            }
            Block(cr, x, 170, 180, 120, Hex(0xC8905A));
            for (int k = 0; k < 6; ++k) {
                cairo_new_path(cr);
                Ellipse(cr, x + 24 + (k % 3) * 66, 200 + (k / 3) * 50, 20, 18);
                static const uint32_t fruit[] = {0xFF5A3A, 0xFFC83A, 0x8ADB4A};
                // Adding the stall's number shifts the colours from stall to stall. Fruits k and k
                // + 3 stand in one column and get the same colour.
                Shape(cr, Hex(fruit[(k + i) % 3]));
            }
        }
        Floor(cr, 300, 0xD8C8A8);
    } else if (a == "prom") {
        Sky(cr, 0x4A2A6A, 0xB86AA8, W, H);
        StrokeLine(cr, 320, 0, 320, 40, Hex(0xFFD45A), 4);
        for (int i = 0; i < 9; ++i) {
            // Nine strands leave (320, 40) and end 25 apart, from x = 220 to 420, each with a
            // light just under its end.
            double x = 220 + i * 25;
            cairo_new_path(cr);
            cairo_move_to(cr, 320, 40);
            cairo_curve_to(cr, x, 70, x, 90, x, 110);
            Stroke(cr, Hex(0xFFE9A0, 0.8), 2);
            FillEllipse(cr, x, 118, 6, 9, Hex(0xFFFFFF, 0.9));
        }
        Glow(cr, 320, 80, 120, 60, Hex(0xFFE9A0, 0.35));
        Floor(cr, 300, 0x6A3A5A);
        // Stripes 40 wide at every 80 leave the floor's own colour showing between them. They
        // start at 300 like the floor and must be painted after it.
        for (int i = 0; i < 8; ++i) {
            cairo_new_path(cr);
            cairo_rectangle(cr, i * 80, 300, 40, 100);
            FillFlat(cr, Hex(0x7A4A6A));
        }
        for (int i = 0; i < 30; ++i) Sparkle(cr, rnd.Range(0, W), rnd.Range(0, 290), rnd.Range(3, 7), Hex(0xFFE9A0, 0.9));
    } else if (a == "School") {
        Sky(cr, 0x9ED8F5, 0xE6F6FF, W, H);
        Block(cr, 140, 110, 360, 210, Hex(0xF5D8B0));
        PolygonPath(cr, {{120, 110}, {320, 40}, {520, 110}});
        Shape(cr, Hex(0xD85A4A));
        cairo_new_path(cr);
        Ellipse(cr, 320, 150, 26, 26);
        Shape(cr, Hex(0xFFFFFF));
        // Both hands start from the clock's centre as separate pieces of one path, painted by a
        // single stroke. The long one points straight up and the short one right and slightly
        // down, about four o'clock.
        cairo_move_to(cr, 320, 150);
        cairo_line_to(cr, 320, 134);
        cairo_move_to(cr, 320, 150);
        cairo_line_to(cr, 332, 156);
        Stroke(cr, Hex(0x3A3A3A), 3);
        for (int i = 0; i < 4; ++i) {
            Block(cr, 170 + i * 84, 200, 50, 50, Hex(0x9ED8F5));
        }
        Floor(cr, 320, 0x8ACB6A);
    } else if (a == "CarRace") {
        Sky(cr, 0x7FC8F5, 0xDDF2FF, W, H);
        PolygonPath(cr, {{0, 260}, {W, 230}, {W, H}, {0, H}});
        FillFlat(cr, Hex(0x5A5A6A));
        // Each dash lies 3 higher than the one to its left, in keeping with the road, whose far
        // edge climbs from 260 to 230.
        for (int i = 0; i < 8; ++i) {
            cairo_new_path(cr);
            cairo_rectangle(cr, i * 90, 320 - i * 3, 50, 10);
            FillFlat(cr, Hex(0xFFFFFF));
        }
        cairo_new_path(cr);
        RoundRect(cr, 230, 250, 200, 60, 24);
        Shape(cr, Hex(0xE84B4B));
        for (int side : {0, 1}) {
            cairo_new_path(cr);
            Ellipse(cr, 270 + side * 120, 312, 22, 22);
            Shape(cr, Hex(0x2A2A2A));
        }
        for (int i = 0; i < 16; ++i) {
            cairo_new_path(cr);
            cairo_rectangle(cr, 520 + (i % 4) * 20, 40 + (i / 4) * 20, 20, 20);
            // With four squares to a row, i % 2 alone would give upright stripes; adding the row
            // number shifts every other row. Square 4 gives 5 % 2 = 1, white, below the dark
            // square 0.
            FillFlat(cr, Hex((i + i / 4) % 2 ? 0xFFFFFF : 0x2A2A2A));
        }
        StrokeLine(cr, 520, 40, 520, 200, Hex(0x8A8A8A), 5);
    } else if (a == "Home") {
        Sky(cr, 0xFFE6D0, 0xFFD0C0, W, H);
        Block(cr, 390, 50, 180, 150, Hex(0x9ED8F5));
        // The bars cross at (480, 125), the middle of the window, which spans 390 to 570 and 50 to
        // 200.
        cairo_move_to(cr, 480, 50);
        cairo_line_to(cr, 480, 200);
        cairo_move_to(cr, 390, 125);
        cairo_line_to(cr, 570, 125);
        Stroke(cr, Hex(0xFFFFFF), 6);
        cairo_new_path(cr);
        RoundRect(cr, 60, 210, 300, 120, 30);
        Shape(cr, Hex(0xF28AA0));
        // The back of the sofa is painted after the seat and covers its top 30 pixels, from 210 to
        // 240.
        RoundRect(cr, 80, 170, 260, 70, 30);
        Shape(cr, Hex(0xF5A0B4));
        Floor(cr, 330, 0xC8906A);
        cairo_new_path(cr);
        Heart(cr, 210, 120, 26);
        Shape(cr, Hex(0xFF6F9A));
    } else {  // None: a soft, calm background.
        Sky(cr, 0xFFE6EE, 0xE8E0FF, W, H);
        for (int i = 0; i < 30; ++i)
            Sparkle(cr, rnd.Range(0, W), rnd.Range(0, H), rnd.Range(4, 10), Hex(0xFFFFFF, 0.9));
        cairo_new_path(cr);
        Heart(cr, 320, 200, 60);
        Shape(cr, Hex(0xFF8FB0));
    }
}

}  // namespace

// Writes one picture per setting. The name serves both as the last part of the output path and as
// the key that Scene compares, capitals included, so a misspelt one would quietly yield the calm
// background.
void WriteAmbiences(const Output& out) {
    for (const char* a : {"Nightclub", "Restaurant", "Resort", "SnowMountain", "templeFair", "Market", "prom", "School",
                          "None", "CarRace", "Home"}) {
        std::string name = a;
        // The name is captured by copy, so the callback does not depend on the loop's own string.
        RenderCanvas(out, "Texture/UI/Ambience/" + name, 640, 400, [name](cairo_t* cr) {
            // The rounded clip cuts the scene's corners off. Restoring lifts it again before the
            // frame is drawn.
            cairo_save(cr);
            RoundRect(cr, 0, 0, 640, 400, 36);
            cairo_clip(cr);
            Scene(cr, name);
            cairo_restore(cr);
            // Restoring does not bring back an earlier path in cairo, so whatever the scene left
            // behind is dropped here.
            cairo_new_path(cr);
            RoundRect(cr, 3, 3, 634, 394, 34);
            Stroke(cr, Hex(0xFFFFFF), 6);
        });
    }
}

}  // namespace salon::gen

// The erase mini-game's art. Each stage is a card on the salon wall with an
// article on it hidden under a cover: a misted mirror over a perfume bottle,
// silver scratch foil over a tiara, dust over a row of nail polish, frost
// over a cupcake. The player rubs the cover away in one stroke; a soft
// bubbly trail follows the finger, and the article pops and sparkles when
// it is uncovered.
#include "EraseArt.h"

#include <cmath>
#include <initializer_list>
#include <utility>
#include <string>
#include <vector>

#include "Paint.h"
#include "PrefabNode.h"

namespace salon::gen {

using namespace art;

namespace {

// These prefixes build both the names of the files written and the references to them in the
// prefab, so the two stay in step when a folder changes.
const std::string kTex = "Texture/SpecialLevel/Erase/";
const std::string kAnim = "Animation/SpecialLevel/Erase/";

// Sizes: covers are kCover texels shown at kCoverScale, so they lie exactly
// over the kCard-wide article picture; the trail covers the same square at
// the manager's fixed scale of 3.2.
constexpr int kCover = 280;
constexpr double kCoverScale = 2.0;
constexpr int kCard = 560;
// At the scale of 3.2 this is 576 face pixels, 8 beyond the 560 card on each side.
constexpr int kTrail = 180;
constexpr int kBrush = 44;       // the cover's brush, in cover texels
// 28 * 3.2 is 89.6 face pixels and 44 * 2.0 is 88, so the trail is about as wide as the strip
// rubbed off the cover. A change to either scale or brush has to keep these two close.
constexpr int kTrailBrush = 28;  // the same reach in trail texels
constexpr double kStageY = -100; // stage centre in face pixels (y down): world y 1.0
constexpr int kBackdropW = 760, kBackdropH = 1360;

// Sort orders inside the level.
constexpr int kOrderBackdrop = -20, kOrderCard = 0, kOrderArticle = 5, kOrderSparkle = 8, kOrderCover = 10,
              kOrderTrail = 20;

// Replaces the current path with a circle and paints nothing itself. A path still under
// construction is lost, so it has to be filled or stroked before this is called.
void Circle(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_path(cr);
    Ellipse(cr, cx, cy, r, r);
}

// The cover's outline: a rounded square with a small margin, so its corners
// stay transparent (they never count).
void CoverShape(cairo_t* cr) {
    cairo_new_path(cr);
    // The margin of 6 also leaves room for the rim: its stroke is 4 wide and reaches 2 outside
    // this outline, still 4 short of the canvas edge.
    RoundRect(cr, 6, 6, kCover - 12, kCover - 12, 34);
}
// The cover's ground, shaded from `top` down to `bottom`.
void CoverWash(cairo_t* cr, Rgba top, Rgba bottom) {
    CoverShape(cr);
    FillVertical(cr, 6, top, kCover - 6, bottom);
}
// The cover's edge, drawn last.
void CoverRim(cairo_t* cr, Rgba c) {
    // The outline is built anew because the drawing since the wash has replaced the path.
    CoverShape(cr);
    Stroke(cr, c, 4);
}

// --- covers (kCover x kCover, own pixels) ---

void DrawMist(cairo_t* cr) {
    CoverWash(cr, Hex(0xEAF4FB), Hex(0xCFE3F1));
    // One sequence feeds the whole picture, so changing how many clouds are drawn also moves the
    // droplets below.
    Random rnd(11);
    for (int i = 0; i < 16; ++i) {
        const double x = rnd.Range(30, kCover - 30), y = rnd.Range(30, kCover - 30);
        Glow(cr, x, y, rnd.Range(26, 48), rnd.Range(18, 30), Hex(0xFFFFFF, 0.55));
    }
    // Droplets running down the steam.
    for (int i = 0; i < 22; ++i) {
        // The 24 texel inset keeps droplets inside the rounded corners: a centre at (24, 24) is
        // 22.6 from the corner arc's centre at (40, 40), and with the largest radius of 5.5 that
        // makes 28.1, less than the arc's 34.
        const double x = rnd.Range(24, kCover - 24), y = rnd.Range(24, kCover - 30), r = rnd.Range(2.5, 5.5);
        Circle(cr, x, y, r);
        FillFlat(cr, Hex(0xB9D6EA, 0.9));
        Circle(cr, x - r * 0.3, y - r * 0.3, r * 0.35);
        FillFlat(cr, Hex(0xFFFFFF, 0.95));
    }
    CoverRim(cr, Hex(0xA9C8DE));
}

void DrawFoil(cairo_t* cr) {
    CoverWash(cr, Hex(0xE4E4EC), Hex(0xB9BAC8));
    // Diagonal sheen bands.
    for (int i = -2; i < 5; ++i) {
        cairo_save(cr);
        // The clip keeps the bands off the transparent corners. A cairo clip can only be narrowed
        // until a restore, so it is saved and restored around the band; left in place, it would
        // cut away the outer half of the rim.
        CoverShape(cr);
        cairo_clip(cr);
        cairo_new_path(cr);
        // The bands slant at 45 degrees, moving kCover to the right on the way down. Those
        // starting left of the canvas fill the lower left: i = -2 starts at x = -140 and reaches
        // the bottom at 140.
        const double x = i * 70.0;
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x + 26, 0);
        cairo_line_to(cr, x + 26 + kCover, kCover);
        cairo_line_to(cr, x + kCover, kCover);
        cairo_close_path(cr);
        FillFlat(cr, Hex(0xFFFFFF, 0.35));
        cairo_restore(cr);
    }
    Random rnd(23);
    for (int i = 0; i < 14; ++i) {
        cairo_new_path(cr);
        Star(cr, rnd.Range(30, kCover - 30), rnd.Range(30, kCover - 30), rnd.Range(8, 14), rnd.Range(3.5, 6), 5,
             rnd.Range(0, 1));
        FillAndStroke(cr, Hex(0xF7F2FF, 0.9), Hex(0x9C9DB2), 1.4);
    }
    // A question mark: something waits below.
    cairo_select_font_face(cr, "Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 120);
    cairo_new_path(cr);
    // Text starts at the left end of its baseline, not at its middle, so the offsets move the
    // glyph left and down to look centred. They belong to the font size of 120.
    cairo_move_to(cr, kCover / 2.0 - 34, kCover / 2.0 + 42);
    cairo_text_path(cr, "?");
    FillAndStroke(cr, Hex(0xFFFFFF, 0.8), Hex(0x8C8DA6), 3);
    CoverRim(cr, Hex(0x8C8DA6));
}

void DrawDust(cairo_t* cr) {
    CoverWash(cr, Hex(0xD9C3A5), Hex(0xBFA27E));
    Random rnd(37);
    for (int i = 0; i < 40; ++i) {
        const double x = rnd.Range(20, kCover - 20), y = rnd.Range(20, kCover - 20);
        Glow(cr, x, y, rnd.Range(10, 30), rnd.Range(8, 22), Hex(rnd.Next() < 0.5 ? 0xA88A66 : 0xE6D3B8, 0.5));
    }
    for (int i = 0; i < 90; ++i) {
        Circle(cr, rnd.Range(16, kCover - 16), rnd.Range(16, kCover - 16), rnd.Range(1.0, 2.6));
        FillFlat(cr, Hex(0x8E7152, 0.7));
    }
    // A cobweb in one corner.
    cairo_new_path(cr);
    // Five threads spread from (14, 14) over a quarter turn, from along the top edge (i = 0) to
    // straight down (i = 4, a = 90 degrees).
    for (int i = 0; i < 5; ++i) {
        const double a = i * M_PI / 8;
        cairo_move_to(cr, 14, 14);
        cairo_line_to(cr, 14 + std::cos(a) * 80, 14 + std::sin(a) * 80);
    }
    // The rings are straight pieces from thread to thread at radii 24, 48 and 72, so the 80 long
    // threads stick out past the last one. They use the same angle step as the threads and must
    // change with it.
    for (int ring = 1; ring <= 3; ++ring) {
        const double r = ring * 24.0;
        cairo_move_to(cr, 14 + r, 14);
        for (int i = 1; i <= 4; ++i) cairo_line_to(cr, 14 + std::cos(i * M_PI / 8) * r, 14 + std::sin(i * M_PI / 8) * r);
    }
    // Threads and rings are stroked as a single path, so the half-clear white does not build up
    // where they cross.
    Stroke(cr, Hex(0xFFFFFF, 0.7), 1.4);
    CoverRim(cr, Hex(0x9A7E5C));
}

void DrawFrost(cairo_t* cr) {
    CoverShape(cr);
    // The radius of 196 nearly equals the distance of 198 from the centre to a canvas corner, so
    // the shading runs across the whole cover.
    FillRadial(cr, kCover / 2.0, kCover / 2.0, kCover * 0.7, Hex(0xF4FBFF), Hex(0xCBE6F7));
    Random rnd(41);
    for (int i = 0; i < 9; ++i) {
        // Snow crystals.
        const double cx = rnd.Range(40, kCover - 40), cy = rnd.Range(40, kCover - 40), r = rnd.Range(14, 26);
        cairo_new_path(cr);
        for (int k = 0; k < 6; ++k) {
            const double a = k * M_PI / 3;
            cairo_move_to(cr, cx, cy);
            cairo_line_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
            // Two twigs leave each arm at 60 percent of its length, 0.6 radians to either side.
            // For r = 20 they start 12 from the middle and are 6 long.
            const double bx = cx + std::cos(a) * r * 0.6, by = cy + std::sin(a) * r * 0.6;
            cairo_move_to(cr, bx, by);
            cairo_line_to(cr, bx + std::cos(a + 0.6) * r * 0.3, by + std::sin(a + 0.6) * r * 0.3);
            cairo_move_to(cr, bx, by);
            cairo_line_to(cr, bx + std::cos(a - 0.6) * r * 0.3, by + std::sin(a - 0.6) * r * 0.3);
        }
        Stroke(cr, Hex(0xFFFFFF, 0.95), 2.4);
    }
    for (int i = 0; i < 30; ++i) Sparkle(cr, rnd.Range(20, kCover - 20), rnd.Range(20, kCover - 20), rnd.Range(3, 6),
                                         Hex(0xFFFFFF, 0.9));
    CoverRim(cr, Hex(0x9CC7E3));
}

// --- articles (kCard x kCard, own pixels, centre at kCard / 2) ---

void Card(cairo_t* cr, Rgba paper) {
    // Paints the ground of an article, so it has to come first in a painter. The 12 pixel inset
    // leaves a clear border around the card.
    ShadedBox(cr, 12, 12, kCard - 24, kCard - 24, 68, Shade(paper, 0.25), paper, Shade(paper, -0.3), 6);
    Random rnd(5);
    for (int i = 0; i < 10; ++i)
        Sparkle(cr, rnd.Range(50, kCard - 50), rnd.Range(50, kCard - 50), rnd.Range(6, 10), Hex(0xFFFFFF, 0.8));
}

void DrawPerfume(cairo_t* cr) {
    Card(cr, Hex(0xF9D5E5));
    const double c = kCard / 2.0;
    // Bottle.
    ShadedBox(cr, c - 120, c - 40, 240, 210, 60, Hex(0xFFB3CF), Hex(0xE86A9E), Hex(0xB2406E), 6);
    FillEllipse(cr, c - 55, c + 10, 26, 54, Hex(0xFFFFFF, 0.55));
    // Neck and cap.
    ShadedBox(cr, c - 34, c - 80, 68, 46, 10, Hex(0xFFE7A3), Hex(0xE8B74F), Hex(0xA97B22), 5);
    cairo_new_path(cr);
    // The cap's lowest point is c - 130 + 50 = c - 80, exactly the top of the neck, and the neck's
    // foot at c - 34 overlaps the bottle's top at c - 40. Moving one part opens a gap unless the
    // others follow.
    Ellipse(cr, c, c - 130, 58, 50);
    FillRadial(cr, c - 18, c - 148, 70, Hex(0xFFF3C8), Hex(0xE2A93C));
    Stroke(cr, Hex(0xA97B22), 5);
    // A heart label.
    cairo_new_path(cr);
    Heart(cr, c + 10, c + 70, 70);
    FillAndStroke(cr, Hex(0xFFFFFF, 0.9), Hex(0xB2406E), 4);
    Sparkle(cr, c + 120, c - 150, 22, Hex(0xFFFFFF));
}

void DrawTiara(cairo_t* cr) {
    Card(cr, Hex(0xD8E6FF));
    const double c = kCard / 2.0;
    PolygonPath(cr, {{c - 190, c + 90}, {c - 170, c - 60}, {c - 95, c + 10}, {c, c - 130}, {c + 95, c + 10},
                     {c + 170, c - 60}, {c + 190, c + 90}});
    FillVertical(cr, c - 130, Hex(0xFFE89A), c + 90, Hex(0xF0B43C));
    Stroke(cr, Hex(0xB07A1C), 7);
    // The band starts at c + 80 and is painted over the crown's foot at c + 90, hiding its lower
    // outline.
    ShadedBox(cr, c - 200, c + 80, 400, 52, 24, Hex(0xFFE08A), Hex(0xE0A232), Hex(0xB07A1C), 6);
    const Rgba gems[] = {Hex(0x7FD3F7), Hex(0xF48FB1), Hex(0xB39DDB), Hex(0xF48FB1), Hex(0x7FD3F7)};
    // The gem offsets repeat the crown's three tips and two valleys from the polygon above, so a
    // moved corner needs its gem moved too. The middle gem is the larger one.
    const double gx[] = {-170, -95, 0, 95, 170}, gy[] = {-60, 10, -130, 10, -60};
    for (int i = 0; i < 5; ++i) {
        Circle(cr, c + gx[i], c + gy[i], i == 2 ? 30 : 20);
        FillRadial(cr, c + gx[i] - 6, c + gy[i] - 6, 30, Shade(gems[i], 0.5), gems[i]);
        Stroke(cr, Shade(gems[i], -0.4), 4);
    }
    for (int i = 0; i < 4; ++i) {
        // The pearls sit at -135, -45, 45 and 135 from the centre, at half the band's height: 80 +
        // 52 / 2 = 106.
        Circle(cr, c - 135 + i * 90, c + 106, 12);
        FillFlat(cr, Hex(0xFFFFFF, 0.9));
    }
    Sparkle(cr, c - 40, c - 170, 24, Hex(0xFFFFFF));
}

void DrawPolish(cairo_t* cr) {
    Card(cr, Hex(0xFFE9C9));
    const double c = kCard / 2.0;
    const Rgba colours[] = {Hex(0xF06292), Hex(0xBA68C8), Hex(0x4FC3F7)};
    for (int i = 0; i < 3; ++i) {
        // Bottles are 112 wide at a spacing of 150, which leaves 38 between neighbours.
        const double x = c + (i - 1) * 150;
        ShadedBox(cr, x - 56, c - 10, 112, 170, 36, Shade(colours[i], 0.3), colours[i], Shade(colours[i], -0.4), 5);
        FillEllipse(cr, x - 26, c + 40, 12, 36, Hex(0xFFFFFF, 0.55));
        // The cap ends at c - 4, past the bottle's top at c - 10, and is painted later so that no
        // gap shows between them.
        ShadedBox(cr, x - 26, c - 160, 52, 156, 14, Hex(0x6D6875), Hex(0x3F3A45), Hex(0x2B2730), 4);
    }
    cairo_new_path(cr);
    Heart(cr, c, c + 200, 36);
    FillFlat(cr, Hex(0xF06292));
}

void DrawCupcake(cairo_t* cr) {
    Card(cr, Hex(0xDFF5E8));
    const double c = kCard / 2.0;
    // Wrapper.
    PolygonPath(cr, {{c - 150, c + 10}, {c + 150, c + 10}, {c + 110, c + 190}, {c - 110, c + 190}});
    FillVertical(cr, c + 10, Hex(0x9ADCF0), c + 190, Hex(0x5DB6D8));
    Stroke(cr, Hex(0x2F7FA0), 6);
    cairo_new_path(cr);
    for (int i = -2; i <= 2; ++i) {
        // The pleats lean inward like the wrapper's sides: the outer ones go from 110 off centre
        // at the top to 80 at the bottom.
        cairo_move_to(cr, c + i * 55, c + 14);
        cairo_line_to(cr, c + i * 40, c + 186);
    }
    Stroke(cr, Hex(0xFFFFFF, 0.6), 4);
    // Frosting swirl.
    cairo_new_path(cr);
    // The frosting's lowest points are at c + 20, below the wrapper's upper edge at c + 10, and it
    // is painted afterwards to cover that edge and the tops of the pleats.
    SmoothClosed(cr, {{c - 170, c + 20}, {c - 150, c - 50}, {c - 80, c - 90}, {c - 40, c - 150}, {c + 30, c - 160},
                      {c + 70, c - 100}, {c + 150, c - 60}, {c + 170, c + 20}});
    FillVertical(cr, c - 160, Hex(0xFFE3EE), c + 20, Hex(0xF7A8C8));
    Stroke(cr, Hex(0xC45C88), 6);
    // Sprinkles and a cherry.
    Random rnd(9);
    const Rgba sprinkle[] = {Hex(0xFFD54F), Hex(0x81C784), Hex(0x64B5F6), Hex(0xFFFFFF)};
    for (int i = 0; i < 18; ++i) {
        const double x = rnd.Range(c - 120, c + 120), y = rnd.Range(c - 80, c);
        // A sprinkle looks the same turned by half a circle, so angles up to M_PI give every
        // direction.
        const double a = rnd.Range(0, M_PI);
        StrokeLine(cr, x - std::cos(a) * 8, y - std::sin(a) * 8, x + std::cos(a) * 8, y + std::sin(a) * 8,
                   sprinkle[i % 4], 6);
    }
    // The cherry's underside at c - 148 sinks 12 below the frosting's highest point at c - 160, so
    // it appears to rest in it.
    Circle(cr, c + 10, c - 180, 32);
    FillRadial(cr, c, c - 192, 40, Hex(0xFF8A80), Hex(0xD32F2F));
    Stroke(cr, Hex(0x8E1B1B), 5);
    cairo_new_path(cr);
    cairo_move_to(cr, c + 14, c - 210);
    cairo_curve_to(cr, c + 20, c - 240, c + 40, c - 250, c + 56, c - 256);
    Stroke(cr, Hex(0x5D8A3A), 6);
}

// --- the rest ---

void DrawTrail(cairo_t* cr) {
    // Foam bubbles in soft rainbow tints over white: shown opaque along the
    // stroke, the trail's own display makes it see-through.
    cairo_rectangle(cr, 0, 0, kTrail, kTrail);
    // The white ground fills the whole square, so no clear holes remain between the bubbles.
    FillFlat(cr, Hex(0xFFFFFF));
    Random rnd(77);
    const uint32_t tints[] = {0xFFD1E3, 0xD7E9FF, 0xE8DBFF, 0xD9F7E6, 0xFFF3C4};
    for (int i = 0; i < 70; ++i) {
        const double x = rnd.Range(0, kTrail), y = rnd.Range(0, kTrail), r = rnd.Range(4, 11);
        Circle(cr, x, y, r);
        FillAndStroke(cr, Hex(tints[i % 5]), Hex(0xB9A8D8, 0.8), 1.2);
        Circle(cr, x - r * 0.35, y - r * 0.35, r * 0.3);
        FillFlat(cr, Hex(0xFFFFFF));
    }
}

void DrawBrush(cairo_t* cr, int size) {
    // One texel stays clear around the disc so its edge is not cut by the canvas: size 44 gives a
    // radius of 21, size 28 a radius of 13.
    Circle(cr, size / 2.0, size / 2.0, size / 2.0 - 1);
    FillFlat(cr, Hex(0xFFFFFF));
}

void DrawBackdrop(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, kBackdropW, kBackdropH);
    FillVertical(cr, 0, Hex(0xFFEAF1), kBackdropH, Hex(0xFAD3E2));
    // Polka dots on the wall.
    for (int row = 0; row < 18; ++row)
        for (int col = 0; col < 10; ++col) {
            // Odd rows move by 42, half the column step, so row 0 starts at x = 20 and row 1 at
            // 62. Dots below y = 1120 are covered by the wainscot painted later.
            const double x = col * 84 + (row % 2) * 42 + 20, y = row * 80 + 30;
            Circle(cr, x, y, 9);
            FillFlat(cr, Hex(0xFFFFFF, 0.55));
        }
    // A shelf under the card and a strip of wainscot at the bottom.
    ShadedBox(cr, 50, 1010, kBackdropW - 100, 34, 16, Hex(0xF2C9A0), Hex(0xD9A271), Hex(0xA8754A), 4);
    cairo_rectangle(cr, 0, 1120, kBackdropW, kBackdropH - 1120);
    FillVertical(cr, 1120, Hex(0xF6BFD3), kBackdropH, Hex(0xE79ABA));
    StrokeLine(cr, 0, 1120, kBackdropW, 1120, Hex(0xC97396), 5);
}

// The end animation of a stage: the cover, whole again at the win, melts
// away; the article grows with a wiggle, settles, and its sparkles twinkle.
void WriteEndClip(const Output& out, const std::string& name) {
    const double t0 = 0.45;  // the article moves once the cover has gone
    // Shifts key times by t0 and uses one value for both x and y, leaving z at 1. The pair {0.25,
    // 1.15} becomes a key at 0.7 with the scale (1.15, 1.15, 1).
    auto keys3 = [t0](std::initializer_list<std::pair<double, double>> list) {
        Json keys = Json::array();
        for (const auto& [t, v] : list) keys.push_back(Json::array({t0 + t, {v, v, 1.0}}));
        return keys;
    };
    // The turn is about a single axis, so its keys hold plain numbers instead of the triples keys3
    // makes.
    Json turn = Json::array();
    for (const auto& [t, v] : std::initializer_list<std::pair<double, double>>{
             {0.0, 0.0}, {0.2, 6.0}, {0.4, -6.0}, {0.6, 3.0}, {0.8, 0.0}})
        turn.push_back(Json::array({t0 + t, v}));
    const Json fade = Json::array({Json::array({0.0, 1.0}), Json::array({t0, 0.0})});
    // The length of 2.25 is the time of the last sparkle key, and ClampForever holds that final
    // pose. The curve paths are relative to the stage node that carries the Animation, so they
    // must match the names "Cover", "Article" and "Sparkles" given in WriteEraseArt.
    const Json clip{
        {"length", t0 + 1.8},
        {"wrapMode", "ClampForever"},
        {"curves",
         Json::array({Json{{"path", "Cover"}, {"component", "SpriteRenderer"}, {"property", "color.a"}, {"keys", fade}},
                      Json{{"path", "Article"},
                           {"property", "localScale"},
                           {"keys", keys3({{0.0, 1.0}, {0.25, 1.15}, {0.5, 0.96}, {0.7, 1.05}, {0.9, 1.0}})}},
                      Json{{"path", "Article"}, {"property", "localEulerAngles.z"}, {"keys", turn}},
                      Json{{"path", "Article/Sparkles"},
                           {"property", "active"},
                           {"keys", Json::array({Json::array({0.0, 0}), Json::array({t0, 1})})}},
                      Json{{"path", "Article/Sparkles"},
                           {"property", "localScale"},
                           {"keys", keys3({{0.0, 0.0}, {0.3, 1.2}, {0.8, 0.8}, {1.3, 1.1}, {1.8, 0.9}})}}})}};
    out.WriteText(kAnim + name + ".anim", clip.dump(1, '\t') + "\n");
}

struct Stage {
    const char* cover;
    const char* article;
    // Receives no size: a cover painter assumes a kCover square and an article painter a kCard
    // square, so the two cannot be exchanged.
    void (*drawCover)(cairo_t*);
    void (*drawArticle)(cairo_t*);
    double share;  // of the visible cover to rub away
};

}  // namespace

void WriteEraseArt(const Output& out) {
    // A row's position gives its number: row 0 becomes Stage1, Cover1, Article1 and EraseEnd1.
    // Both loops below count to 4, so a new row means changing them too.
    const Stage stages[] = {
        {"Mist", "Perfume", DrawMist, DrawPerfume, 0.6},
        {"Foil", "Tiara", DrawFoil, DrawTiara, 0.6},
        {"Dust", "Polish", DrawDust, DrawPolish, 0.6},
        {"Frost", "Cupcake", DrawFrost, DrawCupcake, 0.6},
    };
    RenderCanvas(out, kTex + "Backdrop", kBackdropW, kBackdropH, DrawBackdrop);
    RenderCanvas(out, kTex + "Trail", kTrail, kTrail, DrawTrail);
    // The lambda supplies the size, since a canvas painter only receives the cairo context.
    RenderCanvas(out, kTex + "Brush", kBrush, kBrush, [](cairo_t* cr) { DrawBrush(cr, kBrush); });
    RenderCanvas(out, kTex + "TrailBrush", kTrailBrush, kTrailBrush, [](cairo_t* cr) { DrawBrush(cr, kTrailBrush); });
    RenderCanvas(out, kTex + "Sparkle", 64, 64, [](cairo_t* cr) {
        Glow(cr, 32, 32, 30, 30, Hex(0xFFF6C8, 0.6));
        Sparkle(cr, 32, 32, 28, Hex(0xFFFFFF));
    });

    Node root("Erase");
    root.Add(Json{{"type", "SpecialLevelBase"}});
    Json levels = Json::array();
    // These references are made before the stages themselves, so the names must be spelt as in the
    // loop below.
    for (int i = 0; i < 4; ++i) levels.push_back(Ref("Stage" + std::to_string(i + 1), "EraseLevel"));
    // The manager owns the trail, with the brush cut for the trail's scale; the levels hold their
    // covers and use the larger cover brush.
    root.Add(Json{{"type", "EraseManager"},
                  {"eraseLevels", levels},
                  {"main_tex", kTex + "Trail"},
                  {"mainRawimage", Ref("Trail")},
                  {"modelPattern", kTex + "TrailBrush"},
                  {"tip", Ref("Canvas/Tip")},
                  {"rubSound", "Sound/EraseRub"},
                  {"winSound", "Sound/EraseWin"}});
    root.At("Backdrop").Pos(0, kStageY + 50).SpriteOnly(kTex + "Backdrop", kOrderBackdrop);

    for (int i = 0; i < 4; ++i) {
        const Stage& s = stages[i];
        const std::string id = std::to_string(i + 1);
        const std::string name = "Stage" + id;
        RenderCanvas(out, kTex + "Cover" + id, kCover, kCover, s.drawCover);
        RenderCanvas(out, kTex + "Article" + id, kCard, kCard, s.drawArticle);
        const std::string clip = "EraseEnd" + id;
        WriteEndClip(out, clip);

        // All four stages share one place and start inactive, so none shows until it is switched
        // on.
        Node& stage = root.At(name).Active(false).Pos(0, kStageY);
        // The Animation named here is the component added next to this same node, and AniName has
        // to be the name of the clip it holds.
        stage.Add(Json{{"type", "EraseLevel"},
                       {"levelId", i + 1},
                       {"articleAni", Ref(name, "Animation")},
                       {"AniName", clip},
                       {"CompleteSchedule", s.share},
                       {"main_tex", kTex + "Cover" + id},
                       {"Scacle", kCoverScale},
                       {"mainRawimage", Ref(name + "/Cover")},
                       {"modelPattern", kTex + "Brush"}});
        // Not played automatically, because the clip fades the cover out from its very first key.
        stage.Add(Json{{"type", "Animation"},
                       {"clip", kAnim + clip},
                       {"clips", Json::array({kAnim + clip})},
                       {"playAutomatically", false}});
        // An empty parent, so that the clip's growth and wiggle carry the picture and the sparkles
        // together. Nested nodes are given kStageY again rather than an offset from their parent.
        Node& article = stage.At("Article").Pos(0, kStageY);
        article.At("Picture").Pos(0, kStageY).SpriteOnly(kTex + "Article" + id, kOrderArticle);
        // Inactive until the clip switches them on at t0, when the cover has faded.
        Node& sparkles = article.At("Sparkles").Pos(0, kStageY).Active(false);
        // Offsets from the stage centre with y downward: the first sparkle lands at (-230, -330),
        // and the last sits just above the card's top edge at -280.
        const double at[][2] = {{-230, -230}, {230, -200}, {-210, 220}, {240, 230}, {0, -285}};
        for (int k = 0; k < 5; ++k)
            sparkles.At("Sparkle" + std::to_string(k + 1))
                .Pos(at[k][0], kStageY + at[k][1])
                .SpriteOnly(kTex + "Sparkle", kOrderSparkle);
        stage.At("Cover").Pos(0, kStageY).Scale(kCoverScale, kCoverScale).SpriteOnly(kTex + "Cover" + id, kOrderCover);
    }
    Node& trail = root.At("Trail").Pos(0, kStageY).Scale(3.2, 3.2).SpriteOnly(kTex + "Trail", kOrderTrail);
    // The texture itself is opaque, so the see-through look comes from this alpha. It is set once
    // SpriteOnly has given the node its sprite.
    trail.Sprite()->color[3] = 0.55;
    // The hint over the card: rub it clean without lifting the finger.
    Node& canvas = root.At("Canvas").Layer("UI");
    // Anchors in opposite corners with no size difference stretch the canvas over its whole
    // parent.
    canvas.Add(Json{{"type", "RectTransform"},
                    {"anchorMin", {0.0, 0.0}},
                    {"anchorMax", {1.0, 1.0}},
                    {"sizeDelta", {0.0, 0.0}}});
    canvas.Add(Json{{"type", "Canvas"}, {"sortingOrder", -1}});
    // At 0.5 width and height weigh equally in the scale: a 720 by 1280 screen gives 1, and
    // doubling only the width gives about 1.41.
    canvas.Add(Json{{"type", "CanvasScaler"},
                    {"uiScaleMode", "ScaleWithScreenSize"},
                    {"referenceResolution", {720.0, 1280.0}},
                    {"matchWidthOrHeight", 0.5}});
    Node& tip = canvas.At("Tip").Layer("UI");
    // Placed 390 above the middle. Interface positions grow upward, unlike the face pixels passed
    // to Pos.
    tip.Add(Json{{"type", "RectTransform"},
                 {"anchorMin", {0.5, 0.5}},
                 {"anchorMax", {0.5, 0.5}},
                 {"sizeDelta", {640.0, 120.0}},
                 {"anchoredPosition", {0.0, 390.0}}});
    // No words are set here; the XLocalize key below names them. The label is no raycast target,
    // so it does not catch the pointer while the player rubs.
    tip.Add(Json{{"type", "Text"},
                 {"fontSize", 36},
                 {"alignment", "MiddleCenter"},
                 {"color", {0.54, 0.23, 0.36, 1.0}},
                 {"raycastTarget", false}});
    tip.Add(Json{{"type", "XLocalize"}, {"Key", "EraseTip"}});
    // The tree is written last, once all nodes and components are in place.
    WritePrefab(out, "Prefab/SpecialLevel/Erase", root);
}

}  // namespace salon::gen

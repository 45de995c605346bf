// The line-connection mini-game's pictures and level template. Every picture
// sits on a soft cream card; a glowing frame behind a card shows that it is
// connected (gold) or that its line was wrong (red). The template holds four
// stages: two two-column boards (tools with what they make up, shapes with
// their shadows) and two three-column boards (a colour, a shape of that
// colour and the shape's shadow).
#include "LineConnectionArt.h"

#include <cmath>
#include <string>
#include <vector>

#include "Paint.h"
#include "PrefabNode.h"
#include "TipCanvas.h"

namespace salon::gen {

using namespace art;

namespace {

const std::string kTex = "Texture/SpecialLevel/LineConnection/";
// The icons reach at most about 48 pixels from their origin, well inside the 70 pixel half width.
// Larger icons would run into the card's border.
constexpr int kCard = 140;        // card picture, pixels (1.4 world units)
constexpr int kSelect = 176;      // highlight frame behind a card
constexpr double kBoardY = -90;   // the columns' centre, face pixels (world y 0.9)

// These colours tie the paint swatches to the shapes: pink heart, blue star, yellow flower, mint
// drop. The answers in Stages rely on that pairing, so a shape that changes colour needs its
// answer changed too.
const Rgba kPink = Hex(0xFF8FB8);
const Rgba kBlue = Hex(0x7FB8F5);
const Rgba kYellow = Hex(0xFFD45C);
const Rgba kMint = Hex(0x7FDCC0);
const Rgba kShadow = Hex(0xA597B8);

// --- the shapes, drawn around (0, 0) at about 80 px ---

void HeartPath(cairo_t* cr) { Heart(cr, 0, 6, 44); }
void StarPath(cairo_t* cr) { Star(cr, 0, 4, 46, 20, 5, 0); }
// Five circles of radius 19 stand 22 pixels from (0, 2), the first straight up at -90 degrees.
// Neighbouring centres are about 26 pixels apart, so the petals overlap and the fill has to use
// the winding rule.
void FlowerPath(cairo_t* cr) {
    for (int i = 0; i < 5; ++i) {
        const double a = -M_PI / 2 + i * 2 * M_PI / 5;
        // Drops the current point, so cairo has no line to draw from the last petal to this one.
        cairo_new_sub_path(cr);
        Ellipse(cr, 22 * std::cos(a), 22 * std::sin(a) + 2, 19, 19);
    }
}
// Starts at the tip, runs down the right side to the bottom at y 44 and back up the left. The left
// curves mirror the right ones, so a change to one side has to be made on both.
void DropPath(cairo_t* cr) {
    cairo_move_to(cr, 0, -42);
    cairo_curve_to(cr, 16, -18, 34, 2, 34, 16);
    cairo_curve_to(cr, 34, 36, 18, 44, 0, 44);
    cairo_curve_to(cr, -18, 44, -34, 36, -34, 16);
    cairo_curve_to(cr, -34, 2, -16, -18, 0, -42);
    cairo_close_path(cr);
}

using PathFn = void (*)(cairo_t*);

// A shape in its colour with a soft outline and a white gleam.
void ColouredShape(cairo_t* cr, PathFn path, Rgba c, bool flowerCentre = false) {
    cairo_new_path(cr);
    path(cr);
    // With the even-odd rule, the places where two petals overlap would stay unpainted.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    FillVertical(cr, -44, Shade(c, 0.3), 44, Shade(c, -0.1));
    Stroke(cr, Shade(c, -0.45), 4);
    cairo_new_path(cr);
    if (flowerCentre) {
        // The disc hides the petals' inner ends, whose outlines cross about 4 pixels from the
        // flower's middle.
        Ellipse(cr, 0, 2, 15, 15);
        FillRadial(cr, -3, -2, 16, Hex(0xFFF3D0), Hex(0xF5A85C));
        Stroke(cr, Shade(Hex(0xF5A85C), -0.4), 3);
        cairo_new_path(cr);
    }
    Ellipse(cr, -14, -14, 9, 5);
    FillFlat(cr, Hex(0xFFFFFF, 0.7));
}

// The same outline as a flat soft shadow.
void ShadowShape(cairo_t* cr, PathFn path) {
    cairo_new_path(cr);
    // Uses the same path function as the coloured shape, at the same place and size, so a shape
    // and its shadow cannot drift apart when the path is edited.
    path(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    FillAndStroke(cr, WithAlpha(kShadow, 0.85), Shade(kShadow, -0.35), 3);
    cairo_new_path(cr);
}

// A round dab of paint with a little drip.
void Swatch(cairo_t* cr, Rgba c) {
    cairo_new_path(cr);
    SmoothClosed(cr, {{0, -38}, {27, -30}, {38, -4}, {33, 24}, {12, 38}, {-14, 36}, {-34, 22}, {-38, -6}, {-26, -30}});
    FillRadial(cr, -10, -12, 50, Shade(c, 0.35), Shade(c, -0.08));
    Stroke(cr, Shade(c, -0.45), 4);
    FillEllipse(cr, -12, -16, 11, 6, Hex(0xFFFFFF, 0.65));
}

// Painted from the tip down, each part covering the lower edge of the one before: the stick ends
// at y -10, the collar spans -12 to 2 and the case starts at 2.
void Lipstick(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, -14, -10);
    cairo_line_to(cr, -14, -30);
    cairo_curve_to(cr, -14, -40, 2, -46, 14, -44);
    cairo_line_to(cr, 14, -10);
    cairo_close_path(cr);
    FillVertical(cr, -46, Hex(0xFF7FA8), -10, Hex(0xE0487A));
    Stroke(cr, Hex(0xA8305A), 3.5);
    ShadedBox(cr, -20, -12, 40, 14, 4, Hex(0xFFE9A8), Hex(0xE8B857), Hex(0xA87C2A), 3);
    ShadedBox(cr, -22, 2, 44, 42, 8, Hex(0xFFC2D6), Hex(0xF08AB0), Hex(0xA8305A), 3.5);
    cairo_new_path(cr);
    RoundRect(cr, -14, 8, 6, 30, 3);
    FillFlat(cr, Hex(0xFFFFFF, 0.6));
}

void Lips(cairo_t* cr) {
    cairo_new_path(cr);
    // Goes from the left corner over the two peaks of the upper lip, with the dip at (0, -14),
    // then back along a single lower curve. That curve reaches only y 22.5, though its control
    // points are at 30, so the gradient can end at 24.
    cairo_move_to(cr, -44, 0);
    cairo_curve_to(cr, -30, -22, -12, -26, 0, -14);
    cairo_curve_to(cr, 12, -26, 30, -22, 44, 0);
    cairo_curve_to(cr, 28, 30, -28, 30, -44, 0);
    cairo_close_path(cr);
    FillVertical(cr, -26, Hex(0xFF7FA8), 24, Hex(0xD83A6C));
    Stroke(cr, Hex(0xA02A55), 4);
    cairo_new_path(cr);
    // The parting line is left open, as closing it would add a second, straight line between its
    // ends.
    cairo_move_to(cr, -40, 0);
    cairo_curve_to(cr, -14, 6, 14, 6, 40, 0);
    Stroke(cr, Hex(0xA02A55), 3);
    FillEllipse(cr, -14, 12, 9, 4, Hex(0xFFFFFF, 0.6));
}

void Comb(cairo_t* cr) {
    ShadedBox(cr, -44, -26, 88, 20, 10, Hex(0xC9B3F5), Hex(0x9C7FE0), Hex(0x6A4FB0), 3.5);
    cairo_new_path(cr);
    for (int i = 0; i < 9; ++i) {
        // Nine teeth run from x -38 to 38. Each is 6 wide on a 9.5 step, which leaves gaps of 3.5.
        // They start at y -8, 2 pixels inside the comb's back, so no gap shows between them.
        const double x = -38 + i * 9.5;
        RoundRect(cr, x - 3, -8, 6, 38, 3);
    }
    FillVertical(cr, -8, Hex(0xC9B3F5), 30, Hex(0xA58AE6));
    Stroke(cr, Hex(0x6A4FB0), 2.5);
    cairo_new_path(cr);
    RoundRect(cr, -36, -22, 40, 5, 2.5);
    FillFlat(cr, Hex(0xFFFFFF, 0.6));
}

void HairLock(cairo_t* cr) {
    cairo_new_path(cr);
    // The path runs down the right edge of the lock, round its lower end and up the left edge,
    // keeping the two edges roughly parallel so that it reads as one wavy strand.
    cairo_move_to(cr, -20, -44);
    cairo_curve_to(cr, 10, -46, 30, -30, 18, -10);
    cairo_curve_to(cr, 8, 6, 30, 20, 22, 40);
    cairo_curve_to(cr, 14, 48, -2, 46, -6, 40);
    cairo_curve_to(cr, 6, 28, -14, 10, -8, -8);
    cairo_curve_to(cr, -2, -24, -22, -30, -20, -44);
    cairo_close_path(cr);
    FillVertical(cr, -46, Hex(0xC98A5C), 46, Hex(0x8F5533));
    Stroke(cr, Hex(0x5E3520), 3.5);
    cairo_new_path(cr);
    cairo_move_to(cr, -10, -36);
    cairo_curve_to(cr, 8, -34, 14, -22, 6, -10);
    Stroke(cr, Hex(0xF0C9A0, 0.9), 3);
    cairo_new_path(cr);
    // A little bow.
    Heart(cr, -14, -40, 12);
    FillAndStroke(cr, Hex(0xFF8FB8), Hex(0xB0406A), 2.5);
    cairo_new_path(cr);
}

void Polish(cairo_t* cr) {
    ShadedBox(cr, -10, -46, 20, 26, 5, Hex(0x8A7AA8), Hex(0x5E4E7C), Hex(0x3E3058), 3);
    // The bottle starts at y -20, just where the cap's 26 pixels from -46 end. Moving one means
    // moving the other.
    ShadedBox(cr, -28, -20, 56, 62, 16, Hex(0xA8F0DA), Hex(0x4FC4A0), Hex(0x2E8A6E), 3.5);
    cairo_new_path(cr);
    RoundRect(cr, -18, -12, 8, 40, 4);
    FillFlat(cr, Hex(0xFFFFFF, 0.6));
    Sparkle(cr, 12, 16, 8, Hex(0xFFFFFF));
}

void Nail(cairo_t* cr) {
    // A fingertip with a freshly painted mint nail.
    cairo_new_path(cr);
    cairo_move_to(cr, -26, 46);
    cairo_line_to(cr, -26, -14);
    cairo_curve_to(cr, -26, -46, 26, -46, 26, -14);
    cairo_line_to(cr, 26, 46);
    cairo_close_path(cr);
    FillVertical(cr, -46, Hex(0xFCE0CC), 46, Hex(0xF2C0A4));
    Stroke(cr, Hex(0xC08466), 3.5);
    cairo_new_path(cr);
    // The nail is 32 wide on a finger 52 wide, so 10 pixels of skin show on either side.
    cairo_move_to(cr, -16, 8);
    cairo_line_to(cr, -16, -16);
    cairo_curve_to(cr, -16, -36, 16, -36, 16, -16);
    cairo_line_to(cr, 16, 8);
    cairo_curve_to(cr, 8, 12, -8, 12, -16, 8);
    cairo_close_path(cr);
    FillVertical(cr, -36, Hex(0xA8F0DA), 12, Hex(0x4FC4A0));
    Stroke(cr, Hex(0x2E8A6E), 3);
    FillEllipse(cr, -6, -20, 4, 8, Hex(0xFFFFFF, 0.7));
}

// A card with a picture on it, in card pixels.
void Card(const Output& out, const std::string& name, const Draw& icon) {
    // The drawing function captures icon by reference, so it has to run before this call returns
    // and must not be kept for later.
    RenderCanvas(out, kTex + "Card/" + name, kCard, kCard, [&](cairo_t* cr) {
        cairo_new_path(cr);
        // The shadow has the size of the card but lies 4 pixels lower, so a thin strip of it shows
        // beneath.
        RoundRect(cr, 6, 8, kCard - 12, kCard - 12, 26);
        Source(cr, Hex(0xE8B8C8, 0.45));
        cairo_fill(cr);  // a soft drop shadow
        ShadedBox(cr, 6, 4, kCard - 12, kCard - 12, 26, Hex(0xFFFDF8), Hex(0xFFEFF3), Hex(0xE89AB4), 4);
        cairo_new_path(cr);
        cairo_save(cr);
        // The box runs from y 4 to 132, so its middle is at 68, not 70; hence the 2 pixels less.
        // The save and restore around it keep the shift out of later drawing.
        cairo_translate(cr, kCard / 2.0, kCard / 2.0 - 2);
        icon(cr);
        cairo_restore(cr);
    });
}

// The glowing frame behind a card.
void SelectFrame(const Output& out, const std::string& name, Rgba c) {
    RenderCanvas(out, kTex + name, kSelect, kSelect, [c](cairo_t* cr) {
        const double inset = (kSelect - kCard) / 2.0;
        // Goes from the widest, faintest layer to the narrowest and strongest: 15.6 pixels out at
        // alpha 0.09, down to 2.6 pixels at 0.34. The layers add up, so the glow thickens towards
        // the card.
        for (int i = 6; i >= 1; --i) {
            cairo_new_path(cr);
            const double grow = i * 2.6;
            RoundRect(cr, inset - grow, inset - grow, kCard + 2 * grow, kCard + 2 * grow, 28 + grow);
            FillFlat(cr, WithAlpha(c, 0.09 + 0.05 * (6 - i)));
        }
        cairo_new_path(cr);
        // The path lies 3 pixels outside the card and the line is 6 wide, so it covers exactly the
        // 6 pixels next to the card's picture and is not hidden behind it.
        RoundRect(cr, inset - 3, inset - 3, kCard + 6, kCard + 6, 30);
        Stroke(cr, Shade(c, -0.1), 6);
        cairo_new_path(cr);
        Sparkle(cr, inset + 4, inset + 6, 10, Hex(0xFFFFFF));
        Sparkle(cr, kSelect - inset - 8, kSelect - inset - 4, 7, Hex(0xFFFFFF));
    });
}

// The board behind the columns, one lane per column.
void Board(const Output& out, const std::string& name, const std::vector<double>& lanes) {
    const int w = 660, h = 860;
    RenderCanvas(out, kTex + name, w, h, [&](cairo_t* cr) {
        ShadedBox(cr, 6, 6, w - 12, h - 12, 44, Hex(0xFFF6F9), Hex(0xFDE8F0), Hex(0xF3B6C8), 6);
        cairo_new_path(cr);
        for (double x : lanes) {
            // A lane's x counts from the board's centre. At 164 wide it leaves 12 pixels on each
            // side of a card; in the three-lane board the outer lanes end 28 pixels from the
            // picture's edge, the same as at top and bottom.
            RoundRect(cr, w / 2.0 + x - 82, 28, 164, h - 56, 40);
            FillAndStroke(cr, Hex(0xFFFFFF, 0.7), Hex(0xF8D2DE), 3);
            cairo_new_path(cr);
        }
        Random rnd(0x11AE);
        for (int i = 0; i < 14; ++i) Sparkle(cr, rnd.Range(30, w - 30), rnd.Range(30, h - 30), rnd.Range(4, 8), Hex(0xFFD0E0, 0.8));
    });
}

// The names given here become the picture paths that BuildStage puts together again from the card
// names, so a rename has to be made in Stages as well.
void WritePictures(const Output& out) {
    Card(out, "Lipstick", Lipstick);
    Card(out, "Lips", Lips);
    Card(out, "Comb", Comb);
    Card(out, "HairLock", HairLock);
    Card(out, "Polish", Polish);
    Card(out, "Nail", Nail);
    Card(out, "Heart", [](cairo_t* cr) { ColouredShape(cr, HeartPath, kPink); });
    Card(out, "Star", [](cairo_t* cr) { ColouredShape(cr, StarPath, kBlue); });
    Card(out, "Flower", [](cairo_t* cr) { ColouredShape(cr, FlowerPath, kYellow, true); });
    Card(out, "Drop", [](cairo_t* cr) { ColouredShape(cr, DropPath, kMint); });
    Card(out, "HeartShadow", [](cairo_t* cr) { ShadowShape(cr, HeartPath); });
    Card(out, "StarShadow", [](cairo_t* cr) { ShadowShape(cr, StarPath); });
    Card(out, "FlowerShadow", [](cairo_t* cr) { ShadowShape(cr, FlowerPath); });
    Card(out, "DropShadow", [](cairo_t* cr) { ShadowShape(cr, DropPath); });
    Card(out, "PinkPaint", [](cairo_t* cr) { Swatch(cr, kPink); });
    Card(out, "BluePaint", [](cairo_t* cr) { Swatch(cr, kBlue); });
    Card(out, "YellowPaint", [](cairo_t* cr) { Swatch(cr, kYellow); });
    Card(out, "MintPaint", [](cairo_t* cr) { Swatch(cr, kMint); });
    // The two frames share one size, so the template can name either as the highlight of a card:
    // "Select" for right and "SelectError" for err.
    SelectFrame(out, "Select", Hex(0xFFC24A));
    SelectFrame(out, "SelectError", Hex(0xF04E62));
    // The lane offsets repeat the column x values in Stages, -180 and 180 or -220, 0 and 220. If
    // they differ, the cards no longer sit in their lanes.
    Board(out, "Board2", {-180, 180});
    Board(out, "Board3", {-220, 0, 220});
}

// --- the template ---

struct Column {
    // Also the node's name and the first part of the answer paths, so "Left/Comb" finds a card
    // only if the column is called "Left".
    const char* name;     // "Left", "Middle", "Right"
    const char* direction;
    double x;             // face pixels
    // Listed top to bottom. The spacing in BuildStage is made for three or four cards.
    std::vector<std::string> cards;
};

// Filled by position in Stages, so new fields have to go at the end or the entries there must be
// changed with them.
struct Stage {
    int id;
    // Picks the board picture and the tip, while the columns are built from the list below. The
    // two are set separately and must agree.
    bool three;
    std::vector<Column> columns;
    // Pairs as "Column/Card" paths below the stage.
    std::vector<std::pair<std::string, std::string>> answers, answers2;
};

Json LineJson(int order, Rgba c, double width) {
    // Both ends get the same width and colour, so the line is even along its length. It starts
    // without points, and they are taken as world positions, not relative to the line's node.
    return Json{{"type", "LineRenderer"},
                {"sortingOrder", order},
                {"positions", Json::array()},
                {"startWidth", width},
                {"endWidth", width},
                {"startColor", {c.r, c.g, c.b, c.a}},
                {"endColor", {c.r, c.g, c.b, c.a}},
                {"useWorldSpace", true},
                {"numCapVertices", 5}};
}

// Puts the stage's name before each path, so "Left/Comb" in stage 1 becomes "Level1/Left/Comb", a
// path from the root. An empty list gives an empty array, as for answers2 in the two-column
// stages.
Json Pairs(const std::string& stage, const std::vector<std::pair<std::string, std::string>>& list) {
    Json a = Json::array();
    for (const auto& [one, two] : list)
        a.push_back(Json{{"target1", Ref(stage + "/" + one, "TargetBase")}, {"target2", Ref(stage + "/" + two, "TargetBase")}});
    return a;
}

void BuildStage(Node& root, const Stage& s) {
    const std::string name = "Level" + std::to_string(s.id);
    // Each stage is written switched off, so none shows merely because the prefab is loaded.
    Node& stage = root.At(name).Active(false);
    stage.Add(Json{{"type", "LineLevel"},
                   {"levelId", s.id},
                   {"answers", Pairs(name, s.answers)},
                   {"answers2", Pairs(name, s.answers2)},
                   {"tipKey", s.three ? "LineConnectionTip3" : "LineConnectionTip2"}});
    stage.At("Board").Pos(0, kBoardY).SpriteOnly(kTex + (s.three ? "Board3" : "Board2"), -10);
    for (const Column& c : s.columns) {
        // Column, card and highlight are each placed in face pixels, not as offsets from their
        // parent, which is why c.x comes back at every level.
        Node& column = stage.At(c.name).Pos(c.x, kBoardY);
        column.Add(Json{{"type", "DisorderOrder"}});
        const size_t n = c.cards.size();
        for (size_t i = 0; i < n; ++i) {
            // Laid out top to bottom as listed; the column deals them anew.
            const double local = n == 4 ? 3.0 - 2.0 * double(i) : 3.0 - 3.0 * double(i);
            // Face y grows downwards, so local is subtracted. Four cards get local 3, 1, -1, -3
            // and y -390, -190, 10, 210; three get 3, 0, -3 and y -390, -90, 210. Both spread the
            // column evenly around kBoardY, and a fifth card would leave the board.
            const double y = kBoardY - local * 100.0;
            // The card's name is both its node name and its picture, so a column cannot hold the
            // same card twice: both would have the same path.
            Node& card = column.At(c.cards[i]).Pos(c.x, y).SpriteOnly(kTex + "Card/" + c.cards[i], 10);
            card.Add(Json{{"type", "BoxCollider2D"}, {"size", {1.3, 1.3}}, {"offset", {0, 0}}, {"isTrigger", true}});
            const std::string path = name + "/" + c.name + "/" + c.cards[i];
            // The select reference names a child that is added only afterwards. It is a path, so
            // the last part must stay the same as the name used there.
            card.Add(Json{{"type", "TargetBase"},
                          {"direction", c.direction},
                          {"select", Ref(path + "/Select", "SpriteRenderer")},
                          {"err", kTex + "SelectError"},
                          {"right", kTex + "Select"},
                          {"targetScale", 0.3},
                          {"speed", 0.3}});
            // Order 8 puts the frame above the lines but behind its own card at 10, so just the
            // rim around the card shows.
            card.At("Select").Pos(c.x, y).SpriteOnly(kTex + "Select", 8).Active(false);
        }
    }
}

std::vector<Stage> Stages() {
    // In the two-column stages no pair is listed in the same row: Lipstick is first on the left,
    // while Lips is second on the right.
    Stage tools{1, false,
                {{"Left", "left", -180, {"Lipstick", "Comb", "Polish"}},
                 {"Right", "right", 180, {"Nail", "Lips", "HairLock"}}},
                {{"Left/Lipstick", "Right/Lips"}, {"Left/Comb", "Right/HairLock"}, {"Left/Polish", "Right/Nail"}},
                {}};
    Stage shadows{2, false,
                  {{"Left", "left", -180, {"Heart", "Star", "Flower", "Drop"}},
                   {"Right", "right", 180, {"StarShadow", "DropShadow", "HeartShadow", "FlowerShadow"}}},
                  {{"Left/Heart", "Right/HeartShadow"},
                   {"Left/Star", "Right/StarShadow"},
                   {"Left/Flower", "Right/FlowerShadow"},
                   {"Left/Drop", "Right/DropShadow"}},
                  {}};
    // A full chain takes both lists: PinkPaint to Heart in answers, then Heart to HeartShadow in
    // answers2. Each middle card therefore has to appear once in each.
    Stage colours{3, true,
                  {{"Left", "left", -220, {"BluePaint", "PinkPaint", "YellowPaint"}},
                   {"Middle", "middle", 0, {"Heart", "Star", "Flower"}},
                   {"Right", "right", 220, {"FlowerShadow", "HeartShadow", "StarShadow"}}},
                  {{"Left/PinkPaint", "Middle/Heart"}, {"Left/BluePaint", "Middle/Star"}, {"Left/YellowPaint", "Middle/Flower"}},
                  {{"Middle/Heart", "Right/HeartShadow"},
                   {"Middle/Star", "Right/StarShadow"},
                   {"Middle/Flower", "Right/FlowerShadow"}}};
    Stage four{4, true,
               {{"Left", "left", -220, {"MintPaint", "YellowPaint", "PinkPaint", "BluePaint"}},
                {"Middle", "middle", 0, {"Star", "Drop", "Heart", "Flower"}},
                {"Right", "right", 220, {"HeartShadow", "FlowerShadow", "DropShadow", "StarShadow"}}},
               {{"Left/PinkPaint", "Middle/Heart"},
                {"Left/BluePaint", "Middle/Star"},
                {"Left/YellowPaint", "Middle/Flower"},
                {"Left/MintPaint", "Middle/Drop"}},
               {{"Middle/Heart", "Right/HeartShadow"},
                {"Middle/Star", "Right/StarShadow"},
                {"Middle/Flower", "Right/FlowerShadow"},
                {"Middle/Drop", "Right/DropShadow"}}};
    return {tools, shadows, colours, four};
}

void WriteTemplate(const Output& out) {
    Node root("LineConnection");
    std::vector<Stage> stages = Stages();
    Json levels = Json::array();
    // Built from the same list as the nodes below, so the references keep the order of Stages and
    // each has its node.
    for (const Stage& s : stages) levels.push_back(Ref("Level" + std::to_string(s.id), "LineLevel"));
    root.Add(Json{{"type", "SpecialLevelBase"}});
    root.Add(Json{{"type", "ConnectionAnswer"}});
    // The paths here name nodes that are created further down; renaming one of those means
    // changing it here too.
    root.Add(Json{{"type", "LineMar"},
                  {"lineRenderer", Ref("LineTemplate", "LineRenderer")},
                  {"lineTrans", Ref("Lines", "Transform")},
                  {"use", Ref("DrawLine", "LineRenderer")},
                  {"lineLevels", levels},
                  {"tip", Ref("TipCanvas/Tip", "XLocalize")},
                  {"connectClip", "Sound/LineConnect"},
                  {"wrongClip", "Sound/LineWrong"},
                  {"rightClip", "Sound/LineRight"}});
    // The node stays empty; it has to exist because lineTrans points to it.
    root.At("Lines");
    root.At("LineTemplate").Active(false).Add(LineJson(5, Hex(0xC77DDB), 0.14));
    // One order above LineTemplate, so this line lies over lines made with that order, yet both
    // stay behind the cards.
    root.At("DrawLine").Active(false).Add(LineJson(6, Hex(0xE9A6F0, 0.85), 0.12));
    for (const Stage& s : stages) BuildStage(root, s);

    // The stage's tip, just below the top bar; under the special-level
    // screens, so the result screen covers it.
    AddTipCanvas(root, "LineConnectionTip2", {-1, 680, 60, -172, 27});
    WritePrefab(out, "Prefab/SpecialLevel/LineConnection", root);
}

}  // namespace

void WriteLineConnectionArt(const Output& out) {
    WritePictures(out);
    WriteTemplate(out);
}

}  // namespace salon::gen

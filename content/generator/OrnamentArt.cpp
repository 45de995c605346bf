/*
 * Paints dress-up pieces onto a cairo context, placed by the measurements of a face shape, and
 * holds the table that names and prices them. OrnamentDrawing looks a key up in that table and
 * returns a closure; when run, it hands over to the Draw function for the piece's type, which
 * picks the picture by comparing the key. x = 0 is the middle of the face and y grows downwards,
 * so paired parts are drawn with side = -1 and 1. The context's current path is shared state:
 * Stroke leaves it standing, while Shiny and FillFlat empty it, hence the many cairo_new_path
 * calls.
 */
#include "OrnamentArt.h"

#include <cmath>

#include "BodyOutline.h"

namespace salon::gen {

using namespace art;

// The static list is built at the first call and lives until the program ends, so references into
// it stay valid. Keys must stay unique across all types, because the lookups below search by key
// alone.
const std::vector<OrnamentDef>& Ornaments() {
    // Ids count up from 1 within each listed type; Clothes and Face carry 0, matching the empty
    // string OrnamentListType returns for them. A row has a price, the video mark or neither, but
    // not both. A new row also needs a branch for its key in its type's Draw function, otherwise
    // it draws nothing or that function's fallback.
    static const std::vector<OrnamentDef> list = {
        // Headwear (listed as Headgear).
        {"Crown", "Headwear", 1, "prom", 300, false},
        {"Beanie", "Headwear", 2, "SnowMountain", 0, true},
        {"SunHat", "Headwear", 3, "Resort", 0, false},
        {"Cap", "Headwear", 4, "CarRace", 200, false},
        {"FlowerCrown", "Headwear", 5, "templeFair", 0, true},
        {"BowHeadband", "Headwear", 6, "School", 0, false},
        {"Beret", "Headwear", 7, "Restaurant", 250, false},
        {"Headscarf", "Headwear", 8, "Market", 0, false},
        {"Tiara", "Headwear", 9, "Nightclub", 0, true},
        {"CatEars", "Headwear", 10, "Home", 0, false},
        // Earrings.
        {"Pearl", "Earring", 1, "Restaurant", 150, false},
        {"Hoops", "Earring", 2, "Nightclub", 0, true},
        {"StarDrop", "Earring", 3, "prom", 200, false},
        {"Cherry", "Earring", 4, "School", 0, false},
        {"Shell", "Earring", 5, "Resort", 0, false},
        {"Snowflake", "Earring", 6, "SnowMountain", 0, true},
        {"Tassel", "Earring", 7, "templeFair", 180, false},
        {"Daisy", "Earring", 8, "Home", 0, false},
        // Necklaces.
        {"Pearls", "Necklace", 1, "Restaurant", 0, true},
        {"HeartPendant", "Necklace", 2, "Home", 0, false},
        {"Choker", "Necklace", 3, "Nightclub", 220, false},
        {"Lei", "Necklace", 4, "Resort", 0, false},
        {"Scarf", "Necklace", 5, "SnowMountain", 0, false},
        {"Medal", "Necklace", 6, "CarRace", 0, true},
        {"Beads", "Necklace", 7, "Market", 160, false},
        {"GoldChain", "Necklace", 8, "prom", 350, false},
        {"Amulet", "Necklace", 9, "templeFair", 0, false},
        {"Locket", "Necklace", 10, "School", 0, false},
        // Clothes.
        {"PartyDress", "Clothes", 0, "prom", 400, false},
        {"Hoodie", "Clothes", 0, "School", 0, false},
        {"Sweater", "Clothes", 0, "SnowMountain", 0, true},
        {"HawaiianShirt", "Clothes", 0, "Resort", 0, false},
        {"Blazer", "Clothes", 0, "Restaurant", 300, false},
        {"RacingJacket", "Clothes", 0, "CarRace", 0, true},
        {"SequinTop", "Clothes", 0, "Nightclub", 350, false},
        {"Cardigan", "Clothes", 0, "Home", 0, false},
        {"FestivalTop", "Clothes", 0, "templeFair", 0, true},
        {"Apron", "Clothes", 0, "Market", 0, false},
        // Glasses (listed as Decoration).
        {"Sunglasses", "Glasses", 1, "Resort", 0, false},
        {"RoundGlasses", "Glasses", 2, "School", 0, false},
        {"HeartGlasses", "Glasses", 3, "Nightclub", 0, true},
        {"Goggles", "Glasses", 4, "CarRace", 250, false},
        {"OperaGlasses", "Glasses", 5, "prom", 0, true},
        // Face stickers.
        {"HeartStickers", "Face", 0, "prom", 0, false},
        {"StarGlitter", "Face", 0, "Nightclub", 0, true},
        {"FlowerPaint", "Face", 0, "templeFair", 0, false},
        {"SunPaint", "Face", 0, "Resort", 0, false},
        {"SnowSticker", "Face", 0, "SnowMountain", 0, false},
        {"FlagPaint", "Face", 0, "CarRace", 0, false},
        {"BerryCheeks", "Face", 0, "Market", 0, false},
        {"SmileySticker", "Face", 0, "School", 0, false},
        {"HeartBlush", "Face", 0, "Home", 0, false},
        {"BeautyMark", "Face", 0, "Restaurant", 0, false},
    };
    return list;
}

// Clothes, Face and an unknown type share the empty result, so a caller cannot tell a misspelt
// type from an unlisted one.
std::string OrnamentListType(const std::string& t) {
    if (t == "Headwear") return "Headgear";
    if (t == "Earring") return "Earrings";
    if (t == "Necklace") return "Necklace";
    if (t == "Glasses") return "Decoration";
    return "";
}

namespace {

// The frame hats are built on: top is the raised height they are measured from, topY the shape's
// own top below it, and rx the half width to cover.
struct Head {
    double top, rx, brow, topY;
};

Head HeadOf(const FaceShape& s, Species sp) {
    // With topY = 100, templeW = 200 and cheekW = 210, a human gets top 20 and rx 236, while
    // another species gets top 86 and rx 124. Hats scale with these two values, so a change here
    // moves them all.
    if (sp == Species::Human) return {s.topY - 80, std::max(s.templeW, s.cheekW) + 26, s.browY, s.topY};
    return {s.topY - 14, s.templeW * 0.62, s.browY, s.topY};
}

// The ornaments' polished look: a strong sheen.
void Shiny(cairo_t* cr, Rgba c, double y0, double y1, double line = 3) { FillGlossy(cr, c, y0, y1, 0.35, 0.2, line); }

// The ornaments' flowers have a fine outline.
void Flower(cairo_t* cr, double x, double y, double r, Rgba petal, Rgba centre) {
    // The art:: prefix names the shared painter, which has the same name but takes the line width
    // as a seventh argument.
    art::Flower(cr, x, y, r, petal, centre, 1.6);
}

// Three bars crossing at (x, y), r long each way: a simple snowflake.
void SnowflakePath(cairo_t* cr, double x, double y, double r) {
    // The bars lie at 0, 60 and 120 degrees and run through the centre, which gives six arms. They
    // are added to the current path, so the caller must clear it first or older shapes are stroked
    // along with them.
    for (int i = 0; i < 3; ++i) {
        double a = i * M_PI / 3;
        cairo_move_to(cr, x - std::cos(a) * r, y - std::sin(a) * r);
        cairo_line_to(cr, x + std::cos(a) * r, y + std::sin(a) * r);
    }
}

// A snowflake in ice blue with a pale core half the line's width.
void IcySnowflake(cairo_t* cr, double x, double y, double r, double line) {
    SnowflakePath(cr, x, y, r);
    // Both strokes follow the same path, since Stroke keeps it. The wide dark one must come first;
    // the half-width pale one then leaves a quarter of the line showing on either side.
    Stroke(cr, Hex(0x4A8CC8), line);
    Stroke(cr, Hex(0xDDF2FF), line / 2);
}

void Gem(cairo_t* cr, double x, double y, double r, Rgba c) {
    cairo_new_path(cr);
    // Inner corners at 0.72 of the radius make the six-pointed star shallow enough to look like a
    // cut stone. The gradient spans exactly the stone's height, and Shiny and Sparkle both leave
    // the path empty for the caller.
    Star(cr, x, y, r, r * 0.72, 6);
    Shiny(cr, c, y - r, y + r, 1.4);
    Sparkle(cr, x - r * 0.3, y - r * 0.3, r * 0.5, Hex(0xFFFFFF, 0.95));
}

// The body outline shared by the clothes, with the neckline's depth and half width.
void Body(cairo_t* cr, double neckDepth, double neckHalf) { BodyOutline(cr, neckHalf, neckHalf * 0.6, 392 + neckDepth); }

// A hat's crown as a new path: a dome on a base `baseHalf` either side of the
// middle at baseY, bulging up towards `bulgeHalf` wide at bulgeY.
void CrownPath(cairo_t* cr, double baseHalf, double baseY, double bulgeHalf, double bulgeY) {
    // Both control points sit at bulgeY, and such a curve climbs only three quarters of the way to
    // them. With baseY = 100 and bulgeY = -20 the dome peaks at y = 10, so callers pass a bulgeY
    // well above the height they want.
    cairo_new_path(cr);
    cairo_move_to(cr, -baseHalf, baseY);
    cairo_curve_to(cr, -bulgeHalf, bulgeY, bulgeHalf, bulgeY, baseHalf, baseY);
    cairo_close_path(cr);
}

// The pieces are painted back to front, so a later part hides the edges of an earlier one. A key
// without a branch here draws nothing, as there is no final else.
void DrawHeadwear(cairo_t* cr, const FaceShape& s, Species sp, const std::string& k) {
    Head h = HeadOf(s, sp);
    double T = h.top, R = h.rx;
    if (k == "Crown") {
        cairo_new_path(cr);
        double w = R * 0.55, base = T + 26;
        cairo_move_to(cr, -w, base);
        // Five points rise from the base, at heights 74, 44, 74, 44, 74, with a dip to 30 between
        // neighbours. The dip is skipped after the last point because x has reached w there and
        // the outline goes straight down to the base.
        for (int i = 0; i <= 4; ++i) {
            double x = -w + i * w / 2;
            cairo_line_to(cr, x, base - (i % 2 == 0 ? 74 : 44));
            if (i < 4) cairo_line_to(cr, x + w / 4, base - 30);
        }
        cairo_line_to(cr, w, base);
        cairo_curve_to(cr, w * 0.5, base + 14, -w * 0.5, base + 14, -w, base);
        cairo_close_path(cr);
        Shiny(cr, Hex(0xFFCF4A), base - 74, base + 10);
        // Steps of two pick the three tall points; each gem's centre lies 4 above the tip at base
        // - 74, and the middle one gets the other colour.
        for (int i = 0; i <= 4; i += 2) Gem(cr, -w + i * w / 2, base - 78, 9, i == 2 ? Hex(0xFF5C8A) : Hex(0x6FC8FF));
        Gem(cr, 0, base - 8, 10, Hex(0xFF5C8A));
    } else if (k == "Beanie") {
        CrownPath(cr, R + 4, h.topY + 40, R + 10, T - 60);
        Shiny(cr, Hex(0x7FB3E8), T - 40, h.topY + 40);
        // The ribs fan in towards the top: the outermost goes from 0.8 R at the brim to 0.32 R
        // near the crown. Their lower ends are covered by the band and their upper ends by the
        // pompom, so both have to be drawn afterwards.
        for (int i = -4; i <= 4; ++i) {
            cairo_new_path(cr);
            cairo_move_to(cr, i * R * 0.2, h.topY + 36);
            cairo_curve_to(cr, i * R * 0.2, T + 20, i * R * 0.12, T - 10, i * R * 0.08, T - 30);
            Stroke(cr, Hex(0x5A8CC8, 0.6), 3);
        }
        cairo_new_path(cr);
        RoundRect(cr, -R - 10, h.topY + 10, 2 * R + 20, 44, 20);
        Shiny(cr, Hex(0xF2F6FF), h.topY + 10, h.topY + 54);
        cairo_new_path(cr);
        Ellipse(cr, 0, T - 48, 34, 32);
        Shiny(cr, Hex(0xFF8FB0), T - 80, T - 16);
    } else if (k == "SunHat") {
        cairo_new_path(cr);
        // The brim goes first, because the crown's lower edge and the ribbon must lie over it.
        Ellipse(cr, 0, h.topY + 16, R * 1.55, 48);
        Shiny(cr, Hex(0xF5DFA8), h.topY - 30, h.topY + 64);
        CrownPath(cr, R * 0.72, h.topY + 10, R * 0.8, T - 70);
        Shiny(cr, Hex(0xF1D394), T - 50, h.topY + 10);
        cairo_new_path(cr);
        cairo_move_to(cr, -R * 0.74, h.topY - 4);
        cairo_curve_to(cr, -R * 0.3, h.topY + 6, R * 0.3, h.topY + 6, R * 0.74, h.topY - 4);
        Stroke(cr, Hex(0xFF7FA0), 16);
        cairo_new_path(cr);
        Flower(cr, R * 0.55, h.topY - 6, 26, Hex(0xFFFFFF), Hex(0xFFC83A));
    } else if (k == "Cap") {
        CrownPath(cr, R + 2, h.topY + 34, R + 6, T - 56);
        Shiny(cr, Hex(0xE84B4B), T - 40, h.topY + 34);
        cairo_new_path(cr);
        cairo_move_to(cr, -R * 0.8, h.topY + 30);
        // The peak is lopsided on purpose of the shape itself: it runs from -0.8 R to 1.2 R, so
        // the cap looks turned towards positive x.
        cairo_curve_to(cr, -R * 0.6, h.topY + 86, R * 0.9, h.topY + 86, R * 1.2, h.topY + 40);
        cairo_curve_to(cr, R * 0.6, h.topY + 50, -R * 0.4, h.topY + 44, -R * 0.8, h.topY + 30);
        cairo_close_path(cr);
        Shiny(cr, Hex(0xB83232), h.topY + 30, h.topY + 86);
        cairo_new_path(cr);
        Star(cr, 0, T + 30, 22, 10, 5);
        Shiny(cr, Hex(0xFFFFFF), T + 10, T + 50, 2);
    } else if (k == "FlowerCrown" || k == "Tiara") {
        bool tiara = k == "Tiara";
        for (int i = 0; i <= 8; ++i) {
            // Nine pieces follow the upper half of an ellipse: the angle goes from pi to 2 pi,
            // where the sine is zero or negative and so lifts y. For a human, T is topY - 80, so
            // the ends sit at topY + 30 and the middle piece, i = 4, at 30 - 110 * 0.62, about 38
            // above topY.
            double a = M_PI + i * M_PI / 8;
            double x = std::cos(a) * R * 0.92, y = h.topY + 30 + std::sin(a) * (h.topY + 30 - T) * 0.62;
            if (tiara) {
                Gem(cr, x, y, i == 4 ? 14 : 8, i % 2 ? Hex(0xC79BFF) : Hex(0xFFFFFF));
            } else {
                static const uint32_t cols[] = {0xFF8FB8, 0xFFE27A, 0xB89CFF, 0xFFFFFF};
                Flower(cr, x, y, 20, Hex(cols[i % 4]), Hex(0xFFB23A));
                FillEllipse(cr, x + 16, y + 8, 9, 5, Hex(0x7CCB7A));
            }
        }
    } else if (k == "BowHeadband" || k == "CatEars") {
        cairo_new_path(cr);
        // With y pointing down, the angles from 1.12 pi to 1.88 pi pass over the top of the head.
        // The arc is stroked twice, 16 and then 11 wide, which leaves a dark rim of 2.5 on each
        // side.
        cairo_arc(cr, 0, h.topY + 110, R * 0.98, M_PI * 1.12, M_PI * 1.88);
        Stroke(cr, Hex(0xA0405C), 16);
        Stroke(cr, Hex(0xFF7FA0), 11);
        cairo_new_path(cr);
        if (k == "BowHeadband") {
            double bx = R * 0.58, by = T + 40;
            // Each loop starts and ends at the knot's centre, and side throws its control points
            // left or right. The knot is painted after both loops to cover the place where they
            // meet.
            for (int side : {-1, 1}) {
                cairo_new_path(cr);
                cairo_move_to(cr, bx, by);
                cairo_curve_to(cr, bx + side * 50, by - 46, bx + side * 70, by + 30, bx, by);
                cairo_close_path(cr);
                Shiny(cr, Hex(0xFF6F9A), by - 40, by + 30);
            }
            cairo_new_path(cr);
            Ellipse(cr, bx, by, 12, 11);
            Shiny(cr, Hex(0xFF4F84), by - 11, by + 11);
        } else {
            for (int side : {-1, 1}) {
                cairo_new_path(cr);
                double x = side * R * 0.6, y = T + 34;
                cairo_move_to(cr, x - 36, y + 10);
                // The tip leans 6 outwards on either side, and the inner ear's tip leans 4 the
                // same way, so the pair stays symmetrical.
                cairo_line_to(cr, x + side * 6, y - 70);
                cairo_line_to(cr, x + 36, y + 10);
                cairo_close_path(cr);
                Shiny(cr, Hex(0x5A4A58), y - 70, y + 10);
                PolygonPath(cr, {{x - 18, y + 2}, {x + side * 4, y - 44}, {x + 18, y + 2}});
                FillFlat(cr, Hex(0xFFB0C8));
            }
        }
    } else if (k == "Beret") {
        cairo_new_path(cr);
        cairo_save(cr);
        // The tilt applies only while the path is built. Cairo keeps the finished points when the
        // matrix is restored, so the sheen and the outline are then laid on in plain face
        // coordinates.
        cairo_translate(cr, R * 0.15, T + 6);
        cairo_rotate(cr, 0.16);
        Ellipse(cr, 0, 0, R * 0.95, 52);
        cairo_restore(cr);
        Shiny(cr, Hex(0x8A3A5A), T - 46, T + 56);
        StrokeLine(cr, R * 0.2, T - 44, R * 0.22, T - 64, Hex(0x5A2038), 6);
    } else if (k == "Headscarf") {
        cairo_new_path(cr);
        cairo_move_to(cr, -R - 4, h.topY + 50);
        cairo_curve_to(cr, -R - 10, T - 40, R + 10, T - 40, R + 4, h.topY + 50);
        cairo_curve_to(cr, R * 0.4, h.topY + 20, -R * 0.4, h.topY + 20, -R - 4, h.topY + 50);
        cairo_close_path(cr);
        Shiny(cr, Hex(0xFFB23A), T - 30, h.topY + 50);
        // Starting from a fixed seed at each call gives the same dots on every redraw; a shared
        // generator would make them jump about.
        Random rnd(7);
        for (int i = 0; i < 14; ++i) {
            FillEllipse(cr, rnd.Range(-R * 0.8, R * 0.8), rnd.Range(T, h.topY + 20), 6, 6, Hex(0xFFFFFF, 0.85));
        }
        cairo_new_path(cr);
        Ellipse(cr, R * 0.7, T + 20, 22, 18);
        Shiny(cr, Hex(0xF09A20), T, T + 40);
    }
}

void DrawEarring(cairo_t* cr, const FaceShape& s, const std::string& k, int side) {
    // Places the piece below the middle of the ear, and side only flips x. With cheekW = 200 and
    // earW = 60 the earrings hang at x = 222 and -222.
    double x = side * (s.cheekW + 4 + s.earW * 0.3), y = s.earY + s.earH * 0.5;
    cairo_new_path(cr);
    if (k == "Pearl") {
        Ellipse(cr, x, y + 4, 9, 9);
        // The gradient's bright centre lies up and to the left of the pearl's own centre, which
        // makes it look round. FillRadial keeps the path, so the outline can follow without
        // building the ellipse again.
        FillRadial(cr, x - 3, y, 12, Hex(0xFFFFFF, 1), Hex(0xE6DCEC, 1));
        Stroke(cr, Hex(0xB8A8C0), 1.6);
    } else if (k == "Hoops") {
        Ellipse(cr, x, y + 20, 18, 20);
        Stroke(cr, Hex(0xA8701A), 6);
        Stroke(cr, Hex(0xFFD45A), 3.5);
    } else {
        // The remaining pieces hang on a short wire that ends at y + 16. With their centre at y +
        // 28, a star of radius 14 reaches up to y + 14 and so overlaps the wire's end.
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x, y + 16);
        Stroke(cr, Hex(0xC8A040), 2);
        cairo_new_path(cr);
        double cy = y + 28;
        if (k == "StarDrop") {
            Star(cr, x, cy, 14, 6, 5);
            Shiny(cr, Hex(0xFFD45A), cy - 14, cy + 14, 1.6);
        } else if (k == "Cherry") {
            for (int i : {-1, 1}) {
                cairo_new_path(cr);
                Ellipse(cr, x + i * 8, cy + 4, 8, 8);
                Shiny(cr, Hex(0xE8304A), cy - 4, cy + 12, 1.6);
            }
        } else if (k == "Shell") {
            cairo_move_to(cr, x, cy + 12);
            cairo_curve_to(cr, x - 22, cy, x - 10, cy - 14, x, cy - 12);
            cairo_curve_to(cr, x + 10, cy - 14, x + 22, cy, x, cy + 12);
            cairo_close_path(cr);
            Shiny(cr, Hex(0xFFC8B0), cy - 14, cy + 12, 1.6);
        } else if (k == "Snowflake") {
            IcySnowflake(cr, x, cy, 13, 5);
        } else if (k == "Tassel") {
            Ellipse(cr, x, cy - 6, 7, 7);
            Shiny(cr, Hex(0xFFC83A), cy - 13, cy + 1, 1.4);
            // The skirt starts at the middle line of the knot above it, whose lower edge is at cy
            // + 1, so no gap shows between them.
            cairo_move_to(cr, x - 7, cy);
            cairo_line_to(cr, x - 9, cy + 26);
            cairo_line_to(cr, x + 9, cy + 26);
            cairo_line_to(cr, x + 7, cy);
            cairo_close_path(cr);
            Shiny(cr, Hex(0xE8303A), cy, cy + 26, 1.4);
        } else {
            // Daisy has no test of its own; any earring key not matched above ends up here too.
            Flower(cr, x, cy, 14, Hex(0xFFFFFF), Hex(0xFFC83A));
        }
    }
    cairo_new_path(cr);
}

void DrawNecklace(cairo_t* cr, const FaceShape& s, const std::string& k) {
    double w = s.neckW + 8;
    // A parabola: the ends stay at y = 336 and the middle hangs lowest, by the full sag. With a
    // sag of 86, t = 0 gives y = 422 and t = 0.5 gives 400.5.
    auto along = [&](double t, double sag) {  // t in [-1, 1] across the neckline
        return Pt{t * w * 1.25, 336 + (1 - t * t) * sag};
    };
    cairo_new_path(cr);
    if (k == "Pearls" || k == "Beads" || k == "Lei") {
        int n = k == "Lei" ? 15 : 19;
        for (int i = 0; i < n; ++i) {
            // Dividing by n - 1 puts the first bead at t = -1 and the last at exactly 1. The
            // counts are odd, so one bead lands at the lowest point: i = 9 of 19 gives t = 0. The
            // 2.0 keeps the division from being done in integers.
            double t = -1 + 2.0 * i / (n - 1);
            Pt p = along(t, 86);
            if (k == "Lei") {
                static const uint32_t cols[] = {0xFF6F9A, 0xFFC83A, 0xFFFFFF, 0xB89CFF};
                Flower(cr, p.x, p.y, 18, Hex(cols[i % 4]), Hex(0xFFB23A));
            } else {
                static const uint32_t cols[] = {0xE8304A, 0x3A9CE8, 0xFFC83A, 0x5ACB7A};
                Rgba c = k == "Pearls" ? Hex(0xFFFFFF) : Hex(cols[i % 4]);
                cairo_new_path(cr);
                Ellipse(cr, p.x, p.y, 8, 8);
                FillRadial(cr, p.x - 3, p.y - 3, 11, WithAlpha(Shade(c, 0.6), 1), WithAlpha(Shade(c, -0.15), 1));
                Stroke(cr, Shade(c, -0.45), 1.4);
                cairo_new_path(cr);
            }
        }
    } else if (k == "Choker") {
        // Unlike the other necklaces, this one follows the chin and the bare neck width, so it
        // moves with the shape's chinY.
        cairo_move_to(cr, -s.neckW - 2, s.chinY + 40);
        cairo_curve_to(cr, -s.neckW * 0.5, s.chinY + 58, s.neckW * 0.5, s.chinY + 58, s.neckW + 2, s.chinY + 40);
        Stroke(cr, Hex(0x2A1A2A), 16);
        cairo_new_path(cr);
        Gem(cr, 0, s.chinY + 58, 11, Hex(0xC79BFF));
    } else if (k == "Scarf") {
        cairo_move_to(cr, -w - 30, 300);
        cairo_curve_to(cr, -w, 400, w, 400, w + 30, 300);
        cairo_line_to(cr, w + 40, 350);
        cairo_curve_to(cr, w, 450, -w, 450, -w - 40, 350);
        cairo_close_path(cr);
        Shiny(cr, Hex(0xE85A5A), 300, 450);
        cairo_new_path(cr);
        // The hanging end comes after the wrap and starts at y = 380, inside the wrap's cloth, so
        // it seems to come out from the front of it.
        RoundRect(cr, 30, 380, 50, 150, 16);
        Shiny(cr, Hex(0xD84848), 380, 530);
        for (int i = 0; i < 4; ++i) {
            StrokeLine(cr, 36, 400 + i * 32, 74, 400 + i * 32, Hex(0xFFFFFF, 0.7), 5);
        }
    } else {
        // A chain with a pendant.
        for (int i = 0; i <= 24; ++i) {
            // Twenty-five points turn the curve into short straight pieces, from t = -1 to 1 in
            // steps of 1/12; i = 12 is the lowest, at y = 414.
            Pt p = along(-1 + i / 12.0, 78);
            if (i == 0) cairo_move_to(cr, p.x, p.y);
            else cairo_line_to(cr, p.x, p.y);
        }
        Rgba gold = k == "Locket" ? Hex(0xD8D8E0) : Hex(0xFFD45A);
        Stroke(cr, Shade(gold, -0.4), 3.6);
        Stroke(cr, gold, 2);
        cairo_new_path(cr);
        // The pendant's centre is 18 below the chain's lowest point of 336 + 78, so y = 432.
        // Changing the sag passed to along means changing this sum as well.
        double py = 336 + 78 + 18;
        if (k == "HeartPendant") {
            Heart(cr, 0, py, 16);
            Shiny(cr, Hex(0xFF5C8A), py - 16, py + 16, 2);
        } else if (k == "Medal") {
            // The ribbon narrows towards the disc and is painted first; the disc's top edge at py
            // - 4 then covers its lower end.
            cairo_move_to(cr, -20, py - 30);
            cairo_line_to(cr, 20, py - 30);
            cairo_line_to(cr, 12, py);
            cairo_line_to(cr, -12, py);
            cairo_close_path(cr);
            Shiny(cr, Hex(0x3A7CE8), py - 30, py, 2);
            Ellipse(cr, 0, py + 14, 18, 18);
            Shiny(cr, Hex(0xFFD45A), py - 4, py + 32, 2);
            Star(cr, 0, py + 14, 10, 4.5, 5);
            Shiny(cr, Hex(0xFFF2B0), py + 4, py + 24, 1);
        } else if (k == "Amulet") {
            Ellipse(cr, 0, py, 16, 20);
            Shiny(cr, Hex(0x5ACB9A), py - 20, py + 20, 2);
        } else if (k == "Locket") {
            Ellipse(cr, 0, py, 16, 18);
            Shiny(cr, Hex(0xE0E0EA), py - 18, py + 18, 2);
            Heart(cr, 0, py, 7);
            FillFlat(cr, Hex(0xFF8FB0));
        } else {
            // GoldChain and any necklace key without a branch of its own get this gem.
            Gem(cr, 0, py, 14, Hex(0x6FC8FF));
        }
    }
    cairo_new_path(cr);
}

void DrawClothes(cairo_t* cr, const std::string& k) {
    // The cloth colour and the neckline: depth is how far it drops below y = 392, and half is its
    // half width. The initial values also serve a key that none of the tests below match.
    struct Style {
        uint32_t color;
        double depth, half;
    };
    Style st{0xFF8FB8, 60, 118};
    // The zeros are not read, as this dress builds its own outline and returns before Body is
    // called.
    if (k == "PartyDress") st = {0xC79BFF, 0, 0};
    if (k == "Hoodie") st = {0x6FB8E8, 50, 110};
    if (k == "Sweater") st = {0xF5F0E6, 16, 100};
    if (k == "HawaiianShirt") st = {0x4AC8C0, 110, 104};
    if (k == "Blazer") st = {0x3A4A6A, 130, 100};
    if (k == "RacingJacket") st = {0xE84B4B, 24, 100};
    if (k == "SequinTop") st = {0xB84AB8, 70, 126};
    if (k == "Cardigan") st = {0xF2B7C9, 120, 104};
    if (k == "FestivalTop") st = {0xD8303A, 18, 96};
    if (k == "Apron") st = {0x8CC8A0, 60, 118};
    Rgba c = Hex(st.color);
    cairo_new_path(cr);
    if (k == "PartyDress") {
        // Off the shoulders, with a ruffle.
        cairo_move_to(cr, -300, 470);
        cairo_curve_to(cr, -150, 450, 150, 450, 300, 470);
        cairo_line_to(cr, 360, 820);
        cairo_line_to(cr, -360, 820);
        cairo_close_path(cr);
        Shiny(cr, c, 450, 820);
        for (int i = 0; i < 12; ++i) {
            cairo_new_path(cr);
            // Twelve ruffles, 60 wide and 51 apart, overlap into an unbroken band from x = -280 to
            // 281. The sine runs through about half a wave, lifting the middle ones by up to 8 so
            // that the band follows the curved top edge.
            Ellipse(cr, -280 + i * 51, 466 - std::sin(i * 0.26 + 0.2) * 8, 30, 16);
            Shiny(cr, Shade(c, 0.3), 450, 482, 2);
        }
        Random rnd(5);
        for (int i = 0; i < 16; ++i) Sparkle(cr, rnd.Range(-300, 300), rnd.Range(500, 780), rnd.Range(4, 8), Hex(0xFFFFFF, 0.9));
        // The last Sparkle filled and so emptied the path, which is why this early exit needs no
        // cairo_new_path.
        return;
    }
    // The plain garment comes first and the branches below only paint details over it.
    Body(cr, st.depth, st.half);
    Shiny(cr, c, 390, 820, 3.4);
    cairo_new_path(cr);
    if (k == "Hoodie") {
        cairo_move_to(cr, -150, 392);
        cairo_curve_to(cr, -120, 480, 120, 480, 150, 392);
        // The hood's edge is one curve stroked 16 and then 10 wide, leaving a darker border of 3
        // on each side.
        Stroke(cr, Shade(c, -0.3), 16);
        Stroke(cr, Shade(c, 0.2), 10);
        for (int side : {-1, 1}) {
            StrokeLine(cr, side * 30, 440, side * 36, 540, Hex(0xFFFFFF), 4);
        }
        cairo_new_path(cr);
        RoundRect(cr, -110, 620, 220, 90, 30);
        Shiny(cr, Shade(c, -0.1), 620, 710, 2.4);
    } else if (k == "Sweater") {
        // The collar reaches from y = 330 to 410, over the neckline at 392, so it hides the body's
        // upper edge there.
        RoundRect(cr, -104, 330, 208, 80, 30);
        Shiny(cr, Shade(c, -0.05), 330, 410, 3);
        for (int i = 0; i < 5; ++i) {
            double x = -220 + i * 110;
            cairo_new_path(cr);
            SnowflakePath(cr, x, 600, 20);
            Stroke(cr, Hex(0x7FB3E8), 4);
        }
        StrokeLine(cr, -390, 660, 390, 660, Hex(0xE85A5A), 12);
    } else if (k == "HawaiianShirt" || k == "Blazer" || k == "Cardigan") {
        Rgba lapel = Shade(c, k == "Blazer" ? -0.25 : 0.25);
        for (int side : {-1, 1}) {
            // The corners run from the neck to the foot of the opening and back up outside it. For
            // HawaiianShirt on the right they are (104, 392), (4, 502), (40, 492) and (154, 420).
            // The factors are written 4.0 and 40.0 because braces do not accept the int side * 4
            // where a double is wanted.
            PolygonPath(cr, {{side * st.half, 392}, {side * 4.0, 392 + st.depth}, {side * 40.0, 392 + st.depth - 10},
                             {side * (st.half + 50), 420}});
            Shiny(cr, lapel, 392, 392 + st.depth, 2.4);
        }
        if (k == "Blazer") {
            cairo_new_path(cr);
            cairo_move_to(cr, -60, 392);
            cairo_line_to(cr, 0, 470);
            cairo_line_to(cr, 60, 392);
            Stroke(cr, Hex(0xFFFFFF), 14);
            cairo_new_path(cr);
            Heart(cr, -170, 560, 14);
            FillFlat(cr, Hex(0xFF6F9A));
        }
        if (k == "HawaiianShirt") {
            // i / 5 is the row and i % 5 the place in it. The first row has five flowers at x =
            // -300 to 300; the second has four, moved half a step: i = 5 gives x = -225, y = 700.
            for (int i = 0; i < 9; ++i)
                Flower(cr, -300 + (i % 5) * 150 + (i / 5) * 75, 560 + (i / 5) * 140, 22, Hex(0xFFFFFF), Hex(0xFFC83A));
        }
        if (k == "Cardigan")
            for (int i = 0; i < 4; ++i) {
                cairo_new_path(cr);
                Ellipse(cr, 0, 540 + i * 60, 8, 8);
                Shiny(cr, Hex(0xFFFFFF), 532 + i * 60, 548 + i * 60, 1.6);
            }
    } else if (k == "RacingJacket") {
        RoundRect(cr, -100, 340, 200, 70, 20);
        Shiny(cr, Shade(c, 0.15), 340, 410, 3);
        for (int side : {-1, 1}) {
            StrokeLine(cr, side * 250, 430, side * 300, 820, Hex(0xFFFFFF), 22);
        }
        cairo_new_path(cr);
        Star(cr, -150, 560, 30, 13, 5);
        Shiny(cr, Hex(0xFFD45A), 530, 590, 2);
    } else if (k == "SequinTop") {
        // The fixed seed keeps the sequins and their two colours the same on each redraw.
        Random rnd(11);
        for (int i = 0; i < 70; ++i) {
            cairo_new_path(cr);
            Ellipse(cr, rnd.Range(-360, 360), rnd.Range(430, 800), 5, 5);
            FillFlat(cr, rnd.Next() < 0.5 ? Hex(0xFFD0FF, 0.9) : Hex(0xFFFFFF, 0.9));
        }
    } else if (k == "FestivalTop") {
        // The trim ends at x = -96 and 96 to meet the neckline half width set for this key above,
        // so the two numbers must change together.
        cairo_move_to(cr, -96, 392);
        cairo_curve_to(cr, -40, 402, 40, 402, 96, 392);
        Stroke(cr, Hex(0xFFD45A), 12);
        for (int i = 0; i < 3; ++i) {
            StrokeLine(cr, 60, 470 + i * 60, 130, 470 + i * 60, Hex(0xFFD45A), 7);
        }
    } else if (k == "Apron") {
        RoundRect(cr, -150, 440, 300, 400, 40);
        Shiny(cr, Hex(0xFFFFFF), 440, 840, 2.6);
        RoundRect(cr, -80, 620, 160, 90, 20);
        Shiny(cr, Hex(0xFFE0E8), 620, 710, 2);
        Heart(cr, 0, 520, 20);
        FillFlat(cr, Hex(0xFF6F9A));
    }
    cairo_new_path(cr);
}

void DrawGlasses(cairo_t* cr, const FaceShape& s, const std::string& k) {
    // The lenses are sized from the eyes and not from the head: with eyeW = 100 a lens is 132
    // wide.
    double rx = s.eyeW * 0.66, ry = s.eyeH * 0.78, y = s.eyeY;
    // The tint's alpha decides how much of the eye shows through: 0.12 is nearly clear, 0.8 for
    // Sunglasses nearly hides it.
    Rgba frame = Hex(0x2A2230), tint = Hex(0xFFFFFF, 0.12);
    if (k == "Sunglasses") tint = Hex(0x2A2A3A, 0.8);
    if (k == "HeartGlasses") {
        frame = Hex(0xE8306A);
        tint = Hex(0xFF6F9A, 0.55);
    }
    if (k == "Goggles") {
        frame = Hex(0x3A3A48);
        tint = Hex(0x6FC8FF, 0.45);
    }
    if (k == "OperaGlasses") {
        frame = Hex(0xC8A040);
        tint = Hex(0xFFF6E0, 0.18);
    }
    if (k == "Goggles") {
        // The strap is drawn before the lenses so that their frames lie over it. It also stands in
        // for the side arms, which are skipped for Goggles further down.
        StrokeLine(cr, -s.cheekW - 20, y, s.cheekW + 20, y, Hex(0xE84B4B), 22);
    }
    for (int side : {-1, 1}) {
        double cx = side * s.eyeX;
        cairo_new_path(cr);
        if (k == "HeartGlasses") Heart(cr, cx, y + 4, rx * 0.95);
        else if (k == "RoundGlasses") Ellipse(cr, cx, y, rx * 0.92, rx * 0.86);
        else RoundRect(cr, cx - rx, y - ry, 2 * rx, 2 * ry, k == "Sunglasses" ? 26 : 36);
        FillAndStroke(cr, tint, frame, k == "RoundGlasses" ? 5 : 8);
        cairo_new_path(cr);
        // Shine across the lens.
        cairo_move_to(cr, cx - rx * 0.5, y - ry * 0.2);
        cairo_line_to(cr, cx - rx * 0.1, y - ry * 0.6);
        Stroke(cr, Hex(0xFFFFFF, 0.75), 6);
        cairo_new_path(cr);
        if (k != "Goggles") {
            cairo_move_to(cr, side * (s.eyeX + rx), y - 6);
            cairo_line_to(cr, side * (s.cheekW + 6), y - 14);
            Stroke(cr, frame, 6);
        }
    }
    cairo_new_path(cr);
    // The bridge joins the inner lens edges, at eyeX - rx from the middle. With eyeX = 100 and rx
    // = 66 it spans x = -34 to 34.
    cairo_move_to(cr, -s.eyeX + rx, y - 4);
    cairo_curve_to(cr, -20, y - 22, 20, y - 22, s.eyeX - rx, y - 4);
    Stroke(cr, frame, 6);
    cairo_new_path(cr);
}

void DrawFaceSticker(cairo_t* cr, const FaceShape& s, const std::string& k) {
    // The shared anchor lies on the cheek at positive x. Pieces for both cheeks multiply cx by
    // side; the others appear on this one only.
    double cy = s.cheekY + 70, cx = s.cheekW - 90;
    cairo_new_path(cr);
    if (k == "HeartStickers" || k == "HeartBlush") {
        for (int i = 0; i < 3; ++i) {
            cairo_new_path(cr);
            // The hearts zigzag: x goes up by 22 each time, while y is cy - 30, cy - 14 and cy -
            // 30 again.
            Heart(cr, cx - 20 + i * 22, cy - 30 + (i % 2) * 16, k == "HeartBlush" ? 9 : 11);
            Shiny(cr, Hex(0xFF6F9A), cy - 40, cy, 1.4);
        }
    } else if (k == "StarGlitter") {
        for (int side : {-1, 1})
            for (int i = 0; i < 3; ++i) {
                cairo_new_path(cr);
                // Going outwards and down from the eye's corner, the stars shrink: outer radii of
                // 9, 7 and 5.
                Star(cr, side * (s.eyeX + s.eyeW * 0.62 + i * 12), s.eyeY + 26 + i * 16, 9 - i * 2, 4 - i * 0.8, 5);
                Shiny(cr, Hex(0xFFD45A), s.eyeY + 10, s.eyeY + 70, 1.2);
            }
    } else if (k == "FlowerPaint") {
        Flower(cr, cx, cy - 10, 26, Hex(0xFF8FB8), Hex(0xFFE27A));
        Flower(cr, cx + 34, cy + 20, 14, Hex(0xB89CFF), Hex(0xFFE27A));
    } else if (k == "SunPaint") {
        // All eight rays are gathered in one path and stroked once; they start at radius 20, clear
        // of the disc of 15.
        for (int i = 0; i < 8; ++i) {
            double a = i * M_PI / 4;
            cairo_move_to(cr, cx + std::cos(a) * 20, cy + std::sin(a) * 20);
            cairo_line_to(cr, cx + std::cos(a) * 30, cy + std::sin(a) * 30);
        }
        Stroke(cr, Hex(0xFFB23A), 5);
        cairo_new_path(cr);
        Ellipse(cr, cx, cy, 15, 15);
        Shiny(cr, Hex(0xFFD45A), cy - 15, cy + 15, 1.6);
    } else if (k == "SnowSticker") {
        IcySnowflake(cr, cx, cy, 20, 6);
    } else if (k == "FlagPaint") {
        for (int side : {-1, 1})
            for (int i = 0; i < 9; ++i) {
                cairo_new_path(cr);
                // Squares of 12 fill a 3 by 3 block centred on the cheek. As a row has an odd
                // number of squares, i % 2 alone gives a chequered pattern: row one ends dark at i
                // = 2 and row two begins light at i = 3.
                cairo_rectangle(cr, side * cx - 18 + (i % 3) * 12, cy - 18 + (i / 3) * 12, 12, 12);
                FillFlat(cr, (i % 2) ? Hex(0xFFFFFF, 0.95) : Hex(0x2A2A2A, 0.9));
            }
    } else if (k == "BerryCheeks") {
        for (int side : {-1, 1}) {
            cairo_new_path(cr);
            Heart(cr, side * cx, cy, 14);
            Shiny(cr, Hex(0xE8304A), cy - 14, cy + 14, 1.4);
            FillEllipse(cr, side * cx, cy - 16, 8, 4, Hex(0x5ACB7A));
        }
    } else if (k == "SmileySticker") {
        Ellipse(cr, cx, cy, 18, 18);
        Shiny(cr, Hex(0xFFD45A), cy - 18, cy + 18, 1.8);
        // Both eyes go into one path and are filled together. FillFlat then empties it; otherwise
        // the mouth's arc would be joined to an eye by a line.
        Ellipse(cr, cx - 6, cy - 4, 2.5, 3);
        Ellipse(cr, cx + 6, cy - 4, 2.5, 3);
        FillFlat(cr, Hex(0x5A3A1A));
        cairo_arc(cr, cx, cy + 2, 9, 0.3, M_PI - 0.3);
        Stroke(cr, Hex(0x5A3A1A), 2.4);
    } else {
        // BeautyMark is the fallback, so an unmatched face key gives this dot.
        Ellipse(cr, cx - 20, cy + 10, 5, 5);
        FillFlat(cr, Hex(0x4A2A2A, 0.85));
    }
    cairo_new_path(cr);
}

}  // namespace

// side matters to earrings alone, and one call draws one earring, so a pair takes two calls, with
// -1 and 1.
Draw OrnamentDrawing(const FaceShape& s, Species sp, const std::string& key, int side) {
    const OrnamentDef* def = nullptr;
    for (const OrnamentDef& d : Ornaments())
        if (d.key == key) def = &d;
    // An unknown key leaves the type empty, which matches no branch below, so the returned drawing
    // does nothing instead of failing.
    std::string type = def ? def->type : "";
    // Everything is captured by value because the closure may run after the caller's shape and key
    // are gone.
    return [s, sp, key, side, type](cairo_t* cr) {
        if (type == "Headwear") DrawHeadwear(cr, s, sp, key);
        else if (type == "Earring") DrawEarring(cr, s, key, side);
        else if (type == "Necklace") DrawNecklace(cr, s, key);
        else if (type == "Clothes") DrawClothes(cr, key);
        else if (type == "Glasses") DrawGlasses(cr, s, key);
        else if (type == "Face") DrawFaceSticker(cr, s, key);
    };
}

// Only headwear gets a backdrop; every other key goes directly to OrnamentDrawing, with side 1 and
// so a single earring.
Draw OrnamentIconDrawing(const FaceShape& s, const std::string& key) {
    const OrnamentDef* def = nullptr;
    for (const OrnamentDef& d : Ornaments())
        if (d.key == key) def = &d;
    const bool headwear = def && def->type == "Headwear";
    return [s, key, headwear](cairo_t* cr) {
        if (headwear) {
            // A hat or a band reads best on a head: the crown of a pastel
            // head behind it, down to the brows.
            const double top = s.topY - 30, bottom = s.chinY;
            cairo_save(cr);
            // The clip keeps the part of the head from just above its top down to 10 below the
            // brows. With topY = 100 and browY = 200, top is 70 and the rectangle runs from y = 60
            // to 210.
            cairo_rectangle(cr, -s.cheekW - 40, top - 10, 2 * s.cheekW + 80, s.browY + 10 - (top - 10));
            cairo_clip(cr);
            cairo_new_path(cr);
            Ellipse(cr, 0, (top + bottom) / 2, s.templeW + 12, (bottom - top) / 2);
            FillAndStroke(cr, Hex(0xF8E2D8), Hex(0xE0BFB2), 6);
            // Restoring lifts the clip, which would otherwise cut off the hat above the head. It
            // does not clear the path, so the ellipse left by FillAndStroke has to be dropped
            // separately.
            cairo_restore(cr);
            cairo_new_path(cr);
        }
        // The species is fixed to Human, so hats take the higher and wider human fit from HeadOf.
        OrnamentDrawing(s, Species::Human, key, 1)(cr);
    };
}

}  // namespace salon::gen

/*
 * Builds closures that draw a hairstyle onto a cairo context in two layers, one for behind the
 * head and one for over the forehead. Back and Front each pick an outline by look.style from the
 * face's measurements, then hand that path to FillHair for colour, gloss and strands. Coordinates
 * put the face's centre line at x = 0 with y growing downward, so symmetric styles list only the
 * right half and mirror it. The closures hold this and reach the face shape through a reference,
 * so both the HairArt and the recipe it was built from must outlive them. Strands come from the
 * recipe's seed.
 */
#include "HairArt.h"

#include <cmath>

namespace salon::gen {

using namespace art;

namespace {

// Points with x exactly 0 lie on the centre line and are not mirrored, which keeps them from
// appearing twice in the loop. For example {0,10}, {50,60}, {0,90} gains one point, the mirror of
// {50,60}, and so becomes four.
std::vector<Pt> Mirrored(std::vector<Pt> right) {
    // Right half listed from the top centre downward; returns a closed loop.
    std::vector<Pt> all = right;
    // Walking backward carries the outline from the bottom centre up the left side to the top. The
    // test comes before the decrement, so the unsigned index reaches 0 without wrapping, and an
    // empty list skips the loop.
    for (size_t i = right.size(); i-- > 0;)
        if (right[i].x != 0) all.push_back(Mirror(right[i]));
    return all;
}

}  // namespace

// Expects a closed path to be current already and leaves the path empty, so a caller that needs
// the outline again must rebuild it. The strand count is cut to a whole number, and 0 gives colour
// and gloss alone, as the small braid links use it.
void HairArt::FillHair(cairo_t* cr, const HairLook& look, double strands) const {
    // The current path is the hair's outline.
    Source(cr, look.color);
    // The preserve variants keep the path alive, since the same outline is needed for the flat
    // colour, then the clip, then the gradient.
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    // The gradient is fixed to the head, not to the path, so separate pieces are shaded alike at
    // the same height. With SkullTop() at -260 it spans 880 units, and the highlight has faded out
    // at 35 percent of that, at y = 48, before the shade starts to build toward 620.
    SourceLinear(cr, 0, SkullTop(), 0, 620,
                 {{0, WithAlpha(look.shine, 0.35)}, {0.35, WithAlpha(look.color, 0)}, {1, WithAlpha(look.shade, 0.6)}});
    cairo_fill_preserve(cr);
    cairo_new_path(cr);
    // A soft glossy band across the crown.
    double rx = SkullRx() * 0.62, top = SkullTop() + 40;
    // Moving before scaling keeps the band's centre at top + 44 while the 0.32 factor squashes the
    // round gradient into a flat ellipse. The inner restore undoes both before the strands are
    // placed in head coordinates.
    cairo_save(cr);
    cairo_translate(cr, 0, top + 44);
    cairo_scale(cr, 1, 0.32);
    // The gradient runs from radius 0.55 rx to rx and is clear at both ends, with its peak halfway
    // at 0.775 rx, which makes a ring and not a disc.
    SourceRadial(cr, 0, 0, rx * 0.55, 0, 0, rx,
                 {{0, WithAlpha(look.shine, 0)}, {0.5, WithAlpha(look.shine, 0.5)}, {1, WithAlpha(look.shine, 0)}});
    cairo_new_path(cr);
    // The rectangle reaches only 0.1 rx above the ring's centre but a full rx below it, so mainly
    // the lower arc shows and the gloss curves across the front of the crown.
    cairo_rectangle(cr, -rx, -rx * 0.1, 2 * rx, rx * 1.1);
    cairo_fill(cr);
    cairo_restore(cr);
    // Strands.
    Random rnd(seed_ + 900);
    // The generator restarts from the same seed on every call, so two pieces of one style draw
    // from the same strand sequence. The clip decides which of those strands show on each piece.
    for (int i = 0; i < int(strands); ++i) {
        double x = rnd.Range(-SkullRx() - 40, SkullRx() + 40);
        double y0 = rnd.Range(SkullTop() + 10, s_.topY + 40);
        double len = rnd.Range(120, 420);
        cairo_move_to(cr, x * 0.5, y0);
        // The strand starts at half of x and ends at 1.1 times x, so strands fan out from the
        // crown. With x = 200 it begins at 100, is pulled through 160 and 210, and ends at 220.
        cairo_curve_to(cr, x * 0.8, y0 + len * 0.3, x * 1.05, y0 + len * 0.6, x * 1.1, y0 + len);
        Stroke(cr, WithAlpha(look.shade, 0.35), 2);
        cairo_new_path(cr);
    }
    // Drops the clip to the outline. Styles made of several pieces need this, because cairo
    // intersects clips and the next piece would otherwise be cut to the shape of this one.
    cairo_restore(cr);
    Stroke(cr, Shade(look.color, -0.5), 3.4);
    cairo_new_path(cr);
}

// The look is copied into the closure, so the caller's HairLook may go away before drawing. Within
// a style the order of pieces matters, as later ones paint over earlier ones.
Draw HairArt::Back(HairLook look) const {
    return [this, look](cairo_t* cr) {
        double rx = SkullRx(), top = SkullTop(), cy = SkullCy();
        double cw = s_.cheekW;
        // Cairo carries the current path from one drawing to the next, so leftovers would
        // otherwise become part of this outline.
        cairo_new_path(cr);
        switch (look.style) {
            case HairStyle::LongStraightBangs:
                SmoothClosed(cr, Mirrored({{0, top}, {rx * 0.62, top + 18}, {rx * 0.93, top + 80}, {rx + 10, cy - 10}, {cw + 44, 160},
                                           {cw + 62, 380}, {cw + 50, 520}, {cw * 0.6, 545}, {0, 540}}));
                FillHair(cr, look, 26);
                break;
            case HairStyle::LongWavy:
            case HairStyle::SidePartWaves: {
                std::vector<Pt> r = {{0, top}, {rx * 0.75, top + 40}, {rx + 8, cy}};
                // Six points swing the edge in and out: even ones sit at cw + 46, odd ones at cw +
                // 76, from y = 160 down to 540 in steps of 76.
                for (int i = 0; i < 6; ++i) r.push_back({cw + 50 + (i % 2 ? 26 : -4), 160 + i * 76.0});
                r.push_back({cw + 20, 620});
                r.push_back({cw * 0.4, 600});
                r.push_back({0, 612});
                // The first and last of the twelve points have x = 0, so mirroring adds ten and
                // the loop has 22.
                SmoothClosed(cr, Mirrored(r));
                FillHair(cr, look, 30);
                break;
            }
            case HairStyle::Bob:
                // The hem is measured from jawY, so it stays 40 to 52 units below the jaw on a
                // long or a short face, unlike the long styles with their fixed heights.
                SmoothClosed(cr, Mirrored({{0, top}, {rx * 0.78, top + 40}, {rx + 10, cy}, {cw + 40, s_.jawY - 20},
                                           {cw + 30, s_.jawY + 46}, {cw - 40, s_.jawY + 52}, {0, s_.jawY + 40}}));
                FillHair(cr, look, 18);
                break;
            case HairStyle::TwinBuns:
                // The buns go down before the head piece, which then covers the parts of them that
                // overlap the skull.
                for (int side : {-1, 1}) {
                    cairo_new_path(cr);
                    Ellipse(cr, side * rx * 0.66, top + 14, 78, 72);
                    FillHair(cr, look, 0);
                    cairo_new_path(cr);
                    // An open arc of about 235 degrees suggests the coil of the bun. Its angles do
                    // not depend on side, so both buns have the gap at the upper right.
                    cairo_arc(cr, side * rx * 0.66, top + 14, 44, 0.3, 4.4);
                    Stroke(cr, WithAlpha(look.shade, 0.6), 3);
                    cairo_new_path(cr);
                }
                cairo_new_path(cr);
                SmoothClosed(cr, Mirrored({{0, top}, {rx * 0.76, top + 40}, {rx + 6, cy}, {cw + 30, 160}, {cw + 40, 300},
                                           {cw * 0.6, 330}, {0, 320}}));
                FillHair(cr, look, 14);
                break;
            case HairStyle::AfroPuffs:
                for (int side : {-1, 1}) {
                    std::vector<Pt> bumps;
                    // Radii alternate between 114 and 128 for a scalloped edge. The count has to
                    // stay even, or two equal radii would meet where the loop closes.
                    for (int i = 0; i < 14; ++i) {
                        double a = i * 2 * M_PI / 14;
                        double r = 118 + (i % 2 ? 10 : -4);
                        bumps.push_back({side * rx * 0.86 + std::cos(a) * r, top + 30 + std::sin(a) * r * 0.92});
                    }
                    cairo_new_path(cr);
                    SmoothClosed(cr, bumps);
                    FillHair(cr, look, 10);
                }
                cairo_new_path(cr);
                // SkullCy() and SkullTop() are always 230 apart, so the half height here is 220
                // and the ellipse rises 20 above SkullTop().
                Ellipse(cr, 0, cy - 30, rx + 4, cy - top - 10);
                FillHair(cr, look, 8);
                break;
            case HairStyle::Braids: {
                Ellipse(cr, 0, cy - 20, rx + 10, cy - top);
                FillHair(cr, look, 8);
                Random rnd(seed_ + 910);
                for (int i = 0; i < 12; ++i) {
                    // Dividing by 11 puts the twelfth braid exactly on the right edge. With cw =
                    // 200 the braids run from -250 to 250, about 45 apart.
                    double x = -cw - 50 + i * (2 * cw + 100) / 11.0;
                    // Outer braids start lower to follow the round of the head: at x = 250 the
                    // start drops by 50.
                    double y0 = cy - 30 + std::abs(x) * 0.2;
                    double y1 = 560 + rnd.Range(-20, 30);
                    // Links are 32 high but only 24 apart, so each overlaps the one above by 8 and
                    // the braid shows no gaps. The sine sways the column by up to 4 units either
                    // way.
                    for (double y = y0; y < y1; y += 24) {
                        cairo_new_path(cr);
                        Ellipse(cr, x + std::sin(y * 0.02) * 4, y, 21, 16);
                        FillHair(cr, look, 0);
                    }
                    cairo_new_path(cr);
                    Ellipse(cr, x, y1 + 14, 8, 10);
                    FillAndStroke(cr, i % 2 ? Hex(0xF5C84A) : Hex(0xE87A9A), Hex(0x8A5A20), 2);
                    cairo_new_path(cr);
                }
                break;
            }
            case HairStyle::Ponytail: {
                Ellipse(cr, 0, cy - 20, rx + 6, cy - top);
                FillHair(cr, look, 10);
                cairo_new_path(cr);
                // The tail hangs on the right side only, so it is drawn as its own path instead of
                // being mirrored. It runs down the outer edge to a tip at y = 460 and back up the
                // inner edge.
                cairo_move_to(cr, rx * 0.35, top + 10);
                cairo_curve_to(cr, rx * 1.2, top - 60, cw + 150, 40, cw + 110, 300);
                cairo_curve_to(cr, cw + 90, 380, cw + 40, 420, cw + 30, 460);
                cairo_curve_to(cr, cw + 10, 300, cw + 60, 120, rx * 0.55, top + 60);
                cairo_close_path(cr);
                FillHair(cr, look, 8);
                cairo_new_path(cr);
                // Drawn last so that the tie covers the place where the tail leaves the head.
                Ellipse(cr, rx * 0.5, top + 24, 22, 18);
                FillAndStroke(cr, Hex(0xFF7FA8), Hex(0xC04A70), 2.4);
                cairo_new_path(cr);
                break;
            }
            case HairStyle::Quiff:
            case HairStyle::ShortFade:
            case HairStyle::Pixie:
                SmoothClosed(cr, Mirrored({{0, top + 10}, {rx * 0.78, top + 44}, {rx + 4, cy - 20}, {cw + 16, s_.earY - 20},
                                           {cw - 10, s_.earY + 30}, {0, s_.earY + 40}}));
                FillHair(cr, look, 6);
                break;
            case HairStyle::None:
                break;
        }
        cairo_new_path(cr);
    };
}

// Each outline runs over the crown and returns along the hairline, which leaves the face outside
// the filled area. The order of the points is therefore what keeps the face visible. The closure
// has the same lifetime needs as the one from Back.
Draw HairArt::Front(HairLook look) const {
    return [this, look](cairo_t* cr) {
        double rx = SkullRx(), top = SkullTop(), cy = SkullCy();
        double cw = s_.cheekW, tw = s_.templeW;
        double fringe = s_.browY - 40;
        cairo_new_path(cr);
        switch (look.style) {
            case HairStyle::LongStraightBangs:
            case HairStyle::TwinBuns:
            case HairStyle::Ponytail: {
                bool longLocks = look.style == HairStyle::LongStraightBangs;
                double jw = s_.jawW;
                std::vector<Pt> right;
                if (longLocks) {
                    // Locks that frame the face and fall over the shoulders.
                    right = {{rx + 6, cy - 10}, {cw + 28, s_.cheekY}, {cw + 46, 220}, {cw + 64, 420},
                             {jw + 100, 500}, {jw + 64, 470}, {jw + 28, 300}, {jw + 4, s_.jawY + 30},
                             {cw - 16, s_.cheekY + 30}, {tw - 14, s_.templeY + 20}};
                } else {
                    // Both variants begin and end with the same points, so the crown and the bangs
                    // join either one without further cases.
                    right = {{rx + 6, cy - 10}, {cw + 22, s_.cheekY}, {cw + 12, s_.cheekY + 60},
                             {cw - 16, s_.cheekY + 30}, {tw - 14, s_.templeY + 20}};
                }
                std::vector<Pt> p = {{-rx - 6, cy - 10}, {-rx * 0.72, top + 36}, {0, top - 4}, {rx * 0.72, top + 36}};
                p.insert(p.end(), right.begin(), right.end());
                // Light bangs: rounded strand tips, a little longer toward the temples.
                int tips = 8;
                // The bangs are built from right to left, continuing from the right temple. Thus b
                // is less than a and half is negative: with tw = 200 the first tip runs from 166
                // to 124.5, and its two shoulders lie at about 157 and 134.
                double x0 = tw - 34, x1 = -(tw - 34);
                for (int i = 0; i < tips; ++i) {
                    double a = x0 + (x1 - x0) * i / tips, b = x0 + (x1 - x0) * (i + 1) / tips;
                    double mid = (a + b) / 2, half = (b - a) / 2;
                    auto edge = [&](double x) {
                        // The square makes the edge hang lower toward the temples. With tw = 200
                        // it is fringe - 6 in the middle and about 23 lower at x = 166.
                        double k = x / tw;
                        double y = fringe - 6 + k * k * 34;
                        // Slants the ponytail's bangs: nothing at the left end x1, and about 20
                        // units higher at the right end when tw = 200.
                        if (look.style == HairStyle::Ponytail) y -= (x - x1) * 0.06;
                        return y;
                    };
                    p.push_back({a, edge(a) - 22});
                    p.push_back({mid - half * 0.55, edge(mid) - 4});
                    p.push_back({mid, edge(mid) + 2});
                    p.push_back({mid + half * 0.55, edge(mid) - 4});
                }
                // Closes the last tip with the same notch that opens each one. The ponytail slant
                // can be left out because it is zero at x1.
                p.push_back({x1, fringe - 6 + 34 * (x1 / tw) * (x1 / tw) - 22});
                // Reverse order leads from the left temple down the inner side and up the outer
                // side, back to where the outline began.
                for (size_t i = right.size(); i-- > 0;) p.push_back(Mirror(right[i]));
                SmoothClosed(cr, p, 0.85);
                FillHair(cr, look, 22);
                break;
            }
            case HairStyle::Quiff: {
                // The shape is lopsided, so all points are written out: from the left temple over
                // the raised top, down to the right ear, and back along the hairline.
                SmoothClosed(cr, {{-tw - 6, s_.templeY + 10}, {-rx * 0.9, top + 60}, {-140, top - 70}, {-10, top - 120},
                                  {140, top - 108}, {rx * 0.92, top + 30}, {tw + 8, s_.templeY + 10}, {cw + 4, s_.earY - 24},
                                  {tw - 18, s_.templeY - 10}, {tw - 40, s_.topY + 40}, {60, s_.topY + 26},
                                  {-80, s_.topY + 34}, {-(tw - 40), s_.topY + 48}, {-(tw - 18), s_.templeY - 10},
                                  {-(cw + 4), s_.earY - 24}},
                              0.9);
                FillHair(cr, look, 18);
                // The sweep lines of the quiff.
                for (int i = 0; i < 4; ++i) {
                    cairo_new_path(cr);
                    cairo_move_to(cr, -tw * 0.6 + i * 40, s_.topY + 20);
                    // Starts are 40 apart and ends only 20, so the lines draw together as they
                    // sweep to the right.
                    cairo_curve_to(cr, -tw * 0.4 + i * 40, top - 40, 40 + i * 30, top - 90, 120 + i * 20, top - 70);
                    Stroke(cr, WithAlpha(look.shade, 0.5), 3);
                }
                break;
            }
            case HairStyle::Bob: {
                // The sides end at jawY + 44, slightly above the lowest part of the back layer's
                // hem at jawY + 52. The forehead edge is uneven, low near the right brow and
                // higher on the left.
                std::vector<Pt> p = {{-rx - 10, cy},  {-rx * 0.72, top + 36}, {-50, top - 2},
                                     {rx * 0.72, top + 36}, {rx + 10, cy}, {cw + 36, s_.jawY - 10},
                                     {cw + 20, s_.jawY + 44}, {cw - 20, s_.jawY + 30}, {cw - 24, s_.cheekY},
                                     {tw - 20, s_.browY - 4}, {60, fringe - 14}, {-60, s_.topY + 96},
                                     {-(tw - 30), s_.topY + 64}, {-(cw - 24), s_.cheekY}, {-(cw - 20), s_.jawY + 30},
                                     {-(cw + 20), s_.jawY + 44}, {-(cw + 36), s_.jawY - 10}};
                SmoothClosed(cr, p, 0.9);
                FillHair(cr, look, 20);
                break;
            }
            case HairStyle::ShortFade:
            case HairStyle::AfroPuffs:
            case HairStyle::Braids: {
                std::vector<Pt> p = {{-rx + 10, cy - 10}, {-rx * 0.7, top + 52}, {0, top + 24}, {rx * 0.7, top + 52},
                                     {rx - 10, cy - 10}, {cw + 6, s_.earY - 30}, {cw - 14, s_.earY - 10},
                                     {tw - 18, s_.templeY - 20}, {tw - 40, s_.topY + 44}, {0, s_.topY + 26},
                                     {-(tw - 40), s_.topY + 44}, {-(tw - 18), s_.templeY - 20}, {-(cw - 14), s_.earY - 10},
                                     {-(cw + 6), s_.earY - 30}};
                SmoothClosed(cr, p, 0.9);
                FillHair(cr, look, look.style == HairStyle::ShortFade ? 0 : 10);
                if (look.style == HairStyle::ShortFade) {
                    // Tight coils.
                    cairo_save(cr);
                    // FillHair has cleared the path, so the outline is built again to serve as the
                    // clip.
                    SmoothClosed(cr, p, 0.9);
                    cairo_clip(cr);
                    Random rnd(seed_ + 920);
                    // Coils are scattered over a box that also takes in part of the face; the clip
                    // is what confines them to the hair.
                    for (int i = 0; i < 260; ++i) {
                        cairo_new_path(cr);
                        cairo_arc(cr, rnd.Range(-rx, rx), rnd.Range(top + 20, s_.earY), rnd.Range(3, 5), 0, 4.5);
                        Stroke(cr, WithAlpha(rnd.Next() < 0.5 ? look.shade : look.shine, 0.6), 1.6);
                    }
                    cairo_restore(cr);
                }
                if (look.style == HairStyle::Braids) {
                    for (int side : {-1, 1}) {
                        double x = side * (cw - 6);
                        // Links drift outward by 0.06 per unit of height while the bead below sits
                        // at a fixed 28. With templeY at -50 the drift at y = 420 is 28.2, so the
                        // slope and the bead's offset need to change together.
                        for (double y = s_.templeY; y < 420; y += 24) {
                            cairo_new_path(cr);
                            Ellipse(cr, x + side * (y - s_.templeY) * 0.06, y, 19, 15);
                            FillHair(cr, look, 0);
                        }
                        cairo_new_path(cr);
                        Ellipse(cr, x + side * 28, 436, 8, 10);
                        FillAndStroke(cr, Hex(0xF5C84A), Hex(0x8A5A20), 2);
                    }
                }
                break;
            }
            case HairStyle::LongWavy: {
                std::vector<Pt> r = {{0, top - 4}, {rx * 0.72, top + 36}, {rx + 8, cy}, {cw + 30, s_.cheekY}};
                for (int i = 0; i < 3; ++i) r.push_back({cw + 20 + (i % 2 ? 18 : -6), s_.cheekY + 70 + i * 60.0});
                r.push_back({cw - 6, s_.jawY + 80});
                r.push_back({cw - 22, s_.cheekY + 20});
                r.push_back({tw - 24, s_.browY - 10});
                r.push_back({90, s_.topY + 40});
                r.push_back({0, s_.topY + 6});
                std::vector<Pt> all = r;
                // Skips the first and last points by index, so both must lie on the centre line.
                // With twelve points it mirrors indices 10 down to 1.
                for (size_t i = r.size() - 1; i-- > 1;) all.push_back(Mirror(r[i]));
                SmoothClosed(cr, all, 0.9);
                FillHair(cr, look, 24);
                break;
            }
            case HairStyle::SidePartWaves: {
                // The parting lies left of centre, at -84 when tw = 200. The crown outline starts
                // there and the hairline climbs back to just beside it, so the larger sweep falls
                // to the right.
                double part = -tw * 0.42;
                std::vector<Pt> p = {{part, top + 4},    {rx * 0.5, top + 20}, {rx + 8, cy},
                                     {cw + 30, s_.cheekY}, {cw + 30, s_.cheekY + 90}, {cw + 10, s_.jawY + 40},
                                     {cw + 34, s_.jawY + 120}, {cw - 14, s_.jawY + 70}, {cw - 24, s_.cheekY + 10},
                                     {tw - 30, s_.browY - 12}, {40, fringe - 20}, {part + 10, s_.topY + 30},
                                     {-(tw - 10), s_.topY + 90}, {-(cw - 14), s_.cheekY + 10}, {-(cw - 6), s_.jawY + 60},
                                     {-(cw + 22), s_.jawY + 20}, {-(cw + 26), s_.cheekY}, {-rx - 8, cy},
                                     {-rx * 0.7, top + 40}};
                SmoothClosed(cr, p, 0.9);
                FillHair(cr, look, 24);
                break;
            }
            case HairStyle::Pixie: {
                std::vector<Pt> p = {{-rx, cy - 10}, {-rx * 0.72, top + 34}, {-20, top - 6}, {rx * 0.75, top + 36},
                                     {rx + 4, cy - 10}, {cw + 8, s_.earY - 20}, {cw - 12, s_.earY + 10},
                                     {tw - 16, s_.templeY}};
                // Choppy side-swept fringe from right to left.
                for (int i = 0; i <= 10; ++i) {
                    // Eleven points zigzag leftward. With tw = 200 they go from 170 to -180 in
                    // steps of 35.
                    double x = (tw - 30) - i * (2 * tw - 50) / 10.0;
                    // Even points are tips and odd ones are notches 26 higher, while the 3 per
                    // step lifts the whole fringe by 30 toward the left.
                    double y = (i % 2 == 0) ? fringe - 4 - i * 3 : fringe - 30 - i * 3;
                    p.push_back({x, y});
                }
                p.push_back({-(tw - 12), s_.templeY - 10});
                p.push_back({-(cw - 8), s_.earY});
                p.push_back({-(cw + 10), s_.earY - 30});
                SmoothClosed(cr, p, 0.7);
                FillHair(cr, look, 20);
                break;
            }
            case HairStyle::None:
                break;
        }
        cairo_new_path(cr);
    };
}

}  // namespace salon::gen

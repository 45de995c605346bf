// The head: skin paintings, the flaws foundation hides, ears, neck and top.
#include <cmath>

#include "BodyOutline.h"
#include "FaceArt.h"

namespace salon::gen {

using namespace art;

namespace {

// The points of the right half of a head outline, top to chin.
std::vector<Pt> HalfOutline(const FaceShape& s, bool fat, Species sp) {
    // The fat look widens cheek, jaw and chin and lowers cheek and chin, while the temples and
    // crown stay as they are, so the upper head keeps its shape.
    double cw = s.cheekW + (fat ? 30 : 0), jw = s.jawW + (fat ? 44 : 0);
    double chinW = s.chinW + (fat ? 26 : 0), chinY = s.chinY + (fat ? 10 : 0);
    double cy = s.cheekY + (fat ? 24 : 0);
    // The centre points at crown and chin are left out on purpose: OutlinePath adds each once, and
    // mirroring them here would double them.
    std::vector<Pt> p = {{s.templeW * 0.7, s.topY + 28}, {s.templeW, s.templeY}, {cw, cy}};
    if (sp == Species::Tiger) {
        // Fluffy cheek tufts.
        p.push_back({cw + 22, cy + 36});
        // The tufts come from going out, in and out again along the cheek: 22 beyond the cheek
        // width, 6 inside it, then 16 beyond.
        p.push_back({cw - 6, cy + 58});
        p.push_back({cw + 16, cy + 86});
        p.push_back({jw + 8, s.jawY - 8});
        p.push_back({jw + 18, s.jawY + 22});
    } else if (sp == Species::Rabbit) {
        p.push_back({cw + 10, cy + 60});
        p.push_back({jw, s.jawY});
    } else {
        // Halfway between cheek and jaw, pushed out by 6 to keep the side rounded: widths 200 and
        // 140 give 170 + 6 = 176.
        p.push_back({(cw + jw) / 2 + 6, (cy + s.jawY) / 2});
        p.push_back({jw, s.jawY});
    }
    p.push_back({chinW, chinY - 20});
    return p;
}

// Tests the point against an ellipse around each eye, grown by margin; a sum below 1 is inside.
// With eyeW 100 and margin 12 the half width is 50 + 16 + 12 = 78, so a point 78 to the side at
// eye height just counts as clear. The base radii match those in EraseNearEyes, so change them
// together.
bool NearEye(const FaceShape& s, Pt p, double margin) {
    for (int side : {-1, 1}) {
        double dx = (p.x - side * s.eyeX) / (s.eyeW / 2 + 16 + margin);
        double dy = (p.y - s.eyeY) / ((s.eyeH + 54) / 2 + margin);
        if (dx * dx + dy * dy < 1) return true;
    }
    return false;
}

}  // namespace

// Joins crown, right half, chin and mirrored right half into one closed curve. It only sets the
// current path, replacing any earlier one; filling, clipping or stroking is left to the caller.
void FaceArt::OutlinePath(cairo_t* cr, bool fat) const {
    std::vector<Pt> half = HalfOutline(s_, fat, f_.species);
    std::vector<Pt> pts;
    pts.push_back({0, s_.topY});
    for (Pt p : half) pts.push_back(p);
    // The fat chin offset has to equal the one in HalfOutline, or the chin would get a dent or a
    // point.
    pts.push_back({0, s_.chinY + (fat ? 10 : 0)});
    // Walking the half backwards continues from the chin up the left side; in forward order the
    // curve would cross itself.
    for (auto it = half.rbegin(); it != half.rend(); ++it) pts.push_back(Mirror(*it));
    cairo_new_path(cr);
    SmoothClosed(cr, pts, f_.species == Species::Tiger ? 0.8 : 1.0);
}

// Leaves a cairo_save open, so each caller must end with cairo_restore to drop the clip.
void FaceArt::ClipToHead(cairo_t* cr) const {
    cairo_save(cr);
    OutlinePath(cr);
    cairo_clip(cr);
}

// Works in layers: skin and shading, then species markings, then the liquid look's glow, all
// clipped to the head. The outline and whiskers follow with the clip removed. The eyes aren't
// drawn here.
void FaceArt::PaintSkin(cairo_t* cr, SkinLook look) const {
    bool fat = look == SkinLook::Fat;
    double midY = (s_.topY + s_.chinY) / 2 - 20;
    // The larger of half width and half height sets the radius, so the gradient reaches past the
    // longer side. With cheekW 200, topY -260 and chinY 240 it is 250 * 1.18 = 295, and the shade
    // starts at 0.66 of that, about 195 from the centre.
    double radius = std::max(s_.cheekW + (fat ? 30 : 0), (s_.chinY - s_.topY) / 2) * 1.18;
    cairo_save(cr);
    OutlinePath(cr, fat);
    Source(cr, f_.skin);
    // The path is kept so that the same outline can become the clip for the layers below.
    cairo_fill_preserve(cr);
    cairo_clip(cr);
    // Soft shading toward the edges; the middle (and so the eyes) stays flat.
    SourceRadial(cr, 0, midY, 0, 0, midY, radius,
                 {{0, {0, 0, 0, 0}}, {0.66, WithAlpha(f_.skinShade, 0)}, {1, WithAlpha(f_.skinShade, 0.75)}});
    cairo_paint(cr);
    // Jaw shade and forehead light.
    SourceLinear(cr, 0, s_.jawY - 30, 0, s_.chinY + 12,
                 {{0, WithAlpha(f_.skinShade, 0)}, {1, WithAlpha(f_.skinShade, 0.45)}});
    cairo_paint(cr);
    Glow(cr, 0, s_.topY + 105, 150, 70, WithAlpha(f_.skinGlow, 0.35));

    if (f_.species == Species::Tiger) {
        Rgba white = Hex(0xFFF6EA);
        // White muzzle and cheeks.
        cairo_new_path(cr);
        Ellipse(cr, -72, s_.mouthY - 18, 98, 74);
        Ellipse(cr, 72, s_.mouthY - 18, 98, 74);
        Ellipse(cr, 0, s_.mouthY + 40, 110, 78);
        FillFlat(cr, white);
        // White patches over the eyes.
        for (int side : {-1, 1}) {
            FillEllipse(cr, side * (s_.eyeX + 6), s_.browY + 2, 34, 20, white);
        }
        // Stripes: forehead and cheeks, kept off the eyes.
        Rgba ink = f_.fur2;
        // Draws a tapering stripe: 2 * w wide at a, bending near b and ending in a point at c,
        // where both curves meet.
        auto stripe = [&](Pt a, Pt b, Pt c, double w) {
            cairo_new_path(cr);
            cairo_move_to(cr, a.x - w, a.y);
            cairo_curve_to(cr, b.x - w * 0.5, b.y, b.x, b.y, c.x, c.y);
            cairo_curve_to(cr, b.x + w * 0.2, b.y, b.x + w * 0.6, b.y, a.x + w, a.y);
            cairo_close_path(cr);
            FillFlat(cr, ink);
        };
        // The stripe begins above the crown, and the head clip trims its blunt end to the outline.
        stripe({0, s_.topY - 10}, {0, s_.topY + 60}, {0, s_.topY + 118}, 16);
        for (int side : {-1, 1}) {
            stripe({side * 55.0, s_.topY - 5}, {side * 62.0, s_.topY + 48}, {side * 48.0, s_.topY + 92}, 12);
            stripe({side * 118.0, s_.topY + 10}, {side * 122.0, s_.topY + 48}, {side * 104.0, s_.topY + 78}, 10);
            for (int k = 0; k < 3; ++k) {
                // Three stripes per cheek, each 42 lower, starting 14 further in and 2 thinner in
                // w than the last: w is 11, 9 and 7. They run from the side toward the face's
                // middle.
                double y = s_.cheekY - 10 + k * 42;
                double x = side * (s_.cheekW + 20 - k * 14);
                stripe({x, y}, {x - side * 40.0, y + 6}, {x - side * 78.0, y + 16}, 11 - k * 2);
            }
        }
        // Whisker pads.
        Random rnd(f_.seed);
        for (int side : {-1, 1})
            for (int k = 0; k < 6; ++k) {
                // Six dots in two rows of three: k % 3 picks the column and k / 3 the row. Before
                // the random shift, k = 4 lands at x 34 + 17 = 51 and y mouthY - 19.
                FillEllipse(cr, side * (34 + (k % 3) * 17 + rnd.Range(-2, 2)), s_.mouthY - 34 + (k / 3) * 15, 3, 3,
                            WithAlpha(Hex(0x8A6A5A), 0.6));
            }
    } else if (f_.species == Species::Rabbit) {
        Glow(cr, 0, s_.mouthY - 10, 120, 80, WithAlpha(Hex(0xFFFFFF), 0.7));
        Random rnd(f_.seed);
        for (int side : {-1, 1})
            for (int k = 0; k < 3; ++k) {
                // The middle dot of each three sits 8 lower, from k % 2.
                FillEllipse(cr, side * (30 + k * 14), s_.mouthY - 24 + (k % 2) * 8, 2.6, 2.6,
                            WithAlpha(Hex(0xC9A8A0), 0.7));
            }
    }
    if (look == SkinLook::Liquid) {
        // Dewy glow on the cheekbones and chin, away from the eyes.
        for (int side : {-1, 1}) Glow(cr, side * 168, s_.cheekY + 36, 60, 30, WithAlpha(f_.skinGlow, 0.55));
        Glow(cr, 0, s_.chinY - 40, 46, 22, WithAlpha(f_.skinGlow, 0.4));
        Glow(cr, 0, s_.topY + 110, 130, 60, WithAlpha(f_.skinGlow, 0.3));
    }
    // The clip has to go before the outline is stroked, or only the inner half of the 3.6 wide
    // line would show.
    cairo_restore(cr);
    OutlinePath(cr, fat);
    Stroke(cr, f_.skinLine, 3.6);
    cairo_new_path(cr);

    if (f_.species == Species::Tiger || f_.species == Species::Rabbit) {
        // Whiskers over the outline.
        Rgba w = f_.species == Species::Tiger ? Hex(0x5A4035, 0.75) : Hex(0xB8A49C, 0.8);
        for (int side : {-1, 1})
            for (int k = 0; k < 3; ++k) {
                double y = s_.mouthY - 36 + k * 14;
                cairo_new_path(cr);
                cairo_move_to(cr, side * 70, y);
                // The whiskers fan out: their starts are 14 apart, but the k * 20 term makes the
                // ends 34 apart. Drawn without the clip, they may reach beyond the head.
                cairo_curve_to(cr, side * 150, y - 14 + k * 8, side * 230, y - 12 + k * 14, side * (300 + k * 6),
                               y - 4 + k * 20);
                Stroke(cr, w, 2.2);
            }
        cairo_new_path(cr);
    }
}

Draw FaceArt::Skin(SkinLook look) const {
    // The drawing keeps a pointer to this object and runs later, so the FaceArt must outlive it.
    // The same holds for the other Draw factories here.
    return [this, look](cairo_t* cr) { PaintSkin(cr, look); };
}

Draw FaceArt::SkinFlaws() const {
    return [this](cairo_t* cr) {
        ClipToHead(cr);
        cairo_new_path(cr);
        Rgba red = Hex(0xE0605A);
        // A red channel below 0.6 marks a deep skin tone, on which the light red would stand out
        // too strongly. PowderVeil uses the same limit.
        if (f_.skin.r < 0.6) red = Hex(0x8A2E24);
        // Irritated cheeks and chin.
        for (int side : {-1, 1}) {
            Glow(cr, side * 150, s_.cheekY + 62, 66, 40, WithAlpha(red, 0.3));
            Glow(cr, side * 110, s_.jawY + 10, 40, 26, WithAlpha(red, 0.2));
        }
        Glow(cr, 0, s_.chinY - 38, 48, 26, WithAlpha(red, 0.22));
        // Oily shine on the forehead.
        Glow(cr, 14, s_.topY + 140, 90, 34, Hex(0xFFF6D8, 0.28));
        // Uneven spots.
        Random rnd(f_.seed + 7);
        Rgba spot = Shade(f_.skinShade, -0.25);
        int placed = 0;
        // Picks random points and throws away the bad ones until 22 are placed. The limit of 400
        // tries ends the loop on a face with little free skin, which then simply gets fewer spots.
        for (int tries = 0; tries < 400 && placed < 22; ++tries) {
            Pt p{rnd.Range(-s_.cheekW + 40, s_.cheekW - 40), rnd.Range(s_.topY + 80, s_.chinY - 30)};
            // Keeps spots off the eyes, off a middle strip a little wider than the nose over the
            // whole height, and off a box around the mouth.
            if (NearEye(s_, p, 12) || std::abs(p.x) < s_.noseW + 10 ||
                (std::abs(p.y - s_.mouthY) < 40 && std::abs(p.x) < s_.mouthW / 2 + 20))
                continue;
            // Leaves a band of 30 above and below the brow line free across the full width.
            if (p.y < s_.browY + 30 && p.y > s_.browY - 30) continue;
            double r = rnd.Range(2.5, 6);
            cairo_new_path(cr);
            Ellipse(cr, p.x, p.y, r, r * 0.85);
            FillFlat(cr, WithAlpha(spot, rnd.Range(0.25, 0.45)));
            ++placed;
        }
        // A few little bumps.
        for (int k = 0; k < 8; ++k) {
            // Odd k goes to the right side and even k to the left. A bump that falls near an eye
            // is dropped without a new try, so fewer than eight may appear.
            Pt p{rnd.Range(60, s_.cheekW - 60) * (k % 2 ? 1 : -1), rnd.Range(s_.cheekY + 40, s_.jawY)};
            if (NearEye(s_, p, 12)) continue;
            FillEllipse(cr, p.x, p.y, 4.5, 4, WithAlpha(red, 0.35));
            Glow(cr, p.x - 1.2, p.y - 1.2, 1.8, 1.8, Hex(0xFFFFFF, 0.5));
        }
        // Closes the save opened by ClipToHead.
        cairo_restore(cr);
    };
}

void FaceArt::EraseNearEyes(cairo_t* cr, double feather) const {
    // Clears everything under the lid patches, fading out `feather` pixels
    // beyond them, so nothing ends in a hard line at a patch's edge.
    cairo_save(cr);
    // With this operator the source's alpha removes what is already on the target, and its colour
    // plays no part. Anything drawn earlier on the same surface is erased as well, so this belongs
    // in a drawing that has its own layer.
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    for (int side : {-1, 1}) {
        double rx = s_.eyeW / 2 + 16, ry = (s_.eyeH + 54) / 2;
        // The patch centre shifts with eye height: eyeH 66 gives (6 - 13.2) / 2 = -3.6, a little
        // above the eye's centre.
        double cy = s_.eyeY + (6 - 0.2 * s_.eyeH) / 2;
        // In the scaled space below, radius 1 is the patch edge. With eyeH 66, ry is 60, and
        // feather 44 gives outer = 1.73; the stop at 1 / outer then falls on the edge, with full
        // erasing inside and a fade to nothing at outer. The feather is measured vertically and
        // stretches sideways by rx / ry.
        double outer = 1 + feather / ry;
        cairo_save(cr);
        cairo_translate(cr, side * s_.eyeX, cy);
        cairo_scale(cr, rx, ry);
        SourceRadial(cr, 0, 0, 0, 0, 0, outer, {{0, {0, 0, 0, 1}}, {1 / outer, {0, 0, 0, 1}}, {1, {0, 0, 0, 0}}});
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, outer, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    cairo_restore(cr);
}

Draw FaceArt::PowderVeil() const {
    return [this](cairo_t* cr) {
        ClipToHead(cr);
        cairo_new_path(cr);
        // An even matte finish with a soft satin light; on deep skin tones a
        // lighter veil would look ashy, so it stays close to the skin.
        bool deep = f_.skin.r < 0.6;
        Rgba veil = deep ? Mix(f_.skin, Hex(0xC87850), 0.25) : Mix(f_.skin, f_.skinGlow, 0.5);
        // Clipping used up the path, so the outline is built again for the fill.
        OutlinePath(cr);
        FillFlat(cr, WithAlpha(veil, deep ? 0.12 : 0.17));
        Glow(cr, 0, s_.topY + 130, 140, 70, WithAlpha(f_.skinGlow, deep ? 0.18 : 0.3));
        for (int side : {-1, 1}) Glow(cr, side * 150, s_.cheekY + 50, 70, 40, WithAlpha(f_.skinGlow, deep ? 0.18 : 0.3));
        // Comes after the veil and the glows so that it clears all of them around the eyes; an
        // earlier call would leave the later layers untouched there.
        EraseNearEyes(cr, 44);
        cairo_restore(cr);
    };
}

Draw FaceArt::Freckles() const {
    return [this](cairo_t* cr) {
        Random rnd(f_.seed + 3);
        Rgba c = Hex(0xC7785A, 0.55);
        for (int side : {-1, 1})
            for (int k = 0; k < 16; ++k) {
                // The height adds up to between 6 and 66 below cheekY: the fixed 6, up to 50 at
                // random, and up to 10 from the absolute value.
                Pt p{side * rnd.Range(40, 170), s_.cheekY + 6 + rnd.Range(0, 50) + std::abs(rnd.Range(-1, 1)) * 10};
                // Rejected freckles aren't replaced, so a side can have fewer than 16.
                if (NearEye(s_, p, 6)) continue;
                double r = rnd.Range(1.8, 3.6);
                cairo_new_path(cr);
                Ellipse(cr, p.x, p.y, r, r * 0.9);
                FillFlat(cr, WithAlpha(c, rnd.Range(0.35, 0.6)));
            }
    };
}

// Each species has its own ear shape and placement, and foundation adds only a soft highlight, for
// humans and rabbits. EarDirt repeats the placements used here, so a change to one must be made in
// the other.
Draw FaceArt::Ear(int side, bool foundation) const {
    return [this, side, foundation](cairo_t* cr) {
        Rgba skin = f_.skin, line = f_.skinLine;
        if (f_.species == Species::Human) {
            double cx = side * (s_.cheekW + 4), cy = s_.earY;
            double h = s_.earH, w = s_.earW;
            cairo_save(cr);
            cairo_translate(cr, cx, cy);
            // A side of -1 flips the x axis, so the points below describe the right ear only and
            // positive x points away from the head.
            cairo_scale(cr, side, 1);
            std::vector<Pt> pts = {{-14, -h * 0.42}, {w * 0.35, -h * 0.55}, {w * 0.95, -h * 0.28}, {w * 0.9, h * 0.12},
                                   {w * 0.55, h * 0.38}, {w * 0.28, h * 0.58}, {-6, h * 0.5}, {-18, 0}};
            cairo_new_path(cr);
            SmoothClosed(cr, pts);
            Source(cr, skin);
            // Keeping the path lets the radial shade and then the line follow the same ear
            // outline.
            cairo_fill_preserve(cr);
            FillRadial(cr, w * 0.3, 0, w, WithAlpha(f_.skinShade, 0), WithAlpha(f_.skinShade, 0.8));
            Stroke(cr, line, 3.2);
            // Inner fold.
            cairo_new_path(cr);
            SmoothOpen(cr, {{w * 0.1, -h * 0.3}, {w * 0.55, -h * 0.32}, {w * 0.7, -h * 0.05}, {w * 0.5, h * 0.22},
                            {w * 0.25, h * 0.3}});
            Stroke(cr, WithAlpha(line, 0.7), 2.6);
            FillEllipse(cr, w * 0.32, -h * 0.02, w * 0.18, h * 0.16, WithAlpha(f_.skinShade, 0.9));
            if (foundation) Glow(cr, w * 0.45, h * 0.4, w * 0.25, h * 0.12, WithAlpha(f_.skinGlow, 0.5));
            cairo_restore(cr);
        } else if (f_.species == Species::Tiger) {
            // The round ear isn't flipped or moved into its own space; side only enters through
            // the centre and the small shift of the inner ear.
            double cx = side * (s_.templeW * 0.66), cy = s_.earY;
            cairo_new_path(cr);
            Ellipse(cr, cx, cy, s_.earW, s_.earH);
            Source(cr, skin);
            cairo_fill_preserve(cr);
            FillRadial(cr, cx, cy + 30, s_.earW * 1.1, WithAlpha(f_.skinShade, 0), WithAlpha(f_.fur2, 0.55));
            Stroke(cr, line, 3.6);
            cairo_new_path(cr);
            Ellipse(cr, cx + side * 4, cy + 14, s_.earW * 0.55, s_.earH * 0.55);
            FillAndStroke(cr, Hex(0xFFF1E2), WithAlpha(line, 0.5), 2.4);
            cairo_new_path(cr);
        } else {  // Rabbit: long ears leaning out.
            double cx = side * 96, cy = s_.earY;
            cairo_save(cr);
            cairo_translate(cr, cx, cy);
            // With y pointing down a positive angle turns clockwise, so side * 0.2, about 11
            // degrees, tips each ear outward around its centre.
            cairo_rotate(cr, side * 0.2);
            cairo_new_path(cr);
            SmoothClosed(cr, {{0, -s_.earH * 0.55}, {s_.earW * 0.85, -s_.earH * 0.2}, {s_.earW * 0.8, s_.earH * 0.45},
                              {0, s_.earH * 0.62}, {-s_.earW * 0.8, s_.earH * 0.45}, {-s_.earW * 0.85, -s_.earH * 0.2}});
            Source(cr, skin);
            cairo_fill_preserve(cr);
            FillVertical(cr, -s_.earH * 0.5, WithAlpha(f_.skinShade, 0.5), s_.earH * 0.6, WithAlpha(f_.skinShade, 0));
            Stroke(cr, line, 3.6);
            cairo_new_path(cr);
            SmoothClosed(cr, {{0, -s_.earH * 0.42}, {s_.earW * 0.45, -s_.earH * 0.12}, {s_.earW * 0.4, s_.earH * 0.4},
                              {0, s_.earH * 0.52}, {-s_.earW * 0.4, s_.earH * 0.4}, {-s_.earW * 0.45, -s_.earH * 0.12}});
            Source(cr, f_.fur2);
            cairo_fill_preserve(cr);
            FillVertical(cr, -s_.earH * 0.4, WithAlpha(Hex(0xFFFFFF), 0.4), s_.earH * 0.5, WithAlpha(f_.fur2, 0));
            cairo_new_path(cr);
            if (foundation) Glow(cr, 0, -s_.earH * 0.2, s_.earW * 0.25, s_.earH * 0.2, Hex(0xFFFFFF, 0.45));
            cairo_restore(cr);
        }
    };
}

Draw FaceArt::EarDirt(int side) const {
    return [this, side](cairo_t* cr) {
        Rgba mud = Hex(0x7A5A3E, 0.8), dark = Hex(0x4E3626, 0.85);
        // The side shifts the seed to +39 or +41, giving the two ears different dirt.
        Random rnd(f_.seed + 40 + side);
        cairo_save(cr);
        if (f_.species == Species::Rabbit) {
            cairo_translate(cr, side * 96, s_.earY);
            cairo_rotate(cr, side * 0.2);
            // Five blots spread along the ear, from -0.3 to +0.38 of its height in steps of 0.17,
            // with random width and sideways shift.
            for (int k = 0; k < 5; ++k) {
                cairo_new_path(cr);
                Ellipse(cr, rnd.Range(-16, 16), -s_.earH * 0.3 + k * s_.earH * 0.17, rnd.Range(12, 20), rnd.Range(9, 15));
                FillFlat(cr, mud);
            }
        } else if (f_.species == Species::Tiger) {
            // Lowered by 14 to match the inner ear's centre in Ear.
            cairo_translate(cr, side * (s_.templeW * 0.66), s_.earY + 14);
            for (int k = 0; k < 3; ++k) {
                FillEllipse(cr, rnd.Range(-14, 14), rnd.Range(-12, 12), rnd.Range(10, 16), rnd.Range(8, 12), mud);
            }
        } else {
            cairo_translate(cr, side * (s_.cheekW + 4), s_.earY);
            cairo_scale(cr, side, 1);
            FillEllipse(cr, s_.earW * 0.36, -s_.earH * 0.02, s_.earW * 0.22, s_.earH * 0.2, mud);
            FillEllipse(cr, s_.earW * 0.55, -s_.earH * 0.28, s_.earW * 0.16, s_.earH * 0.1, WithAlpha(mud, 0.6));
        }
        // The specks use the transform of the branch taken above. The human range covers positive
        // x only, because that frame is flipped outward, while the other two are spread around the
        // ear's middle.
        for (int k = 0; k < 10; ++k) {
            cairo_new_path(cr);
            double x = f_.species == Species::Human ? rnd.Range(s_.earW * 0.2, s_.earW * 0.6) : rnd.Range(-18, 18);
            double y = f_.species == Species::Rabbit ? rnd.Range(-s_.earH * 0.35, s_.earH * 0.4) : rnd.Range(-16, 16);
            Ellipse(cr, x, y, rnd.Range(1.5, 3.2), rnd.Range(1.5, 3));
            FillFlat(cr, dark);
        }
        cairo_restore(cr);
    };
}

namespace {
// Neck and shoulders down to the bottom of the picture.
void NeckPath(cairo_t* cr, double w, double top) {
    // Adds one closed shape to the current path without clearing it, so callers start a new path
    // first. Only the neck's width and top vary; the shoulders and the bottom at 800 are fixed, so
    // w should stay well below the shoulder width of 320.
    cairo_move_to(cr, -w, top);
    cairo_line_to(cr, -w - 2, 290);
    cairo_curve_to(cr, -w - 10, 350, -230, 360, -320, 400);
    cairo_curve_to(cr, -360, 420, -380, 470, -385, 560);
    cairo_line_to(cr, -390, 800);
    cairo_line_to(cr, 390, 800);
    cairo_line_to(cr, 385, 560);
    cairo_curve_to(cr, 380, 470, 360, 420, 320, 400);
    cairo_curve_to(cr, 230, 360, w + 10, 350, w + 2, 290);
    cairo_line_to(cr, w, top);
    cairo_close_path(cr);
}
}  // namespace

Draw FaceArt::Neck(bool foundation) const {
    return [this, foundation](cairo_t* cr) {
        // Starting 110 above the chin makes the neck overlap the head, leaving no gap at the jaw.
        double w = s_.neckW, top = s_.chinY - 110;
        cairo_new_path(cr);
        NeckPath(cr, w, top);
        Rgba neck = Mix(f_.skin, f_.skinShade, 0.3);
        Source(cr, neck);
        cairo_fill_preserve(cr);
        cairo_save(cr);
        cairo_clip(cr);
        // The jaw's shadow on the neck.
        cairo_save(cr);
        // Cairo stores path points already transformed, and restore doesn't bring back an older
        // path. The outline therefore stays 24 lower after the restore, and the fill below paints
        // the shifted head shape, clipped to the neck.
        cairo_translate(cr, 0, 24);
        OutlinePath(cr);
        cairo_restore(cr);
        FillFlat(cr, WithAlpha(Shade(f_.skinShade, -0.12), 0.7));
        Glow(cr, 0, 430, 170, 46, WithAlpha(f_.skinGlow, foundation ? 0.5 : 0.3));
        for (int side : {-1, 1}) {
            cairo_new_path(cr);
            cairo_move_to(cr, side * 36, 402);
            cairo_curve_to(cr, side * 90, 388, side * 150, 394, side * 200, 382);
            Stroke(cr, WithAlpha(f_.skinLine, 0.32), 3);
        }
        cairo_restore(cr);
        cairo_new_path(cr);
        // Clipping consumed the first path, so it is built again for a stroke that shows at full
        // width.
        NeckPath(cr, w, top);
        Stroke(cr, f_.skinLine, 3.4);
        cairo_new_path(cr);
        if (f_.species == Species::Tiger) {
            Ellipse(cr, 0, 330, 120, 80);
            FillFlat(cr, Hex(0xFFF6EA));
        }
    };
}

Draw FaceArt::Top() const {
    return [this](cairo_t* cr) {
        static const uint32_t kTops[] = {0x8EC9E8, 0xF6B7C9, 0xB8E0B0, 0xF7D58A, 0xC7B6EA, 0xF5A98B};
        Rgba c = Hex(kTops[f_.seed % 6]);
        // For male faces the seed's parity picks one of two colours and replaces the choice above:
        // seed 14 is index 2 in the table, but for a male face it takes the second colour here.
        if (f_.male) c = Hex(f_.seed % 2 ? 0x7FA8D6 : 0x9CC6A0);
        cairo_new_path(cr);
        BodyOutline(cr, 118, 70, 462);
        FillSheen(cr, c, 390, 820, 0.25, 0.15);
        Stroke(cr, Shade(c, -0.45), 3.4);
        // Collar trim.
        cairo_new_path(cr);
        cairo_move_to(cr, -118, 392);
        cairo_curve_to(cr, -70, 462, 70, 462, 118, 392);
        // A wide light line with a thin dark one on top, both along the same curve; the second
        // call relies on the path still being there.
        Stroke(cr, Shade(c, 0.5), 9);
        Stroke(cr, Shade(c, -0.35), 2);
        cairo_new_path(cr);
        Heart(cr, 170, 560, 20);
        FillFlat(cr, WithAlpha(Hex(0xFFFFFF), 0.8));
    };
}

// Sits slightly outward of the eye's centre, by 5% of the eye width: 5 for an eye 100 wide.
Pt FaceArt::BrowCentre(int side) const { return {side * (s_.eyeX + s_.eyeW * 0.05), s_.browY}; }

// The smallest y that the head needs, since y grows downward: for animals it follows the ears,
// otherwise it lies 110 above the skull's top.
double FaceArt::HeadTop() const {
    if (f_.species == Species::Rabbit) return s_.earY - s_.earH * 0.6;
    if (f_.species == Species::Tiger) return s_.earY - s_.earH;
    return s_.topY - 110;
}

// One spot on the forehead and one on each cheek, in face space and tied to the shape's own
// measures, so they move with the face.
std::vector<Pt> FaceArt::FoundationSpots() const {
    return {{0, s_.topY + 150}, {160, s_.cheekY + 60}, {-160, s_.cheekY + 60}};
}

}  // namespace salon::gen

// What the cleaning tools take away: dirt, stray hair, foam, nose hairs,
// blackheads and the places where spots sit.
#include <cmath>

#include "FaceArt.h"

namespace salon::gen {

using namespace art;

namespace {

// Each smear takes its random numbers from the caller's generator, so another draw added here
// changes this smear and those drawn after it.
void MudBlob(cairo_t* cr, Random& rnd, Pt c, double rx, double ry) {
    // A smear of mud: a soft-edged body, darker clumps and a wet shine.
    for (int layer = 0; layer < 3; ++layer) {
        std::vector<Pt> pts;
        // The layers shrink to 1.0, 0.72 and 0.44 of the size, so the darker, more opaque ones
        // stay towards the middle and the pale one shows as a rim.
        double k0 = 1.0 - layer * 0.28;
        for (int i = 0; i < 10; ++i) {
            double a = i * 2 * M_PI / 10;
            // Ten points 36 degrees apart, each pushed in or out on its own, give the ragged edge;
            // SmoothClosed then rounds it.
            double k = rnd.Range(0.7, 1.12) * k0;
            pts.push_back({c.x + std::cos(a) * rx * k + rnd.Range(-4, 4), c.y + std::sin(a) * ry * k});
        }
        cairo_new_path(cr);
        SmoothClosed(cr, pts);
        Rgba col = layer == 0 ? Hex(0x9A7A58, 0.55) : (layer == 1 ? Hex(0x80603F, 0.7) : Hex(0x6A4C30, 0.75));
        FillFlat(cr, col);
    }
    for (int i = 0; i < 9; ++i) {
        FillEllipse(cr, c.x + rnd.Range(-rx * 0.7, rx * 0.7), c.y + rnd.Range(-ry * 0.6, ry * 0.6), rnd.Range(1.5, 3.8),
                    rnd.Range(1.5, 3.2), Hex(0x4A3222, 0.75));
    }
    Glow(cr, c.x - rx * 0.25, c.y - ry * 0.3, rx * 0.35, ry * 0.16, Hex(0xFFFFFF, 0.25));
}

// Short hair strokes filling an elliptic area, avoiding `hole` when given.
void HairPatch(cairo_t* cr, Random& rnd, Pt c, double rx, double ry, int count, Rgba color, double len,
               double angle, const std::function<bool(Pt)>& hole) {
    for (int i = 0; i < count; ++i) {
        // The square root spreads the roots evenly over the area. A draw of 0.25 gives radius 0.5,
        // so a quarter of the hairs fall in the inner half of the radius, which holds a quarter of
        // the area. Without it they would crowd at the centre.
        double a = rnd.Range(0, 2 * M_PI), r = std::sqrt(rnd.Next());
        Pt p{c.x + std::cos(a) * rx * r, c.y + std::sin(a) * ry * r};
        // A root inside the hole is dropped, not drawn again, so the patch may hold fewer than
        // count hairs. Only the root is tested; a stroke may still reach into the hole.
        if (hole && hole(p)) continue;
        // Angles are in radians with y pointing down, so about 1.57 hangs straight down and
        // negative values such as -1.2 point upwards. The spread is some 26 degrees to either
        // side.
        double ang = angle + rnd.Range(-0.45, 0.45);
        double l = len * rnd.Range(0.7, 1.2);
        StrokeLine(cr, p.x, p.y, p.x + std::cos(ang) * l, p.y + std::sin(ang) * l,
                   WithAlpha(color, rnd.Range(0.7, 1.0)), 1.9);
    }
    cairo_new_path(cr);
}

}  // namespace

// The returned function keeps a pointer to this object, so the FaceArt must outlive it; the same
// holds for the other Draw methods here. The generator is created inside the function, so each
// call starts the sequence afresh and repeats the same smears.
Draw FaceArt::Dirt(int id) const {
    return [this, id](cairo_t* cr) {
        Random rnd(f_.seed + 100 + id);
        if (f_.species == Species::Rabbit && id == 0) {
            // Muddy ears.
            for (int side : {-1, 1}) {
                cairo_save(cr);
                // Moves the origin to the ear and tilts the axes with it, so the smears below are
                // placed relative to the ear. Both ears share one generator and therefore get
                // different shapes.
                cairo_translate(cr, side * 96, s_.earY);
                cairo_rotate(cr, side * 0.2);
                MudBlob(cr, rnd, {0, -s_.earH * 0.25}, 30, 44);
                MudBlob(cr, rnd, {side * 6.0, s_.earH * 0.2}, 26, 36);
                cairo_restore(cr);
            }
            return;
        }
        // Id 0 dirties the forehead and cheeks, any other id the chin and jaw. A rabbit reaches
        // this point only with a nonzero id, because its id 0 is the ears.
        if (id == 0) {
            MudBlob(cr, rnd, {-40, s_.topY + 120}, 62, 34);
            MudBlob(cr, rnd, {80, s_.topY + 150}, 40, 24);
            MudBlob(cr, rnd, {-(s_.cheekW - 80), s_.cheekY + 70}, 42, 30);
            MudBlob(cr, rnd, {s_.cheekW - 70, s_.cheekY + 40}, 36, 28);
        } else {
            MudBlob(cr, rnd, {36, s_.chinY - 40}, 40, 24);
            MudBlob(cr, rnd, {-(s_.jawW - 30), s_.jawY - 10}, 34, 26);
        }
    };
}

Draw FaceArt::ShaverHair(int id) const {
    return [this, id](cairo_t* cr) {
        // The offset of 200 keeps this sequence apart from the one for dirt, which starts at 100,
        // as long as ids stay below 100.
        Random rnd(f_.seed + 200 + id);
        Rgba c = f_.species == Species::Human ? Shade(f_.brow, 0.05) : Shade(f_.skin, -0.35);
        if (!f_.male && f_.species == Species::Human) c = WithAlpha(Mix(f_.brow, f_.skinShade, 0.55), 0.7);
        // True inside an ellipse around the mouth, where no hair may root. If mouthW were 100 and
        // lowerLip 20, the half axes would be 56 and 28, and a point 28 to the side and 14 below
        // would give 0.25 + 0.25 = 0.5, so it is rejected.
        auto lips = [this](Pt p) {
            double dx = p.x / (s_.mouthW / 2 + 6), dy = (p.y - s_.mouthY) / (s_.lowerLip + 8);
            return dx * dx + dy * dy < 1;
        };
        if (f_.species == Species::Tiger) {
            Rgba tuft = Shade(f_.skin, -0.25), light = Shade(f_.skin, 0.35);
            if (id == 0) {
                // Tangled fur clumps over forehead and cheeks.
                for (Pt centre : {Pt{-70, s_.topY + 120}, Pt{90, s_.topY + 90}, Pt{-(s_.cheekW - 60), s_.cheekY + 40},
                                  Pt{s_.cheekW - 60, s_.cheekY + 60}}) {
                    HairPatch(cr, rnd, centre, 56, 36, 90, tuft, 16, -1.2, nullptr);
                    HairPatch(cr, rnd, centre, 46, 28, 40, light, 12, -2.0, nullptr);
                }
            } else {
                // Scruffy fur around the mouth.
                HairPatch(cr, rnd, {0, s_.mouthY + 20}, 120, 60, 260, Hex(0xD9C9B8), 13, 1.2, nullptr);
                HairPatch(cr, rnd, {0, s_.mouthY + 20}, 110, 52, 90, tuft, 12, 1.9, nullptr);
            }
            return;
        }
        if (f_.species == Species::Rabbit) {
            // For a rabbit the id only changes the random sequence, not the area.
            HairPatch(cr, rnd, {0, s_.mouthY + 24}, 90, 40, 160, Hex(0xCFC0B8), 12, 1.3, nullptr);
            return;
        }
        if (id == 0) {
            // Fuzz over the upper lip and on the chin; a real stubble for men.
            int dense = f_.male ? 3 : 1;
            Pt lipTop{0, (s_.noseY + s_.mouthY) / 2 + 4};
            HairPatch(cr, rnd, lipTop, s_.mouthW * 0.62, 17, f_.male ? 330 : 80, c, f_.male ? 6 : 7, 1.4, lips);
            // The chin patch has a half width of 46 + 20 * 3 = 106 for men and 66 otherwise.
            HairPatch(cr, rnd, {0, s_.chinY - 34}, 46 + 20 * dense, 20, f_.male ? 150 : 30, c, f_.male ? 6 : 6, 1.5, lips);
            if (f_.male) {
                for (int side : {-1, 1})
                    HairPatch(cr, rnd, {side * (s_.jawW - 30), s_.jawY - 10}, 40, 48, 130, c, 6, 1.6, nullptr);
            }
        } else {
            for (int side : {-1, 1})
                HairPatch(cr, rnd, {side * (s_.cheekW - 50), s_.cheekY + 90}, 36, 46, 90, c, 7, 1.5, nullptr);
        }
    };
}

namespace {
// Leaves a path on the context and paints nothing. The lips are a second shape inside the outline,
// so the caller must set the even-odd rule before filling or clipping; under the default winding
// rule the hole could be filled in.
void BeardArea(cairo_t* cr, const FaceShape& s) {
    // From the sideburns along the jaw to the chin, with the moustache.
    cairo_new_path(cr);
    cairo_move_to(cr, -(s.cheekW - 4), s.cheekY + 20);
    cairo_curve_to(cr, -(s.jawW + 30), s.jawY + 10, -(s.chinW + 40), s.chinY + 34, 0, s.chinY + 40);
    cairo_curve_to(cr, s.chinW + 40, s.chinY + 34, s.jawW + 30, s.jawY + 10, s.cheekW - 4, s.cheekY + 20);
    cairo_curve_to(cr, s.cheekW - 40, s.cheekY + 60, s.jawW - 40, s.jawY - 30, s.mouthW * 0.75, s.mouthY + 6);
    cairo_curve_to(cr, s.mouthW * 0.7, s.noseY + 30, s.noseW * 1.2, s.noseY + 18, 0, s.noseY + 22);
    cairo_curve_to(cr, -s.noseW * 1.2, s.noseY + 18, -s.mouthW * 0.7, s.noseY + 30, -s.mouthW * 0.75, s.mouthY + 6);
    cairo_curve_to(cr, -(s.jawW - 40), s.jawY - 30, -(s.cheekW - 40), s.cheekY + 60, -(s.cheekW - 4), s.cheekY + 20);
    cairo_close_path(cr);
    // The lips stay free.
    Ellipse(cr, 0, s.mouthY + 4, s.mouthW / 2 + 8, s.lowerLip + 6);
}
}  // namespace

Draw FaceArt::BeardHair() const {
    return [this](cairo_t* cr) {
        Rgba hair = f_.hair.color;
        cairo_save(cr);
        BeardArea(cr, s_);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        Source(cr, hair);
        // Keeps the path, because the clip on the next line needs the same one.
        cairo_fill_preserve(cr);
        cairo_clip(cr);
        Random rnd(f_.seed + 300);
        for (int i = 0; i < 900; ++i) {
            // Curls are scattered over a rectangle around the beard, and the clip cuts away what
            // falls outside it.
            Pt p{rnd.Range(-s_.cheekW, s_.cheekW), rnd.Range(s_.noseY + 10, s_.chinY + 44)};
            cairo_new_path(cr);
            // The arc stops at 288 degrees, and the gap makes it read as a curl rather than a
            // ring.
            cairo_arc(cr, p.x, p.y, rnd.Range(2.2, 4), 0, 2 * M_PI * 0.8);
            Stroke(cr, WithAlpha(rnd.Next() < 0.5 ? f_.hair.shade : f_.hair.shine, 0.7), 1.5);
        }
        cairo_restore(cr);
        // The path has to be built again: the curls replaced it, and cairo_restore does not bring
        // paths back. Stroking after the restore also keeps the clip from cutting off the outer
        // half of the line.
        BeardArea(cr, s_);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        Stroke(cr, Shade(hair, -0.3), 2.6);
        cairo_new_path(cr);
    };
}

Draw FaceArt::Foam() const {
    return [this](cairo_t* cr) {
        cairo_save(cr);
        // The same area as the beard, so the foam covers the hair and leaves the lips free.
        BeardArea(cr, s_);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_clip(cr);
        Random rnd(f_.seed + 400);
        for (int i = 0; i < 120; ++i) {
            Pt p{rnd.Range(-s_.cheekW, s_.cheekW), rnd.Range(s_.noseY, s_.chinY + 50)};
            double r = rnd.Range(12, 24);
            cairo_new_path(cr);
            Ellipse(cr, p.x, p.y, r, r * 0.9);
            Source(cr, Hex(0xFFFFFF));
            cairo_fill_preserve(cr);
            FillRadial(cr, p.x - r * 0.3, p.y - r * 0.3, r * 1.2, Hex(0xFFFFFF, 1), Hex(0xD6E4F0, 1));
            Stroke(cr, Hex(0xBFD0E0), 1.6);
        }
        cairo_restore(cr);
        cairo_new_path(cr);
        // A separate generator keeps the sparkles in place when the number of bubbles changes.
        // They are drawn after the restore and so are not clipped to the beard area.
        Random rnd2(f_.seed + 401);
        for (int i = 0; i < 18; ++i)
            Sparkle(cr, rnd2.Range(-s_.jawW, s_.jawW), rnd2.Range(s_.mouthY, s_.chinY), rnd2.Range(3, 5),
                    Hex(0xFFFFFF, 0.9));
    };
}

// Expects side to be -1 or 1, which mirrors the point about the middle of the face.
Pt FaceArt::NoseHairCentre(int side) const {
    if (f_.species == Species::Tiger) return {side * s_.noseW * 0.45, s_.noseY + 12};
    if (f_.species == Species::Rabbit) return {side * s_.noseW * 0.3, s_.noseY + 6};
    return {side * s_.noseW * 0.36, s_.noseY + 10};
}

Draw FaceArt::NoseHair(int side) const {
    return [this, side](cairo_t* cr) {
        Pt c = NoseHairCentre(side);
        Rgba col = f_.species == Species::Human ? Shade(f_.brow, -0.1) : Hex(0x3A2A26);
        for (int i = 0; i < 3; ++i) {
            // The hairs lean towards the middle of the face, each further than the last. For side
            // 1 the third has an offset of 0.71 radians and length 20, so its tip ends about 11 to
            // the left of the centre and 15 below it.
            double a = M_PI / 2 + side * (0.15 + i * 0.28);
            double l = 14 + i * 3;
            cairo_new_path(cr);
            cairo_move_to(cr, c.x + side * (i - 1) * 2.0, c.y - 2);
            cairo_curve_to(cr, c.x + std::cos(a) * l * 0.4, c.y + std::sin(a) * l * 0.5, c.x + std::cos(a) * l * 0.8,
                           c.y + std::sin(a) * l * 0.7, c.x + std::cos(a) * l + side * 2, c.y + std::sin(a) * l);
            Stroke(cr, col, 2.2);
        }
        cairo_new_path(cr);
    };
}

Draw FaceArt::Blackheads() const {
    return [this](cairo_t* cr) {
        Random rnd(f_.seed + 500);
        double w = s_.noseW;
        for (int i = 0; i < 34; ++i) {
            double a = rnd.Range(0, 2 * M_PI), r = std::sqrt(rnd.Next());
            Pt p{std::cos(a) * w * 1.05 * r, s_.noseY - 14 + std::sin(a) * 20 * r};
            // Every fourth spot, nine of the 34, moves up to the bridge of the nose; the rest stay
            // in the ellipse around the tip.
            if (i % 4 == 0) p = {rnd.Range(-w * 0.35, w * 0.35), rnd.Range(s_.noseY - 60, s_.noseY - 26)};
            double rr = rnd.Range(1.3, 2.6);
            // A slightly larger skin-toned disc goes down first and remains visible as a ring
            // around the dark dot.
            FillEllipse(cr, p.x, p.y, rr + 1.2, rr + 1, WithAlpha(f_.skinShade, 0.6));
            FillEllipse(cr, p.x, p.y, rr, rr * 0.9, Hex(0x2A2220, 0.85));
        }
    };
}

Draw FaceArt::CleanPores() const {
    return [this](cairo_t* cr) {
        Glow(cr, 0, s_.noseY - 16, s_.noseW * 0.9, 14, WithAlpha(f_.skinGlow, 0.55));
        Sparkle(cr, s_.noseW * 0.5, s_.noseY - 26, 5, Hex(0xFFFFFF, 0.9));
        Sparkle(cr, -s_.noseW * 0.6, s_.noseY - 6, 3.5, Hex(0xFFFFFF, 0.85));
    };
}

// Nine fixed spots, without random numbers, so each call returns the same list in the same order.
// Only the last two follow the cheek width, staying 46 and 44 inside it; the others keep their x
// on a wider or narrower face.
std::vector<Pt> FaceArt::AcnePositions() const {
    double cw = s_.cheekW, cy = s_.cheekY;
    return {{-150, cy + 56},        {160, cy + 40},      {-118, cy + 118},     {136, cy + 128},
            {-62, s_.chinY - 50},   {66, s_.chinY - 44}, {0, s_.eyeY - 58},     {-(cw - 46), cy + 90},
            {cw - 44, cy + 100}};
}

}  // namespace salon::gen

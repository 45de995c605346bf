// Brows, nose and mouth.
#include <cmath>

#include "FaceArt.h"

namespace salon::gen {

using namespace art;

namespace {

// Three points along the right brow, from the nose outwards, and the thickness the outline is
// built around. The left brow uses the same numbers under a mirrored x axis.
struct BrowGeo {
    Pt inner, peak, tail;
    double thick;
};

// Variant 0 is a nearly flat brow, 2 a thick one with the plain arch, and any other value a high
// arch of normal thickness. With the default shape, variant 1 has an arch of 14 * 1.2 = 16.8, so
// the inner end is at (51.2, -180), the peak at (150, -204.8) and the tail at about (212.4, -181).
BrowGeo BrowShape(const FaceShape& s, int variant) {
    double arch = s.browArch * (variant == 0 ? 0.45 : (variant == 2 ? 1.0 : 1.2));
    double thick = s.browThick * (variant == 2 ? 1.35 : 1.0);
    return {{s.eyeX - s.eyeW * 0.56, s.browY + 8},
            {s.eyeX + s.eyeW * 0.2, s.browY - arch},
            {s.eyeX + s.eyeW * 0.68, s.browY + 12 - arch * 0.3},
            thick};
}

// The brow's outline, right side, face space.
void BrowPath(cairo_t* cr, const BrowGeo& g) {
    // Runs from the underside of the inner end over the top edge to the tail and back below. The
    // front is about 1.1 k high, the peak 0.87 k (13 pixels for k = 15), and the tail is a single
    // point, which gives the taper. The caller clears the old path first and then fills or clips
    // this one.
    Pt a = g.inner, p = g.peak, t = g.tail;
    double k = g.thick;
    cairo_move_to(cr, a.x, a.y + k * 0.5);
    cairo_curve_to(cr, a.x - 4, a.y - k * 0.3, a.x + 6, a.y - k * 0.62, a.x + 16, a.y - k * 0.6);
    cairo_curve_to(cr, (a.x + p.x) / 2, p.y - k * 0.5 + (a.y - p.y) * 0.35, p.x - 12, p.y - k * 0.52, p.x, p.y - k * 0.45);
    cairo_curve_to(cr, p.x + 20, p.y - k * 0.35, t.x - 14, t.y - 6, t.x, t.y);
    cairo_curve_to(cr, t.x - 16, t.y + 2, p.x + 18, p.y + k * 0.32, p.x, p.y + k * 0.42);
    cairo_curve_to(cr, p.x - 24, p.y + k * 0.5, a.x + 20, a.y + k * 0.6, a.x, a.y + k * 0.5);
    cairo_close_path(cr);
}

// A human nose's wings, nostrils and the soft crease under its tip: w is the
// nose's half width, y its tip, line the colour of its drawn edges.
void NoseWingsAndNostrils(cairo_t* cr, double w, double y, Rgba line) {
    // Both halves come from the same right-side coordinates; a scale of -1 flips x for the left.
    // The lines keep their width, as the scale changes the sign and not the size.
    for (int side : {-1, 1}) {
        cairo_save(cr);
        cairo_scale(cr, side, 1);
        cairo_new_path(cr);
        cairo_move_to(cr, w * 0.55, y - 12);
        cairo_curve_to(cr, w * 1.02, y - 14, w * 1.05, y + 6, w * 0.62, y + 10);
        Stroke(cr, line, 2.6);
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_translate(cr, w * 0.36, y + 5);
        cairo_rotate(cr, 0.25);
        Ellipse(cr, 0, 0, 6.5, 3.6);
        // Cairo's path isn't part of the saved state, so the tilted ellipse survives this restore
        // and is filled below. The tilt is undone here, and the outer flip mirrors it for the left
        // nostril.
        cairo_restore(cr);
        FillFlat(cr, Shade(line, -0.35));
        cairo_restore(cr);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, -w * 0.2, y + 11);
    cairo_curve_to(cr, -w * 0.1, y + 14, w * 0.1, y + 14, w * 0.2, y + 11);
    Stroke(cr, WithAlpha(line, 0.6), 2);
    cairo_new_path(cr);
}

}  // namespace

// The returned drawing runs later and reads the shape and recipe through `this`, so the FaceArt
// must outlive it. The same holds for the other drawings here. side must be 1 or -1, as it is used
// directly as the x scale.
Draw FaceArt::BrowNatural(int side) const {
    return [this, side](cairo_t* cr) {
        cairo_save(cr);
        cairo_scale(cr, side, 1);
        BrowGeo g = BrowShape(s_, 1);
        // Animals get one soft spot near the peak instead of a brow. Each early return has to
        // restore the context first, or the mirroring would leak into whatever is drawn next.
        if (f_.species == Species::Tiger) {
            FillEllipse(cr, g.peak.x - 10, g.peak.y + 4, 26, 7, WithAlpha(f_.brow, 0.8));
            cairo_restore(cr);
            return;
        }
        if (f_.species == Species::Rabbit) {
            FillEllipse(cr, g.peak.x - 14, g.peak.y + 8, 18, 5, WithAlpha(f_.brow, 0.55));
            cairo_restore(cr);
            return;
        }
        // Sparse and uneven: a pale body with gaps, a short tail.
        g.tail = Lerp(g.peak, g.tail, 0.6);
        // The outline and the hairs below both use the shortened tail. On the default shape its x
        // drops from 212.4 to 150 + 0.6 * 62.4 = 187.4.
        cairo_new_path(cr);
        BrowPath(cr, g);
        FillFlat(cr, WithAlpha(f_.brow, 0.32));
        // The seed depends on the recipe and the side, so the two brows get different hairs: for
        // recipe seed 11 the left uses 70 and the right 72.
        Random rnd(f_.seed + 60 + side);
        for (int i = 0; i < 26; ++i) {
            double t = rnd.Next();
            if (t > 0.42 && t < 0.55) continue;  // a patchy gap
            // t runs along the whole brow, with the first 0.6 of it between inner end and peak: t
            // = 0.3 is halfway to the peak, t = 0.8 halfway from peak to tail. The gap skipped
            // above lies shortly before the peak, and skipped hairs aren't replaced, so fewer than
            // 26 may be drawn.
            Pt base = t < 0.6 ? Lerp(g.inner, g.peak, t / 0.6) : Lerp(g.peak, g.tail, (t - 0.6) / 0.4);
            base.y += rnd.Range(-g.thick * 0.3, g.thick * 0.35);
            double len = rnd.Range(6, 11);
            // y grows downwards, so negative angles point up. Hairs lean outwards at about -0.5 at
            // the front and stand steeper, near -1.4, at the tail.
            double ang = -0.5 - t * 0.9 + rnd.Range(-0.2, 0.2);
            StrokeLine(cr, base.x, base.y, base.x + std::cos(ang) * len, base.y + std::sin(ang) * len * 0.7,
                       WithAlpha(f_.brow, rnd.Range(0.3, 0.55)), 1.5);
        }
        cairo_new_path(cr);
        cairo_restore(cr);
    };
}

// The look picks the shape variant as well as the colours. Unlike the natural brow this one has
// the full tail and no animal case.
Draw FaceArt::BrowMade(int side, Look look) const {
    return [this, side, look](cairo_t* cr) {
        cairo_save(cr);
        cairo_scale(cr, side, 1);
        BrowGeo g = BrowShape(s_, look.shape);
        cairo_new_path(cr);
        BrowPath(cr, g);
        SourceLinear(cr, g.inner.x, 0, g.tail.x, 0,
                     {{0, WithAlpha(look.main, 0.55)}, {0.35, WithAlpha(look.main, 0.88)},
                      {1, WithAlpha(look.second, 0.92)}});
        // The fill must keep the path, because the clip on the next line is made from the same
        // outline. The clip then holds the strokes and the glow inside the brow until the restore
        // removes it.
        cairo_fill_preserve(cr);
        cairo_clip(cr);
        // Fine strokes at the front for a natural finish.
        Random rnd(f_.seed + 70 + side + look.shape);
        for (int i = 0; i < 14; ++i) {
            // The strokes start below the brow's front and end above it on purpose; the clip trims
            // them to the outline.
            double x = g.inner.x + rnd.Range(-2, 30);
            StrokeLine(cr, x, g.inner.y + g.thick * 0.6, x + 3, g.inner.y - g.thick * 0.7,
                       WithAlpha(Shade(look.second, -0.2), 0.3), 1.3);
        }
        cairo_new_path(cr);
        Glow(cr, g.peak.x, g.peak.y - g.thick * 0.2, 30, 3, WithAlpha(Shade(look.main, 0.3), 0.35));
        cairo_restore(cr);
    };
}

// A point in face space, with the side already applied. For the default shape it is (98, -168) on
// the right and (-98, -168) on the left. StrayBrowHairs mirrors by scaling instead, so the two
// must not be combined inside a flipped context.
Pt FaceArt::StrayBrowCentre(int side) const { return {side * (s_.eyeX - s_.eyeW * 0.2), s_.browY + 20}; }

Draw FaceArt::StrayBrowHairs(int side) const {
    return [this, side](cairo_t* cr) {
        cairo_save(cr);
        cairo_scale(cr, side, 1);
        Random rnd(f_.seed + 80 + side);
        BrowGeo g = BrowShape(s_, 1);
        Rgba c = WithAlpha(Shade(f_.brow, -0.1), 0.95);
        // Draws one slightly bent hair from its root p; ang is in radians with negative values
        // pointing up.
        auto hair = [&](Pt p, double ang, double len) {
            cairo_new_path(cr);
            cairo_move_to(cr, p.x, p.y);
            cairo_curve_to(cr, p.x + std::cos(ang) * len * 0.5, p.y + std::sin(ang) * len * 0.5 - 2,
                           p.x + std::cos(ang) * len * 0.8, p.y + std::sin(ang) * len * 0.8,
                           p.x + std::cos(ang) * len, p.y + std::sin(ang) * len + 1);
            Stroke(cr, c, 1.9);
        };
        // Under the arch.
        for (int i = 0; i < 9; ++i) {
            // Nine roots are spread evenly from t = 0.15 to 0.9, so both ends of the brow stay
            // free. They are split at 0.6 between the two stretches, as in BrowNatural.
            double t = 0.15 + 0.75 * i / 8.0;
            Pt b = t < 0.6 ? Lerp(g.inner, g.peak, t / 0.6) : Lerp(g.peak, g.tail, (t - 0.6) / 0.4);
            // The drop below the centre line is 0.9 of the thickness plus 4 to 14 pixels, 17.5 to
            // 27.5 for a thickness of 15. That clears the brow's lower edge, so the hairs read as
            // strays.
            b.y += g.thick * 0.9 + rnd.Range(4, 14);
            b.x += rnd.Range(-4, 4);
            hair(b, -0.9 + rnd.Range(-0.5, 0.5), rnd.Range(7, 11));
        }
        // Between the brows.
        for (int i = 0; i < 6; ++i) {
            // Roots start at x = 6 or further out, so the mirrored sets of the two sides stay at
            // least 12 pixels apart at the middle. The braces fix the order of the two draws, x
            // before y.
            Pt b{rnd.Range(6, 34), s_.browY + rnd.Range(0, 16)};
            hair(b, -1.6 + rnd.Range(-0.4, 0.4), rnd.Range(7, 10));
        }
        cairo_new_path(cr);
        cairo_restore(cr);
    };
}

Draw FaceArt::BrowTrace(int side) const {
    return [this, side](cairo_t* cr) {
        cairo_save(cr);
        cairo_scale(cr, side, 1);
        BrowGeo g = BrowShape(s_, 1);
        cairo_new_path(cr);
        // The guide follows the underside of the high-arched variant 1: it starts 8 pixels from
        // the face's middle and passes below the inner end and the peak by the thickness plus 8
        // and 12 pixels.
        SmoothOpen(cr, {{8, s_.browY + 8}, {g.inner.x, g.inner.y + g.thick + 8}, {g.peak.x, g.peak.y + g.thick + 12},
                        {g.tail.x - 10, g.tail.y + 12}});
        double dash[] = {7, 7};
        cairo_set_dash(cr, dash, 2, 0);
        // Stroke leaves the path in place, so the second call draws the same dashes again. The
        // wide dark line must come first: the 2.6 wide white one then leaves a dark rim of 1.2
        // pixels on each side.
        Stroke(cr, Hex(0x5A3A48, 0.55), 5);
        Stroke(cr, Hex(0xFFFFFF, 0.95), 2.6);
        cairo_set_dash(cr, nullptr, 0, 0);
        cairo_new_path(cr);
        cairo_restore(cr);
    };
}

// Draws the bare nose in one of three forms. noseW is used as a half width, so the tiger's 44
// gives a nose 88 pixels wide.
Draw FaceArt::Nose() const {
    return [this](cairo_t* cr) {
        double w = s_.noseW, y = s_.noseY;
        if (f_.species == Species::Tiger) {
            cairo_new_path(cr);
            cairo_move_to(cr, -w, y - 18);
            cairo_curve_to(cr, -w * 0.4, y - 28, w * 0.4, y - 28, w, y - 18);
            cairo_curve_to(cr, w * 0.9, y, w * 0.3, y + 14, 0, y + 18);
            cairo_curve_to(cr, -w * 0.3, y + 14, -w * 0.9, y, -w, y - 18);
            cairo_close_path(cr);
            Source(cr, Hex(0xD98A8A));
            cairo_fill_preserve(cr);
            FillVertical(cr, y - 26, Hex(0xF2B0A8, 1), y + 18, Hex(0xB86A6E, 1));
            Stroke(cr, Hex(0x5A2E2E), 3.2);
            FillEllipse(cr, -w * 0.3, y - 14, w * 0.28, 5, Hex(0xFFFFFF, 0.6));
            // Joins the nose to the muzzle: mouthY - 14 is the height at which Mouth puts the
            // middle of an animal's muzzle line. Change the two together, or a gap opens between
            // nose and mouth.
            StrokeLine(cr, 0, y + 18, 0, s_.mouthY - 14, Hex(0x5A2E2E), 3);
            cairo_new_path(cr);
            return;
        }
        if (f_.species == Species::Rabbit) {
            cairo_new_path(cr);
            Heart(cr, 0, y - 4, w * 0.55);
            FillAndStroke(cr, Hex(0xF29AAE), Hex(0xB0606E), 2.6);
            FillEllipse(cr, -w * 0.12, y - 10, 5, 3, Hex(0xFFFFFF, 0.7));
            StrokeLine(cr, 0, y + w * 0.45, 0, s_.mouthY - 10, Hex(0xB0606E), 2.6);
            cairo_new_path(cr);
            return;
        }
        Rgba line = Mix(f_.skinLine, f_.skinShade, 0.25);
        // The soft glows go down first, so that the bridge line, the wings and the highlight stay
        // crisp on top of them.
        Glow(cr, 0, y + 10, w * 1.15, 11, WithAlpha(f_.skinShade, 0.5));
        Glow(cr, 0, y - 6, w * 0.5, 12, WithAlpha(Mix(f_.skin, f_.blushNatural, 0.3), 0.5));
        // Bridge shadow on one side.
        cairo_new_path(cr);
        cairo_move_to(cr, -w * 0.32, s_.eyeY + 20);
        cairo_curve_to(cr, -w * 0.42, y - 70, -w * 0.55, y - 40, -w * 0.62, y - 16);
        Stroke(cr, WithAlpha(line, 0.32), 2.4);
        NoseWingsAndNostrils(cr, w, y, line);
        Ellipse(cr, w * 0.12, y - 10, 6, 4);
        FillFlat(cr, Hex(0xFFFFFF, 0.45));
    };
}

// Replaces the bare nose rather than adding to it: it redraws the wings and nostrils with the same
// helper and line colour, so the edges fall in the same place in both pictures.
Draw FaceArt::NoseMade(Look hl) const {
    return [this, hl](cairo_t* cr) {
        double w = s_.noseW, y = s_.noseY;
        if (Animal()) {
            // Animals keep their whole bare nose, drawn straight into the same context, and just
            // gain a glow and a sparkle.
            Nose()(cr);
            Glow(cr, -w * 0.2, y - 14, w * 0.5, 6, hl.main);
            Sparkle(cr, w * 0.35, y - 16, 5, Hex(0xFFFFFF, 0.95));
            return;
        }
        Rgba line = Mix(f_.skinLine, f_.skinShade, 0.25);
        // Soft contour down both sides of the bridge.
        for (int side : {-1, 1}) Glow(cr, side * w * 0.75, y - 30, w * 0.35, 26, WithAlpha(f_.skinShade, 0.45));
        Glow(cr, 0, y + 10, w * 1.1, 10, WithAlpha(f_.skinShade, 0.45));
        // Highlight stripe and tip.
        cairo_new_path(cr);
        // Half highlight colour and half skin glow keep the stripe close to the skin. The
        // highlight's own alpha scales both glows below, so an alpha of 0.5 gives 0.275 on the
        // bridge and 0.35 on the tip.
        Rgba shine = Mix(hl.main, f_.skinGlow, 0.5);
        Glow(cr, 2, y - 40, 5, 20, WithAlpha(shine, hl.main.a * 0.55));
        Glow(cr, w * 0.05, y - 8, w * 0.36, 8, WithAlpha(shine, hl.main.a * 0.7));
        NoseWingsAndNostrils(cr, w, y, line);
        Sparkle(cr, w * 0.2, y - 14, 5, Hex(0xFFFFFF, 0.9));
    };
}

// Paints light alone, without wings or nostrils, so it has to lie over a picture that shows the
// nose.
Draw FaceArt::NoseGloss(Look hl) const {
    return [this, hl](cairo_t* cr) {
        double w = s_.noseW, y = s_.noseY;
        cairo_new_path(cr);
        Glow(cr, 2, y - 42, 6, 22, WithAlpha(hl.second, 0.55));
        cairo_new_path(cr);
        Glow(cr, 0, y - 10, w * 0.5, 10, WithAlpha(hl.main, 0.9));
        Sparkle(cr, w * 0.25, y - 16, 6, Hex(0xFFFFFF, 0.95));
        Sparkle(cr, -w * 0.1, s_.eyeY + 60, 4, Hex(0xFFFFFF, 0.9));
    };
}

// Adds one closed lip to the path. smile lifts the corners by that many pixels while the middle
// stays put. The upper lip has its two peaks at 0.28 of the half width and dips between them to
// 0.72 of its height, for example from 16 to about 11.5 pixels.
void FaceArt::LipsPath(cairo_t* cr, double smile, bool upper) const {
    double mw = s_.mouthW / 2, y = s_.mouthY, up = s_.upperLip, low = s_.lowerLip;
    Pt L{-mw, y - smile}, R{mw, y - smile};
    if (upper) {
        cairo_move_to(cr, L.x, L.y);
        cairo_curve_to(cr, -mw * 0.78, y - smile - up * 0.62, -mw * 0.52, y - up * 1.08, -mw * 0.28, y - up);
        cairo_curve_to(cr, -mw * 0.15, y - up * 0.96, -mw * 0.07, y - up * 0.74, 0, y - up * 0.72);
        cairo_curve_to(cr, mw * 0.07, y - up * 0.74, mw * 0.15, y - up * 0.96, mw * 0.28, y - up);
        cairo_curve_to(cr, mw * 0.52, y - up * 1.08, mw * 0.78, y - smile - up * 0.62, R.x, R.y);
        cairo_curve_to(cr, mw * 0.6, y + 2 - smile * 0.4, mw * 0.2, y + 3, 0, y + 3);
        cairo_curve_to(cr, -mw * 0.2, y + 3, -mw * 0.6, y + 2 - smile * 0.4, L.x, L.y);
    } else {
        cairo_move_to(cr, R.x, R.y);
        cairo_curve_to(cr, mw * 0.78, y + low * 0.7 - smile * 0.3, mw * 0.42, y + low * 1.1, 0, y + low * 1.1);
        cairo_curve_to(cr, -mw * 0.42, y + low * 1.1, -mw * 0.78, y + low * 0.7 - smile * 0.3, L.x, L.y);
        // The same seam as the upper lip's last two curves, so the lips meet without a gap. Mouth
        // strokes this curve once more as the line between them; all three must change together.
        cairo_curve_to(cr, -mw * 0.6, y + 2 - smile * 0.4, -mw * 0.2, y + 3, 0, y + 3);
        cairo_curve_to(cr, mw * 0.2, y + 3, mw * 0.6, y + 2 - smile * 0.4, R.x, R.y);
    }
    cairo_close_path(cr);
}

// Draws the mouth for one look. Natural looks take their colours from the recipe and ignore `lip`.
// GlossClosed yields just the shine, to be laid over another mouth picture, while the other looks
// draw a complete mouth.
Draw FaceArt::Mouth(MouthLook look, Look lip) const {
    return [this, look, lip](cairo_t* cr) {
        double mw = s_.mouthW / 2, y = s_.mouthY;
        bool natural = look == MouthLook::NaturalSmile || look == MouthLook::NaturalClosed;
        bool open = look == MouthLook::LipstickOpen || look == MouthLook::GlossOpen;
        bool gloss = look == MouthLook::GlossClosed || look == MouthLook::GlossOpen;
        Rgba top = natural ? Shade(f_.lipNatural, -0.12) : lip.second;
        Rgba bottom = natural ? f_.lipNatural : lip.main;
        Rgba line = natural ? Shade(f_.lipNatural, -0.5) : Shade(lip.second, -0.45);

        if (Animal()) {
            Rgba ink = f_.species == Species::Tiger ? Hex(0x5A2E2E) : Hex(0xB0606E);
            double topY = y - 14;
            // Bare mouths have no painted lips, and GlossClosed must not cover the ones beneath
            // it.
            if (!natural && look != MouthLook::GlossClosed) {
                // Little painted lips under the muzzle line.
                cairo_new_path(cr);
                Heart(cr, 0, y + 10, mw * 0.34);
                Source(cr, bottom);
                cairo_fill_preserve(cr);
                FillVertical(cr, y - 4, WithAlpha(top, 1), y + 30, WithAlpha(bottom, 1));
                Stroke(cr, Shade(bottom, -0.4), 2);
                FillEllipse(cr, -mw * 0.1, y + 6, 6, 3, Hex(0xFFFFFF, 0.7));
            }
            if (f_.species == Species::Rabbit && (open || look == MouthLook::NaturalClosed)) {
                // The front teeth (neat after the pliers).
                for (int side : {-1, 1}) {
                    cairo_new_path(cr);
                    // The teeth span 1 to 15 on the right and -15 to -1 on the left, leaving a
                    // slit of 2 pixels. They are drawn before the muzzle line so that the line
                    // passes over them.
                    RoundRect(cr, side > 0 ? 1 : -15, topY + 8, 14, 20, 4);
                    FillAndStroke(cr, Hex(0xFFFFFF), Hex(0xB89A98), 2);
                }
            }
            // Returns before the muzzle line, so the closed gloss stays a pure overlay. GlossOpen
            // goes on and gets the line.
            if (gloss && !open) {
                Sparkle(cr, -mw * 0.12, y + 4, 5, Hex(0xFFFFFF, 0.95));
                Glow(cr, 0, y + 8, mw * 0.3, 5, Hex(0xFFFFFF, 0.7));
                return;
            }
            cairo_new_path(cr);
            cairo_move_to(cr, -mw * 0.8, topY - 6);
            cairo_curve_to(cr, -mw * 0.6, topY + 12, -mw * 0.15, topY + 14, 0, topY);
            cairo_curve_to(cr, mw * 0.15, topY + 14, mw * 0.6, topY + 12, mw * 0.8, topY - 6);
            Stroke(cr, ink, 3.2);
            cairo_new_path(cr);
            if (open) Sparkle(cr, mw * 0.2, y + 6, 5, Hex(0xFFFFFF, 0.9));
            return;
        }

        if (look == MouthLook::GlossClosed) {
            // Only the shine the gloss adds.
            FillEllipse(cr, -mw * 0.12, y + s_.lowerLip * 0.5, mw * 0.32, s_.lowerLip * 0.2, Hex(0xFFFFFF, 0.7));
            FillEllipse(cr, mw * 0.3, y - s_.upperLip * 0.55, mw * 0.14, s_.upperLip * 0.14, Hex(0xFFFFFF, 0.6));
            Sparkle(cr, mw * 0.1, y + s_.lowerLip * 0.45, 5, Hex(0xFFFFFF, 0.95));
            Sparkle(cr, -mw * 0.45, y + s_.lowerLip * 0.35, 3.5, Hex(0xFFFFFF, 0.9));
            return;
        }
        // How far the corners rise: 7 pixels for the natural smile, 9 for an open look, 2 for a
        // closed one. With mouthY = 114 an open look has its corners at y = 105.
        double smile = look == MouthLook::NaturalSmile ? 7 : (open ? 9 : 2);
        cairo_new_path(cr);
        LipsPath(cr, smile, false);
        FillSheen(cr, bottom, y, y + s_.lowerLip, 0.1, 0.12);
        if (!natural) Stroke(cr, Shade(bottom, -0.3), 1.4);
        cairo_new_path(cr);
        LipsPath(cr, smile, true);
        Source(cr, top);
        // The path is kept for the outline that painted lips get.
        cairo_fill_preserve(cr);
        if (!natural) Stroke(cr, Shade(top, -0.3), 1.4);
        cairo_new_path(cr);
        // Where the lips meet.
        cairo_move_to(cr, -mw, y - smile);
        cairo_curve_to(cr, -mw * 0.6, y + 2 - smile * 0.4, -mw * 0.2, y + 3, 0, y + 3);
        cairo_curve_to(cr, mw * 0.2, y + 3, mw * 0.6, y + 2 - smile * 0.4, mw, y - smile);
        Stroke(cr, line, 2.4);
        cairo_new_path(cr);
        // A small curl at each corner of a smile, starting `out` pixels beyond it.
        auto cornerCurls = [&](double out, Rgba ink) {
            // The start and end offsets grow with `out`, so the curl keeps its form while it
            // moves. For out = 2 and a half width of 56 it begins at x = 58, bulges towards 63 and
            // ends at 60, ten pixels lower.
            const double bend = out + 5, back = out + 2;
            for (int side : {-1, 1}) {
                cairo_new_path(cr);
                cairo_move_to(cr, side * (mw + out), y - smile - back);
                cairo_curve_to(cr, side * (mw + bend), y - smile - 1, side * (mw + bend), y - smile + 3,
                               side * (mw + back), y - smile + 6);
                Stroke(cr, ink, 2);
            }
        };
        if (look == MouthLook::NaturalSmile) cornerCurls(2, WithAlpha(f_.skinLine, 0.6));
        if (natural) {
            // Dry little lines that lip care fixes.
            for (int i = -3; i <= 3; ++i) {
                StrokeLine(cr, i * mw * 0.18, y + 8, i * mw * 0.18 + 1, y + 8 + s_.lowerLip * 0.4,
                           WithAlpha(Shade(f_.lipNatural, -0.3), 0.3), 1.2);
            }
            FillEllipse(cr, -mw * 0.15, y + s_.lowerLip * 0.5, mw * 0.22, 3, Hex(0xFFFFFF, 0.22));
        } else {
            FillEllipse(cr, -mw * 0.12, y + s_.lowerLip * 0.5, mw * 0.28, s_.lowerLip * 0.14, Hex(0xFFFFFF, 0.55));
            FillEllipse(cr, mw * 0.32, y - s_.upperLip * 0.5, mw * 0.12, s_.upperLip * 0.12, Hex(0xFFFFFF, 0.4));
            if (open) {
                // The finished smile: lifted corners and a glossy sparkle.
                cornerCurls(1, WithAlpha(f_.skinLine, 0.5));
                Sparkle(cr, mw * 0.2, y + s_.lowerLip * 0.45, 4.5, Hex(0xFFFFFF, 0.95));
            }
            // The closed gloss has already returned, so this adds its extra shine to GlossOpen
            // alone.
            if (gloss) {
                Sparkle(cr, -mw * 0.3, y - s_.upperLip * 0.6, 3.5, Hex(0xFFFFFF, 0.9));
                FillEllipse(cr, 0, y + s_.lowerLip * 0.55, mw * 0.45, s_.lowerLip * 0.16, Hex(0xFFFFFF, 0.35));
            }
        }
    };
}

// The crooked teeth sit 8 pixels either side of the middle; for the rabbit's mouthY of 98 that is
// (8, 96) and (-8, 96). Tooth draws around the same point, so a position taken from here matches
// the picture.
Pt FaceArt::ToothCentre(int side) const { return {side * 8.0, s_.mouthY - 2}; }

Draw FaceArt::Tooth(int side) const {
    return [this, side](cairo_t* cr) {
        Pt c = ToothCentre(side);
        cairo_save(cr);
        cairo_translate(cr, c.x, c.y);
        // Moving before turning makes the tooth rotate about its own centre, by about 15 degrees.
        // The opposite signs swing both lower ends towards the middle, so the teeth crowd each
        // other.
        cairo_rotate(cr, side * 0.26);
        cairo_new_path(cr);
        RoundRect(cr, -8, -10, 16, 26, 5);
        Source(cr, Hex(0xF4E6B8));
        cairo_fill_preserve(cr);
        FillVertical(cr, -10, Hex(0xFFF6D8, 1), 16, Hex(0xD9C07A, 1));
        Stroke(cr, Hex(0x8A7050), 2.2);
        // The sides differ by rotation and not by mirroring, so the spot lies right of centre on
        // both teeth.
        FillEllipse(cr, 2, 8, 3, 2.5, Hex(0x8A6A3A, 0.7));
        cairo_restore(cr);
    };
}

}  // namespace salon::gen

// Eyes. Each lid picture is a patch of the face's own skin painting with the
// eye opening cut out, so the eyeball can move under it and stay inside the
// eye, and the patch matches the skin around it exactly.
#include <cmath>

#include "FaceArt.h"

namespace salon::gen {

using namespace art;

namespace {

// A cubic Bezier curve from p0 to p3, with t from 0 to 1. The eye's curves are built from the
// inner to the outer corner, so t near 0 means the inner end and t near 1 the outer end wherever
// it appears below.
struct Bez {
    Pt p0, c1, c2, p3;
    Pt At(double t) const {
        double u = 1 - t;
        return {u * u * u * p0.x + 3 * u * u * t * c1.x + 3 * u * t * t * c2.x + t * t * t * p3.x,
                u * u * u * p0.y + 3 * u * u * t * c1.y + 3 * u * t * t * c2.y + t * t * t * p3.y};
    }
    Pt Normal(double t) const {  // pointing to the left of the direction of travel
        // The direction comes from two samples 0.01 before and after t, clamped so that both ends
        // work too. As y grows downward, travel from the inner to the outer corner gives a normal
        // that points up: direction (1, 0) becomes (0, -1).
        Pt a = At(std::max(0.0, t - 0.01)), b = At(std::min(1.0, t + 0.01));
        double dx = b.x - a.x, dy = b.y - a.y, l = std::hypot(dx, dy);
        // Samples that coincide have no direction; returning straight up avoids a division by
        // zero.
        if (l < 1e-9) return {0, -1};
        return {dy / l, -dx / l};
    }
};

// Makes a curve reach the height it is asked for. At t = 0.5 the two middle control points
// together weigh 0.75, so for a height of 30 they are placed 40 away (30 * 1.3333), and 0.75 * 40
// is 30 again.
constexpr double kK = 1.3333;

}  // namespace

// Corners are in eye coordinates: x grows toward the outer corner, y downward. A positive eyeTilt
// lowers the inner corner and raises the outer one by half each, so a tilt of 6 gives y 3 and -3.
Pt FaceArt::Inner() const { return {-s_.eyeW / 2, s_.eyeTilt * 0.5}; }
Pt FaceArt::Outer() const { return {s_.eyeW / 2, -s_.eyeTilt * 0.5}; }
// Every lid but Full gets 0.36, Closed included, so closed lids have to branch to ClosedBez
// instead of using this. With eyeH 60 the full opening is 36 above plus 24 below, which is eyeH
// again; the lower lid position reaches 21.6.
double FaceArt::UpperHeight(Lid lid) const { return s_.eyeH * (lid == Lid::Full ? 0.6 : 0.36); }
double FaceArt::LowerDepth() const { return s_.eyeH * 0.4; }

Rgba FaceArt::Ink() const {
    if (f_.species == Species::Tiger) return Hex(0x2A1A14);
    if (f_.species == Species::Rabbit) return Hex(0x6A4A48);
    return Mix(Shade(f_.skinLine, -0.55), Hex(0x2A1A1A), 0.5);
}

namespace {
Bez UpperBez(Pt in, Pt out, double w, double h) {
    return {in, {in.x + w * 0.16, in.y - kK * h}, {out.x - w * 0.32, out.y - kK * h * 1.02}, out};
}
Bez LowerBez(Pt in, Pt out, double w, double d) {  // inner to outer
    return {in, {in.x + w * 0.28, in.y + kK * d * 0.95}, {out.x - w * 0.22, out.y + kK * d}, out};
}
// A positive d bows the curve downward, like the lash line of a shut eye. Callers pass a negative
// d to get an upward arch, as for the lid's roundness and the closed crease.
Bez ClosedBez(Pt in, Pt out, double w, double d) {
    return {in, {in.x + w * 0.25, in.y + kK * d}, {out.x - w * 0.25, out.y + kK * d}, out};
}
void Curve(cairo_t* cr, const Bez& b, bool moveTo) {
    if (moveTo) cairo_move_to(cr, b.p0.x, b.p0.y);
    else cairo_line_to(cr, b.p0.x, b.p0.y);
    cairo_curve_to(cr, b.c1.x, b.c1.y, b.c2.x, b.c2.y, b.p3.x, b.p3.y);
}
// Swapping the control points traces the same curve from p3 back to p0, which lets a caller
// enclose the region between two curves that both run from inner to outer.
void CurveBack(cairo_t* cr, const Bez& b) {
    cairo_line_to(cr, b.p3.x, b.p3.y);
    cairo_curve_to(cr, b.c2.x, b.c2.y, b.c1.x, b.c1.y, b.p0.x, b.p0.y);
}
// A band along a curve whose thickness follows `thick(t)`, on the normal side.
void Band(cairo_t* cr, const Bez& b, double t0, double t1, const std::function<double(double)>& thick,
          double sign = 1) {
    // The outline goes out along 29 points on the curve and returns along the 29 offset ones,
    // hence the reversed walk over top; in forward order the shape would cross itself. The path is
    // appended, so callers start a new path first and fill afterward. On the eye's curves sign 1
    // thickens upward and -1 downward.
    const int n = 28;
    std::vector<Pt> top, bottom;
    for (int i = 0; i <= n; ++i) {
        double t = t0 + (t1 - t0) * i / n;
        Pt p = b.At(t), nn = b.Normal(t);
        double k = thick(t);
        bottom.push_back(p);
        top.push_back({p.x + nn.x * k * sign, p.y + nn.y * k * sign});
    }
    cairo_move_to(cr, bottom[0].x, bottom[0].y);
    for (size_t i = 1; i < bottom.size(); ++i) cairo_line_to(cr, bottom[i].x, bottom[i].y);
    for (size_t i = top.size(); i-- > 0;) cairo_line_to(cr, top[i].x, top[i].y);
    cairo_close_path(cr);
}
}  // namespace

// Switches to eye coordinates and leaves a cairo_save open that the caller has to close with
// cairo_restore. side must be 1 or -1: it places the eye and mirrors x, so one set of shapes
// serves both eyes. A 0 would give a matrix that cairo cannot invert.
void FaceArt::EnterEye(cairo_t* cr, int side) const {
    cairo_save(cr);
    cairo_translate(cr, side * s_.eyeX, s_.eyeY);
    cairo_scale(cr, side, 1);
}

void FaceArt::UpperCurve(cairo_t* cr, Lid lid, double lift, bool moveTo) const {
    Curve(cr, UpperBez(Inner(), Outer(), s_.eyeW, UpperHeight(lid) + lift), moveTo);
}

// reverse runs from the outer corner to the inner one, so the curve can carry on from an upper
// curve that has just ended at the outer corner.
void FaceArt::LowerCurve(cairo_t* cr, double drop, bool moveTo, bool reverse) const {
    Bez b = LowerBez(Inner(), Outer(), s_.eyeW, LowerDepth() + drop);
    if (reverse) {
        if (moveTo) cairo_move_to(cr, b.p3.x, b.p3.y);
        CurveBack(cr, b);
    } else {
        Curve(cr, b, moveTo);
    }
}

void FaceArt::ClosedCurve(cairo_t* cr, double drop, bool moveTo) const {
    Curve(cr, ClosedBez(Inner(), Outer(), s_.eyeW, s_.eyeH * 0.16 + drop), moveTo);
}

// Adds a closed loop to the current path without clearing what is there. LidPicture relies on this
// to combine the opening with the patch outline.
void FaceArt::OpeningPath(cairo_t* cr, Lid lid) const {
    UpperCurve(cr, lid, 0, true);
    LowerCurve(cr, 0, false, true);
    cairo_close_path(cr);
}

// The ellipse reaches 16 past each corner, 24 above the full opening and 30 below it. With eyeH 60
// its centre is at y -3 and its vertical radius is 57, so it spans -60 to 54 around an opening of
// about -36 to 24.
void FaceArt::PatchPath(cairo_t* cr) const {
    double rx = s_.eyeW / 2 + 16, ry = (s_.eyeH + 54) / 2;
    Ellipse(cr, 0, (6 - 0.2 * s_.eyeH) / 2, rx, ry);
}

// Maps the unit circle onto the ellipse of PatchPath. The centre and radii must stay equal in
// both, or the rim fade in LidPicture would no longer end at the patch's edge.
void FaceArt::PatchTransform(cairo_t* cr) const {
    cairo_translate(cr, 0, (6 - 0.2 * s_.eyeH) / 2);
    cairo_scale(cr, s_.eyeW / 2 + 16, (s_.eyeH + 54) / 2);
}

// Returns a point slightly outward of the lash line's middle, in face coordinates. The shift and
// mirroring of EnterEye are repeated by hand because there is no cairo context here, so both have
// to change together.
Pt FaceArt::LashLine(int side, Lid lid) const {
    Bez b = lid == Lid::Closed ? ClosedBez(Inner(), Outer(), s_.eyeW, s_.eyeH * 0.16)
                               : UpperBez(Inner(), Outer(), s_.eyeW, UpperHeight(lid));
    Pt p = b.At(0.55);
    return {side * (s_.eyeX + p.x), s_.eyeY + p.y};
}

// Paints the full opening whatever the lid position; a lower lid shows because its patch, laid on
// top, has a smaller hole. The returned Draw keeps the this pointer, as do the others here, so the
// FaceArt has to outlive it.
Draw FaceArt::EyeWhite(int side) const {
    return [this, side](cairo_t* cr) {
        EnterEye(cr, side);
        cairo_new_path(cr);
        OpeningPath(cr, Lid::Full);
        Source(cr, Hex(0xFFFDFB));
        // The path is preserved so that the shade under the upper lid fills the same opening; a
        // plain cairo_fill would clear it.
        cairo_fill_preserve(cr);
        FillVertical(cr, -UpperHeight(Lid::Full), Hex(0xB9C3D9, 0.55), 0, Hex(0xB9C3D9, 0));
        cairo_new_path(cr);
        Pt in = Inner();
        Ellipse(cr, in.x + 6, in.y + 1, 5, 4);
        FillFlat(cr, Hex(0xF3A5A5, 0.8));
        cairo_restore(cr);
    };
}

Draw FaceArt::Iris(int side, bool lens, Look look) const {
    return [this, side, lens, look](cairo_t* cr) {
        double r = s_.irisR;
        EnterEye(cr, side);
        double cy = -s_.eyeH * 0.06;
        Rgba base = lens ? look.main : f_.iris;
        Rgba rim = lens ? look.second : Shade(f_.iris, -0.45);
        cairo_new_path(cr);
        Ellipse(cr, 0, cy, r, r);
        Source(cr, base);
        cairo_fill_preserve(cr);
        // The gradient's centre lies 0.3 r below the iris centre. The top edge is then 1.3 r away,
        // past the 1.1 r radius, and takes the full rim colour, while the bottom edge at 0.7 r
        // stays closer to the inner colour.
        FillRadial(cr, 0, cy + r * 0.3, r * 1.1, WithAlpha(Shade(base, 0.35), 1), WithAlpha(rim, 1));
        Stroke(cr, Shade(rim, -0.4), 2.2);
        cairo_new_path(cr);
        if (lens) {
            // The lens pattern: a bright ring and fine rays, or petals.
            cairo_new_path(cr);
            Ellipse(cr, 0, cy, r * 0.72, r * 0.72);
            Stroke(cr, WithAlpha(Shade(look.main, 0.55), 0.8), 2.2);
            cairo_new_path(cr);
            // Shape 2 sets 8 petals 45 degrees apart, other shapes 16 rays 22.5 degrees apart. As
            // lens is tested first, a Tiger with a lens gets this pattern instead of its own
            // streaks.
            int rays = look.shape == 2 ? 8 : 16;
            for (int i = 0; i < rays; ++i) {
                double a = i * 2 * M_PI / rays;
                if (look.shape == 2) {
                    FillEllipse(cr, std::cos(a) * r * 0.66, cy + std::sin(a) * r * 0.66, r * 0.16, r * 0.16,
                                WithAlpha(Shade(look.main, 0.6), 0.75));
                } else {
                    cairo_new_path(cr);
                    cairo_move_to(cr, std::cos(a) * r * 0.5, cy + std::sin(a) * r * 0.5);
                    cairo_line_to(cr, std::cos(a) * r * 0.92, cy + std::sin(a) * r * 0.92);
                    Stroke(cr, WithAlpha(Shade(look.second, look.shape == 1 ? -0.3 : 0.5), 0.5), 1.6);
                }
            }
            cairo_new_path(cr);
        } else if (f_.species == Species::Tiger) {
            for (int i = 0; i < 12; ++i) {
                double a = i * M_PI / 6;
                cairo_new_path(cr);
                cairo_move_to(cr, std::cos(a) * r * 0.5, cy + std::sin(a) * r * 0.5);
                cairo_line_to(cr, std::cos(a) * r * 0.9, cy + std::sin(a) * r * 0.9);
                Stroke(cr, WithAlpha(Shade(base, -0.3), 0.45), 1.6);
            }
            cairo_new_path(cr);
        }
        // The pupil has to follow the pattern: rays start at 0.5 r, and a Rabbit's pupil covers
        // them out to 0.56 r. The highlights come last and are mirrored with the eye, so the large
        // one sits toward the outer corner on both sides.
        double pr = r * (f_.species == Species::Rabbit ? 0.56 : 0.46);
        Ellipse(cr, 0, cy, pr, pr);
        FillFlat(cr, Hex(0x1A1214));
        FillEllipse(cr, r * 0.3, cy - r * 0.32, r * 0.27, r * 0.21, Hex(0xFFFFFF, 0.95));
        FillEllipse(cr, -r * 0.36, cy + r * 0.36, r * 0.11, r * 0.11, Hex(0xFFFFFF, 0.8));
        if (lens) Sparkle(cr, -r * 0.25, cy - r * 0.45, r * 0.22, Hex(0xFFFFFF, 0.85));
        cairo_restore(cr);
    };
}

Draw FaceArt::LidPicture(int side, Lid lid, SkinLook tone) const {
    return [this, side, lid, tone](cairo_t* cr) {
        // The lid is a patch of skin over the eye. Its rim fades out so that
        // it melts into whatever make-up or shading lies under it.
        cairo_save(cr);
        // cairo_restore brings back the matrix but leaves the path, which is not part of the saved
        // state. The outline made in eye coordinates is therefore still there for the clip, while
        // later painting happens in face coordinates.
        EnterEye(cr, side);
        cairo_new_path(cr);
        PatchPath(cr);
        cairo_restore(cr);
        cairo_clip(cr);  // keeps the group bounded on the measuring surface
        cairo_push_group(cr);
        cairo_save(cr);
        EnterEye(cr, side);
        cairo_new_path(cr);
        PatchPath(cr);
        // Under the even-odd rule a point inside both patch and opening counts as outside, so the
        // opening becomes a hole whichever way the two outlines run. A closed lid adds no opening
        // and the patch stays whole.
        if (lid != Lid::Closed) OpeningPath(cr, lid);
        cairo_restore(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_clip(cr);
        cairo_new_path(cr);
        // This has to run in face coordinates, after the eye's matrix is undone, or the skin in
        // the patch would not line up with the face around it.
        PaintSkin(cr, tone);
        cairo_restore(cr);
        // Cairo ties a source to the matrix in force when it is set. Setting it before EnterEye
        // keeps the skin in place while the mask below is laid out in patch coordinates.
        cairo_pop_group_to_source(cr);
        EnterEye(cr, side);
        PatchTransform(cr);
        cairo_pattern_t* rim = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
        cairo_pattern_add_color_stop_rgba(rim, 0.0, 0, 0, 0, 1);
        // The patch is solid out to 0.84 of its radius and then fades to nothing at 1. For a
        // horizontal radius of 60 the fade takes up the last 9.6 units.
        cairo_pattern_add_color_stop_rgba(rim, 0.84, 0, 0, 0, 1);
        cairo_pattern_add_color_stop_rgba(rim, 1.0, 0, 0, 0, 0);
        cairo_mask(cr, rim);
        cairo_pattern_destroy(rim);
        cairo_restore(cr);
        cairo_restore(cr);

        // The ink is drawn after the masked group, so neither the rim fade nor the hole cuts into
        // it.
        EnterEye(cr, side);
        Rgba ink = Ink();
        double w = s_.eyeW;
        if (lid == Lid::Closed) {
            Bez b = ClosedBez(Inner(), Outer(), w, s_.eyeH * 0.16);
            cairo_new_path(cr);
            // Sign -1 puts the ink below the curve, about 2 thick at the inner end and 4.6 at the
            // outer. HeavyLid repeats this formula to cover the same band, so the two have to
            // change together.
            Band(cr, b, 0.02, 1.0, [](double t) { return 2.0 + 2.6 * t; }, -1);
            FillFlat(cr, ink);
            // A few resting lashes.
            for (int i = 0; i < 4; ++i) {
                double t = 0.55 + i * 0.13;
                Pt p = b.At(t), n = b.Normal(t);
                StrokeLine(cr, p.x, p.y, p.x - n.x * 7 + 3, p.y - n.y * 7, ink, 2.2);
            }
            // The lid's roundness.
            cairo_new_path(cr);
            Bez lidTop = ClosedBez({Inner().x + 8, Inner().y - s_.eyeH * 0.34}, {Outer().x - 6, Outer().y - s_.eyeH * 0.38},
                                   w, -s_.eyeH * 0.06);
            Curve(cr, lidTop, true);
            Stroke(cr, WithAlpha(f_.skinLine, 0.35), 2);
        } else {
            double h = UpperHeight(lid);
            Bez up = UpperBez(Inner(), Outer(), w, h);
            double heavy = f_.species == Species::Human ? 1.0 : 1.6;
            cairo_new_path(cr);
            // The thickness grows with the square of t, from 3 to 7.6 on a human; the factor 1.6
            // makes that 4.8 to about 12.2 on other species. HeavyLid repeats this formula as
            // well.
            Band(cr, up, 0.0, 1.0, [heavy](double t) { return heavy * (3.0 + 4.6 * t * t); });
            FillFlat(cr, ink);
            if (!f_.male && f_.species == Species::Human) {
                // Short natural lashes at the outer corner.
                for (int i = 0; i < 3; ++i) {
                    double t = 0.78 + i * 0.09;
                    Pt p = up.At(t), n = up.Normal(t);
                    StrokeLine(cr, p.x, p.y, p.x + n.x * 7 + 3, p.y + n.y * 7 - 1, ink, 2);
                }
            }
            cairo_new_path(cr);
            Bez low = LowerBez(Inner(), Outer(), w, LowerDepth());
            // The lower curve's normal points up into the eye, so sign -1 thickens the line away
            // from the opening.
            Band(cr, low, 0.25, 0.98, [](double t) { return 0.8 + 1.2 * t; }, -1);
            FillFlat(cr, WithAlpha(Mix(ink, f_.skinLine, 0.5), 0.55));
        }
        cairo_restore(cr);
    };
}

Draw FaceArt::Crease(int side, Lid lid) const {
    return [this, side, lid](cairo_t* cr) {
        // Returns before EnterEye, so that no cairo_save is left open. DarkCircle does the same.
        if (Animal()) return;
        EnterEye(cr, side);
        cairo_new_path(cr);
        if (lid == Lid::Closed) {
            Bez b = ClosedBez({Inner().x + 10, Inner().y - s_.eyeH * 0.42}, {Outer().x - 2, Outer().y - s_.eyeH * 0.46},
                              s_.eyeW, -s_.eyeH * 0.05);
            Band(cr, b, 0.1, 0.95, [](double t) { return 1.2 + 1.2 * std::sin(t * M_PI); });
        } else {
            // Measured from the Full height for any open lid, so the crease keeps its place when
            // the lash line below it drops.
            Bez b = UpperBez({Inner().x + 4, Inner().y - 4}, {Outer().x + 2, Outer().y - 6}, s_.eyeW,
                             UpperHeight(Lid::Full) + 11);
            Band(cr, b, 0.14, 0.96, [](double t) { return 1.0 + 1.4 * std::sin(t * M_PI); });
        }
        FillFlat(cr, WithAlpha(Shade(f_.skinLine, -0.1), 0.85));
        cairo_restore(cr);
    };
}

Draw FaceArt::HeavyLid(int side, Lid lid) const {
    return [this, side, lid](cairo_t* cr) {
        // A fold of skin that hangs over the outer part of the upper lid. It
        // lies on the lash line: its lower edge is the lash line, drooping a
        // little toward the outer corner and drawn in the lid's ink, so the
        // lashes sit on the fold and the eye shows whole under it.
        EnterEye(cr, side);
        Rgba fold = Mix(f_.skin, f_.skinShade, 0.6);
        Rgba ink = Ink();
        // The fold starts 30 percent along the lid. t is the place on the lid's curve and u the
        // same place counted from 0 to 1 along the fold, so t 0.65 is u 0.5.
        const double t0 = 0.3;
        const int n = 24;
        std::vector<Pt> lower, upper, inkTop;
        if (lid == Lid::Closed) {
            // Closed, the fold rests on the lid above the lash line, clear of
            // the resting lashes below it.
            Bez b = ClosedBez(Inner(), Outer(), s_.eyeW, s_.eyeH * 0.16);
            for (int i = 0; i <= n; ++i) {
                double t = t0 + (1.0 - t0) * i / n, u = (t - t0) / (1.0 - t0);
                Pt p = b.At(t), nn = b.Normal(t);
                double lash = 2.0 + 2.6 * t;
                // hood counts from the lower edge of the lash band, so the part that rises above
                // the curve is hood - lash.
                double hood = lash + std::min(1.0, u / 0.25) * (1.5 + s_.eyeH * 0.14 * std::sin(u * M_PI));
                // Closed, the lash band lies below the curve (the lid's ink goes that way).
                lower.push_back({p.x - nn.x * lash, p.y - nn.y * lash});
                inkTop.push_back(p);
                upper.push_back({p.x + nn.x * (hood - lash), p.y + nn.y * (hood - lash)});
            }
        } else {
            Bez b = UpperBez(Inner(), Outer(), s_.eyeW, UpperHeight(lid));
            double heavy = f_.species == Species::Human ? 1.0 : 1.6;
            for (int i = 0; i <= n; ++i) {
                double t = t0 + (1.0 - t0) * i / n, u = (t - t0) / (1.0 - t0);
                Pt p = b.At(t), nn = b.Normal(t);  // nn points up, away from the eye
                // The sine stops short of a half turn, so the droop stays above zero at the outer
                // corner: with eyeH 60 it is about 4.1 halfway along and 1.9 at the end.
                double droop = s_.eyeH * 0.07 * std::sin(u * M_PI * 0.85);
                double lash = heavy * (3.0 + 4.6 * t * t);
                // The ramp over the first quarter of u lets the fold grow out of the lash line, as
                // hood equals lash at u 0. For a human with eyeH 60, u 0.5 gives a lash of about
                // 4.9 plus 2 + 9.6, so a hood of about 16.5.
                double hood = lash + std::min(1.0, u / 0.25) * (2.0 + s_.eyeH * 0.16 * std::sin(u * M_PI));
                Pt edge{p.x - nn.x * droop, p.y - nn.y * droop};
                lower.push_back(edge);
                inkTop.push_back({edge.x + nn.x * lash, edge.y + nn.y * lash});
                upper.push_back({edge.x + nn.x * hood, edge.y + nn.y * hood});
            }
        }
        // The fold, a little past the outer corner.
        Pt tip{Outer().x + 5, Outer().y + (lid == Lid::Closed ? 0 : 1)};
        // Goes out along a and returns along back in reverse. The fold and its ink both pass
        // through tip, so they end in the same point.
        auto trace = [cr](const std::vector<Pt>& a, const std::vector<Pt>& back, bool close) {
            cairo_move_to(cr, a[0].x, a[0].y);
            for (size_t i = 1; i < a.size(); ++i) cairo_line_to(cr, a[i].x, a[i].y);
            for (size_t i = back.size(); i-- > 0;) cairo_line_to(cr, back[i].x, back[i].y);
            if (close) cairo_close_path(cr);
        };
        std::vector<Pt> lowerTip = lower;
        lowerTip.push_back(tip);
        cairo_new_path(cr);
        trace(lowerTip, upper, true);
        FillFlat(cr, fold);
        // Its lash line, continuing the lid's own where the fold begins.
        cairo_new_path(cr);
        std::vector<Pt> inkTip = inkTop;
        inkTip.push_back(tip);
        // The ink covers the lower strip of the fold, so the fold has to be filled before it.
        trace(lower, inkTip, true);
        FillFlat(cr, ink);
        // The crease of the fold.
        cairo_new_path(cr);
        cairo_move_to(cr, upper[0].x, upper[0].y);
        for (size_t i = 1; i < upper.size(); ++i) cairo_line_to(cr, upper[i].x, upper[i].y);
        cairo_line_to(cr, tip.x, tip.y);
        Stroke(cr, WithAlpha(f_.skinLine, 0.7), 1.8);
        cairo_restore(cr);
    };
}

Draw FaceArt::DarkCircle(int side, Lid lid) const {
    return [this, side, lid](cairo_t* cr) {
        if (Animal()) return;
        EnterEye(cr, side);
        cairo_new_path(cr);
        double base = lid == Lid::Closed ? s_.eyeH * 0.2 : LowerDepth();
        Bez b = LowerBez({Inner().x + 2, Inner().y + 4}, {Outer().x - 6, Outer().y + 4}, s_.eyeW * 0.96, base + 3);
        Band(cr, b, 0.0, 1.0, [](double t) { return 18 * std::sin(t * M_PI); }, -1);
        Rgba c = f_.skin.r < 0.6 ? Hex(0x2A1410) : Hex(0x7A4A6A);
        // The colour is gone at base + 22, just before the band's lower edge at its widest, so no
        // hard edge shows. With base 24 the fade ends at 46 and the band at about 48.
        SourceLinear(cr, 0, base, 0, base + 22, {{0, WithAlpha(c, 0.42)}, {1, WithAlpha(c, 0.0)}});
        cairo_fill(cr);
        cairo_restore(cr);
    };
}

// Layer 1 is the wash of colour, layer 2 the outer corner, and any other value the shimmer. Shape
// 1 pulls the first two further out past the corner.
Draw FaceArt::Shadow(int side, Lid lid, int layer, Look look) const {
    return [this, side, lid, layer, look](cairo_t* cr) {
        EnterEye(cr, side);
        cairo_new_path(cr);
        double w = s_.eyeW;
        double full = UpperHeight(Lid::Full);
        if (layer == 1) {
            if (lid == Lid::Closed) {
                Bez line = ClosedBez(Inner(), Outer(), w, s_.eyeH * 0.16);
                Curve(cr, line, true);
                double reach = look.shape == 1 ? 14 : 0;
                cairo_curve_to(cr, Outer().x + 16 + reach, Outer().y - 10, Outer().x + 4, Outer().y - s_.eyeH * 0.75,
                               0, -s_.eyeH * 0.72);
                cairo_curve_to(cr, Inner().x + 14, -s_.eyeH * 0.68, Inner().x - 4, Inner().y - 10, Inner().x, Inner().y);
                cairo_close_path(cr);
                SourceLinear(cr, 0, s_.eyeH * 0.18, 0, -s_.eyeH * 0.72,
                             {{0, WithAlpha(look.main, 0.9)}, {0.6, WithAlpha(look.main, 0.55)},
                              {1, WithAlpha(look.main, 0.0)}});
                cairo_fill(cr);
            } else {
                Bez line = UpperBez(Inner(), Outer(), w, UpperHeight(lid));
                Bez top = UpperBez({Inner().x + 2, Inner().y - 6}, {Outer().x + (look.shape == 1 ? 20 : 8), Outer().y - 12},
                                   w, full + 20);
                Curve(cr, line, true);
                // Returning along the top curve keeps the colour between lash line and top, off
                // the eye itself. The top depends on the Full height, so a lower lid shows more
                // colour: with eyeH 60 the gradient starts at -21.6 instead of -36 and ends at -62
                // in both cases.
                CurveBack(cr, top);
                cairo_close_path(cr);
                SourceLinear(cr, 0, -UpperHeight(lid), 0, -full - 26,
                             {{0, WithAlpha(look.main, 0.9)}, {1, WithAlpha(look.main, 0.05)}});
                cairo_fill(cr);
            }
        } else if (layer == 2) {
            // Depth at the outer corner.
            Pt o = Outer();
            double lidY = lid == Lid::Closed ? s_.eyeH * 0.1 : -UpperHeight(lid) * 0.6;
            cairo_move_to(cr, 0, lidY - 2);
            cairo_curve_to(cr, w * 0.25, lidY - 6, o.x + 6, o.y - 4, o.x + (look.shape == 1 ? 22 : 10), o.y - 8);
            cairo_curve_to(cr, o.x + 6, o.y - full * 0.9, w * 0.2, -full - 14, 0, lidY - 14);
            cairo_close_path(cr);
            FillFlat(cr, WithAlpha(look.second, look.shape == 1 ? 0.75 : 0.55));
        } else {
            // Shimmer on the middle of the lid.
            Random rnd(f_.seed + 17 * layer + look.shape);
            // Every third speck is a sparkle: 14 specks make 5 sparkles and 9 dots, 5 make 2 and
            // 3. The generator restarts from the same seed on each run, so redrawing repeats the
            // specks, and as side is not in the seed the two eyes mirror each other.
            int n = look.shape == 2 ? 14 : 5;
            double lidY = lid == Lid::Closed ? -s_.eyeH * 0.2 : -UpperHeight(lid) - 8;
            Glow(cr, -w * 0.05, lidY, w * 0.2, 8, Hex(0xFFFFFF, 0.45));
            for (int i = 0; i < n; ++i) {
                double x = rnd.Range(-w * 0.35, w * 0.35), y = lidY + rnd.Range(-8, 6);
                if (i % 3 == 0) Sparkle(cr, x, y, rnd.Range(2.5, 4.5), Hex(0xFFFFFF, 0.95));
                else {
                    FillEllipse(cr, x, y, 1.4, 1.4, look.shape == 2 ? Hex(0xFFE6F0, 0.95) : Hex(0xFFF4D6, 0.9));
                }
            }
        }
        cairo_restore(cr);
    };
}

Draw FaceArt::Liner(int side, Lid lid, Look look) const {
    return [this, side, lid, look](cairo_t* cr) {
        EnterEye(cr, side);
        cairo_new_path(cr);
        double w = s_.eyeW;
        double thin = look.shape == 0 ? 2.8 : 3.4;
        Bez line = lid == Lid::Closed ? ClosedBez(Inner(), Outer(), w, s_.eyeH * 0.16)
                                      : UpperBez(Inner(), Outer(), w, UpperHeight(lid));
        double sign = lid == Lid::Closed ? -1 : 1;
        // The line swells toward the outer corner, from about 1.9 to 6.4 for shape 0 and from
        // about 2.2 to 7.6 otherwise. sign follows the lid's own ink: up when open, down when
        // closed.
        Band(cr, line, 0.05, 1.0, [thin](double t) { return 0.8 + thin * (0.4 + 1.6 * t * t); }, sign);
        FillFlat(cr, look.main);
        // The wing.
        Pt o = Outer();
        // The wing is a triangle that reaches 24 out and 16 up for shape 1, otherwise 10 and 6. A
        // closed lid keeps the reach but takes 0.6 of the rise, so 9.6 or 3.6.
        double wing = look.shape == 1 ? 24 : 10;
        double rise = look.shape == 1 ? 16 : 6;
        cairo_new_path(cr);
        if (lid == Lid::Closed) {
            cairo_move_to(cr, o.x - 14, o.y - 3);
            cairo_line_to(cr, o.x + wing, o.y - rise * 0.6);
            cairo_line_to(cr, o.x - 4, o.y + 3);
        } else {
            cairo_move_to(cr, o.x - 16, o.y - 6 - thin);
            cairo_line_to(cr, o.x + wing, o.y - rise);
            cairo_line_to(cr, o.x - 2, o.y + 1.5);
        }
        cairo_close_path(cr);
        FillFlat(cr, look.main);
        // Only the blue channel is tested, so a white liner gets this sheen just as a blue one
        // does.
        if (look.shape == 1 && look.main.b > 0.5) {
            cairo_new_path(cr);
            Band(cr, line, 0.3, 0.95, [](double t) { return 0.8 + 1.2 * t; }, sign);
            FillFlat(cr, WithAlpha(Hex(0xFFFFFF), 0.35));
        }
        cairo_restore(cr);
    };
}

Draw FaceArt::Lashes(int side, Lid lid, Look look) const {
    return [this, side, lid, look](cairo_t* cr) {
        EnterEye(cr, side);
        double w = s_.eyeW;
        int n = look.shape == 2 ? 15 : (look.shape == 1 ? 10 : 11);
        double len = look.shape == 2 ? 1.5 : (look.shape == 1 ? 1.35 : 1.0);
        double base = look.shape == 2 ? 4.2 : 3.4;
        double start = look.shape == 1 ? 0.2 : 0.3;
        Bez line = lid == Lid::Closed ? ClosedBez(Inner(), Outer(), w, s_.eyeH * 0.16)
                                      : UpperBez(Inner(), Outer(), w, UpperHeight(lid));
        Source(cr, look.main);
        // Each lash is a tapered, outward-curling stroke; longer toward the
        // outer corner.
        for (int i = 0; i < n; ++i) {
            // Dividing by n - 1 puts the first lash at start and the last exactly at the outer
            // corner, so n has to stay above 1. For shape 0 the length grows from about 9.3 at t
            // 0.3 to 22 at t 1.
            double t = start + (1.0 - start) * i / (n - 1);
            Pt p = line.At(t), nn = line.Normal(t);
            double l = (8 + 14 * t * t) * len;
            double out = (4 + 12 * t) * len;
            if (lid == Lid::Closed) {
                // Flipping the normal makes the lashes of a closed lid hang down, and they are a
                // fifth shorter; the outward sweep stays as it is.
                nn = {-nn.x, -nn.y};
                l *= 0.8;
            }
            Pt tip{p.x + nn.x * l + out, p.y + nn.y * l};
            // The control point lacks the outward shift of the tip, so a lash first follows the
            // normal and then bends outward. The outline climbs from side1 to the tip and comes
            // back to side2, bw wide at the root and pointed at the end.
            Pt ctrl{p.x + nn.x * l * 0.9, p.y + nn.y * l * 0.9};
            double bw = base * (0.7 + 0.3 * t);
            Pt side1{p.x - bw * 0.5, p.y}, side2{p.x + bw * 0.5, p.y};
            cairo_new_path(cr);
            cairo_move_to(cr, side1.x, side1.y);
            cairo_curve_to(cr, ctrl.x - bw * 0.3, ctrl.y, ctrl.x, ctrl.y, tip.x, tip.y);
            cairo_curve_to(cr, ctrl.x + bw * 0.2, ctrl.y + (lid == Lid::Closed ? -1 : 1) * bw * 0.4, ctrl.x + bw * 0.6,
                           ctrl.y, side2.x, side2.y);
            cairo_close_path(cr);
            cairo_fill(cr);
        }
        if (look.shape == 1 && lid != Lid::Closed) {
            // Doll lashes also underline the eye.
            Bez low = LowerBez(Inner(), Outer(), w, LowerDepth());
            for (int i = 0; i < 5; ++i) {
                // The five lashes sit at t 0.45 to 0.93, and subtracting the upward normal makes
                // them point down.
                double t = 0.45 + i * 0.12;
                Pt p = low.At(t), nn = low.Normal(t);
                StrokeLine(cr, p.x, p.y, p.x - nn.x * 9 + 3, p.y - nn.y * 9, look.main, 2.2);
            }
        }
        cairo_new_path(cr);
        cairo_restore(cr);
    };
}

Draw FaceArt::Silkworm(int side, Lid lid) const {
    return [this, side, lid](cairo_t* cr) {
        EnterEye(cr, side);
        cairo_new_path(cr);
        // base follows the lower edge of what is visible: the shut lash line when closed, the
        // lower lid when open. The gradient and the sparkle below are placed from it too, so they
        // move along.
        double base = lid == Lid::Closed ? s_.eyeH * 0.18 : LowerDepth();
        Bez b = LowerBez({Inner().x + 8, Inner().y + 2}, {Outer().x - 4, Outer().y + 2}, s_.eyeW * 0.95, base + 2);
        Band(cr, b, 0.0, 1.0, [](double t) { return 9 * std::sin(t * M_PI); }, -1);
        SourceLinear(cr, 0, base, 0, base + 12, {{0, {1, 1, 1, 0.55}}, {1, {1, 0.96, 0.94, 0.15}}});
        cairo_fill(cr);
        cairo_new_path(cr);
        // This thin line lies under the bright band: with base 24 the band's lower edge is at
        // about y 36 in the middle and the line at about 43.
        Bez shade = LowerBez({Inner().x + 16, Inner().y + 10}, {Outer().x - 10, Outer().y + 8}, s_.eyeW * 0.9, base + 11);
        Band(cr, shade, 0.1, 0.9, [](double t) { return 1.6 * std::sin(t * M_PI); }, -1);
        FillFlat(cr, WithAlpha(f_.skinLine, 0.4));
        Sparkle(cr, s_.eyeW * 0.08, base + 6, 3.5, Hex(0xFFFFFF, 0.9));
        cairo_restore(cr);
    };
}

}  // namespace salon::gen

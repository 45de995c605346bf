/*
 * A small painting layer over cairo: colour arithmetic, gradient sources, path builders, fills and
 * strokes, and a repeatable random generator. A caller builds a path, then paints it. Some
 * builders, such as Star, Heart and Ellipse, add to the current path, while PolygonPath,
 * GroundPath and SparklePath start a new one. FillVertical, FillRadial and Stroke keep the path so
 * that paints can be stacked; FillFlat and FillGlossy leave it empty.
 */
#include "Paint.h"

#include <algorithm>
#include <cmath>

namespace salon::art {

// Takes the channels from the bytes as red, green, blue: 0xFF8FB8 gives 1.0, 0.561 and 0.722. Bits
// above the lowest 24 are ignored.
Rgba Hex(uint32_t rgb, double a) {
    return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, a};
}

// t is not limited here, so values outside 0 to 1 run past the two colours; alpha is mixed as
// well.
Rgba Mix(Rgba x, Rgba y, double t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

// A positive amount goes towards white, a negative one towards a dark tone, and alpha stays as it
// was. Amounts past 1 or -1 are cut. A red channel of 1.0 has 0.39 as its dark end, so -0.5 gives
// 0.695.
Rgba Shade(Rgba c, double amount) {
    if (amount >= 0) return Mix(c, Rgba{1, 1, 1, c.a}, std::min(amount, 1.0));
    // Darken toward a warm deep tone so outlines keep some colour.
    Rgba deep{c.r * 0.35 + 0.04, c.g * 0.25 + 0.02, c.b * 0.3 + 0.05, c.a};
    return Mix(c, deep, std::min(-amount, 1.0));
}

Rgba WithAlpha(Rgba c, double a) {
    c.a = a;
    return c;
}

// Converts to hue, saturation and lightness, turns the hue, scales the saturation and converts
// back; lightness and alpha are kept.
Rgba Hue(Rgba c, double degrees, double saturation) {
    double mx = std::max({c.r, c.g, c.b}), mn = std::min({c.r, c.g, c.b});
    double l = (mx + mn) / 2, h = 0, s = 0;
    if (mx > mn) {
        double d = mx - mn;
        s = l > 0.5 ? d / (2 - mx - mn) : d / (mx + mn);
        // Adding 6 keeps the hue from going negative when blue exceeds green: (1, 0, 0.5) gives
        // 5.5, which is 330 degrees.
        if (mx == c.r) h = (c.g - c.b) / d + (c.g < c.b ? 6 : 0);
        else if (mx == c.g) h = (c.b - c.r) / d + 2;
        else h = (c.r - c.g) / d + 4;
        h /= 6;
    }
    // The added 1.0 keeps the result from going negative for turns down to -360 degrees: 0.1
    // turned by -90 becomes 0.85.
    h = std::fmod(h + degrees / 360.0 + 1.0, 1.0);
    s = std::clamp(s * saturation, 0.0, 1.0);
    // One curve serves all three channels, read a third of a turn apart, so t can leave 0 to 1 by
    // that much and is wrapped first.
    auto hue2rgb = [](double p, double q, double t) {
        if (t < 0) t += 1;
        if (t > 1) t -= 1;
        if (t < 1.0 / 6) return p + (q - p) * 6 * t;
        if (t < 0.5) return q;
        if (t < 2.0 / 3) return p + (q - p) * (2.0 / 3 - t) * 6;
        return p;
    };
    if (s == 0) return {l, l, l, c.a};
    double q = l < 0.5 ? l * (1 + s) : l + s - l * s, p = 2 * l - q;
    return {hue2rgb(p, q, h + 1.0 / 3), hue2rgb(p, q, h), hue2rgb(p, q, h - 1.0 / 3), c.a};
}

void Source(cairo_t* cr, Rgba c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

namespace {
// Sets the pattern with its stops as the source; cairo keeps it alive as long
// as it is the source.
void SourceGradient(cairo_t* cr, cairo_pattern_t* p, std::initializer_list<ColourStop> stops) {
    for (const ColourStop& s : stops) cairo_pattern_add_color_stop_rgba(p, s.at, s.c.r, s.c.g, s.c.b, s.c.a);
    cairo_set_source(cr, p);
    // Gives up the creator's reference; without this each gradient would leak.
    cairo_pattern_destroy(p);
}
}  // namespace

void SourceLinear(cairo_t* cr, double x0, double y0, double x1, double y1, std::initializer_list<ColourStop> stops) {
    SourceGradient(cr, cairo_pattern_create_linear(x0, y0, x1, y1), stops);
}

void SourceRadial(cairo_t* cr, double cx0, double cy0, double r0, double cx1, double cy1, double r1,
                  std::initializer_list<ColourStop> stops) {
    SourceGradient(cr, cairo_pattern_create_radial(cx0, cy0, r0, cx1, cy1, r1), stops);
}

Pt Lerp(Pt a, Pt b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
Pt Mirror(Pt p) { return {-p.x, p.y}; }

namespace {
void CatmullSegment(cairo_t* cr, Pt p0, Pt p1, Pt p2, Pt p3, double tension) {
    // A tension of 1 gives the usual Catmull-Rom curve and 0 gives straight lines. For x values 0,
    // 6, 12, 18 at tension 1 the controls are 8 and 10, and the curve still passes through 6 and
    // 12.
    double k = tension / 6.0;
    cairo_curve_to(cr, p1.x + (p2.x - p0.x) * k, p1.y + (p2.y - p0.y) * k, p2.x - (p3.x - p1.x) * k,
                   p2.y - (p3.y - p1.y) * k, p2.x, p2.y);
}
}  // namespace

void SmoothClosed(cairo_t* cr, const std::vector<Pt>& pts, double tension) {
    size_t n = pts.size();
    if (n < 3) return;
    cairo_move_to(cr, pts[0].x, pts[0].y);
    // Indices wrap around the ring; adding n before subtracting 1 avoids unsigned underflow at i =
    // 0.
    for (size_t i = 0; i < n; ++i)
        CatmullSegment(cr, pts[(i + n - 1) % n], pts[i], pts[(i + 1) % n], pts[(i + 2) % n], tension);
    cairo_close_path(cr);
}

void SmoothOpen(cairo_t* cr, const std::vector<Pt>& pts, double tension, bool moveTo) {
    size_t n = pts.size();
    if (n < 2) return;
    // Without moveTo the curve is joined to the current path by a line, so it can form one side of
    // a larger outline.
    if (moveTo) cairo_move_to(cr, pts[0].x, pts[0].y);
    else cairo_line_to(cr, pts[0].x, pts[0].y);
    for (size_t i = 0; i + 1 < n; ++i) {
        // The end points have no outer neighbour, so each stands in for its own.
        Pt p0 = i == 0 ? pts[0] : pts[i - 1];
        Pt p3 = i + 2 < n ? pts[i + 2] : pts[n - 1];
        CatmullSegment(cr, p0, pts[i], pts[i + 1], p3, tension);
    }
}

void GroundPath(cairo_t* cr, double w, double h, double left, Pt c1, Pt c2, double right) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, left);
    cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, w, right);
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
}

void PolygonPath(cairo_t* cr, std::initializer_list<Pt> corners) {
    cairo_new_path(cr);
    for (const Pt* p = corners.begin(); p != corners.end(); ++p) {
        if (p == corners.begin()) cairo_move_to(cr, p->x, p->y);
        else cairo_line_to(cr, p->x, p->y);
    }
    cairo_close_path(cr);
}

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // The minimum keeps the matrix invertible; a zero scale would put the context into an error
    // state. Restoring before any stroke keeps the line width even all round.
    cairo_scale(cr, std::max(rx, 0.01), std::max(ry, 0.01));
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Limits the radius to half the shorter side, so the corner arcs cannot overlap: a box 40 wide
    // asked for 36 gets 20 at most. Cairo draws the straight sides itself, between one arc and the
    // next.
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation) {
    std::vector<Pt> pts;
    for (int i = 0; i < points * 2; ++i) {
        // Outer and inner corners alternate, beginning with an outer one straight up; five points
        // make ten corners, 36 degrees apart.
        double a = rotation - M_PI / 2 + i * M_PI / points;
        double r = (i % 2 == 0) ? outer : inner;
        pts.push_back({cx + std::cos(a) * r, cy + std::sin(a) * r});
    }
    cairo_move_to(cr, pts[0].x, pts[0].y);
    for (size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr, pts[i].x, pts[i].y);
    cairo_close_path(cr);
}

void Heart(cairo_t* cr, double cx, double cy, double s) {
    cairo_move_to(cr, cx, cy + s * 0.9);
    cairo_curve_to(cr, cx - s * 1.3, cy + s * 0.1, cx - s * 1.0, cy - s * 0.95, cx, cy - s * 0.35);
    cairo_curve_to(cr, cx + s * 1.0, cy - s * 0.95, cx + s * 1.3, cy + s * 0.1, cx, cy + s * 0.9);
    cairo_close_path(cr);
}

void FillVertical(cairo_t* cr, double y0, Rgba top, double y1, Rgba bottom) {
    SourceLinear(cr, 0, y0, 0, y1, {{0, top}, {1, bottom}});
    cairo_fill_preserve(cr);
}

void FillRadial(cairo_t* cr, double cx, double cy, double r, Rgba inner, Rgba outer) {
    SourceRadial(cr, cx, cy, 0, cx, cy, r, {{0, inner}, {1, outer}});
    cairo_fill_preserve(cr);
}

void Stroke(cairo_t* cr, Rgba c, double width) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, width);
    Source(cr, c);
    cairo_stroke_preserve(cr);
}

void StrokeLine(cairo_t* cr, double x0, double y0, double x1, double y1, Rgba c, double width) {
    // Any unfinished path is lost here, and the line itself remains current afterwards.
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    Stroke(cr, c, width);
}

void FillFlat(cairo_t* cr, Rgba c) {
    Source(cr, c);
    cairo_fill(cr);
}

void FillEllipse(cairo_t* cr, double cx, double cy, double rx, double ry, Rgba c) {
    cairo_new_path(cr);
    Ellipse(cr, cx, cy, rx, ry);
    FillFlat(cr, c);
}

void FillAndStroke(cairo_t* cr, Rgba fill, Rgba line, double width) {
    Source(cr, fill);
    cairo_fill_preserve(cr);
    Stroke(cr, line, width);
}

void FillSheen(cairo_t* cr, Rgba c, double y0, double y1, double light, double dark) {
    Source(cr, c);
    cairo_fill_preserve(cr);
    // Both gradient ends are made opaque, so the fill is solid even if c is translucent. The flat
    // coat below it shows only in the half-covered edge pixels, which it makes denser.
    FillVertical(cr, y0, WithAlpha(Shade(c, light), 1), y1, WithAlpha(Shade(c, -dark), 1));
}

void FillGlossy(cairo_t* cr, Rgba c, double y0, double y1, double light, double dark, double line) {
    FillSheen(cr, c, y0, y1, light, dark);
    Stroke(cr, Shade(c, -0.5), line);
    cairo_new_path(cr);
}

void ShadedBox(cairo_t* cr, double x, double y, double w, double h, double r, Rgba top, Rgba bottom, Rgba rim,
               double line) {
    cairo_new_path(cr);
    RoundRect(cr, x, y, w, h, r);
    FillVertical(cr, y, top, y + h, bottom);
    Stroke(cr, rim, line);
}

void Glow(cairo_t* cr, double cx, double cy, double rx, double ry, Rgba c) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, std::max(rx, 0.01), std::max(ry, 0.01));
    // The gradient is set after scaling, so its unit circle is stretched into the same ellipse as
    // the path and fades to nothing at the rim.
    SourceRadial(cr, 0, 0, 0, 0, 0, 1, {{0, c}, {0.45, WithAlpha(c, c.a * 0.7)}, {1, WithAlpha(c, 0)}});
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_restore(cr);
}

void SparklePath(cairo_t* cr, double cx, double cy, double s) {
    // Each side's two control points coincide close to the centre, which pulls the sides inwards
    // into four thin spikes.
    const double k = s * 0.12;
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy - s);
    cairo_curve_to(cr, cx + k, cy - k, cx + k, cy - k, cx + s, cy);
    cairo_curve_to(cr, cx + k, cy + k, cx + k, cy + k, cx, cy + s);
    cairo_curve_to(cr, cx - k, cy + k, cx - k, cy + k, cx - s, cy);
    cairo_curve_to(cr, cx - k, cy - k, cx - k, cy - k, cx, cy - s);
    cairo_close_path(cr);
}

void Sparkle(cairo_t* cr, double cx, double cy, double s, Rgba c) {
    SparklePath(cr, cx, cy, s);
    FillFlat(cr, c);
}

void Flower(cairo_t* cr, double cx, double cy, double r, Rgba petal, Rgba centre, double line) {
    cairo_new_path(cr);
    for (int i = 0; i < 5; ++i) {
        double a = i * 2 * M_PI / 5 - M_PI / 2;
        // Petals of radius 0.5 r centred at 0.62 r reach 1.12 r, so r = 20 gives a flower about 22
        // in radius. The centre disc is painted last, over the petals' inner outlines.
        Ellipse(cr, cx + std::cos(a) * r * 0.62, cy + std::sin(a) * r * 0.62, r * 0.5, r * 0.5);
    }
    FillAndStroke(cr, petal, Shade(petal, -0.4), line);
    FillEllipse(cr, cx, cy, r * 0.3, r * 0.3, centre);
}

// A xorshift step: the state must not be zero, as zero would stay zero for ever. The low 24 bits
// divided by 2^24 give a value from 0 up to but not including 1.
double Random::Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return (state_ & 0xffffff) / double(0x1000000);
}

double Random::Range(double lo, double hi) { return lo + (hi - lo) * Next(); }

}  // namespace salon::art

#pragma once
// Drawing helpers shared by every picture of the salon: colours, smooth paths
// through points, and the fills that give the game its soft flat look
// (gentle gradients, clean darker outlines, white highlights).
#include <cairo.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace salon::art {

struct Rgba {
    double r = 0, g = 0, b = 0, a = 1;
};

// 0xRRGGBB with an alpha.
Rgba Hex(uint32_t rgb, double a = 1.0);
Rgba Mix(Rgba x, Rgba y, double t);
// Positive amounts lighten toward white, negative darken toward a deep,
// slightly warm shade (never pure black: outlines stay friendly).
Rgba Shade(Rgba c, double amount);
Rgba WithAlpha(Rgba c, double a);
// Rotates the hue by degrees and scales the saturation.
Rgba Hue(Rgba c, double degrees, double saturation = 1.0);

void Source(cairo_t* cr, Rgba c);
// A gradient source through colour stops (at 0..1 along it): linear from
// (x0, y0) to (x1, y1), or radial from the circle (cx0, cy0, r0) out to
// (cx1, cy1, r1).
struct ColourStop {
    double at;
    Rgba c;
};
void SourceLinear(cairo_t* cr, double x0, double y0, double x1, double y1, std::initializer_list<ColourStop> stops);
void SourceRadial(cairo_t* cr, double cx0, double cy0, double r0, double cx1, double cy1, double r1,
                  std::initializer_list<ColourStop> stops);

struct Pt {
    double x = 0, y = 0;
};
Pt Lerp(Pt a, Pt b, double t);
Pt Mirror(Pt p);  // about x = 0

// Catmull-Rom splines through the points, as cubic Bezier segments.
void SmoothClosed(cairo_t* cr, const std::vector<Pt>& pts, double tension = 1.0);
void SmoothOpen(cairo_t* cr, const std::vector<Pt>& pts, double tension = 1.0, bool moveTo = true);
// A new closed path of the ground of a w x h picture under a curved skyline:
// from (0, left) along a curve bent by c1 and c2 to (w, right), then down
// to the bottom corners.
void GroundPath(cairo_t* cr, double w, double h, double left, Pt c1, Pt c2, double right);
// A new closed path through the corners in order.
void PolygonPath(cairo_t* cr, std::initializer_list<Pt> corners);
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r);
void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation = 0);
void Heart(cairo_t* cr, double cx, double cy, double size);

// Fills the current path with a vertical gradient from top to bottom colour
// over [y0, y1], keeping the path.
void FillVertical(cairo_t* cr, double y0, Rgba top, double y1, Rgba bottom);
// Fills the current path with a radial gradient, keeping the path.
void FillRadial(cairo_t* cr, double cx, double cy, double r, Rgba inner, Rgba outer);
// Strokes the current path with round joins, keeping it.
void Stroke(cairo_t* cr, Rgba c, double width);
// A new path of one straight line, stroked like Stroke and kept.
void StrokeLine(cairo_t* cr, double x0, double y0, double x1, double y1, Rgba c, double width);
// Fills the current path in one flat colour and clears it.
void FillFlat(cairo_t* cr, Rgba c);
// An ellipse in one flat colour, as a path of its own.
void FillEllipse(cairo_t* cr, double cx, double cy, double rx, double ry, Rgba c);
// Fills the current path in `fill` and outlines it in `line`, keeping it.
void FillAndStroke(cairo_t* cr, Rgba fill, Rgba line, double width);
// Fills the current path in c with a sheen over [y0, y1], from c lightened by
// `light` at the top to c darkened by `dark` at the bottom, keeping the path.
void FillSheen(cairo_t* cr, Rgba c, double y0, double y1, double light, double dark);
// FillSheen, then an outline in a deep shade of c with a line `line` wide,
// and the path cleared.
void FillGlossy(cairo_t* cr, Rgba c, double y0, double y1, double light, double dark, double line);
// A new rounded-box path shaded from `top` at its top edge to `bottom` at its
// bottom edge and outlined in `rim` with a line `line` wide, keeping the path.
void ShadedBox(cairo_t* cr, double x, double y, double w, double h, double r, Rgba top, Rgba bottom, Rgba rim,
               double line);
// A soft round glow: colour at the centre fading to transparent at radius.
void Glow(cairo_t* cr, double cx, double cy, double rx, double ry, Rgba c);
// The outline of a four-pointed sparkle with curved sides, as a new path.
void SparklePath(cairo_t* cr, double cx, double cy, double size);
// A small four-point sparkle.
void Sparkle(cairo_t* cr, double cx, double cy, double size, Rgba c);
// A five-petal flower of radius r: the petals outlined a shade darker with a
// line `line` wide, and a plain round centre.
void Flower(cairo_t* cr, double cx, double cy, double r, Rgba petal, Rgba centre, double line);

// Deterministic pseudo-random numbers for scattered details (hairs, spots).
class Random {
public:
    explicit Random(uint32_t seed) : state_(seed * 2654435761u + 0x9e3779b9u) {}
    double Next();                      // [0, 1)
    double Range(double lo, double hi);  // [lo, hi)

private:
    uint32_t state_;
};

}  // namespace salon::art

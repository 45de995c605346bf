/*
 * Paints a vertical gradient over the whole clip, and fills shapes with an outline derived from
 * their own colour.
 */
#include "SceneryPaint.h"

namespace salon::gen {

using namespace art;

void Sky(cairo_t* cr, uint32_t top, uint32_t bottom, int, int h) {
    SourceLinear(cr, 0, 0, 0, h, {{0, Hex(top)}, {1, Hex(bottom)}});
    cairo_paint(cr);
}

void Shape(cairo_t* cr, Rgba c) {
    FillAndStroke(cr, c, Shade(c, -0.4), 3);
    cairo_new_path(cr);
}

}  // namespace salon::gen

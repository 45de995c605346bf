/*
 * Traces one closed path, mirrored about x = 0, through the neckline, right side, bottom edge and
 * left side; a change to one half needs its twin in the other.
 */
#include "BodyOutline.h"

namespace salon::gen {

void BodyOutline(cairo_t* cr, double neckHalf, double dipX, double dipY) {
    cairo_move_to(cr, -330, 418);
    cairo_curve_to(cr, -250, 392, -180, 388, -neckHalf, 392);
    cairo_curve_to(cr, -dipX, dipY, dipX, dipY, neckHalf, 392);
    cairo_curve_to(cr, 180, 388, 250, 392, 330, 418);
    cairo_curve_to(cr, 372, 440, 388, 490, 392, 560);
    cairo_line_to(cr, 396, 820);
    cairo_line_to(cr, -396, 820);
    cairo_line_to(cr, -392, 560);
    cairo_curve_to(cr, -388, 490, -372, 440, -330, 418);
    cairo_close_path(cr);
}

}  // namespace salon::gen

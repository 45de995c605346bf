#pragma once
// The shoulders and chest under a face, in face space: the outline the plain
// top and every dress-up top follow.
#include <cairo.h>

namespace salon::gen {

// Adds the closed outline to the path. The neckline runs from -neckHalf to
// neckHalf at the base of the neck and dips through the control points
// (-dipX, dipY) and (dipX, dipY).
void BodyOutline(cairo_t* cr, double neckHalf, double dipX, double dipY);

}  // namespace salon::gen

#pragma once
// Flat painted scenery shared by the ambience pictures, the icons and the
// salon's store sections: a sky gradient and outlined flat shapes.
#include <cairo.h>

#include <cstdint>

#include "Paint.h"

namespace salon::gen {

// Paints the whole picture with a gradient from `top` at the top edge to
// `bottom` at y = h.
void Sky(cairo_t* cr, uint32_t top, uint32_t bottom, int w, int h);
// Fills the current path in c, outlines it a shade darker and clears it.
void Shape(cairo_t* cr, art::Rgba c);

}  // namespace salon::gen

#pragma once
// Pictures and templates every face shares: the target marker, the nose
// strip, the acne spots the squeeze needle creates, small animations.
#include "Picture.h"

namespace salon::gen {

// The spot picture centred on (cx, cy); `africa` picks the deeper tones.
void DrawAcneSpot(cairo_t* cr, double cx, double cy, int kind, bool africa);

void WriteCommon(const Output& out);

}  // namespace salon::gen

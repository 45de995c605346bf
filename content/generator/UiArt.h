#pragma once
// Interface art: screens' buttons and panels, coin and likes, rating badges,
// stars, progress marks, style and ornament icons and face portraits (themes
// and customer avatars).
#include "Picture.h"

namespace salon::gen {

void WriteInterface(const Output& out);
void WritePortraits(const Output& out);
void WriteStyleAndOrnamentIcons(const Output& out);

// A glossy round-cornered badge used behind icons.
void IconBadge(cairo_t* cr, int w, int h, uint32_t color);

}  // namespace salon::gen

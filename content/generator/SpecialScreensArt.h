#pragma once
// Art of the special-level screens: the choice slots (light and picked),
// the skip-by-video button, the hand of the choice screen and an icon per
// mini-game kind.
#include "Picture.h"

namespace salon::gen {

void WriteSpecialScreensArt(const Output& out);

}  // namespace salon::gen

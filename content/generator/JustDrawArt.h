#pragma once
// The just-draw mini-game's art: its level template and the drawings traced
// line by line (a heart, a lipstick, a hand mirror).
#include "Picture.h"

namespace salon::gen {

void WriteJustDrawArt(const Output& out);

}  // namespace salon::gen

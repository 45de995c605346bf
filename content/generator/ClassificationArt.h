#pragma once
// The classification mini-game's level template and pictures.
#include "Picture.h"

namespace salon::gen {

void WriteClassificationArt(const Output& out);

}  // namespace salon::gen

#pragma once
// The box-up mini-game: its level template, the packing layouts of its
// stages and their pictures.
#include "Picture.h"

namespace salon::gen {

void WriteBoxUpArt(const Output& out);

}  // namespace salon::gen

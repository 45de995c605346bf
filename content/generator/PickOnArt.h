#pragma once
// The hidden-object search's art: its level template, the task icon, the
// layouts (a scene with small items hidden in it) and their pictures.
#include "Picture.h"

namespace salon::gen {

void WritePickOnArt(const Output& out);

}  // namespace salon::gen

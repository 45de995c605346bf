#pragma once
// The ambience pictures: one small flat scene per setting a level can take
// place in, shown on the ambience cards.
#include "Picture.h"

namespace salon::gen {

void WriteAmbiences(const Output& out);

}  // namespace salon::gen

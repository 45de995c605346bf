#pragma once
// The salon around the chair: six sections (wallpaper, floor, mirror, chair,
// lamp, plant) in four looks each, and the store's card pictures of them.
#include "Picture.h"

namespace salon::gen {

void WriteStore(const Output& out);

}  // namespace salon::gen

#pragma once
// The erase mini-game: its level template with the stages (a cover over a
// hidden article on a card), the covers, articles, trail and brushes, and
// the articles' end animations.
#include "Picture.h"

namespace salon::gen {

void WriteEraseArt(const Output& out);

}  // namespace salon::gen

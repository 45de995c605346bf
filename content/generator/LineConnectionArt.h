#pragma once
// The line-connection mini-game: its picture cards, highlights and boards,
// and the level template "Prefab/SpecialLevel/LineConnection" with its stages.
#include "Picture.h"

namespace salon::gen {

void WriteLineConnectionArt(const Output& out);

}  // namespace salon::gen

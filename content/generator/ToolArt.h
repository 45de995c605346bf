#pragma once
// The make-over tools: the picture of each tool kind (and its sub-tools),
// the tool-bar icons, the tool skins with their catalogue, and the brush
// patterns the painting tools stamp with.
#include "Picture.h"

namespace salon::gen {

void WriteTools(const Output& out);
void WritePatterns(const Output& out);

}  // namespace salon::gen

#pragma once
// The screens around the make-over that are reached from the start screen:
// the salon store, the tool skins and the photo album, their buttons on the
// start screen, and the skin picker on the tool screen.
#include "engine/core/Transform.h"

namespace salon {

class UIManager;

void BuildMetaScreens(UIManager* ui, engine::Transform* canvas);

}  // namespace salon

#pragma once
// The screens around the make-over that are reached from the start screen:
// the salon store, the tool skins, the photo album and the settings, their
// buttons on the start screen, the skin picker on the tool screen, and the
// tips shown over every screen.
#include "engine/core/Transform.h"

namespace salon {

class UIManager;

void BuildMetaScreens(UIManager* ui, engine::Transform* canvas);

}  // namespace salon

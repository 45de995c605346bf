#pragma once
// What the tool families ask about the scene around them while they work
// (the level's face, a finger on a screen control, the screens holding the
// tools still), how a tool names itself in log lines, and the two small acts
// they all make: showing or hiding an object, a vibration tick.
#include <string>

#include "game/core/LevelEnums.h"
#include "game/core/LevelRecords.h"

namespace salon {
class ToolManager;
}

namespace salon::tools {

// The face of the level being made, as the game manager has it
// (KoreaGirlFace without one).
FaceType CurrentFace();

// The mouse, or the first finger when one is down, is over a screen
// control: the face is not worked.
bool PointerOverUI();
// The pointer that works the tool is over a screen control: the first
// finger when one is down, else the mouse.
bool ActivePointerOverUI();

// The main screens hold the tools still (a button is pressed or the skin
// panel is open).
bool ScreensHoldTools();

// "Shaver tool 0": the tool's kind and number, for log lines.
std::string Describe(const ToolManager& tool);

void Show(const ObjectRef& o, bool show);
// One tick of the vibration, when the vibration controller is there.
void Vibrate();

}  // namespace salon::tools

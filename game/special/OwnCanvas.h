#pragma once
// The canvas of a mini-game that plays on a canvas of its own (just-draw,
// pick-on): drawn in the main camera's screen space, and on the screens'
// capture list while the game is on, so that pictures and photos show it.
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"

namespace salon {

// Draws `canvas` (when there is one) through the main camera.
void PlaceOwnCanvas(engine::Canvas* canvas);
// Puts `canvas` on the capture list unless it is there already (the
// screens' photo lets go of the canvases it drew: the game puts it back).
void CaptureOwnCanvas(const engine::Ref<engine::Canvas>& canvas);
// Takes `canvas`, and any canvas that has gone, off the capture list.
void ReleaseOwnCanvas(const engine::Ref<engine::Canvas>& canvas);

}  // namespace salon

#pragma once
// The interface's part of a frame: placement and layout of every canvas,
// drawing canvases (with their camera or over everything), finding the
// elements under a screen point, and running the event system.
#include <vector>

#include "engine/core/Vector.h"
#include "engine/ui/PointerEvents.h"

namespace engine::ui {

// Hooks canvas drawing into the render pipeline.
void InstallFrameHooks();
void RemoveFrameHooks();

// Scalers, root canvases, anchors, fitters and layout groups, parents first.
void UpdateLayout();
// Layout, then one frame of the current event system (if any).
void ProcessPointerEvents();
// Every raycast target under the screen point on canvases that have a
// GraphicRaycaster, topmost first.
std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);

// Registers the component types of rendering, interface and sound by name.
void RegisterTypes();

}  // namespace engine::ui

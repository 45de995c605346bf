#pragma once
// The game's scenes, built in code: 0 the loading scene, 1 the make-over
// scene, 2 the special-level scene, and the transit scene "ClearScene".
#include "engine/core/Scene.h"

namespace salon {

// Registers the scene list.
void RegisterScenes();

void BuildLoadingScene(engine::Scene& scene);
void BuildMakeOverScene(engine::Scene& scene);
void BuildSpecialLevelScene(engine::Scene& scene);
void BuildClearScene(engine::Scene& scene);

}  // namespace salon

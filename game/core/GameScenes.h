#pragma once
// The game's scenes, built in code: 0 the loading scene, 1 the make-over
// scene, 2 the special-level scene, and the transit scene "ClearScene".
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Scene.h"

namespace salon {

// The special levels (mini-games) the special-level scene can open, by the
// name a left-unfinished record stores ("SpeclalLevelName"). The run-wide
// SpecialLevelManager fills it from the configuration with every entry whose
// template loaded; while it is empty a face's last level goes on to the next
// face and a stored resume record of any name is dropped.
struct SpecialLevels {
    static inline std::vector<std::string> names;

    static bool Known(std::string_view name) { return std::find(names.begin(), names.end(), name) != names.end(); }
    static bool Any() { return !names.empty(); }
};

// Registers the scene list.
void RegisterScenes();

void BuildLoadingScene(engine::Scene& scene);
void BuildMakeOverScene(engine::Scene& scene);
void BuildSpecialLevelScene(engine::Scene& scene);
void BuildClearScene(engine::Scene& scene);

}  // namespace salon

#pragma once
// How the content viewer dresses a face template: fresh ("needs a
// make-over": the template as it comes, with the acne spots the squeeze
// needle would put on it) and finished (what the face's tools remove hidden,
// the make-up they leave shown). The finished look is one table of the face
// rig's parts, kept in step with the face templates.
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/core/LevelEnums.h"
#include "game/core/ToolMode.h"

namespace salon::app {

enum class PartLook { Hidden, Shown, RendererOff, RendererOn };

// After `tool` has done its work on a face, the part at `path` looks so.
struct FinishedPart {
    ToolMode tool;
    const char* part;             // the face rig's name of the part
    const char* path;             // under the face's root; a "*" stands for any one name
    PartLook look;
    std::vector<FaceType> onlyOn;  // empty: on every face
};

// The table, in the order its rows are applied (a later row wins).
const std::vector<FinishedPart>& FinishedParts();

// The objects under `root` at a slash-separated path whose "*" parts match
// any name (every match, in hierarchy order).
std::vector<engine::GameObject*> FindParts(engine::GameObject& root, std::string_view path);

// What a face's levels ask of it: the tools they use.
using FaceTools = std::set<ToolMode>;

// The tools each face's levels use, from the level catalogue; none (and a
// warning) when the catalogue cannot be read.
std::optional<std::map<FaceType, FaceTools>> ReadFaceTools();

// Puts an acne spot on every acne position of the face (all nine, so each
// place a spot can take is seen). Returns how many were placed.
int PlaceAcneSpots(engine::GameObject& face);

// The fresh look: the template as it comes, plus the acne spots when the
// squeeze needle is one of its tools.
void ApplyFreshLook(engine::GameObject& face, const FaceTools& tools);

// The finished look: every row of the table whose tool is among `tools` and
// that applies to `type`. Parts the template lacks are skipped.
void ApplyFinishedLook(engine::GameObject& face, FaceType type, const FaceTools& tools);

// Every tool that has a row in the table (when a face's levels are unknown).
FaceTools AllFinishingTools();

}  // namespace salon::app

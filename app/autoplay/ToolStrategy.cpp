/*
 * Builds the default status text for a tool from its mode name, its id and the strategy's own
 * Progress value.
 */
#include "app/autoplay/ToolStrategy.h"

#include "engine/core/TypeRegistry.h"
#include "game/tools/ToolManager.h"

namespace salon::autoplay {

std::string ToolStrategy::Describe(const ToolManager& tool) const {
    return std::string(engine::EnumName(tool.mode)) + " " + std::to_string(tool.ToolId) + " progress " +
           std::to_string(Progress(tool));
}

}  // namespace salon::autoplay

/*
 * Looks up tool records by kind, scanning in list order, skipping null entries and returning the
 * stored pointers themselves.
 */
#include "game/core/LevelRecords.h"

namespace salon {

ToolInfo* toolInfo::GetInfo(ToolMode mode) const {
    for (ToolInfo* t : tools)
        if (t && t->mode == mode && !t->isComplete) return t;
    return nullptr;
}

std::vector<ToolInfo*> toolInfo::GetInfoSS(ToolMode mode) const {
    std::vector<ToolInfo*> out;
    // Completed entries are kept here, unlike in GetInfo.
    for (ToolInfo* t : tools)
        if (t && t->mode == mode) out.push_back(t);
    return out;
}

}  // namespace salon

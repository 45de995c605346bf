/*
 * Enters the mini-game's components in the engine's type registry, each under a string equal to
 * its class name.
 */
#include "engine/core/TypeRegistry.h"
#include "game/special/LineConnection/ConnectionAnswer.h"
#include "game/special/LineConnection/DisorderOrder.h"
#include "game/special/LineConnection/LineLevel.h"
#include "game/special/LineConnection/LineMar.h"
#include "game/special/LineConnection/TargetBase.h"

namespace salon {

void RegisterLineConnectionTypes() {
    using engine::TypeRegistry;
    // RightAnswer and Reply are plain records held by components, so they have no entry here.
    TypeRegistry::Register<TargetBase>("TargetBase");
    TypeRegistry::Register<ConnectionAnswer>("ConnectionAnswer");
    TypeRegistry::Register<DisorderOrder>("DisorderOrder");
    TypeRegistry::Register<LineLevel>("LineLevel");
    TypeRegistry::Register<LineMar>("LineMar");
}

}  // namespace salon

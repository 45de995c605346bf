// The erase mini-game's components, by the names its level template uses.
#include "engine/core/TypeRegistry.h"
#include "game/special/Erase/EraseLevel.h"
#include "game/special/Erase/EraseManager.h"
#include "game/special/Erase/ErasePaint.h"

namespace salon {

void RegisterEraseTypes() {
    engine::TypeRegistry::Register<EraseManager>("EraseManager");
    engine::TypeRegistry::Register<EraseLevel>("EraseLevel");
    engine::TypeRegistry::Register<ErasePaint>("ErasePaint");
}

}  // namespace salon

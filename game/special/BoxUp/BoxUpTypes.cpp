/*
 * Registers the six box-up components with the engine's type registry, each under its class name.
 * The names are plain strings, so renaming a class does not change its entry by itself.
 */
#include "engine/core/TypeRegistry.h"
#include "game/special/BoxUp/BoxUpInputListener.h"
#include "game/special/BoxUp/BoxUpLevel.h"
#include "game/special/BoxUp/BoxUpManager.h"
#include "game/special/BoxUp/BoxUpObject.h"

namespace salon {

void RegisterBoxUpTypes() {
    using engine::TypeRegistry;
    TypeRegistry::Register<BoxUpManager>("BoxUpManager");
    TypeRegistry::Register<BoxUpLevel>("BoxUpLevel");
    TypeRegistry::Register<BoxUpObject>("BoxUpObject");
    TypeRegistry::Register<BoxUpBox>("BoxUpBox");
    TypeRegistry::Register<BoxUpBoxOut>("BoxUpBoxOut");
    TypeRegistry::Register<BoxUpInputListener>("BoxUpInputListener");
}

}  // namespace salon

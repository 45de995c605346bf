/*
 * Fills the type table with Transform, the prefab loaders and the motion types; the flag is set
 * first, so repeated calls return at once.
 */
#include "engine/core/EngineTypes.h"

#include "engine/animation/MotionSetup.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/resources/Prefab.h"

namespace engine {

void RegisterEngineTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    TypeRegistry::Register<Transform>("Transform");
    Prefab::RegisterLoaders();
    RegisterMotionTypes();
}

}  // namespace engine

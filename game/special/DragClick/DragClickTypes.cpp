/*
 * Enters the concrete drag, click and place components in the engine's type registry, each under a
 * string equal to its class name.
 */
#include "game/special/DragClick/DragClickTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/special/DragClick/ClickTrigger.h"
#include "game/special/DragClick/DragObj.h"
#include "game/special/DragClick/DragTrigger.h"
#include "game/special/DragClick/DragUI.h"
#include "game/special/DragClick/PutManager.h"
#include "game/special/DragClick/TestImageCustomCollideerRect.h"

namespace salon {

void RegisterDragClickTypes() {
    using engine::TypeRegistry;
    // The strings must keep the class spelling, odd as some of it is, wherever a type is looked up
    // by name. The interfaces IDragBehaviour and IClickBehaviour are abstract and are not
    // registered.
    TypeRegistry::Register<DragTarget>("DragTarget");
    TypeRegistry::Register<DragTrigger>("DragTrigger");
    TypeRegistry::Register<DragObj>("DragObj");
    TypeRegistry::Register<PutManager>("PutManager");
    TypeRegistry::Register<ClickTrigger>("ClickTrigger");
    TypeRegistry::Register<ClickTriggerListener>("ClickTriggerListener");
    TypeRegistry::Register<DragUI>("DragUI");
    TypeRegistry::Register<TestImageCustomCollideerRect>("TestImageCustomCollideerRect");
}

}  // namespace salon

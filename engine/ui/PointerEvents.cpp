#include "engine/ui/PointerEvents.h"

#include "engine/core/Engine.h"

namespace engine {

void ExecuteEvents::Guard(Component* c, const std::function<void()>& fn) { Engine::Guard("pointer event", c, fn); }

}  // namespace engine

/*
 * Resolves the press and hover cameras through references that read as null once the camera is
 * destroyed, and runs handlers under the engine's guard.
 */
#include "engine/ui/PointerEvents.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"

namespace engine {

Camera* PointerEventData::pressEventCamera() const { return pointerPressRaycast.eventCamera.get(); }
Camera* PointerEventData::enterEventCamera() const { return pointerCurrentRaycast.eventCamera.get(); }

void ExecuteEvents::Guard(Component* c, const std::function<void()>& fn) { Engine::Guard("pointer event", c, fn); }

}  // namespace engine

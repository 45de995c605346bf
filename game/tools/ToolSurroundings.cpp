/*
 * Answers the tools' questions about the scene from shared objects that may be absent, such as the
 * game manager, the event system and the main screens. Without one, a question gets a default
 * answer and an action does nothing.
 */
#include "game/tools/ToolSurroundings.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "game/core/GameManager.h"
#include "game/meta/VibrationController.h"
#include "game/tools/ToolManager.h"

namespace salon::tools {

using engine::Input;

FaceType CurrentFace() {
    GameManager* gm = GameManager::instance.get();
    return gm ? gm->faceType : FaceType::KoreaGirlFace;
}

bool PointerOverUI() {
    engine::EventSystem* events = engine::EventSystem::current();
    if (!events) return false;
    if (events->IsPointerOverGameObject()) return true;
    // The first finger is asked about as well as the default pointer, so either one over a control
    // is enough.
    return Input::touchCount() > 0 && events->IsPointerOverGameObject(Input::GetTouch(0).fingerId);
}

bool ActivePointerOverUI() {
    engine::EventSystem* events = engine::EventSystem::current();
    if (!events) return false;
    // A finger that is down decides alone; the mouse, pointer -1, counts only without one.
    if (Input::touchCount() > 0) return events->IsPointerOverGameObject(Input::GetTouch(0).fingerId);
    return events->IsPointerOverGameObject(-1);
}

bool ScreensHoldTools() {
    ToolScreens* screens = ToolManager::Screens();
    return screens && screens->IsClickUI();
}

std::string Describe(const ToolManager& tool) {
    return std::string(engine::EnumName(tool.mode)) + " tool " + std::to_string(tool.ToolId);
}

void Show(const ObjectRef& o, bool show) {
    if (engine::GameObject* go = o.get()) go->SetActive(show);
}

void Vibrate() {
    if (VibrationController* v = VibrationController::instance.get()) v->Impact();
}

}  // namespace salon::tools

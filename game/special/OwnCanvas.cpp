/*
 * Ties a mini-game's canvas to the main camera and keeps it in a shared capture list while needed.
 */
#include "game/special/OwnCanvas.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "game/special/SpecialUI.h"

namespace salon {

void PlaceOwnCanvas(engine::Canvas* canvas) {
    if (!canvas) return;
    canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = engine::Camera::main();
}

void CaptureOwnCanvas(const engine::Ref<engine::Canvas>& canvas) {
    if (!canvas) return;
    auto& list = SpecialUI::captureCanvases;
    // A canvas captured twice is listed once.
    if (std::find(list.begin(), list.end(), canvas) == list.end()) list.push_back(canvas);
}

void ReleaseOwnCanvas(const engine::Ref<engine::Canvas>& canvas) {
    // Dead entries go as well, so refs to destroyed canvases do not pile up.
    std::erase_if(SpecialUI::captureCanvases,
                  [&canvas](const engine::Ref<engine::Canvas>& c) { return !c || c == canvas; });
}

}  // namespace salon

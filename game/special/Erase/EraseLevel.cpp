#include "game/special/Erase/EraseLevel.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/special/Erase/EraseManager.h"
#include "game/tools/TextureProgress.h"

namespace salon {

using engine::Debug;
using engine::Input;
using engine::Vector2;

void EraseLevel::Start() {
    isComplete = false;
    currentFilling = 0.0f;
    if (!(CompleteSchedule > 0.0f && CompleteSchedule < 1.0f)) {
        // 0 would win at the first texel and 1 never: the stage keeps the usual share.
        Debug::LogWarning("Erase stage " + std::to_string(levelId) + ": share to rub " +
                          std::to_string(CompleteSchedule) + " is outside (0, 1); using " +
                          std::to_string(kDefaultSchedule));
        CompleteSchedule = kDefaultSchedule;
    }
    if (!main_tex) Debug::LogError("Erase stage " + std::to_string(levelId) + " has no cover picture");
    if (main_tex && !TextureProgress::ShowOnBook(mainRawimage.get(), main_tex, Scacle))
        Debug::LogError("Erase stage " + std::to_string(levelId) + " has nothing to show its cover on");
    // The cover stays visible; only its visible texels count.
    AllFilling = TextureProgress::BuildGrid(allcolorOut, main_tex, GridStart::KeepPicture, GridCount::ColouredPixels);
    if (main_tex && AllFilling <= 0.0f)
        Debug::LogWarning("Erase stage " + std::to_string(levelId) + ": the cover has no visible texel to rub");
    TextureProgress::BuildFootprint(modelPos, modelPattern.get(), 1.0f);
    setUp_ = true;
}

void EraseLevel::OnEnable() {
    // Shown again after a pause: the stroke starts afresh.
    if (setUp_) Restore();
}

void EraseLevel::OnDisable() {
    // The shared picture goes back as it was loaded.
    if (setUp_) Restore();
}

void EraseLevel::Update() {
    if (isComplete || !setUp_) return;
    if (eManager && !eManager->gameIsPlay) return;  // the level has ended (won or skipped)
    if (Input::GetMouseButtonUp(0)) {
        // Lifted before the cover was cleared: it comes back whole.
        Restore();
        return;
    }
    if (!Input::GetMouseButton(0)) return;
    const engine::Vector3 mouse = Input::mousePosition();
    Rub({mouse.x, mouse.y});
}

void EraseLevel::Rub(Vector2 screenPoint) {
    const Vector2 texel =
        TextureProgress::TexelUnderScreenPoint(engine::Camera::main(), mainRawimage.get(), main_tex.get(), screenPoint);
    const float before = currentFilling;
    TextureProgress::Stamp(allcolorOut, main_tex.get(), modelPos, texel, true, [this](PixelColor& r) {
        if (r._a > 0.0f) currentFilling += 1.0f;
        TextureProgress::Paint(r, *main_tex, 0.0f);
        // Once won the cover is whole again: nothing more is rubbed or counted.
        return !JudgResult();
    });
    if (currentFilling > before && eManager) eManager->NoteRubbed();
}

void EraseLevel::Restore() {
    TextureProgress::Restore(allcolorOut, main_tex.get());
    TextureProgress::ResetRecords(allcolorOut);
    currentFilling = 0.0f;
}

bool EraseLevel::JudgResult() {
    const float threshold = AllFilling * CompleteSchedule;
    if (isComplete || AllFilling <= 0.0f || !(currentFilling > threshold)) return false;
    Debug::Log("通关" + std::to_string(currentFilling) + " :" + std::to_string(threshold));
    isComplete = true;
    Restore();  // the cover comes back whole for the end animation
    if (eManager)
        eManager->JudgeResult();
    else
        Debug::LogWarning("Erase stage " + std::to_string(levelId) + " was won without its manager");
    return true;
}

void EraseLevel::PlayEndAni() {
    if (!articleAni) {
        Debug::LogWarning("Erase stage " + std::to_string(levelId) + " has no end animation to play");
        return;
    }
    if (!articleAni->Play(AniName))
        Debug::LogWarning("Erase stage " + std::to_string(levelId) + ": no end animation \"" + AniName + "\"");
}

PixelColor* EraseLevel::GetColorByPixelPos(Vector2 pos) { return TextureProgress::GetColorByPixelPos(allcolorOut, pos); }

float EraseLevel::RubbedShare() const { return TextureProgress::FillingShare(currentFilling, AllFilling); }

}  // namespace salon

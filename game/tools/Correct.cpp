/*
 * Turns sideways strokes into playback of the face's shape animations and ends the tool once one
 * has run through. OnEnable collects the animations in _Organ, frozen at speed 0, and Update then
 * moves them by hand through Scrub, which fetches their states afresh on each call. Dir carries
 * the stroke from frame to frame, and scrubbed_ holds the progress that Update tests. Once judged_
 * is set, Update does nothing more until Init clears it.
 */
#include "game/tools/Correct.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/core/FaceSpritePath.h"
#include "game/core/LevelItem.h"
#include "game/meta/VibrationController.h"
#include "game/tools/ToolSurroundings.h"

namespace salon {

using engine::Input;
using engine::Vector3;

std::string Correct::Describe() const { return "Correct tool " + std::to_string(ToolId); }

MouseDirection Correct::StrokeDirection(Vector3 movement) { return StrokeDirectionOf({movement.x, movement.y}); }

void Correct::Init() {
    judged_ = false;
    scrubbed_ = 0.0f;
    ToolManager::Init();
    // The correction's marker is the face's own on every face, the animals' too.
    if (FaceSpritePath* rig = CurrentFaceRig()) virtualBox = rig->GetVirtualBox(mode, ToolId);
    if (engine::GameObject* box = virtualBox.get()) box->SetActive(false);
}

int Correct::TakeFeatures() {
    // Emptying the list first lets this run more than once for the same tool: another correction
    // may call it early through HoldLaterCorrections, and OnEnable calls it again.
    _Organ.clear();
    LevelItem* level = CurrentLevel();
    if (!level) {
        engine::Debug::LogWarning(Describe() + ": no level in play, so no features to correct");
        return 0;
    }
    const int lists = static_cast<int>(level->listOrgans.size());
    // ToolId indexes the level's list directly, so with 3 lists only 0 to 2 pass. The 0 returned
    // otherwise makes OnEnable end the correction.
    if (ToolId < 0 || ToolId >= lists) {
        engine::Debug::LogWarning(Describe() + ": the face lists shape animations for " + std::to_string(lists) +
                                  " correction(s), none for this one");
        return 0;
    }
    for (const OrganAni& feature : level->listOrgans[static_cast<size_t>(ToolId)].OrganAnis) {
        auto* animation = dynamic_cast<engine::Animation*>(feature.ani.get());
        if (!animation) {
            engine::Debug::LogWarning(Describe() + ": the shape animation \"" + feature.AniName +
                                      "\" has no Animation on the face; it is left out");
            continue;
        }
        // Play says so when the clip is unknown.
        if (!animation->Play(feature.AniName)) continue;
        engine::AnimationState* state = animation->GetState(feature.AniName);
        if (!state) continue;
        state->speed = 0.0f;  // moved only by the finger
        _Organ.push_back(feature);
    }
    return static_cast<int>(_Organ.size());
}

// Looks the states up from _Organ instead of keeping pointers to them, so an animation that has
// gone drops out of the result.
std::vector<engine::AnimationState*> Correct::States() {
    std::vector<engine::AnimationState*> states;
    for (const OrganAni& feature : _Organ) {
        auto* animation = dynamic_cast<engine::Animation*>(feature.ani.get());
        if (!animation) continue;  // gone with its object
        if (engine::AnimationState* state = animation->GetState(feature.AniName)) states.push_back(state);
    }
    return states;
}

void Correct::HoldLaterCorrections() {
    LevelItem* level = CurrentLevel();
    if (!level) return;
    for (ToolInfo* info : level->_toolInfo.GetInfoSS(ToolMode::Correct)) {
        engine::GameObject* go = info ? info->Prefabs.get() : nullptr;
        Correct* other = go ? go->GetComponentInChildren<Correct>(true) : nullptr;
        // This tool is skipped because OnEnable takes its own features right afterwards, and a
        // finished one so that its clips are not played and frozen anew.
        if (!other || other == this || other->judged_ || other->gameObject()->activeInHierarchy()) continue;
        other->TakeFeatures();
    }
}

void Correct::OnEnable() {
    // The corrections still to come on this face stand uncorrected from now
    // on too, not only from their own steps.
    if (!judged_) HoldLaterCorrections();
    // For a finished correction the short circuit skips TakeFeatures, so showing it again leaves
    // its features alone and does not count as having none.
    const bool features = judged_ || TakeFeatures() > 0;
    StartCoroutine(moveFacialMask());
    if (!features) {
        engine::Debug::LogWarning(Describe() + ": nothing to correct on this face; the correction ends");
        JudgResult();
    }
}

void Correct::Scrub(float seconds) {
    float furthest = 0.0f;
    for (engine::AnimationState* state : States()) {
        // Only the lower end is clamped: 0.01 with a step of -0.02 stops at 0, while 0.99 with a
        // step of 0.02 becomes 1.01, the value past 1 that Update waits for.
        state->normalizedTime = std::max(0.0f, state->normalizedTime + seconds);
        furthest = std::max(furthest, state->normalizedTime);
    }
    scrubbed_ = furthest;
}

void Correct::Update() {
    if (judged_) return;
    // In the frame the finger comes up the stroke is over.
    if (Input::GetMouseButtonUp(0)) Dir = MouseDirection::Null;
    if (IgnoresTheFinger()) return;
    if (!Input::GetMouseButton(0)) return;

    isDrag = true;  // the tool stays where it is; the finger drives the features
    // Null leaves the previous Dir in place, so a stroke that turns diagonal for a moment goes on
    // playing the same way.
    if (const MouseDirection d = StrokeDirection(vec); d != MouseDirection::Null) Dir = d;
    if (Dir == MouseDirection::Right) {
        Scrub(engine::Time::deltaTime);
        if (scrubbed_ > 1.0f) {
            JudgResult();
            if (VibrationController* v = VibrationController::instance.get()) v->Impact();
            return;
        }
    } else if (Dir == MouseDirection::Left) {
        Scrub(-engine::Time::deltaTime);
    }
    // Tested after scrubbing, so a frame with a tiny movement still plays once in the kept
    // direction; the next one needs a clear direction again.
    if (vec.magnitude() < kMinPointerStep) Dir = MouseDirection::Null;
}

void Correct::JudgResult() {
    if (judged_) return;
    // Set before the reports, so a call that comes back here while they run returns at once.
    judged_ = true;
    EndReport();
    ToolManager::JudgResult();
}

void RegisterCorrectTypes() { engine::TypeRegistry::Register<Correct>("Correct"); }

}  // namespace salon

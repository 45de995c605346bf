/*
 * Runs one erase stage from opening to the end signal. Awake picks the stage id, activates that
 * stage alone and prepares the trail grid; Update then stamps the trail while the button is held.
 * The stage does its own counting and calls JudgeResult when won, which stops play and starts a
 * timed sequence ending in NextLevel. NextLevel can also be called directly, so ended_ lets it act
 * once. The stage id is stored later, by the action handed to SpecialLevelBase.
 */
#include "game/special/Erase/EraseManager.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "game/meta/SourceBase.h"
#include "game/special/SpecialLevelBase.h"
#include "game/special/SpecialLevelManager.h"
#include "game/tools/TextureProgress.h"

namespace salon {

using engine::Debug;
using engine::Input;
using engine::PlayerPrefs;
using engine::Vector2;

void EraseManager::Awake() {
    instance = this;
    gameIsPlay = true;
    ended_ = false;
    // The id must be settled before OpenStage, which compares every stage with it.
    EraseLocalLevelId = StoredStage();
    OpenStage();
    if (mainRawimage) mainRawimage->SetActive(true);
    SetUpTrail();
    SkipThroughNextLevel(*this);
    // Set last, so that OnEnable leaves the trail alone until its grid exists.
    awoken_ = true;
}

int EraseManager::StoredStage() const {
    const int stored = PlayerPrefs::GetInt(kStageKey, 1);
    // 0 doubles as "none found yet", so a list without a usable stage returns 0. With ids 2, 3 and
    // 5 and a stored 4, the answer is 2. The stored value itself is not rewritten here.
    int first = 0;  // the lowest id a stage carries
    for (const auto& stage : eraseLevels) {
        if (!stage) continue;
        if (stage->levelId == stored) return stored;
        if (first == 0 || stage->levelId < first) first = stage->levelId;
    }
    Debug::LogWarning("Stored erase stage " + std::to_string(stored) + " is not among the " +
                      std::to_string(eraseLevels.size()) + " stages; stage " + std::to_string(first) +
                      " is played");
    return first;
}

void EraseManager::OpenStage() {
    // Emptied first, because the loop reads it to tell whether a stage has already been opened.
    currentLevel.reset();
    for (size_t i = 0; i < eraseLevels.size(); ++i) {
        EraseLevel* stage = eraseLevels[i].get();
        if (!stage) {
            Debug::LogWarning("Erase stage entry " + std::to_string(i) + " names no stage");
            continue;
        }
        const bool open = stage->levelId == EraseLocalLevelId && !currentLevel;
        if (stage->levelId == EraseLocalLevelId && currentLevel)
            Debug::LogWarning("Two erase stages carry the id " + std::to_string(EraseLocalLevelId) +
                              "; only the first is played");
        if (open) {
            // Set before the stage is activated, so its callbacks already find their manager.
            stage->eManager = this;
            currentLevel = stage;
        }
        stage->gameObject()->SetActive(open);
    }
    if (!currentLevel)
        Debug::LogWarning("No erase stage carries the id " + std::to_string(EraseLocalLevelId) +
                          "; only the skip ends this level");
}

void EraseManager::SetUpTrail() {
    Scacle = kTrailScale;
    if (!main_tex) Debug::LogError("The erase trail has no picture");
    if (main_tex && !TextureProgress::ShowOnBook(mainRawimage.get(), main_tex, Scacle))
        Debug::LogError("The erase trail has nothing to show its picture on");
    // The trail starts invisible and shows only along the stroke.
    TextureProgress::BuildGrid(allcolorOut, main_tex, GridStart::HidePicture, GridCount::EveryPixel);
    TextureProgress::BuildFootprint(modelPos, modelPattern.get(), 1.0f);
}

void EraseManager::OnEnable() {
    // Shown again after a pause: the trail hides again.
    if (awoken_) Restore();
}

// Unlike Restore, which blanks the trail, this puts the source picture's own texels back.
void EraseManager::OnDisable() {
    // The shared picture goes back as it was loaded.
    TextureProgress::Restore(allcolorOut, main_tex.get());
}

void EraseManager::OnDestroy() {
    // Another manager may have taken over the reference in its Awake; then it must stay.
    if (instance.get() == this) instance.reset();
}

void EraseManager::Update() {
    if (!gameIsPlay) return;
    // Release is handled before the hold test, so the frame that hides the trail stamps nothing
    // new.
    if (Input::GetMouseButtonUp(0)) {
        Restore();
        return;
    }
    if (!Input::GetMouseButton(0)) return;
    const engine::Vector3 mouse = Input::mousePosition();
    const Vector2 texel = TextureProgress::TexelUnderScreenPoint(engine::Camera::main(), mainRawimage.get(),
                                                                 main_tex.get(), {mouse.x, mouse.y});
    // Texels transparent in the source show opaque along the stroke.
    TextureProgress::Stamp(allcolorOut, main_tex.get(), modelPos, texel, true,
                           [this](PixelColor& r) { TextureProgress::Paint(r, *main_tex, 1.0f); });
}

// Called for every frame in which the stage's count grew, so the gap keeps the sound from
// restarting each time. A rub at 10.0 s plays, one at 10.3 s is silent, one at 10.5 s plays again.
// The starting value of -100 lets the first rub sound at once.
void EraseManager::NoteRubbed() {
    if (!rubSound || engine::Time::time - lastRubSound_ < kRubSoundGap) return;
    lastRubSound_ = engine::Time::time;
    if (SourceBase* sounds = SourceBase::instance.get()) sounds->PlaySound(rubSound);
}

void EraseManager::Restore() { TextureProgress::Blank(allcolorOut, main_tex.get()); }

PixelColor* EraseManager::GetColorByPixelPos(Vector2 pos) {
    return TextureProgress::GetColorByPixelPos(allcolorOut, pos);
}

bool EraseManager::JudgeResult() {
    if (!gameIsPlay) return true;  // already won or ended
    if (mainRawimage) mainRawimage->SetActive(false);
    if (tip) tip->SetActive(false);
    // Cleared before the coroutine starts: it stops both this Update and the stage's, and makes a
    // second call return at the top without another sequence.
    gameIsPlay = false;
    if (winSound)
        if (SourceBase* sounds = SourceBase::instance.get()) sounds->PlaySound(winSound);
    StartCoroutine(SuccessSequence());
    return true;
}

// The level ends 0.2 + 4.5 = 4.7 seconds after the win. The stage is looked up again after the
// wait, since it may be gone by then.
engine::IEnumerator EraseManager::SuccessSequence() {
    co_await engine::WaitForSeconds(kEndAniDelay);
    if (EraseLevel* stage = currentLevel.get()) stage->PlayEndAni();
    co_await engine::WaitForSeconds(kEndAniLength);
    NextLevel();
}

void EraseManager::NextLevel() {
    // The skip and the success sequence may both come: one end signal.
    if (ended_) return;
    ended_ = true;
    gameIsPlay = false;  // nothing more is rubbed under the result screen
    if (mainRawimage) mainRawimage->SetActive(false);
    if (tip) tip->SetActive(false);
    if (auto* base = GetComponent<SpecialLevelBase>()) {
        // The advance runs as the player leaves the result screen; it still
        // counts on should this level be gone by then.
        engine::Ref<EraseManager> self(this);
        // Copied by value so that the action can work out the next id without this object.
        const int id = EraseLocalLevelId, count = static_cast<int>(eraseLevels.size());
        base->AddAction([self, id, count] {
            if (EraseManager* m = self.get())
                m->LevelCallBack();
            else
                PlayerPrefs::SetInt(kStageKey, NextStageId(id, count));
        });
    } else {
        Debug::LogWarning("The erase level has no SpecialLevelBase; its stage counter stays");
    }
    // Signalled last, after the advance has been registered and the trail hidden.
    if (auto* m = SpecialLevelManager::instance.get(); m && m->GameOver) m->GameOver(true);
}

// With 3 stages, 1 gives 2 and 3 gives 1; an id beyond the count also returns to 1.
int EraseManager::NextStageId(int id, int count) { return id + 1 > count ? 1 : id + 1; }

void EraseManager::LevelCallBack() {
    EraseLocalLevelId = NextStageId(EraseLocalLevelId, static_cast<int>(eraseLevels.size()));
    PlayerPrefs::SetInt(kStageKey, EraseLocalLevelId);
}

}  // namespace salon

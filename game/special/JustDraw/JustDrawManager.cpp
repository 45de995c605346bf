#include "game/special/JustDraw/JustDrawManager.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Lifetime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "game/meta/SourceBase.h"
#include "game/special/BookCase/StageCounter.h"
#include "game/special/JustDraw/JustDrawLineTool.h"
#include "game/special/JustDraw/JustDrawPicture.h"
#include "game/special/OwnCanvas.h"
#include "game/special/SpecialLevelBase.h"
#include "game/special/SpecialLevelManager.h"

namespace salon {

void JustDrawManager::Awake() {
    instance = this;
    PlaceOwnCanvas(canvas.get());
    // The authored LevelID is passed as the fallback before the result replaces it.
    LevelID = StoredLevel(levelCount, LevelID);
}

void JustDrawManager::OnEnable() { LateUpdate(); }

// The screens' photo lets go of the canvases it drew; the drawing's canvas
// is put back so that every later picture shows it too.
void JustDrawManager::LateUpdate() {
    CaptureOwnCanvas(canvas);
}

void JustDrawManager::OnDisable() {
    ReleaseOwnCanvas(canvas);
}

void JustDrawManager::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void JustDrawManager::Start() {
    if (auto* base = GetComponent<SpecialLevelBase>()) {
        const int count = levelCount;
        // The action holds a copy of the count and calls a static method, so it does not depend on
        // this component still existing when it runs.
        base->AddAction([count] { AdvanceStage(count); });
    }
    // The pen sets its Instance and blank canvas in its own Awake, so the level is started here
    // and not in Awake.
    StartLevel();
}

int JustDrawManager::StoredLevel(int count, int fallback) {
    return StoredNumber(kLevelKey, count, fallback, "JustDraw", "drawing");
}

void JustDrawManager::AdvanceStage(int count) { AdvanceNumber(kLevelKey, count, "JustDraw", "drawing"); }

void JustDrawManager::Play(const std::shared_ptr<engine::AudioClip>& clip) {
    // A missing clip or sound source means silence, so callers can pass an unset clip.
    if (SourceBase* sound = SourceBase::instance.get(); sound && clip) sound->PlaySound(clip);
}

void JustDrawManager::StartLevel() {
    JustDrawLineTool* tool = JustDrawLineTool::Instance.get();
    if (!tool) {
        engine::Debug::LogError("JustDraw: no drawing pen in the level");
        return;
    }
    auto layout = engine::Resources::TryLoad<engine::GameObject>(kLevelPath + std::to_string(LevelID));
    if (!layout && LevelID != 1) {
        engine::Debug::LogError("JustDraw: no drawing " + std::to_string(LevelID) + "; showing drawing 1");
        layout = engine::Resources::TryLoad<engine::GameObject>(kLevelPath + std::string("1"));
    }
    JustDrawPicture* picture = nullptr;
    if (layout) {
        // The old drawing goes only once a new layout has been found.
        if (drawing_) engine::Destroy(drawing_.get());
        engine::Transform* parent = levelParent ? levelParent.get() : transform();
        engine::GameObject* made = engine::Instantiate(layout.get(), parent);
        drawing_ = made;
        if (auto* rect = made->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition3D({0, 0, 0});
        // The pen computes its points from each line picture's own local position alone, so an
        // offset or scale left on the drawing's root would move the pictures away from their
        // points.
        made->transform()->SetLocalPosition({0, 0, 0});
        made->transform()->SetLocalScale({1, 1, 1});
        picture = made->GetComponent<JustDrawPicture>();
    }
    if (!picture) {
        // Nothing to trace: an empty drawing that a stroke finishes.
        engine::Debug::LogError("JustDraw: no drawing to trace");
        tool->SetDrawing({}, {}, {});
    } else {
        tool->SetDrawing(picture->lineImages, picture->tipImages, picture->showImages);
    }
    tool->StartStep(0);
}

void JustDrawManager::GameOver() {
    if (JustDrawLineTool* tool = JustDrawLineTool::Instance.get())
        if (engine::RawImage* area = tool->targetRawImage.get()) area->gameObject()->SetActive(false);
    // GameOver on the level manager is a callback that may be unset, so it is tested before the
    // call.
    if (auto* m = SpecialLevelManager::instance.get(); m && m->GameOver) m->GameOver(true);
}

void RegisterJustDrawTypes() {
    using engine::TypeRegistry;
    TypeRegistry::Register<JustDrawManager>("JustDrawManager");
    TypeRegistry::Register<JustDrawLineTool>("JustDrawLineTool");
    TypeRegistry::Register<JustDrawPicture>("JustDrawPicture");
}

}  // namespace salon

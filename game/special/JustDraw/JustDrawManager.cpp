#include "game/special/JustDraw/JustDrawManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Lifetime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "game/meta/SourceBase.h"
#include "game/special/JustDraw/JustDrawLineTool.h"
#include "game/special/JustDraw/JustDrawPicture.h"
#include "game/special/SpecialLevelBase.h"
#include "game/special/SpecialLevelManager.h"
#include "game/special/SpecialUI.h"

namespace salon {

void JustDrawManager::Awake() {
    instance = this;
    if (engine::Canvas* c = canvas.get()) {
        c->renderMode = engine::RenderMode::ScreenSpaceCamera;
        c->worldCamera = engine::Camera::main();
    }
    LevelID = StoredLevel(levelCount, LevelID);
}

void JustDrawManager::OnEnable() { LateUpdate(); }

// The screens' photo lets go of the canvases it drew; the drawing's canvas
// is put back so that every later picture shows it too.
void JustDrawManager::LateUpdate() {
    if (!canvas) return;
    auto& list = SpecialUI::captureCanvases;
    if (std::find(list.begin(), list.end(), canvas) == list.end()) list.push_back(canvas);
}

void JustDrawManager::OnDisable() {
    std::erase_if(SpecialUI::captureCanvases,
                  [this](const engine::Ref<engine::Canvas>& c) { return !c || c == canvas; });
}

void JustDrawManager::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void JustDrawManager::Start() {
    if (auto* base = GetComponent<SpecialLevelBase>()) {
        const int count = levelCount;
        base->AddAction([count] { AdvanceStage(count); });
    }
    StartLevel();
}

int JustDrawManager::StoredLevel(int count, int fallback) {
    const int stored = engine::PlayerPrefs::GetInt(kLevelKey, fallback);
    if (stored >= 1 && stored <= count) return stored;
    engine::Debug::LogWarning("JustDraw: stored drawing " + std::to_string(stored) + " is not one of the " +
                              std::to_string(count) + " drawings; starting again at 1");
    return 1;
}

void JustDrawManager::AdvanceStage(int count) {
    int next = StoredLevel(count) + 1;
    if (next > count) next = 1;
    engine::PlayerPrefs::SetInt(kLevelKey, next);
    engine::PlayerPrefs::Save();
}

void JustDrawManager::Play(const std::shared_ptr<engine::AudioClip>& clip) {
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
        if (drawing_) engine::Destroy(drawing_.get());
        engine::Transform* parent = levelParent ? levelParent.get() : transform();
        engine::GameObject* made = engine::Instantiate(layout.get(), parent);
        drawing_ = made;
        if (auto* rect = made->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition3D({0, 0, 0});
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
    if (auto* m = SpecialLevelManager::instance.get(); m && m->GameOver) m->GameOver(true);
}

void RegisterJustDrawTypes() {
    using engine::TypeRegistry;
    TypeRegistry::Register<JustDrawManager>("JustDrawManager");
    TypeRegistry::Register<JustDrawLineTool>("JustDrawLineTool");
    TypeRegistry::Register<JustDrawPicture>("JustDrawPicture");
}

}  // namespace salon

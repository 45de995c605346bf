#include "game/special/PickOn/PickOnMangager.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Lifetime.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "game/meta/SourceBase.h"
#include "game/special/PickOn/PickOnPic.h"
#include "game/special/PickOn/PickOnTaskBar.h"
#include "game/special/SpecialLevelBase.h"
#include "game/special/SpecialUI.h"
#include "game/tools/InputUnified.h"

namespace salon {

void PickOnMangager::Awake() {
    instance = this;
    if (engine::Canvas* c = canvas.get()) {
        c->renderMode = engine::RenderMode::ScreenSpaceCamera;
        c->worldCamera = engine::Camera::main();
    }
    LevelID = StoredLevel(levelCount, LevelID);
}

void PickOnMangager::OnEnable() { LateUpdate(); }

// The screens' photo lets go of the canvases it drew; the search's canvas
// is put back so that every later picture shows it too.
void PickOnMangager::LateUpdate() {
    if (!canvas) return;
    auto& list = SpecialUI::captureCanvases;
    if (std::find(list.begin(), list.end(), canvas) == list.end()) list.push_back(canvas);
}

void PickOnMangager::OnDisable() {
    // Gone canvases leave the list too.
    std::erase_if(SpecialUI::captureCanvases,
                  [this](const engine::Ref<engine::Canvas>& c) { return !c || c == canvas; });
}

void PickOnMangager::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void PickOnMangager::Start() {
    if (auto* base = GetComponent<SpecialLevelBase>()) {
        const int count = levelCount;
        base->AddAction([count] { AdvanceStage(count); });
    }
    StartLevel(LevelID);
}

int PickOnMangager::StoredLevel(int count, int fallback) {
    const int stored = engine::PlayerPrefs::GetInt(kLevelKey, fallback);
    if (stored >= 1 && stored <= count) return stored;
    engine::Debug::LogWarning("PickOn: stored layout " + std::to_string(stored) + " is not one of the " +
                              std::to_string(count) + " layouts; starting again at 1");
    return 1;
}

void PickOnMangager::AdvanceStage(int count) {
    int next = StoredLevel(count) + 1;
    if (next > count) next = 1;
    engine::PlayerPrefs::SetInt(kLevelKey, next);
    engine::PlayerPrefs::Save();
}

bool PickOnMangager::StartLevel(int level) {
    auto layout = engine::Resources::TryLoad<engine::GameObject>(kLevelPath + std::to_string(level));
    if (!layout && level != 1) {
        engine::Debug::LogError("PickOn: no layout " + std::to_string(level) + "; showing layout 1");
        layout = engine::Resources::TryLoad<engine::GameObject>(kLevelPath + std::string("1"));
    }
    if (!layout) {
        engine::Debug::LogError("PickOn: no layout to show");
        return false;
    }
    if (level_) engine::Destroy(level_.get());
    engine::Transform* parent = levelParent ? levelParent.get() : transform();
    engine::GameObject* made = engine::Instantiate(layout.get(), parent);
    level_ = made;
    if (auto* rect = made->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition3D({0, 0, 0});
    made->transform()->SetLocalPosition({0, 0, 0});
    made->transform()->SetLocalScale({kLayoutScale, kLayoutScale, kLayoutScale});

    auto* pic = made->GetComponent<PickOnPic>();
    if (!pic) {
        engine::Debug::LogError("PickOn: layout " + std::to_string(level) + " has no picture (PickOnPic)");
        return false;
    }
    if (auto* bar = pickOnTaskBar.get()) bar->CreateTaskBar(pic->GetChildPictures());
    else engine::Debug::LogError("PickOn: no task bar");
    return true;
}

void PickOnMangager::ShowGlitterAtFinger() {
    SpecialUI* ui = SpecialUI::instance.get();
    engine::GameObject* glitter = ui ? ui->GlitterEffect.get() : nullptr;
    engine::Camera* camera = engine::Camera::main();
    if (!glitter || !camera) return;
    engine::Vector3 at = InputUnified::WorldPosition(camera, 0.0f);
    at.z = 0.0f;
    glitter->transform()->SetPosition(at);
    glitter->SetActive(false);
    glitter->SetActive(true);
}

void PickOnMangager::CompleteTask(engine::Vector3 position, engine::GameObject* item) {
    ShowGlitterAtFinger();
    if (SourceBase* sound = SourceBase::instance.get(); sound && foundSound) sound->PlaySound(foundSound);
    if (auto* bar = pickOnTaskBar.get()) bar->CompleteTask(position, item);
}

}  // namespace salon

/*
 * Runs one hidden-object search from stored number to shown layout. Awake settles LevelID, then
 * Start loads that layout and has the task bar build its icons from the pictures the layout's
 * PickOnPic reports. Taps on hidden items come back through the static instance and are passed on
 * to the task bar. The stored number is moved on by the action that Start leaves with the
 * SpecialLevelBase on the same object.
 */
#include "game/special/PickOn/PickOnMangager.h"

#include "engine/core/Debug.h"
#include "engine/core/Lifetime.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "game/meta/SourceBase.h"
#include "game/special/BookCase/StageCounter.h"
#include "game/special/OwnCanvas.h"
#include "game/special/PickOn/PickOnPic.h"
#include "game/special/PickOn/PickOnTaskBar.h"
#include "game/special/SpecialLevelBase.h"
#include "game/special/SpecialUI.h"
#include "game/tools/InputUnified.h"

namespace salon {

void PickOnMangager::Awake() {
    instance = this;
    PlaceOwnCanvas(canvas.get());
    LevelID = StoredLevel(levelCount, LevelID);
}

// Runs the per-frame step at once, so the canvas is listed from the moment of enabling and not
// first at the next LateUpdate.
void PickOnMangager::OnEnable() { LateUpdate(); }

// The screens' photo lets go of the canvases it drew; the search's canvas
// is put back so that every later picture shows it too.
void PickOnMangager::LateUpdate() {
    CaptureOwnCanvas(canvas);
}

void PickOnMangager::OnDisable() {
    ReleaseOwnCanvas(canvas);
}

void PickOnMangager::OnDestroy() {
    // Another manager may have taken the instance in its Awake before this one goes, so it is
    // cleared only while it still names this object.
    if (instance.get() == this) instance = nullptr;
}

void PickOnMangager::Start() {
    if (auto* base = GetComponent<SpecialLevelBase>()) {
        // Copied so that the action needs no pointer to this manager when it runs at the end of
        // the search.
        const int count = levelCount;
        base->AddAction([count] { AdvanceStage(count); });
    }
    StartLevel(LevelID);
}

int PickOnMangager::StoredLevel(int count, int fallback) {
    return StoredNumber(kLevelKey, count, fallback, "PickOn", "layout");
}

void PickOnMangager::AdvanceStage(int count) { AdvanceNumber(kLevelKey, count, "PickOn", "layout"); }

// The old layout is destroyed only after a new one has loaded, so a failed load leaves the present
// one up. A number without a prefab falls back to layout 1, and layout 1 itself is not tried
// twice.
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
    // Asking for the pictures also wires the layout's buttons; without a bar that is left to
    // PickOnPic::Start.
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
    // Off and on again restarts the sparkle even when the one of an earlier tap is still showing.
    glitter->SetActive(false);
    glitter->SetActive(true);
}

// Sparkle and sound answer the tap at once; the item counts only when its copy lands, kFlySeconds
// later.
void PickOnMangager::CompleteTask(engine::Vector3 position, engine::GameObject* item) {
    ShowGlitterAtFinger();
    if (SourceBase* sound = SourceBase::instance.get(); sound && foundSound) sound->PlaySound(foundSound);
    if (auto* bar = pickOnTaskBar.get()) bar->CompleteTask(position, item);
}

}  // namespace salon

/*
 * Loads the stored stage's layout, keeps it as the current level and leads both endings, a packed
 * layout and a skip, into EndStage. BoxUpLevel reaches CompleteLevel through the shared instance,
 * while the skip hook is set on SpecialLevelBase in Start. The stored number is moved on by
 * AdvanceStage, from the callback given to EndStageWon.
 */
#include "game/special/BoxUp/BoxUpManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "game/meta/SourceBase.h"
#include "game/special/SpecialLevelBase.h"

namespace salon {

using engine::PlayerPrefs;

void BoxUpManager::Awake() { instance = this; }

void BoxUpManager::OnDestroy() {
    // Another manager may have taken the slot already; clearing it then would cut that one off.
    if (instance.get() == this) instance = nullptr;
}

void BoxUpManager::Start() {
    if (auto* base = GetComponent<SpecialLevelBase>()) base->SkipStage = [this] { EndStage(); };
    const int stored = StoredLevel();
    // A layout that cannot be loaded falls back to stage 1, unless stage 1 is what just failed.
    if (!StartLevel(stored) && stored != 1) StartLevel(1);
}

int BoxUpManager::StoredLevel() const {
    const int count = levelCount > 0 ? levelCount : 1;
    const int stored = PlayerPrefs::GetInt(kLevelKey, 1);
    if (stored < 1 || stored > count) {
        engine::Debug::LogWarning("BoxUpManager: stored stage " + std::to_string(stored) + " is not between 1 and " +
                                  std::to_string(count) + "; playing stage 1");
        return 1;
    }
    return stored;
}

bool BoxUpManager::StartLevel(int level) {
    const std::string path = kLayoutPath + std::to_string(level);
    auto layout = engine::Resources::Load<engine::GameObject>(path);
    if (!layout) {
        engine::Debug::LogError("BoxUpManager: no layout \"" + path + "\"");
        return false;
    }
    if (!layout->GetComponent<BoxUpLevel>()) {
        engine::Debug::LogError("BoxUpManager: \"" + path + "\" has no BoxUpLevel on its root");
        return false;
    }
    // Reached only after both checks, so a failed load leaves the current layout standing.
    if (currentLevel) engine::Destroy(currentLevel->gameObject());
    engine::Transform* parent = levelParent ? levelParent.get() : transform();
    engine::GameObject* copy = engine::Instantiate(layout.get(), parent);
    copy->transform()->SetLocalPosition({0, 0, 0});
    currentLevel = copy->GetComponent<BoxUpLevel>();
    levelId = level;
    ended_ = false;
    return true;
}

void BoxUpManager::CompleteLevel() {
    PlayClip(winClip);
    EndStage();
}

void BoxUpManager::EndStage() {
    // After a skip during the closing animation, the level still calls CompleteLevel when the
    // animation is done; the stage must end once.
    if (ended_) return;
    ended_ = true;
    // Run from the result screen, when this level may be gone: it carries
    // the stage count with it.
    const int count = std::max(1, levelCount);
    EndStageWon(*this, [count] { AdvanceStage(count); });
}

void BoxUpManager::LevelCallBack() { AdvanceStage(std::max(1, levelCount)); }

void BoxUpManager::AdvanceStage(int count) {
    // Counts on from the stored number, not from levelId. With 3 stages, 2 gives 3, and 3 gives 4,
    // which wraps to 1.
    int next = PlayerPrefs::GetInt(kLevelKey, 1) + 1;
    if (next < 1 || next > count) next = 1;
    PlayerPrefs::SetInt(kLevelKey, next);
}

void BoxUpManager::PlayClip(const std::shared_ptr<engine::AudioClip>& clip) const {
    if (clip && SourceBase::instance) SourceBase::instance->PlaySound(clip);
}

}  // namespace salon

#pragma once
// The box-up mini-game's manager: it places the stage's layout under
// `levelParent` when the level starts, and ends the special level once that
// layout is packed. The stage played is stored under "BoxUpLevelId" and
// moves on when the player leaves the result screen.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/special/BoxUp/BoxUpLevel.h"

namespace salon {

class BoxUpManager : public engine::Component {
public:
    static constexpr const char* kLevelKey = "BoxUpLevelId";
    static constexpr const char* kLayoutPath = "Prefab/SpecialLevel/BoxUp/BoxUpLevel";

    static inline engine::Ref<BoxUpManager> instance;

    engine::Ref<engine::Transform> levelParent;
    int levelCount = 3;  // layouts BoxUpLevel1 .. BoxUpLevel<levelCount>
    std::shared_ptr<engine::AudioClip> pickClip, packClip, winClip;
    FIELDS(levelParent, levelCount, pickClip, packClip, winClip)

    engine::Ref<BoxUpLevel> currentLevel;
    int levelId = 0;  // the stage on show

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Places layout `level`; false (and a log line) when it cannot be read.
    bool StartLevel(int level);
    // The layout is packed: the stage moves on when the result screen is left.
    void CompleteLevel();
    // Stage advance, run when the player leaves the result screen.
    void LevelCallBack();
    // The stored stage + 1, back to 1 after the last of `count`.
    static void AdvanceStage(int count);

    // The stored stage, brought back to 1 when it is out of range.
    int StoredLevel() const;
    void PlayClip(const std::shared_ptr<engine::AudioClip>& clip) const;

private:
    void EndStage();
    bool ended_ = false;
};

void RegisterBoxUpTypes();

}  // namespace salon

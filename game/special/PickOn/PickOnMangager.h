#pragma once
// The hidden-object search: a picture with small items hidden in it and a
// task bar that shows an icon for each. A tap on an item sends a copy of it
// flying to its icon; a tap beside the items shows the wrong-tap tip. The
// layouts are loaded by number and the one shown advances each time a
// search is finished.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"
#include "engine/ui/Canvas.h"
#include "game/special/PickOn/PickOnTaskBar.h"

namespace salon {


class PickOnMangager : public engine::Component {
public:
    // Where the layouts are: this followed by the layout's number.
    static constexpr const char* kLevelPath = "Prefab/SpecialLevel/PickOn/PoLevel/PickOnLevel";
    // The stored number of the layout played next.
    static constexpr const char* kLevelKey = "PickOnLevelID";
    static constexpr float kLayoutScale = 0.27f;

    static inline engine::Ref<PickOnMangager> instance;

    engine::Ref<engine::Canvas> canvas;
    int LevelID = 1;
    int levelCount = 3;  // layouts there are, numbered from 1
    engine::Ref<PickOnTaskBar> pickOnTaskBar;
    engine::Ref<engine::Transform> levelParent;
    engine::Ref<engine::GameObject> WoringTip;
    std::shared_ptr<engine::AudioClip> foundSound;  // a hidden item tapped
    std::shared_ptr<engine::AudioClip> wrongSound;  // a tap beside the items
    FIELDS(canvas, LevelID, levelCount, pickOnTaskBar, levelParent, WoringTip, foundSound, wrongSound)

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Start() override;
    void LateUpdate() override;

    // Shows layout `level` with its task bar; false (and a log line) when
    // no layout can be shown.
    bool StartLevel(int level);
    // A hidden item was tapped.
    void CompleteTask(engine::Vector3 position, engine::GameObject* item);
    // The layout shown now, or none.
    engine::GameObject* level() const { return level_.get(); }

    // The stored layout number, checked against `count` layouts (1 when it
    // is out of range).
    static int StoredLevel(int count, int fallback = 1);
    // Moves the stored number on to the next layout, after the last to the first.
    static void AdvanceStage(int count);

    // The sparkle of the screens moved to the finger and played again.
    static void ShowGlitterAtFinger();

private:
    engine::Ref<engine::GameObject> level_;
};

}  // namespace salon

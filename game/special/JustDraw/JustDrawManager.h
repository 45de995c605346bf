#pragma once
// The just-draw mini-game: a drawing traced line by line. The drawings are
// loaded by number; the one shown moves on each time a drawing is finished.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace salon {

class JustDrawManager : public engine::Component {
public:
    static constexpr const char* kLevelPath = "Prefab/SpecialLevel/JustDraw/Drawing/JustDrawLevel";
    static constexpr const char* kLevelKey = "JustDrawLevelID";

    static inline engine::Ref<JustDrawManager> instance;

    engine::Ref<engine::Canvas> canvas;
    int LevelID = 1;
    int levelCount = 3;  // drawings there are, numbered from 1
    engine::Ref<engine::Transform> levelParent;
    std::shared_ptr<engine::AudioClip> stepSound;  // a line traced
    std::shared_ptr<engine::AudioClip> missSound;  // a stroke that covered too little
    FIELDS(canvas, LevelID, levelCount, levelParent, stepSound, missSound)

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Start() override;
    void LateUpdate() override;

    // Loads drawing `LevelID` and starts its first step.
    void StartLevel();
    // Every line is traced: the drawing area goes and the level ends.
    void GameOver();
    engine::GameObject* drawing() const { return drawing_.get(); }

    static int StoredLevel(int count, int fallback = 1);
    static void AdvanceStage(int count);
    static void Play(const std::shared_ptr<engine::AudioClip>& clip);

private:
    engine::Ref<engine::GameObject> drawing_;
};

// Registers the just-draw mini-game's components.
void RegisterJustDrawTypes();

}  // namespace salon

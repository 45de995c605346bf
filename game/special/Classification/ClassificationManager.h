#pragma once
// The classification mini-game: the player drags loose articles (food,
// clothes, books, potted plants) into the boxes of their kind until every
// place of every box is filled. The manager picks the stage to play
// ("LocalClassLevelId"), follows the finger, judges the boxes after each
// placed article and, once all are full, makes the articles jump and ends the
// special level.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "game/special/Classification/ClassificationPieces.h"

namespace salon {

class ClassificationManager : public engine::Component {
public:
    static constexpr const char* kLevelKey = "LocalClassLevelId";
    static inline engine::Ref<ClassificationManager> instance;

    std::vector<engine::Ref<ClassificationLevel>> classLevel;
    engine::Ref<ClassificationLevel> currentClassLevel;
    bool gameIsPlay = false;
    engine::Ref<ArticleItem> currentArticle;
    int LocalClassLevelId = 1;
    // Sounds of an article taken up, put in its box, sent back, and of the win.
    std::shared_ptr<engine::AudioClip> pickSound, placeSound, backSound, winSound;
    // The tip line over the play, put away when the stage ends.
    engine::Ref<engine::GameObject> tipCanvas;
    FIELDS(classLevel, pickSound, placeSound, backSound, winSound, tipCanvas)

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void NextLevel();
    void LevelCallBack();
    void SetDragBook(ArticleItem* article);
    void EndDragBook();
    void SetDottedLineState(DottedLineState state);
    bool JudgeResult();
    void PlayClip(const std::shared_ptr<engine::AudioClip>& clip) const;

private:
    engine::IEnumerator WinSequence();
    void PressAt(engine::Vector3 world);
    bool ended_ = false;
};

void RegisterClassificationTypes();

}  // namespace salon

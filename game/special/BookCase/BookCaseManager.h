#pragma once
// The bookcase mini-game: the player drags coloured books between the slots
// of a shelf until every row is empty or holds books of one colour only.
// The manager picks the stage to play ("LocalCaseLevelId"), follows the
// finger, hands the dragged book its pick-up and drop, judges the shelf
// after each drop and, once it is sorted, makes the books jump and ends the
// special level.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "game/special/BookCase/BookCaseTypes.h"
#include "game/special/BookCase/DottedLine.h"
#include "game/special/BookCase/Shelf.h"

namespace salon {

class BookCaseManager : public engine::Component {
public:
    static constexpr const char* kLevelKey = "LocalCaseLevelId";
    static inline engine::Ref<BookCaseManager> instance;

    bool isNew = false;
    std::vector<engine::Ref<BCLevel>> caseLevels;
    bool gameIsPlay = false;
    std::vector<BookSprite> bookSprites;
    engine::Ref<BCLevel> currentLevels;
    engine::Ref<BookScript> currentBook;
    int LocalCaseLevelId = 1;
    // Sounds of a book taken up, a book put down and the sorted shelf.
    std::shared_ptr<engine::AudioClip> pickSound, dropSound, winSound;
    // The tip line over the play, put away when the stage ends.
    engine::Ref<engine::GameObject> tipCanvas;
    FIELDS(isNew, caseLevels, bookSprites, pickSound, dropSound, winSound, tipCanvas)

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void NextLevel();
    void LevelCallBack();
    void SetDragBook(BookScript* book);
    void EndDragBook();
    void SetDottedLineState(DottedLineState state);
    bool JudgeResult();
    std::shared_ptr<engine::Sprite> GetSpriteByColor(BookColor color) const;

    // The world point under the finger (main camera), z 0.
    static engine::Vector3 PointerWorld();
    void PlayClip(const std::shared_ptr<engine::AudioClip>& clip) const;

private:
    bool ended_ = false;
    engine::IEnumerator WinSequence();
    void PressAt(engine::Vector3 world);
};

void RegisterBookCaseTypes();

}  // namespace salon

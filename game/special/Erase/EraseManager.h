#pragma once
// The erase mini-game: the player rubs a cover picture away with one finger
// to uncover the article beneath it. The manager sits on the level object
// with the stages (EraseLevel); it opens the stage the stored counter
// "EraseLocalLevelId" names, and while the finger is down it shows its own
// trail picture along the stroke, which vanishes again when the finger
// lifts. When the stage is won it plays the stage's end animation and ends
// the special level; the counter moves on to the next stage when the player
// leaves the result screen.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/render/Texture2D.h"
#include "game/special/Erase/EraseLevel.h"
#include "game/tools/PixelColor.h"

namespace salon {

class EraseManager : public engine::Component {
public:
    using TexturePtr = std::shared_ptr<engine::Texture2D>;
    using ClipPtr = std::shared_ptr<engine::AudioClip>;

    static constexpr const char* kStageKey = "EraseLocalLevelId";
    static constexpr float kTrailScale = 3.2f;
    static constexpr float kEndAniDelay = 0.2f;   // from the win to the end animation
    static constexpr float kEndAniLength = 4.5f;  // from the end animation to the level's end
    static constexpr float kRubSoundGap = 0.45f;  // the rub sound replays at most this often

    // The running erase mini-game; the skip video asks it to end its stage.
    static inline engine::Ref<EraseManager> instance;

    std::vector<engine::Ref<EraseLevel>> eraseLevels;  // the stages, levelId 1, 2, 3, ...
    engine::Ref<EraseLevel> currentLevel;              // the stage being played
    int EraseLocalLevelId = 1;                         // the stage to play (stored)
    bool gameIsPlay = false;                           // from creation until the stage is won
    TexturePtr main_tex;                               // the trail picture
    float Scacle = kTrailScale;
    engine::Ref<engine::GameObject> mainRawimage;      // shows the trail
    TexturePtr modelPattern;                           // the brush shape
    std::vector<engine::Vector2> modelPos;             // the brush footprint
    PixelGrid allcolorOut;                             // the trail's grid
    engine::Ref<engine::GameObject> tip;               // the hint shown while the stage is played
    ClipPtr rubSound;                                  // while the cover is being rubbed
    ClipPtr winSound;                                  // when the stage is won
    FIELDS(eraseLevels, main_tex, mainRawimage, modelPattern, tip, rubSound, winSound)

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Ends the stage: the stage advance goes to the level's SpecialLevelBase,
    // then the special level's end is signalled. Also the skip video's way.
    void NextLevel();
    // The stage advance: the next stage's id, after the last the first again.
    void LevelCallBack();
    // The stage is won: the success sequence starts.
    bool JudgeResult();
    // The trail is hidden again, every texel (1, 1, 1, 0).
    void Restore();
    PixelColor* GetColorByPixelPos(engine::Vector2 pos);

    // The id after `id` among `count` stages: after the last, the first.
    static int NextStageId(int id, int count);
    // The stored stage id to open; when no stage carries it (missing, out of
    // range, a stage gone from the content) the lowest id a stage carries.
    int StoredStage() const;
    // A texel of the cover was rubbed this frame (for the rub sound).
    void NoteRubbed();

    static void RegisterMethods(engine::MethodTable& t) {
        t.Add("NextLevel", &EraseManager::NextLevel);
        t.Add("Restore", &EraseManager::Restore);
    }

private:
    void OpenStage();
    void SetUpTrail();
    engine::IEnumerator SuccessSequence();

    bool awoken_ = false;
    bool ended_ = false;  // NextLevel ran: the special level's end is signalled once
    float lastRubSound_ = -100.0f;
};

void RegisterEraseTypes();

}  // namespace salon

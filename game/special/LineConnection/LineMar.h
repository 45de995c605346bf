#pragma once
// The line-connection mini-game. The player presses on a picture, drags a
// line out of it and lets it snap onto a picture of another column; when as
// many lines stand as the board has answer pairs, they are judged. All right
// wins the special level; otherwise the wrong lines turn red and a second
// later the board is cleared for another try.
//
// Two forms: two columns (left matched with right, one line per picture) and
// three columns (each middle picture joined to one left and one right
// picture; lines only run between a side and the middle).
//
// The mini-game has stages (`LineLevel`, ids 1, 2, 3, ...); each special
// level plays one, chosen by the counter "LineConnectionLocalLevelId", which
// moves on when the player leaves the result screen.
#include <memory>
#include <vector>

#include "engine/animation/LineRenderer.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventSystem.h"
#include "game/meta/XLocalize.h"
#include "game/special/LineConnection/ConnectionAnswer.h"
#include "game/special/LineConnection/LineLevel.h"
#include "game/special/LineConnection/TargetBase.h"
#include "game/tools/InputListener.h"

namespace salon {

class LineMar : public engine::Component {
public:
    static constexpr const char* kLevelKey = "LineConnectionLocalLevelId";
    // The running board (the bot and the tests read it).
    static inline engine::Ref<LineMar> instance;

    engine::Ref<engine::EventSystem> eventSystem;  // off while the lines are judged
    engine::Ref<ConnectionAnswer> answer;          // on the same object
    engine::Ref<TargetBase> _target;               // where the line being drawn started
    std::vector<Reply> pairs;                      // the drawn lines, in drawing order
    engine::Ref<engine::LineRenderer> lineRenderer;  // template of the drawn lines
    engine::Ref<engine::Transform> lineTrans;        // their parent
    engine::Ref<engine::LineRenderer> use;           // the line that follows the finger

    std::vector<engine::Ref<LineLevel>> lineLevels;  // the stages
    engine::Ref<LineLevel> currentLevel;
    int LineConnectionLocalLevelId = 1;
    engine::Ref<XLocalize> tip;  // shows the stage's tip

    std::shared_ptr<engine::AudioClip> connectClip;  // a line is made
    std::shared_ptr<engine::AudioClip> wrongClip;    // the judged board has wrong lines
    std::shared_ptr<engine::AudioClip> rightClip;    // all lines are right
    FIELDS(eventSystem, lineRenderer, lineTrans, use, lineLevels, tip, connectClip, wrongClip, rightClip)

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnInputDown(engine::Vector3 input);
    void OnInput(engine::Vector3 input);
    void OnInputUp(engine::Vector3 input);

    bool JudgeHave(TargetBase* target) const;
    void DeleteAnswer(TargetBase* tag, bool input);
    bool JudgeDirection(TargetBase* tag1, TargetBase* tag2) const;
    void AddAnswer(TargetBase* target1, TargetBase* target2);
    void ClearAll();
    engine::IEnumerator JudgeAnswer();

    // Ends the special level with this stage played: the counter moves on
    // when the player leaves the result screen. Also what the skip video runs.
    void NextLevel();
    // The stage counter's next value after `id` with `count` stages.
    static int NextLevelId(int id, int count);

    // The lines are being judged (the board takes no touches meanwhile).
    bool IsJudging() const { return judging_; }
    // The board was judged all right.
    bool IsWon() const { return won_; }

private:
    void SelectLevel();
    void Listen();
    void StopListening();
    void RemoveLine(size_t index);
    void PlayClip(const std::shared_ptr<engine::AudioClip>& clip) const;
    bool IsThreeColumn() const { return answer && answer->IsThreeColumn(); }
    // The picture at a screen point, if any.
    static TargetBase* HitTarget(engine::Vector3 input);

    InputListener::Notification::Handle down_ = 0, have_ = 0, up_ = 0;
    bool judging_ = false;
    bool won_ = false;
};

void RegisterLineConnectionTypes();

}  // namespace salon

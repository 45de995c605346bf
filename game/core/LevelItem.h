#pragma once
// The runtime of one make-over level. It sits on the root of the face
// template that the game manager creates for the level, and carries the
// face's authored data: style options, ornaments, scores, ambiences.
//
// When the level is set up (InitTool) it restores what the earlier levels of
// the same face did (or, on a face's first level, clears it), sets up the
// scores, and creates every tool of the level's record under the face's
// anchor for it. During play it runs the level step by step (UpdateTool,
// NextTool, LastTool): each step shows its tools, frames the face with the
// tool camera and sets the eyes. After the last step it hands over to the
// dress-up (a face's last level) or to the result screen.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/FaceSpritePath.h"
#include "game/core/LevelRecords.h"
#include "game/tools/Eyes.h"

namespace salon {

class ToolManager;

class LevelItem : public engine::Component {
public:
    static constexpr const char* kToolPrefabFolder = "Prefab/Tool/";
    // Points a style option or an ornament costs when it does not suit the
    // level's ambience.
    static constexpr int kStylePenalty = 3;
    // Pause before the next step's tool when a tool moves the level on itself.
    static constexpr float kEndToNextDelay = 1.0f;
    // Pause between the victory effect and the result screen.
    static constexpr float kResultDelay = 0.6f;

    LevelItem() = default;
    // A copy's tool list points into the copy's own level record.
    LevelItem(const LevelItem& other);

    int LevelId = 0;
    FaceType faceType = FaceType::KoreaGirlFace;
    levelInfo _levelInfo;
    toolInfo _toolInfo;
    ObjectRef Cleanup;
    ObjectRef Tool;
    int _ToolNum = 0;
    std::vector<ObjectRef> EndShowImage;
    std::vector<ObjectRef> EndHideImage;
    engine::Ref<Eyes> eyes;
    engine::Ref<FaceSpritePath> faceSpritePath;
    bool isFinally = false;
    bool isFrist = false;
    bool isAmbience = false;
    std::vector<ListOrgan> listOrgans;
    std::vector<DressUpInfo> dressUpInfos;
    std::vector<DressUp> dressUps;
    std::vector<AmbienceClass> ambienceList;
    Ambience ambience = Ambience::Nightclub;
    std::vector<BlockScore> scores;
    bool isAmbiencing = false;
    salon::_levelData _levelData;
    bool isSelectTrue = false;
    ScoreBlock blockB = ScoreBlock::face;
    std::vector<BlockScore> BScores;
    bool isReturn = false;
    // The style choices made in this level, one per list (by its tool kind),
    // set by the style chooser and judged when their step ends: each counts
    // once however often the next-tool button is pressed, and a new choice
    // on a list takes back what the one before it counted.
    struct StyleChoice {
        ToolMode tool = ToolMode::FacialMask;
        ScoreBlock block = ScoreBlock::face;
        bool right = true;   // no other option of the list suits the ambience
        bool judged = false;
        int scoreDelta = 0;  // what its judging did to the block's score
        int baseDelta = 0;   // ... and to its base score
    };
    std::vector<StyleChoice> styleChoices;

    FIELDS(LevelId, faceType, _levelInfo, Cleanup, Tool, _ToolNum, EndShowImage, EndHideImage, eyes, faceSpritePath,
           isFinally, isFrist, isAmbience, listOrgans, dressUpInfos, dressUps, ambienceList, ambience, scores,
           isAmbiencing, _levelData, isSelectTrue, blockB, BScores, isReturn)

    void Start() override;
    void OnDestroy() override;

    // --- setting the level up ---
    // Restores (or clears) the face's style choices, sets up the scores and
    // the ambience, then creates the record's tools.
    void InitTool(const salon::_levelData& record);

    // --- stepping ---
    // Shows the tools of step _ToolNum, frames the face for them and sets the
    // eyes; waits a second first when a tool moved the level on itself.
    engine::IEnumerator UpdateTool(bool isEndToNext);
    void NextTool(bool isEndToNext);
    void LastTool();
    engine::IEnumerator DelayShowResult();
    // The dress-up is done: judge it and show the result.
    void NextFaceClick();
    // Opens the style options of `mode` when the face has any; false if not.
    bool JudgDressUp(ToolMode mode);
    void ShowEndEyes();
    // True once the last step has ended.
    bool LevelEnded() const { return _ToolNum >= static_cast<int>(_levelInfo.leves.size()); }
    // The tool kinds of this level whose template the game does not have
    // yet, in the order of the record, each once. Their steps are passed
    // over, and a level with any of them is not a level played: its result
    // pays nothing.
    const std::vector<ToolMode>& MissingToolKinds() const { return missingKinds_; }
    bool IsIncomplete() const { return !missingKinds_.empty(); }

    // --- scoring ---
    void InitScore();
    void UpdateScore(int num, ScoreBlock block);
    void UpdateBScore(int num, ScoreBlock block);
    int GetBScore(ScoreBlock block) const;
    int GetTotalScore() const;
    // Judges the style choice of the step that ends.
    void UpdateSBScore();
    // Judges the dress-up: unworn ornaments of the ambience cost points.
    void CountDressUpScored();
    void SaveScore();

    // --- ambience and style choices ---
    void JudgAmbience();
    void ClearAmbienceFace();
    void SaveAmbienceFace();
    void LoadAmbienceFace();

    // Prices and video badges of the ornaments from the ornament list.
    void GetDressUpInfo();

    // Every tool object this level has created, the hidden ones of earlier
    // passes included.
    const std::vector<ObjectRef>& CreatedTools() const { return createdTools_; }

    static void RegisterMethods(engine::MethodTable& t) {
        t.Add("NextTool", &LevelItem::NextTool);
        t.Add("LastTool", &LevelItem::LastTool);
        t.Add("NextFaceClick", &LevelItem::NextFaceClick);
        t.Add("ShowEndEyes", &LevelItem::ShowEndEyes);
        t.Add("SaveScore", &LevelItem::SaveScore);
        t.Add("SaveAmbienceFace", &LevelItem::SaveAmbienceFace);
    }

private:
    // Shows and hides the face parts that the earlier levels finished.
    void ShowFaceByLevel();
    // Creates the record's tools afresh and rebuilds the two derived lists.
    void CreateTools();
    ToolManager* CreateTool(ToolInfo& info);
    // Puts the look of a chosen style option back on the face.
    void RestoreStyle(const DressUp& list, const Tattoos& option);
    // Puts away every created tool that is not one of step `step` of the
    // tools in play (-1: all of them): hidden, with its delayed calls
    // dropped, so nothing of a finished tool runs on.
    void PutAwayToolsBut(int step);
    // The face and its tools are drawn by the tool camera, which frames
    // each step: the face's parts on the face layer, the tools on the tool
    // layer (parts given a layer of their own keep it).
    void DrawWithToolCamera();
    // Whether step `step` has a tool kind the game has.
    bool StepHasTool(int step) const;

    std::vector<ObjectRef> createdTools_;
    std::vector<ToolMode> missingKinds_;
    // Steps already reported as passed over (one line per step and level).
    std::vector<int> passedOver_;
    // The last step has ended and the level was handed over.
    bool ended_ = false;
};

}  // namespace salon

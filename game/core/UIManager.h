#pragma once
// The screens of the make-over scene and the player's way through a level:
// the start screen, the tool screen with its tool bar and step buttons, the
// hand-over to the dress-up, the result screen (photo, likes, score and
// rating, coins, the double reward) and the way on to the next level or to
// the special-level chooser after a face's last level. It also decides when
// banner and interstitial ads are asked for and sends the level and button
// analytics events.
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"
#include "game/core/GameUI.h"
#include "game/core/LevelEnums.h"
#include "game/core/LevelRecords.h"
#include "game/core/ResultUI.h"
#include "game/core/StartUI.h"
#include "game/core/ToolMode.h"
#include "game/tools/ToolManager.h"

namespace salon {

class LevelItem;

class UIManager : public engine::Component, public ToolScreens {
public:
    // Coins paid for a result: from kRewardMin up to, not including, kRewardEnd.
    static constexpr int kRewardMin = 150;
    static constexpr int kRewardEnd = 200;
    // Seconds before the result screen offers the next level.
    static constexpr float kNextLevelDelay = 2.0f;
    // The likes counter: the step per physics step and the value it stops after.
    static constexpr int kLikesStep = 331;
    static constexpr int kLikesBelow = 81249;
    // Gauge speed of the face progress, per second of physics time.
    static constexpr float kFaceGaugeSpeed = 0.05f;
    // Width of one tool-bar icon and the space between two, in canvas units.
    static constexpr float kToolIconWidth = 96.0f;
    static constexpr float kToolIconSpacing = 14.0f;
    static constexpr float kToolBarWidth = 680.0f;  // room for the icons on the bar
    static constexpr const char* kDoubleRewardLabel = "奖励_结算双倍奖励";

    static inline engine::Ref<UIManager> instance;

    engine::Ref<engine::GameObject> NextBtn;
    engine::Ref<GameUI> gameUI;
    engine::Ref<StartUI> startUI;
    engine::Ref<engine::GameObject> resultUI;
    engine::Ref<engine::GameObject> dressUpUI;    // the dress-up screen, when the scene has one
    engine::Ref<engine::GameObject> ornamentsUI;  // the ornament list screen, when the scene has one
    engine::Ref<engine::GameObject> storeUI;      // the store screen, when the scene has one
    engine::Ref<engine::Text> _LevelTxt;
    engine::Ref<engine::Image> _ResultInitialFace;
    engine::Ref<engine::Text> _ResultLikes;
    engine::Ref<engine::Image> _AResultInitialFace;
    engine::Ref<engine::GameObject> sSpecialUI;   // the special-level chooser, when the scene has one
    engine::Ref<engine::GameObject> ResultNextObj;
    engine::Ref<engine::GameObject> ResultDoubleObj;  // the double-reward button of the result screen
    engine::Ref<engine::GameObject> VictoryEffect;
    engine::Ref<engine::GameObject> ToolImages;
    engine::Ref<engine::GameObject> prefabImage;
    engine::Ref<engine::GameObject> OnEnableUI;
    engine::Ref<engine::GameObject> OnDisableUI;
    engine::Ref<engine::GameObject> FlashUI;
    engine::Ref<engine::Image> resultFaceImage;
    engine::Ref<engine::Text> resultFaceText;
    engine::Ref<engine::Text> resultDoubleMoneyText;
    engine::Ref<engine::Text> resultMoneyText;
    engine::Ref<engine::GameObject> Aresult;
    engine::Ref<engine::GameObject> result;
    engine::Ref<engine::GameObject> resultScoreObj;
    engine::Ref<engine::Text> resultScoredText;
    engine::Ref<engine::GameObject> resultRateObj;
    engine::Ref<engine::Image> resultRate;
    std::vector<std::shared_ptr<engine::Sprite>> RateSprite;  // best first
    std::vector<engine::Ref<ScoreBlockItem>> AresultScoreBlock;
    engine::Ref<engine::Button> savePhone;
    bool isClickUI = false;
    bool isOpenSkinUI = false;
    bool isNextTool = false;
    engine::Ref<engine::GameObject> AScreenImage;
    engine::Ref<engine::GameObject> ScreenImage;
    engine::Ref<engine::Animation> startbtn;
    float rewardCoin = 0;
    // Display widths of the photo frames, in canvas units.
    float screenImageWidth = 0;
    float aScreenImageWidth = 0;
    float initialFaceWidth = 0;

    FIELDS(NextBtn, gameUI, startUI, resultUI, dressUpUI, ornamentsUI, storeUI, _LevelTxt, _ResultInitialFace,
           _ResultLikes, _AResultInitialFace, sSpecialUI, ResultNextObj, ResultDoubleObj, VictoryEffect, ToolImages, prefabImage,
           OnEnableUI, OnDisableUI, FlashUI, resultFaceImage, resultFaceText, resultDoubleMoneyText, resultMoneyText,
           Aresult, result, resultScoreObj, resultScoredText, resultRateObj, resultRate, RateSprite, AresultScoreBlock, savePhone,
           isClickUI, isOpenSkinUI, isNextTool, AScreenImage, ScreenImage, startbtn, rewardCoin, screenImageWidth,
           aScreenImageWidth, initialFaceWidth)

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // What the tools ask of the screens.
    bool IsClickUI() const override { return isClickUI; }
    bool IsOpenSkinUI() const override { return isOpenSkinUI; }

    // --- start screen ---
    void ShowStartUI();
    void ShowStoreUI(bool show);
    void ShowOrnamentsUI();
    void UpdateLevelInfo();
    void StartGameBtnClick();

    // --- tool screen ---
    void InitToolImages(const levelInfo& info);
    void UpdateToolImage(ToolMode mode);
    void ShowNextBtn() override;
    void NextToolBtnClick(bool IsEndToNext) override;
    void LastToolBtnClick();
    void ShowDressUpUI(const std::vector<DressUpInfo>& dressUpInfos);

    // --- result screen ---
    void ShowResultUI(bool isSuccess, bool isAmbiencing);
    void SetResultInitialFace(const std::shared_ptr<engine::Texture2D>& texture);
    void ShowAmbience(Ambience ambience);
    // The score figure of `block` on the ambience result, or none.
    ScoreBlockItem* GetTextScoreBlock(ScoreBlock block) const;
    void NextLevelBtnClick();
    void ShowSelectSpecialUI();
    void ClickDoubleReward();
    void VideoCallBack(bool success);
    void GetPerMission(const std::string& type);
    // The save-photo button: the album copies the newest photo to the pictures folder.
    void ClickSavePhone();

    engine::IEnumerator DelayShowObj();
    engine::IEnumerator AddLikesText();
    engine::IEnumerator ieResultFaceAni();
    engine::IEnumerator AddScoredText();

    // The likes counter as shown: "1,324" from 1000 on, plainly below.
    static std::string FormatLikes(int likes);
    // Which of the four rating badges a total score earns (0 is the best).
    static int RateIndex(int totalScore);
    // The face gauge's start and end for the level at `level` of `count`.
    static void FaceGaugeRange(int level, int count, float* from, float* to);

    // Builds every screen under `canvas` (laid out for 720 x 1280) with the
    // screen manager on it.
    static UIManager* Build(engine::GameObject* canvas);

    static void RegisterMethods(engine::MethodTable& t) {
        t.Add("ShowStartUI", &UIManager::ShowStartUI);
        t.Add("StartGameBtnClick", &UIManager::StartGameBtnClick);
        t.Add("ShowNextBtn", &UIManager::ShowNextBtn);
        t.Add("LastToolBtnClick", &UIManager::LastToolBtnClick);
        t.Add("NextLevelBtnClick", &UIManager::NextLevelBtnClick);
        t.Add("ClickDoubleReward", &UIManager::ClickDoubleReward);
        t.Add("ShowOrnamentsUI", &UIManager::ShowOrnamentsUI);
        t.Add("DelayShowObj", &UIManager::DelayShowObj);
    }

private:
    LevelItem* Level() const;
    void ShowPhoto(engine::GameObject* frame, float width, const std::shared_ptr<engine::Texture2D>& texture);
    // Interstitial pacing at the result screen.
    void PlayResultInterstitial();

    bool doubleRewardPaid_ = false;
};

// Shows an overlay for a moment: fades its image out and hides the object
// (the camera flash, the victory effect).
class ShowForAWhile : public engine::Component {
public:
    float seconds = 0.3f;
    bool fade = true;
    FIELDS(seconds, fade)
    void OnEnable() override;
    void Update() override;

private:
    float left_ = 0;
};

// On a control of the make-over screens: a finger pressed on it holds the
// tools still until it is lifted (the screens clear the flag on release).
class ClickUICallBack : public engine::Component, public engine::IPointerDownHandler {
public:
    void OnPointerDown(engine::PointerEventData& eventData) override;
};

// The component types of the main screens, for prefabs and the type table.
void RegisterMainScreenTypes();

}  // namespace salon

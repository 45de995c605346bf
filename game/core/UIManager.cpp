/*
 * Runs the make-over scene by switching whole screens on and off and passing button presses to the
 * current level. Start shows the start screen; StartGameBtnClick activates the level and its tool
 * screen, the tool bar follows the level's steps, and ShowResultUI pays the coins and starts the
 * counting animations. NextLevelBtnClick then leads on to the next level or the special chooser.
 * The level is looked up through GameManager on each use, and most scene references may be empty,
 * so handlers test them first. rewardCoin and doubleRewardPaid_ carry one result's payment over to
 * the later video callback.
 */
#include "game/core/UIManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/io/DateTime.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Random.h"
#include "engine/ui/RectTransform.h"
#include "game/LMSDKPackage/Scripts/SDKFramework/SDKBinding.h"
#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "game/core/GameScenes.h"
#include "game/core/DressUpUI.h"
#include "game/core/GameUI.h"
#include "game/core/LevelInfoUI.h"
#include "game/core/LevelItem.h"
#include "game/core/PrefKeys.h"
#include "game/core/ScreenParts.h"
#include "game/core/StartUI.h"
#include "game/core/TattonFaceItem.h"
#include "game/meta/AlbumUI.h"
#include "game/meta/StoreFront.h"
#include "game/meta/XLocalization.h"
#include "game/special/CameraControl.h"
#include "game/tools/ToolImageScript.h"

namespace salon {

using engine::Debug;
using engine::GameObject;
using engine::PlayerPrefs;
using screens::Show;

namespace {

// Analytics use EventLevelId, while the label on the start screen shows CurrentLevel; the two
// counters are read separately and should not be swapped.
std::string LevelIdText() { return std::to_string(GameData::EventLevelId); }

void LevelEvent(const char* levelname, const char* leveltype) {
    if (SDKBinding* sdk = SDKBinding::Get())
        sdk->Analystic_EventCount("mirabo_game_level", AnalyticsValues{{"levelname", std::string(levelname)},
                                                                       {"leveltype", std::string(leveltype)},
                                                                       {"levelid", LevelIdText()}});
}

// The texts passed in are event data rather than screen text, so they are not localized, and
// changing one changes what is reported. Without an SDK instance nothing is sent.
void ButtonEvent(const char* buttontype, const char* buttonname, const std::string& buttonid) {
    if (SDKBinding* sdk = SDKBinding::Get())
        sdk->Analystic_EventCount("mirabo_game_buttonclick", AnalyticsValues{{"buttontype", std::string(buttontype)},
                                                                             {"buttonname", std::string(buttonname)},
                                                                             {"buttonid", buttonid}});
}

std::string LevelName() { return "Level" + std::to_string(GameData::EventLevelId); }

}  // namespace

// --- life ---

void UIManager::Awake() {
    instance = this;
    ToolManager::mainScreens = this;
}

void UIManager::OnDestroy() {
    // Each pointer is cleared only if it still refers to this object, so that destroying an old
    // manager does not wipe out a newer one that has already registered itself in Awake.
    if (instance.get() == this) instance.reset();
    if (ToolManager::mainScreens.get() == this) ToolManager::mainScreens.reset();
}

void UIManager::Start() { ShowStartUI(); }

// Checks the held state as well as the release event, so the flag set by ClickUICallBack still
// clears when the release itself was not seen in a frame.
void UIManager::Update() {
    // A screen control pressed with the finger holds the tools until it lets go.
    if (isClickUI && (engine::Input::GetMouseButtonUp(0) || !engine::Input::GetMouseButton(0))) isClickUI = false;
}

// Returns null when there is no GameManager or it has no current level; callers have to handle
// both as "no level".
LevelItem* UIManager::Level() const {
    GameManager* gm = GameManager::instance.get();
    return gm ? gm->currentLevel.get() : nullptr;
}

// --- start screen ---

void UIManager::ShowStartUI() {
    Show(NextBtn, false);
    Show(gameUI, false);
    Show(dressUpUI, false);
    Show(storeUI, false);
    Show(resultUI, false);
    Show(sSpecialUI, false);
    Show(startUI, true);
    Show(OnEnableUI, true);
    if (startbtn) startbtn->Play("BtnIdle");
}

void UIManager::ShowStoreUI(bool show) {
    // Only opening needs a store screen: hiding the start screen without one would leave the
    // player with nothing. Closing takes the other branch and brings the start screen back even if
    // no store exists.
    if (show && !storeUI) {
        Debug::LogWarning("The scene has no store screen; the start screen stays");
    } else {
        Show(startUI, !show);
        Show(storeUI, show);
    }
    if (startbtn) startbtn->Play("BtnIdle");
    ButtonEvent("主页btn", "打开或关闭商店", std::string("ClickStoreBtn") + (show ? "True" : "False"));
}

void UIManager::ShowOrnamentsUI() {
    if (!ornamentsUI) {
        Debug::LogWarning("The scene has no ornament list screen");
        return;
    }
    ornamentsUI->SetActive(true);
}

void UIManager::UpdateLevelInfo() {
    if (_LevelTxt) _LevelTxt->text = XLocalization::Get("LEVEL") + " " + std::to_string(GameData::CurrentLevel);
}

void UIManager::StartGameBtnClick() {
    LevelItem* level = Level();
    if (!level) {
        Debug::LogError("The start button has no level to start");
        return;
    }
    StartUI* start = startUI.get();
    // The first tap on such a level only shows the ambience card. The second tap finds the card
    // showing and falls through to start the level. With fewer than two entries in ambienceList
    // there is no card and the first tap starts play.
    if (level->isAmbience && start && !start->AmbienceShowing() && level->ambienceList.size() > 1) {
        start->ShowAmbience(level->ambience);
        return;
    }
    if (CameraControl* glide = CameraControl::instance.get()) glide->CameraIsMove = false;
    // The salon room makes way for the face.
    if (GameManager* gm = GameManager::instance.get(); gm && gm->storeFront)
        gm->storeFront->gameObject()->SetActive(false);
    level->gameObject()->SetActive(true);
    Show(gameUI, true);
    Show(startUI, false);
    Show(resultUI, false);
    Show(sSpecialUI, false);

    level->StartCoroutine(level->UpdateTool(false));
    if (GameManager* gm = GameManager::instance.get()) gm->TakeAPicture();

    if (SDKBinding* sdk = SDKBinding::Get()) sdk->Analystic_StartLevel(LevelName());
    LevelEvent("正常关卡开始", "StartLevel");
    ButtonEvent("主页btn", "开始按钮", "ClickStartGameBtn");

    // A value of 1 suppresses the banner for this level. The flag is only read here;
    // PlayResultInterstitial reads it again at the result and resets it, so clearing it here would
    // bring the interstitial back.
    if (PlayerPrefs::GetInt(PrefKeys::ThisLevelJumpAds, 0) != 1) {
        // Logged only when an ad network took the request.
        if (SDKBinding* sdk = SDKBinding::Get(); sdk && sdk->ShowBanner()) Debug::Log("播放Banner广告");
    }
}

// --- tool screen ---

void UIManager::InitToolImages(const levelInfo& info) {
    GameManager* gm = GameManager::instance.get();
    if (!gm) return;
    // A level set up again gets a fresh bar.
    for (const engine::Ref<ToolImageScript>& old : gm->toolImages)
        if (old) engine::Destroy(old->gameObject());
    // Cleared before the template check, so a failed set-up leaves an empty list and not
    // references to destroyed icons.
    gm->toolImages.clear();
    if (!prefabImage || !ToolImages) {
        Debug::LogError("The tool bar has no icon template or no place for its icons");
        return;
    }
    // The steps the tools name, in order: counting 0..last would run on for
    // ever with a step number near the largest int.
    std::vector<int> steps;
    // Entries with a negative Numbering belong to no step and get no icon.
    for (const LeveInfo& entry : info.leves)
        if (entry.Numbering >= 0) steps.push_back(entry.Numbering);
    std::sort(steps.begin(), steps.end());
    // Several tools may share a step number. Keeping each number once stops the loop below from
    // visiting the same entries twice.
    steps.erase(std::unique(steps.begin(), steps.end()), steps.end());
    const int last = steps.empty() ? -1 : steps.back();
    for (const int i : steps) {
        for (const LeveInfo& entry : info.leves) {
            if (entry.Numbering != i) continue;
            ToolImageScript* existing = nullptr;
            for (const engine::Ref<ToolImageScript>& icon : gm->toolImages)
                if (icon && icon->mode == entry.toolMode) existing = icon.get();
            // Overwritten for every entry, so after the loops it tells only whether the last entry
            // handled reused an icon.
            isNextTool = existing != nullptr;
            if (existing) {
                // A tool kind gets one icon however many steps use it. With Shaver at 0 and Blush
                // at 1 and 2, the Blush icon is made at step 1 with a right line, because 1 is not
                // the last step. Step 2 reuses it, and as nothing follows, the line is hidden
                // again.
                if (i == last && existing->Id == i - 1) Show(existing->RightLine, false);
                continue;
            }
            GameObject* made = engine::Instantiate(prefabImage.get(), ToolImages->transform());
            if (!made) continue;
            made->name = std::string("Tool_") + engine::EnumName(entry.toolMode);
            made->SetActive(true);
            auto* icon = made->GetComponent<ToolImageScript>();
            if (!icon) {
                Debug::LogError("The tool-bar icon template has no ToolImageScript");
                // The half-made copy is removed before leaving, since it is not in toolImages and
                // the next set-up would not find it to destroy.
                engine::Destroy(made);
                return;
            }
            // Id keeps the first step that uses this tool; later steps of the same kind do not
            // change it.
            icon->Id = i;
            icon->mode = entry.toolMode;
            Show(icon->LeftLine, i != 0);
            Show(icon->RightLine, i != last);
            Show(icon->Ground, true);
            Show(icon->OKObj, false);
            if (icon->_image) {
                icon->_image->sprite = gm->GetSpriteByToolMode(entry.toolMode);
                if (!icon->_image->sprite)
                    Debug::LogWarning(std::string("No tool-bar picture for ") + engine::EnumName(entry.toolMode));
            }
            gm->toolImages.push_back(icon);
        }
    }
    // A long bar is drawn smaller so every icon stays on screen.
    if (auto* row = ToolImages->GetComponent<engine::RectTransform>()) {
        const float count = static_cast<float>(gm->toolImages.size());
        // Eight icons need 8 * 96 + 7 * 14 = 866 units, so the row becomes 866 wide and is scaled
        // by 680 / 866, about 0.79, to fit. Six need 646 and stay at full size. An empty bar gives
        // -14, which also keeps scale 1 and the full bar width.
        const float needed = count * kToolIconWidth + (count - 1.0f) * kToolIconSpacing;
        const float scale = needed > kToolBarWidth ? kToolBarWidth / needed : 1.0f;
        row->SetSizeDelta({std::max(needed, kToolBarWidth), row->sizeDelta().y});
        ToolImages->transform()->SetLocalScale({scale, scale, 1.0f});
    }
}

// Matches by kind, not by step, so an icon shared by several steps is highlighted at each of them.
// The current one is full size and white, the others shrink to 0.7 and turn grey.
void UIManager::UpdateToolImage(ToolMode mode) {
    GameManager* gm = GameManager::instance.get();
    if (!gm) return;
    for (const engine::Ref<ToolImageScript>& icon : gm->toolImages) {
        if (!icon) continue;
        const bool current = icon->mode == mode;
        if (icon->Ground) icon->Ground->transform()->SetLocalScale(engine::Vector3::one() * (current ? 1.0f : 0.7f));
        if (icon->_image) icon->_image->color = current ? screens::kWhite : screens::kGrey;
    }
}

void UIManager::ShowNextBtn() {
    Show(NextBtn, true);
    if (gameUI) gameUI->HideTattonList();
}

void UIManager::NextToolBtnClick(bool IsEndToNext) {
    LevelItem* level = Level();
    if (level) {
        // The finished step is scored before the level moves on; with IsEndToNext set, this
        // scoring is left out.
        if (!IsEndToNext) level->UpdateSBScore();
        level->NextTool(IsEndToNext);
    }
    Show(NextBtn, false);
    ButtonEvent("游戏页btn", "下一个工具", "ClickNextToolBtn");
}

void UIManager::LastToolBtnClick() {
    if (LevelItem* level = Level()) level->LastTool();
    ButtonEvent("游戏页btn", "上一个工具", "ClickLastToolBtn");
}

void UIManager::ShowDressUpUI(const std::vector<DressUpInfo>& dressUpInfos) {
    Show(gameUI, false);
    Show(resultUI, false);
    // An object without the DressUpUI component counts as no dress-up screen, just like an empty
    // reference, so the level can still reach its result.
    DressUpUI* dress = dressUpUI ? dressUpUI->GetComponent<DressUpUI>() : nullptr;
    if (!dress) {
        // Without a dress-up screen the face is judged as it is and goes on to its result.
        Debug::LogWarning("The scene has no dress-up screen; the face goes straight to its result");
        if (LevelItem* level = Level()) level->NextFaceClick();
        return;
    }
    dressUpUI->SetActive(true);
    dress->InitDressUp(dressUpInfos);
}

// --- result screen ---

void UIManager::ShowResultUI(bool isSuccess, bool isAmbiencing) {
    // An unsuccessful level leaves screens, coins and analytics untouched.
    if (!isSuccess) return;
    Show(Aresult, isAmbiencing);
    Show(result, !isAmbiencing);
    PlayResultInterstitial();
    StartCoroutine(DelayShowObj());

    if (SDKBinding* sdk = SDKBinding::Get()) sdk->Analystic_FinishLevel(LevelName());
    LevelEvent("正常关卡结算", "FinishLevel");
    if (SDKBinding* sdk = SDKBinding::Get()) sdk->Analystic_PlayerLevel(GameData::EventLevelId);

    Show(resultUI, true);
    Show(gameUI, false);

    LevelItem* level = Level();
    // Reset for each result, so the double reward can be paid once again for this level.
    doubleRewardPaid_ = false;
    // A level whose steps were passed over for want of their tools was not
    // played: it pays nothing and offers no double reward.
    const bool incomplete = level && level->IsIncomplete();
    // With no current level the result counts as complete and is paid.
    if (incomplete) {
        rewardCoin = 0;
        std::string kinds;
        for (ToolMode mode : level->MissingToolKinds()) kinds += (kinds.empty() ? "" : ", ") + std::string(engine::EnumName(mode));
        Debug::LogWarning("Level " + std::to_string(level->LevelId) + " is incomplete (no tool for " + kinds +
                          "); its result pays no coins");
    } else {
        rewardCoin = static_cast<float>(engine::Random::Range(kRewardMin, kRewardEnd));
        // The base reward is paid as soon as the result appears, not when the player moves on.
        // Anything added later must allow for these coins being in the balance already.
        GameData::UpdateCoin(rewardCoin);
    }
    // The double-reward button, unless the scene names it, is the one that
    // carries its label.
    if (!ResultDoubleObj && resultDoubleMoneyText)
        if (auto* button = resultDoubleMoneyText->GetComponentInParent<engine::Button>())
            ResultDoubleObj = button->gameObject();
    Show(ResultDoubleObj, !incomplete);
    const int coins = static_cast<int>(rewardCoin);
    // The label shows the total with the video, not the extra. For a reward of 160 it reads 480:
    // 160 is already paid above and VideoCallBack adds 160 * 2 = 320.
    if (resultDoubleMoneyText) resultDoubleMoneyText->text = std::to_string(coins * 3);
    if (resultMoneyText) resultMoneyText->text = XLocalization::Get("Get") + " " + std::to_string(coins);

    const bool finalLevel = level && level->isFinally;
    Show(resultScoreObj, finalLevel);
    if (finalLevel) StartCoroutine(AddScoredText());
    Show(savePhone, finalLevel);
    StartCoroutine(AddLikesText());

    GameManager* gm = GameManager::instance.get();
    if (gm) {
        if (isAmbiencing)
            ShowPhoto(AScreenImage.get(), aScreenImageWidth, gm->GetScreenshotTexture());
        else
            ShowPhoto(ScreenImage.get(), screenImageWidth, gm->GetScreenshotTexture());
    }
    if (isAmbiencing && level) {
        // Scores whose block has no figure on the ambience result are passed over.
        for (const BlockScore& entry : level->scores)
            if (ScoreBlockItem* item = GetTextScoreBlock(entry.scoreBlock)) item->AddScore(entry.score, entry.isAmbience);
        ShowAmbience(level->ambience);
    }
    StartCoroutine(ieResultFaceAni());
}

void UIManager::ShowPhoto(GameObject* frame, float width, const std::shared_ptr<engine::Texture2D>& texture) {
    if (!frame || !texture) return;
    auto* image = frame->GetComponent<engine::Image>();
    auto sprite = screens::WholeSprite(texture);
    if (!image || !sprite) return;
    image->sprite = sprite;
    // The image must take its native size before the width is read, or the scale would come from
    // the previous picture. A texture 1024 wide in a frame width of 512 gets scale 0.5 on both
    // axes, which keeps its proportions. A width of zero leaves the scale at 1.
    image->SetNativeSize();
    const float native = image->rectTransform() ? image->rectTransform()->sizeDelta().x : 0.0f;
    const float scale = native > 0.0f && width > 0.0f ? width / native : 1.0f;
    frame->transform()->SetLocalScale({scale, scale, 1.0f});
    image->color = screens::kWhite;
}

void UIManager::SetResultInitialFace(const std::shared_ptr<engine::Texture2D>& texture) {
    if (_ResultInitialFace) ShowPhoto(_ResultInitialFace->gameObject(), initialFaceWidth, texture);
}

void UIManager::ShowAmbience(Ambience ambience) {
    if (!_AResultInitialFace || !startUI) return;
    const AmbienceUIInfo* info = startUI->AmbienceGetSprite(ambience);
    // An ambience with no entry clears the picture, so the one from an earlier result does not
    // linger.
    _AResultInitialFace->sprite = info ? info->sprite : nullptr;
}

ScoreBlockItem* UIManager::GetTextScoreBlock(ScoreBlock block) const {
    for (const engine::Ref<ScoreBlockItem>& item : AresultScoreBlock)
        if (item && item->scoreBlock == block) return item.get();
    return nullptr;
}

void UIManager::PlayResultInterstitial() {
    // Two pacing modes. The new one goes by level: none up to level 5, then one request per
    // result, except that a set ThisLevelJumpAds skips a single request and is reset. The old one
    // goes by time and ignores that flag.
    if (GameData::AdsModeIsNew) {
        if (GameData::EventLevelId <= 5) return;
        if (PlayerPrefs::GetInt(PrefKeys::ThisLevelJumpAds, 0) == 1) {
            PlayerPrefs::SetInt(PrefKeys::ThisLevelJumpAds, 0);
            return;
        }
        if (SDKBinding* sdk = SDKBinding::Get(); sdk && sdk->PlayInter(nullptr)) Debug::Log("播放新版广告");
        return;
    }
    const engine::DateTime now = engine::DateTime::Now();
    // Nothing recorded yet counts as due: the stored text has whole seconds only.
    const bool due = !PlayerPrefs::HasKey(PrefKeys::LastDateTime) || now > GameData::GetLastDateTime();
    if (due && GameData::EventLevelId > 1) {
        // The pacing counts from the request, whether or not an ad shows.
        GameData::SetLastDateTime(now.AddSeconds(GameData::AdsTime));
        if (SDKBinding* sdk = SDKBinding::Get(); sdk && sdk->PlayInter(nullptr)) Debug::Log("播放旧版广告");
    }
}

void UIManager::NextLevelBtnClick() {
    LevelItem* level = Level();
    // Only a face's last level leads to the special chooser, which itself falls back to NextLevel
    // when there is nothing to choose.
    if (level && level->isFinally) {
        ShowSelectSpecialUI();
    } else if (GameManager* gm = GameManager::instance.get()) {
        gm->NextLevel();
    }
    ButtonEvent("正常结算页btn", "下一关", "ClickNextLevelBtn");
}

void UIManager::ShowSelectSpecialUI() {
    if (!sSpecialUI || !SpecialLevels::Any()) {
        // No mini-game to choose yet: the face's last level goes on to the
        // start screen of the next face.
        Debug::Log("No special level to choose; the next face comes");
        if (GameManager* gm = GameManager::instance.get()) gm->NextLevel();
        return;
    }
    Show(gameUI, false);
    Show(resultUI, false);
    if (SDKBinding* sdk = SDKBinding::Get()) sdk->Analystic_FinishLevel(LevelName());
    LevelEvent("小游戏关卡结算", "FinishLevel");
    if (SDKBinding* sdk = SDKBinding::Get()) sdk->Analystic_PlayerLevel(GameData::EventLevelId);
    sSpecialUI->SetActive(true);
}

void UIManager::ClickDoubleReward() {
    if (LevelItem* level = Level(); level && level->IsIncomplete()) {
        Debug::LogWarning("An incomplete level offers no double reward");
        return;
    }
    if (SDKBinding* sdk = SDKBinding::Get()) {
        // The video reports back later, when this manager may be gone with its scene. The callback
        // therefore holds a Ref and tests it instead of using a bare this.
        engine::Ref<UIManager> self(this);
        sdk->PlayVideo(
            [self](bool success) {
                if (UIManager* ui = self.get()) ui->VideoCallBack(success);
            },
            kDoubleRewardLabel);
    }
    ButtonEvent("正常结算页btn", "双倍奖励按钮", "ClickDoubleRewardBtn");
}

void UIManager::VideoCallBack(bool success) {
    if (!success) return;
    // One reward per result, however often the video reports back.
    if (doubleRewardPaid_) return;
    if (LevelItem* level = Level(); level && level->IsIncomplete()) return;
    // Set before paying and moving on, so a repeated report stops at the check above and can
    // neither pay twice nor skip a level.
    doubleRewardPaid_ = true;
    GameData::PushBackInterstitial();
    GameData::UpdateCoin(rewardCoin * 2.0f);
    // Moves on as if the next button had been pressed, so its button event is sent as well.
    NextLevelBtnClick();
}

void UIManager::GetPerMission(const std::string& type) {
    // The desktop build has no runtime permissions to ask for.
    Debug::Log("Permission " + type + " needs no request here");
}

void UIManager::ClickSavePhone() {
    AlbumUI* album = engine::FindObjectOfType<AlbumUI>(true);
    if (!album) {
        Debug::LogWarning("The scene has no photo album; the photo stays in the game");
        return;
    }
    album->SaveOnPhone();
}

// --- result animations ---

engine::IEnumerator UIManager::DelayShowObj() {
    // Hidden first because the button may still be showing from the previous result; it returns
    // after kNextLevelDelay seconds.
    Show(ResultNextObj, false);
    co_await engine::WaitForSeconds(kNextLevelDelay);
    Show(ResultNextObj, true);
}

std::string UIManager::FormatLikes(int likes) {
    if (likes < 1000) return std::to_string(likes);
    std::string rest = std::to_string(likes % 1000);
    // Pads the last group to three digits: 1007 leaves "7", gets two zeros in front and becomes
    // "1,007". The remainder has one to three digits, so the pad count cannot go below zero. Only
    // one comma is placed, which suits values under a million.
    rest.insert(0, 3 - rest.size(), '0');
    return std::to_string(likes / 1000) + "," + rest;
}

// The lower bounds are inclusive: 90 earns badge 0, 89 badge 1 and 59 badge 3. The result indexes
// RateSprite, so its order must stay best first.
int UIManager::RateIndex(int totalScore) {
    if (totalScore >= 90) return 0;
    if (totalScore >= 75) return 1;
    if (totalScore >= 60) return 2;
    return 3;
}

void UIManager::FaceGaugeRange(int level, int count, float* from, float* to) {
    // Also keeps the divisions below from dividing by zero.
    if (count <= 0) {
        *from = *to = 0.0f;
        return;
    }
    // A face outside the counted faces has level 0: the gauge stays empty.
    *from = std::clamp(static_cast<float>(level - 1) / static_cast<float>(count), 0.0f, 1.0f);
    *to = std::clamp(static_cast<float>(level) / static_cast<float>(count), 0.0f, 1.0f);
}

engine::IEnumerator UIManager::AddLikesText() {
    int likes = 0;
    if (_ResultLikes) _ResultLikes->text = "0";
    // The limit is tested before the step is added, so the counter ends on the first multiple of
    // 331 that reaches it: 246 steps, shown as "81,426".
    while (likes < kLikesBelow) {
        co_await engine::WaitForFixedUpdate();
        likes += kLikesStep;
        if (_ResultLikes) _ResultLikes->text = FormatLikes(likes);
    }
}

engine::IEnumerator UIManager::AddScoredText() {
    Show(resultRateObj, false);
    if (resultScoredText) resultScoredText->text = "0";
    LevelItem* level = Level();
    const int total = level ? level->GetTotalScore() : 0;
    int shown = 0;
    // Counts up one point per physics step, so a higher score takes longer to show. A total of
    // zero skips the loop and is written directly below.
    while (shown < total) {
        co_await engine::WaitForFixedUpdate();
        shown += 1;
        if (resultScoredText) resultScoredText->text = std::to_string(shown);
    }
    if (resultScoredText) resultScoredText->text = std::to_string(total);
    const size_t rate = static_cast<size_t>(RateIndex(total));
    // The badge picture is chosen while resultRateObj is still hidden, so an old rating is not
    // seen. If RateSprite is too short, the previous picture stays.
    if (resultRate && rate < RateSprite.size()) resultRate->sprite = RateSprite[rate];
    co_await engine::WaitForSeconds(0.5f);
    Show(resultRateObj, true);
}

engine::IEnumerator UIManager::ieResultFaceAni() {
    GameManager* gm = GameManager::instance.get();
    LevelInfoUI* strip = gm ? gm->levelInfoUI.get() : nullptr;
    float fill = 0.0f;
    float target = 0.0f;
    // The gauge runs from the previous level's share to this one's. For level 2 of 5 it goes from
    // 0.2 to 0.4, which takes about 4 seconds at 0.05 per second.
    FaceGaugeRange(strip ? strip->_level : 0, strip ? strip->LevelCount : 0, &fill, &target);
    auto show = [this](float f) {
        if (resultFaceImage) resultFaceImage->fillAmount = f;
        if (resultFaceText) resultFaceText->text = std::to_string(static_cast<int>(f * 100.0f)) + "%";
    };
    show(fill);
    while (fill < target) {
        co_await engine::WaitForFixedUpdate();
        fill += kFaceGaugeSpeed * engine::Time::fixedDeltaTime;
        // The last step can overshoot, so the shown value is capped at the target. The call after
        // the loop sets the exact end and also covers a gauge that had no distance to run.
        show(std::min(fill, target));
    }
    show(target);
}

// --- overlays shown for a moment ---

void ShowForAWhile::OnEnable() {
    // Each activation restarts the countdown and restores full opacity, which the previous fade
    // had brought down to zero. Showing the overlay again takes no more than activating its
    // object.
    left_ = seconds;
    if (auto* image = GetComponent<engine::Image>()) image->color.a = 1.0f;
}

void ShowForAWhile::Update() {
    // Uses unscaled time, so the overlay still disappears while the game's time scale is slowed or
    // zero.
    left_ -= engine::Time::unscaledDeltaTime;
    // The test on seconds guards the division. With 0.3 seconds set and 0.2 left, alpha is about
    // 0.67; without fade the image stays opaque until the object is hidden.
    if (fade && seconds > 0.0f)
        if (auto* image = GetComponent<engine::Image>()) image->color.a = std::clamp(left_ / seconds, 0.0f, 1.0f);
    if (left_ <= 0.0f) gameObject()->SetActive(false);
}

void ClickUICallBack::OnPointerDown(engine::PointerEventData&) {
    // Only raises the flag; UIManager::Update lowers it once the finger is up.
    if (UIManager* ui = UIManager::instance.get()) ui->isClickUI = true;
}

void RegisterMainScreenTypes() {
    using engine::TypeRegistry;
    // Prefabs refer to components by these strings, so a renamed class has to keep its string or
    // the prefabs must change with it.
    TypeRegistry::Register<UIManager>("UIManager");
    TypeRegistry::Register<StartUI>("StartUI");
    TypeRegistry::Register<GameUI>("GameUI");
    TypeRegistry::Register<TattonFaceItem>("TattonFaceItem");
    TypeRegistry::Register<TattonColorItem>("TattonColorItem");
    TypeRegistry::Register<LevelInfoUI>("LevelInfoUI");
    TypeRegistry::Register<ShowForAWhile>("ShowForAWhile");
    TypeRegistry::Register<ScoreBlockItem>("ScoreBlockItem");
    TypeRegistry::Register<ClickUICallBack>("ClickUICallBack");
    RegisterDressUpTypes();
}

}  // namespace salon

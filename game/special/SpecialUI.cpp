/*
 * Runs the special-level screens from the first press to the way out. StartGameBtnClick opens the
 * game screen and pictures the starting state; DelayShowResult leads through ShowResultUI, which
 * pays the coins; ClickResultNextBtn raises the level counters and hands over to resultCallback,
 * which has to be set before that press. Timed steps run as coroutines, and isClickNext turns away
 * further presses while the scene is being left. Both pictures and photos go through ReadPicture,
 * which borrows the mini-game canvases for one capture.
 */
#include "game/special/SpecialUI.h"

#include "engine/core/Debug.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Scene.h"
#include "engine/io/DateTime.h"
#include "engine/io/Files.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Random.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "game/LMSDKPackage/Scripts/SDKFramework/SDKBinding.h"
#include "game/core/GameData.h"
#include "game/core/PrefKeys.h"
#include "game/core/ScreenPhoto.h"
#include "game/core/ScreenParts.h"
#include "game/meta/XLocalization.h"
#include "game/special/SpecialLevelBase.h"
#include "game/special/SpecialLevelManager.h"
#include "game/util/UFTesselTools.h"

namespace salon {

using engine::Debug;
using engine::GameObject;
using engine::PlayerPrefs;
using engine::Screen;
using screens::Show;

namespace {

constexpr int kPhotoCount = 20;
constexpr const char* kSkipVideoLabel = "奖励_小游戏跳关";
constexpr const char* kTripleVideoLabel = "奖励_结算双倍奖励";

// Analytics count by EventLevelId, while the label on screen shows CurrentLevel. The two are
// separate numbers that both rise by one in ClickResultNextBtn. An EventLevelId of 7 is reported
// as "Level7".
std::string LevelIdText() { return std::to_string(GameData::EventLevelId); }
std::string LevelName() { return "Level" + LevelIdText(); }

// Without an SDK binding the event is dropped and play goes on; ButtonEvent behaves the same way.
void LevelEvent(const char* levelname, const char* leveltype) {
    if (SDKBinding* sdk = SDKBinding::Get())
        sdk->Analystic_EventCount("mirabo_game_level", AnalyticsValues{{"levelname", std::string(levelname)},
                                                                       {"leveltype", std::string(leveltype)},
                                                                       {"levelid", LevelIdText()}});
}

void ButtonEvent(const char* buttonname, const char* buttonid) {
    if (SDKBinding* sdk = SDKBinding::Get())
        sdk->Analystic_EventCount("mirabo_game_buttonclick",
                                  AnalyticsValues{{"buttontype", std::string("小游戏结算页btn")},
                                                  {"buttonname", std::string(buttonname)},
                                                  {"buttonid", std::string(buttonid)}});
}

float ScreenH() { return static_cast<float>(Screen::height()); }

// The mini-game canvases drawn through the picture camera for one capture,
// given back to the cameras they had when it ends.
class CanvasLoan {
public:
    // Notes a canvas's own mode and camera before changing them; entries whose canvas is gone are
    // passed over. A canvas should stand in the list once: a second entry would note the borrowed
    // settings, and the destructor would put those back last.
    explicit CanvasLoan(engine::Camera* camera) {
        for (const engine::Ref<engine::Canvas>& ref : SpecialUI::captureCanvases) {
            engine::Canvas* canvas = ref.get();
            if (!canvas) continue;
            loans_.push_back({ref, canvas->renderMode, canvas->worldCamera});
            canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
            canvas->worldCamera = camera;
        }
    }
    ~CanvasLoan() {
        for (Loan& loan : loans_) {
            // Tested again here, because a canvas can be destroyed between the loan and its
            // return.
            if (engine::Canvas* canvas = loan.canvas.get()) {
                canvas->renderMode = loan.mode;
                canvas->worldCamera = loan.camera;
            }
        }
    }
    // A copy would give the canvases back a second time, possibly in the middle of another loan.
    CanvasLoan(const CanvasLoan&) = delete;
    CanvasLoan& operator=(const CanvasLoan&) = delete;

private:
    struct Loan {
        engine::Ref<engine::Canvas> canvas;
        engine::RenderMode mode;
        engine::Ref<engine::Camera> camera;
    };
    std::vector<Loan> loans_;
};

}  // namespace

// --- set-up ---

void SpecialUI::Awake() {
    instance = this;
    if (!cas) cas = GetComponent<engine::CanvasScaler>();
    // The starting values equal the IPhone case, so a device type that matches no case still gets
    // a usable scale and camera size. ScreenY and ScreenshotParameter then keep the defaults of
    // the class.
    float match = 0.228f;
    float pictureSize = 7.5f;
    switch (UFTesselTools::GetDeviceType(Screen::width(), Screen::height())) {
        case IPhoneDeviceType::IPhoneX:
            // A tenth of the screen height in pixels: a screen 2400 high gives 240. It is worked
            // out once at wake-up and does not follow a later change of the screen size.
            ScreenY = ScreenH() * 0.1f;
            ScreenshotParameter = 0.38f;
            match = 0.34f;
            pictureSize = 8.0f;
            break;
        case IPhoneDeviceType::IPhone:
            ScreenY = ScreenH() * 0.1f;
            ScreenshotParameter = 0.46f;
            match = 0.228f;
            pictureSize = 7.5f;
            break;
        case IPhoneDeviceType::IPad:
            ScreenY = 0;
            ScreenshotParameter = 0.62f;
            match = 0.0f;
            pictureSize = 6.0f;
            break;
    }
    if (engine::CanvasScaler* scaler = cas.get()) scaler->matchWidthOrHeight = match;
    if (engine::Camera* camera = TakeAPictureCamera.get()) camera->orthographicSize = pictureSize;
    // ReadPicture returns nothing without this target, so it has to exist before the first picture
    // is asked for.
    screenshotRT = MakeScreenPhotoTarget();
    UpdateLevelInfo();
}

void SpecialUI::OnDestroy() {
    // A newer controller may have woken before this one goes; its entry in instance must then
    // stay.
    if (instance.get() == this) instance.reset();
}

// Reads CurrentLevel at the moment of the call, so it must be called again when the level changes
// while the scene stays up.
void SpecialUI::UpdateLevelInfo() {
    if (engine::Text* t = _LevelTxt.get()) t->text = XLocalization::Get("LEVEL") + " " + std::to_string(GameData::CurrentLevel);
}

// --- play ---

void SpecialUI::StartGameBtnClick() {
    Show(gameUI, true);
    Show(startUI, false);
    // Hiding the result as well lets the same controller start another round after a finished one;
    // this also ends the effect loop in ResultRoutine.
    Show(resultUI, false);
    StartCoroutine(EntryRoutine());
}

engine::IEnumerator SpecialUI::EntryRoutine() {
    Show(OnDisableUI, false);
    Show(OnEnableUI, true);
    // The picture is taken a second after entry, so whatever the mini-game sets up within that
    // second is part of the starting state.
    co_await engine::WaitForSeconds(1.0f);
    TakeAPicture();
    co_await engine::WaitForNextFrame();
    if (SDKBinding* sdk = SDKBinding::Get()) sdk->Analystic_StartLevel(LevelName());
    LevelEvent("小游戏关卡开始", "StartLevel");
}

std::shared_ptr<engine::Texture2D> SpecialUI::ReadPicture(bool withAlpha) {
    engine::Camera* camera = TakeAPictureCamera.get();
    if (!camera || !screenshotRT) return nullptr;
    // The loan lasts until the function returns. The photo is read while the return value is being
    // made, so the canvases go back to their own cameras after the read.
    CanvasLoan loan(camera);
    return ReadScreenPhoto(*camera, screenshotRT, ScreenY, ScreenshotParameter,
                           withAlpha ? engine::TextureFormat::RGBA32 : engine::TextureFormat::RGB24);
}

void SpecialUI::TakeAPicture() {
    engine::Camera* camera = TakeAPictureCamera.get();
    if (!camera) {
        Debug::LogWarning("The special-level scene has no picture camera; no starting picture");
        return;
    }
    camera->gameObject()->SetActive(true);
    // When the read fails, the earlier picture and the result image stay as they were, and the
    // camera object is still switched off below.
    if (auto picture = ReadPicture(false)) {
        initialPicture = picture;
        SetResultInitialFace(picture);
    }
    camera->gameObject()->SetActive(false);
}

void SpecialUI::SetResultInitialFace(std::shared_ptr<engine::Texture2D> texture) {
    engine::Image* image = ResultInitialFace.get();
    auto sprite = screens::WholeSprite(texture);
    if (!image || !sprite) return;
    engine::RectTransform* rt = image->rectTransform();
    // The width as shown is size times scale, measured before the sprite changes. With 356 at
    // scale 1 and a picture 712 wide, the new scale is 356 / 712 = 0.5. A second call measures 712
    // * 0.5 = 356 again, so repeated pictures do not shrink or grow the image.
    const float width = rt ? rt->sizeDelta().x * image->transform()->localScale().x : 0.0f;
    image->sprite = sprite;
    image->SetNativeSize();
    const float native = rt ? rt->sizeDelta().x : 0.0f;
    // A zero width on either side falls back to scale 1, which avoids a division by zero and an
    // image scaled to nothing.
    const float scale = native > 0.0f && width > 0.0f ? width / native : 1.0f;
    image->transform()->SetLocalScale({scale, scale, 1.0f});
    image->color = screens::kWhite;
}

// --- skip by video ---

void SpecialUI::ClickNextLevelVideoAds() {
    // Counted before the video is asked for, so presses whose video fails or never comes are in
    // the numbers too.
    ButtonEvent("跳关按钮", "SpecialClickNextLevelVideo");
    SDKBinding* sdk = SDKBinding::Get();
    if (!sdk) return;
    // The video may report back after the scene has gone. The Ref then tests false, where a plain
    // this pointer would dangle.
    engine::Ref<SpecialUI> self(this);
    sdk->PlayVideo(
        [self](bool success) {
            if (!success || !self) return;
            // The result is on its way already: a late second reward skips nothing.
            if (self->resultUI && self->resultUI->activeSelf()) return;
            GameData::PushBackInterstitial();
            SpecialLevelBase* level = SpecialLevelBase::Current();
            if (level && level->SkipStage) level->SkipStage();
            // A stage skip that did not end the play itself ends it here.
            SpecialLevelManager* m = SpecialLevelManager::instance.get();
            // GameOver may be empty, so it is tested before the call, and only after SkipStage has
            // had its turn. The fallback below needs both conditions: no GameOver to call and no
            // current level.
            if (m && m->GameOver) {
                m->GameOver(true);
            } else if (!level) {
                Debug::LogWarning("The skip video found no special level in play; the result follows");
                // Set before the result starts, because ClickResultNextBtn takes its way out from
                // here. The manager is looked up when the callback runs, not now, since the result
                // screen stays up for a while in between.
                self->resultCallback = [] {
                    if (SpecialLevelManager* manager = SpecialLevelManager::instance.get())
                        manager->FinishCallBack(GameData::SpeclalLevelName, true, 0);
                    else
                        engine::SceneManager::LoadSceneAsync(SpecialLevelManager::kMakeOverScene);
                };
                self->DelayShowResult();
            }
        },
        kSkipVideoLabel);
}

// --- result ---

void SpecialUI::DelayShowResult() { StartCoroutine(ResultRoutine()); }

// The times add up from the call: confetti at 0, the result at 0.6 seconds, the first ResultEffect
// at 1.6 seconds. The loop then repeats every 2 seconds until the result screen is hidden or gone.
engine::IEnumerator SpecialUI::ResultRoutine() {
    Show(VictoryEffect, true);
    co_await engine::WaitForSeconds(0.6f);
    ShowResultUI(true);
    co_await engine::WaitForSeconds(1.0f);
    while (resultUI && resultUI->activeSelf()) {
        // Shown again each round so the effect plays again.
        Show(ResultEffect, false);
        Show(ResultEffect, true);
        co_await engine::WaitForSeconds(2.0f);
    }
}

void SpecialUI::ShowResultUI(bool isSuccess) {
    // A lost game gets nothing from this method: no screen, no coins, no events.
    if (!isSuccess) return;
    // Interstitial pacing.
    if (!GameData::AdsModeIsNew) {
        // The old mode is paced by the clock: the stored time is the earliest moment for the next
        // advert. With AdsTime at 60, a result at 12:00:00 moves it to 12:01:00, whether or not
        // PlayInter shows anything. The first event level is left out.
        const engine::DateTime now = engine::DateTime::Now();
        if (now > GameData::GetLastDateTime() && GameData::EventLevelId > 1) {
            GameData::SetLastDateTime(now.AddSeconds(GameData::AdsTime));
            if (SDKBinding* sdk = SDKBinding::Get(); sdk && sdk->PlayInter(nullptr)) Debug::Log("播放旧版广告");
        }
    } else if (GameData::EventLevelId > 5) {
        // The new mode asks for an advert at each result from event level 6 on. A stored 1 cancels
        // one of them and is cleared here, so it does not carry over to the next result.
        if (PlayerPrefs::GetInt(PrefKeys::ThisLevelJumpAds, 0) == 1) {
            PlayerPrefs::SetInt(PrefKeys::ThisLevelJumpAds, 0);
        } else if (SDKBinding* sdk = SDKBinding::Get(); sdk && sdk->PlayInter(nullptr)) {
            Debug::Log("播放新版广告");
        }
    }
    StartCoroutine(NextButtonDelay());
    SetFace();
    // The events must name the level just finished, so they go out while EventLevelId is still
    // unchanged; it rises in ClickResultNextBtn.
    if (SDKBinding* sdk = SDKBinding::Get()) sdk->Analystic_FinishLevel(LevelName());
    LevelEvent("正常关卡结算", "FinishLevel");
    if (SDKBinding* sdk = SDKBinding::Get()) sdk->Analystic_PlayerLevel(GameData::EventLevelId);
    Show(gameUI, false);
    Show(resultUI, true);
    // The single reward is paid as soon as the result opens, not on the way out. With 350 coins
    // the labels read 350 and 1050, and a watched video later adds 350 * 2 = 700, which makes up
    // the 1050.
    rewardCoin = static_cast<float>(engine::Random::Range(300, 400));
    GameData::UpdateCoin(rewardCoin);
    const int coins = static_cast<int>(rewardCoin);
    if (engine::Text* t = resultDoubleMoneyText.get()) t->text = std::to_string(coins * 3);
    if (engine::Text* t = resultMoneyText.get()) t->text = XLocalization::Get("Get") + " " + std::to_string(coins);
}

// For its first two seconds the result offers just the video button; the way on without a video
// appears after that.
engine::IEnumerator SpecialUI::NextButtonDelay() {
    Show(ResultNextObj, false);
    co_await engine::WaitForSeconds(2.0f);
    Show(ResultNextObj, true);
}

void SpecialUI::SetFace() {
    engine::Image* image = resultFace.get();
    if (!image) return;
    // GameData holds the face as text, so rows are compared by enum name. With no matching row the
    // image keeps the sprite it had.
    for (const ResultFaceSprite& row : resultFaceSprites)
        if (engine::EnumName(row.faceType) == GameData::faceType) image->sprite = row.Sprite;
}

void SpecialUI::ClickDoubleReward() {
    ButtonEvent("双倍奖励按钮", "ClickSpecialDoubleRewardBtn");
    SDKBinding* sdk = SDKBinding::Get();
    if (!sdk) return;
    engine::Ref<SpecialUI> self(this);
    sdk->PlayVideo(
        [self](bool success) {
            // One reward per result, however often the video reports back.
            if (!success || !self || self->isClickNext) return;
            GameData::PushBackInterstitial();
            GameData::UpdateCoin(self->rewardCoin * 2.0f);
            // Leaves by the same path as the next button, so the levels are raised and saved in
            // one place. The next-button event is therefore counted for a watched video too.
            self->ClickResultNextBtn();
        },
        kTripleVideoLabel);
}

void SpecialUI::ClickResultNextBtn() {
    // Sent before the test below, so repeated presses are counted although they change nothing.
    ButtonEvent("下一关", "ClickSpecialNextBtn");
    if (isClickNext) return;
    GameData::SetEventLevel(GameData::EventLevelId + 1);
    GameData::SetLevel(GameData::CurrentLevel + 1);
    GameData::SaveSpecialLevel(false);
    isClickNext = true;
    if (SpecialLevelManager* m = SpecialLevelManager::instance.get()) m->AddSpecialIndex();
    StartCoroutine(ExitRoutine());
    if (resultCallback) {
        // Taken out first: the callback loads the next scene.
        std::function<void()> callback = std::move(resultCallback);
        // A moved-from std::function is left in an unspecified state, so it is emptied by hand;
        // otherwise the test above could pass again on the next result.
        resultCallback = nullptr;
        callback();
    } else {
        Debug::LogWarning("The special result had no way on; back to the make-over scene");
        engine::SceneManager::LoadSceneAsync(SpecialLevelManager::kMakeOverScene);
    }
}

// Holds isClickNext for one second after the press and then releases it, so that the buttons work
// for a later result if this controller lives on.
engine::IEnumerator SpecialUI::ExitRoutine() {
    Show(OnDisableUI, true);
    co_await engine::WaitForSeconds(1.0f);
    isClickNext = false;
}

// --- photo ---

void SpecialUI::CaptureScreenshot() {
    const int stored = PlayerPrefs::GetInt(PrefKeys::PhotosNum, 0);
    PhotosNum = stored + 1;
    // The numbers run from 1 to 20 and start over: a stored 19 gives 20, a stored 20 gives 21 and
    // so becomes 1, and that photo overwrites Screenshot1.png. A stored negative number also leads
    // to 1.
    if (PhotosNum > kPhotoCount || PhotosNum < 1) PhotosNum = 1;
    StartCoroutine(CaptureRoutine(0.5f));
}

engine::IEnumerator SpecialUI::CaptureRoutine(float delay) {
    if (TakeAPictureCamera) TakeAPictureCamera->gameObject()->SetActive(true);
    // The flash belongs to the delay: 0.5 gives 0.4 seconds of waiting and 0.1 seconds of flash
    // before the read. A delay below 0.1 would make this wait negative.
    co_await engine::WaitForSeconds(delay - 0.1f);
    Show(FlashUI, true);
    co_await engine::WaitForSeconds(0.1f);
    // Waits until the frame has been drawn, so that the read does not fall in the middle of it.
    co_await engine::WaitForEndOfFrame();
    if (auto photo = ReadPicture(true)) {
        const std::vector<std::uint8_t> bytes = photo->EncodeToPNG();
        const std::string path =
            engine::Path::Combine(engine::Paths::DataDir(), "Screenshot" + std::to_string(PhotosNum) + ".png");
        if (bytes.empty() || !engine::File::WriteAllBytes(path, bytes)) {
            Debug::LogError("The photo could not be written to " + path);
        } else {
            // The number is stored after the file is written, so a failed photo does not use up a
            // number and the next one tries the same name.
            PlayerPrefs::SetInt(PrefKeys::PhotosNum, PhotosNum);
            Debug::Log("截屏了一张照片: " + path);
        }
    }
    // Must follow ReadPicture, which draws these canvases. The list is emptied even when the photo
    // failed, so a canvas has to be added again to appear in a later capture.
    captureCanvases.clear();
    if (TakeAPictureCamera) TakeAPictureCamera->gameObject()->SetActive(false);
}

void SpecialUI::RegisterMethods(engine::MethodTable& t) {
    // The text names are separate from the C++ names: renaming a method does not change the name
    // it is found by.
    t.Add("StartGameBtnClick", &SpecialUI::StartGameBtnClick);
    t.Add("DelayShowResult", &SpecialUI::DelayShowResult);
    t.Add("TakeAPicture", &SpecialUI::TakeAPicture);
    t.Add("ClickNextLevelVideoAds", &SpecialUI::ClickNextLevelVideoAds);
    t.Add("ClickDoubleReward", &SpecialUI::ClickDoubleReward);
    t.Add("ClickResultNextBtn", &SpecialUI::ClickResultNextBtn);
    t.Add("CaptureScreenshot", &SpecialUI::CaptureScreenshot);
}

}  // namespace salon

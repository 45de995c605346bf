#pragma once
// The special-level scene's screen controller: the start panel, the game
// screen with the level counter and the skip-by-video button, the picture
// of the starting state, and the result screen with its coins (tripled by a
// rewarded video), its interstitial pacing and the next button that leads
// back to the make-over scene.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/LevelEnums.h"

namespace salon {

// One row of the result screen's face table.
struct ResultFaceSprite {
    FaceType faceType = FaceType{};
    std::shared_ptr<engine::Sprite> Sprite;
    RECORD_FIELDS(faceType, Sprite)
};

class SpecialUI : public engine::Component {
public:
    static inline engine::Ref<SpecialUI> instance;

    std::vector<ResultFaceSprite> resultFaceSprites;
    engine::Ref<engine::Camera> TakeAPictureCamera;
    engine::Ref<engine::GameObject> startUI;
    engine::Ref<engine::GameObject> gameUI;
    engine::Ref<engine::GameObject> resultUI;
    float ScreenY = 0;
    float ScreenshotParameter = 0.46f;
    engine::Ref<engine::Image> ResultInitialFace;
    engine::Ref<engine::GameObject> OnEnableUI;
    engine::Ref<engine::GameObject> OnDisableUI;
    engine::Ref<engine::GameObject> FlashUI;
    engine::Ref<engine::Text> _LevelTxt;
    engine::Ref<engine::Text> resultDoubleMoneyText;
    engine::Ref<engine::Text> resultMoneyText;
    engine::Ref<engine::Image> resultFace;
    engine::Ref<engine::GameObject> ResultNextObj;
    engine::Ref<engine::GameObject> VictoryEffect;
    engine::Ref<engine::GameObject> ResultEffect;
    // A sparkle a mini-game moves to a point and activates.
    engine::Ref<engine::GameObject> GlitterEffect;
    engine::Ref<engine::CanvasScaler> cas;
    std::function<void()> resultCallback;
    float rewardCoin = 0;
    bool isClickNext = false;
    std::shared_ptr<engine::RenderTexture> screenshotRT;
    int PhotosNum = 1;
    FIELDS(resultFaceSprites, TakeAPictureCamera, startUI, gameUI, resultUI, ResultInitialFace, OnEnableUI,
           OnDisableUI, FlashUI, _LevelTxt, resultDoubleMoneyText, resultMoneyText, resultFace, ResultNextObj,
           VictoryEffect, ResultEffect, GlitterEffect)

    // Interface canvases of a mini-game that plays on its own canvas (pick-on,
    // just-draw): the manager adds its canvas when it starts and removes it
    // when it goes; pictures and photos render them through the picture camera.
    static inline std::vector<engine::Ref<engine::Canvas>> captureCanvases;

    void Awake() override;
    void OnDestroy() override;

    void StartGameBtnClick();
    void DelayShowResult();  // starts the result sequence
    void ShowResultUI(bool isSuccess);
    void SetFace();
    void UpdateLevelInfo();
    void TakeAPicture();
    void SetResultInitialFace(std::shared_ptr<engine::Texture2D> texture);

    // Button actions.
    void ClickNextLevelVideoAds();
    void ClickDoubleReward();
    void ClickResultNextBtn();
    void CaptureScreenshot();

    // The last picture of the starting state (none before the first).
    std::shared_ptr<engine::Texture2D> initialPicture;

    static void RegisterMethods(engine::MethodTable& t);

private:
    engine::IEnumerator EntryRoutine();
    engine::IEnumerator ResultRoutine();
    engine::IEnumerator NextButtonDelay();
    engine::IEnumerator ExitRoutine();
    engine::IEnumerator CaptureRoutine(float delay);
    // Renders the picture camera (with the mini-game canvases) and reads the
    // photo rectangle back; none when there is no picture camera.
    std::shared_ptr<engine::Texture2D> ReadPicture(bool withAlpha);
};

}  // namespace salon

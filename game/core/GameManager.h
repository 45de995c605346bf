#pragma once
// The manager of the make-over scene. When the scene starts it fits the
// cameras and the interface to the screen shape, creates the face of the
// current catalogue level and makes it the level being played. It ends a
// level, restarts one, steps back one (a debug key), and takes the photos of
// the face: the "before" picture and the "after" photo written to the data
// folder in rotation (Screenshot1.png to Screenshot20.png).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "game/core/LevelInfoUI.h"
#include "game/core/LevelItem.h"
#include "game/core/LevelManager.h"
#include "game/core/LevelRecords.h"
#include "game/tools/ToolImageScript.h"
#include "game/util/UFTesselTools.h"

namespace salon {

class StoreFront;

// What the screen fitting sets for one screen shape.
struct ScreenFit {
    IPhoneDeviceType deviceType = IPhoneDeviceType::IPhone;
    float canvasMatch = 0;         // the canvas scaler's width-or-height weight
    float screenY = 0;             // bottom of the photo rectangle, pixels
    float screenshotParameter = 0; // photo height as a share of the screen height
    float cameraOSize = 0;         // _CameraOSize
    float toolCameraSize = 0;      // _camera
    float photoCameraSize = 0;     // TakeAPictureCamera
    float mainCameraSize = 0;      // mainCamera, from the ratio alone
};

class GameManager : public engine::Component {
public:
    static constexpr int kPhotoCount = 20;
    static constexpr float kSceneChangeDelay = 0.5f;

    static inline engine::Ref<GameManager> instance;

    engine::Ref<engine::Transform> LevelCanvas;
    engine::Ref<LevelInfoUI> levelInfoUI;
    engine::Ref<LevelManager> levelManager;
    engine::Ref<StoreFront> storeFront;  // the salon's store sections (shown off the make-over)
    engine::Ref<LevelItem> _LevelItem;
    std::vector<ToolSprite> toolSprites;
    // The tool-bar icons of the current level (the main screens fill it).
    std::vector<engine::Ref<ToolImageScript>> toolImages;
    engine::Ref<LevelItem> currentLevel;
    FaceType faceType = FaceType::KoreaGirlFace;
    static inline int LevelId = 1;
    static inline bool isShowRange = true;
    engine::Ref<engine::CanvasScaler> UICanvasS;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::Camera> TakeAPictureCamera;
    float ScreenY = 0;
    float ScreenshotParameter = 0;
    float _CameraOSize = 5.5f;
    engine::Ref<engine::Transform> ToolTrans;
    bool isFaceEnd = false;
    bool isClickNext = false;
    std::shared_ptr<engine::RenderTexture> screenshotRT;
    int PhotosNum = 0;
    // The last "before" picture, for the result screen.
    std::shared_ptr<engine::Texture2D> resultInitialFace;

    FIELDS(LevelCanvas, levelInfoUI, levelManager, _LevelItem, toolSprites, currentLevel, faceType, UICanvasS, mainCamera, _camera,
           TakeAPictureCamera, ScreenY, ScreenshotParameter, _CameraOSize, ToolTrans, isFaceEnd, isClickNext,
           PhotosNum)

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The screen fitting for a screen of that size.
    static ScreenFit FitFor(int screenWidth, int screenHeight);
    void FitScreen();
    void BootstrapLevel();

    void InitLevel();
    void ChooseLevel();
    void NextLevel();
    void RestartLevel();
    void LastTool();
    std::shared_ptr<engine::Sprite> GetSpriteByToolMode(ToolMode mode) const;

    void TakeAPicture();
    void CaptureScreenshot();
    std::shared_ptr<engine::Texture2D> CaptureCamera(engine::Camera* camera, engine::Rect rect);
    bool SavetoAlbum(const std::vector<std::uint8_t>& bytes, const std::string& pathname);
    std::shared_ptr<engine::Texture2D> GetScreenshotTexture() const;
    static std::shared_ptr<engine::Texture2D> ImageToTexture2D(const std::string& filePath);

    void DelayLoadScence();
    void DelayReloadScence();

    // The path of photo file `number` in the data folder.
    static std::string PhotoPath(int number);
    // The number of the next photo file: after "PhotosNum", 20 wraps to 1.
    static int NextPhotoNumber();

    static void RegisterMethods(engine::MethodTable& t) {
        t.Add("NextLevel", &GameManager::NextLevel);
        t.Add("RestartLevel", &GameManager::RestartLevel);
        t.Add("LastTool", &GameManager::LastTool);
        t.Add("TakeAPicture", &GameManager::TakeAPicture);
        t.Add("CaptureScreenshot", &GameManager::CaptureScreenshot);
        t.Add("DelayLoadScence", &GameManager::DelayLoadScence);
        t.Add("DelayReloadScence", &GameManager::DelayReloadScence);
    }

private:
    engine::IEnumerator PhotoRoutine(float delay);
    // Renders `camera` into the photo target and reads the photo rectangle back.
    std::shared_ptr<engine::Texture2D> ReadPhoto(engine::Camera* camera);
    int CatalogueCount() const;

    _levelData record_;  // the record of the level being played
    bool hasRecord_ = false;
};

}  // namespace salon

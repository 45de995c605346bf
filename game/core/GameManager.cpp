/*
 * Runs one level from scene load to scene change and takes the photos of the face. Start fits the
 * cameras to the screen, picks the stored level and builds its face from the catalogue, then
 * leaves that face hidden until play begins. Leaving a level writes the level to play next to the
 * preferences and loads a scene, whose own manager reads it back, so the preferences carry the
 * position from one scene to the next. Photos share one render target and the crop values set by
 * the screen fitting. Photo files rotate through a fixed set of numbers, and the stored counter
 * moves on only after a successful write.
 */
#include "game/core/GameManager.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "game/core/GameData.h"
#include "game/core/GameScenes.h"
#include "game/core/LevelPreload.h"
#include "game/core/PrefKeys.h"
#include "game/core/ScreenPhoto.h"
#include "game/core/UIManager.h"
#include "game/meta/AlbumUI.h"

namespace salon {

using engine::Debug;
using engine::PlayerPrefs;
using engine::Screen;

namespace {

// These numbers go straight to SceneManager::LoadScene, so they must agree with the game's scene
// numbering.
constexpr int kMakeOverScene = 1;
constexpr int kSpecialLevelScene = 2;

}  // namespace

// --- start of the scene ---

void GameManager::Awake() { instance = this; }

void GameManager::OnDestroy() {
    // Another manager may already have put itself in `instance`; clearing without this test would
    // wipe out the newer one.
    if (instance.get() == this) instance.reset();
}

void GameManager::Start() {
    // The fitting comes first because it sets ScreenY and ScreenshotParameter, which every later
    // photo reads.
    FitScreen();
    BootstrapLevel();
    screenshotRT = MakeScreenPhotoTarget();
}

ScreenFit GameManager::FitFor(int screenWidth, int screenHeight) {
    ScreenFit fit;
    const float h = static_cast<float>(screenHeight);
    fit.deviceType = UFTesselTools::GetDeviceType(screenWidth, screenHeight);
    switch (fit.deviceType) {
        case IPhoneDeviceType::IPhoneX:
            // The whole struct is replaced here, so the device type just found has to be passed
            // through again.
            fit = {fit.deviceType, 0.34f, 0.1f * h, 0.38f, 7.0f, 8.08f, 7.0f, 0};
            break;
        case IPhoneDeviceType::IPhone:
            fit = {fit.deviceType, 0.228f, 0.1f * h, 0.46f, 5.5f, 8.0f, 6.5f, 0};
            break;
        case IPhoneDeviceType::IPad:
            fit = {fit.deviceType, 0.0f, 0.0f, 0.62f, 5.0f, 7.1f, 5.0f, 0};
            break;
    }
    const float r = UFTesselTools::AspectRatio(screenWidth, screenHeight);
    // Each branch sets mainCameraSize, so the device rows above have no say in it. The upper
    // bounds are exclusive: a ratio of 1.78 gives 6.0, 2.05 gives 4.5, and exactly 2.1 already
    // gives 8.08.
    if (r < 1.44f)
        fit.mainCameraSize = 6.5f;
    else if (r < 2.01f)
        fit.mainCameraSize = 6.0f;
    else if (r < 2.1f)
        fit.mainCameraSize = 4.5f;
    else
        fit.mainCameraSize = 8.08f;
    return fit;
}

void GameManager::FitScreen() {
    const ScreenFit fit = FitFor(Screen::width(), Screen::height());
    if (UICanvasS) UICanvasS->matchWidthOrHeight = fit.canvasMatch;
    ScreenY = fit.screenY;
    ScreenshotParameter = fit.screenshotParameter;
    _CameraOSize = fit.cameraOSize;
    if (_camera) _camera->orthographicSize = fit.toolCameraSize;
    if (TakeAPictureCamera) TakeAPictureCamera->orthographicSize = fit.photoCameraSize;
    if (mainCamera) mainCamera->orthographicSize = fit.mainCameraSize;
}

// Without a level manager the count is 0, which BootstrapLevel handles just like an empty
// catalogue.
int GameManager::CatalogueCount() const { return levelManager ? levelManager->LevelCount() : 0; }

void GameManager::BootstrapLevel() {
    LevelId = PlayerPrefs::GetInt(PrefKeys::LevelId, 1);
    const int count = CatalogueCount();
    if (count <= 0) {
        // Without a catalogue there is nothing to play; the stored position
        // is kept for when the catalogue is back.
        Debug::LogError("The level catalogue is empty; no level to start");
        return;
    }
    // Level numbers run from 1 to the count. With 40 levels a stored 41 or 0 restarts at 1, and
    // the displayed counter is reset with it so that both begin together.
    if (LevelId > count || LevelId < 1) {
        Debug::LogWarning("Stored LevelId " + std::to_string(LevelId) + " is outside the catalogue's " +
                          std::to_string(count) + " levels; starting again at level 1");
        LevelId = 1;
        PlayerPrefs::SetInt(PrefKeys::LevelId, 1);
        GameData::SetLevel(1);
    }
    // Called only now, when LevelId is known to be valid, so that the interface does not show a
    // rejected number.
    if (UIManager* ui = UIManager::instance.get()) ui->UpdateLevelInfo();
    InitLevel();
}

// Builds the face for LevelId and hands over to ChooseLevel. Each failure logs and returns early,
// which leaves currentLevel unset by this call, so code that uses currentLevel has to test it
// first.
void GameManager::InitLevel() {
    if (!levelManager) return;
    const _levelData* record = levelManager->FindLevel(LevelId);
    if (!record) {
        Debug::LogError("The level catalogue has no level " + std::to_string(LevelId));
        return;
    }
    // The record is copied, so the level keeps its own data from here on. hasRecord_ lets
    // ChooseLevel tell a filled record from a default one.
    record_ = *record;
    hasRecord_ = true;
    faceType = record_.faceType;
    const std::string path = LevelPreload::FaceTemplatePath(record_.faceType);
    auto face = engine::Resources::TryLoad<engine::GameObject>(path);
    if (!face) {
        Debug::LogError("Face template \"" + path + "\" is missing; level " + std::to_string(LevelId) +
                        " starts without a face");
        return;
    }
    engine::GameObject* created = engine::Instantiate(face.get(), transform());
    if (!created) return;
    _LevelItem = created->GetComponent<LevelItem>();
    created->SetActive(true);
    if (!_LevelItem) {
        Debug::LogError("Face template \"" + path + "\" has no LevelItem; level " + std::to_string(LevelId) +
                        " cannot be played");
        return;
    }
    // These fields are filled before InitTool runs, so the set-up can already read them.
    _LevelItem->LevelId = record_.levelId;
    _LevelItem->isFrist = record_.isFrist;
    _LevelItem->isAmbience = record_.isAmbience;
    // The tools the level creates find their face through the current level,
    // so it is the current level before they are made (ChooseLevel confirms it).
    currentLevel = _LevelItem;
    _LevelItem->InitTool(record_);
    ChooseLevel();
}

void GameManager::ChooseLevel() {
    if (!_LevelItem) return;
    // The start screen's strip shows where this level stands in its face.
    if (levelInfoUI) levelInfoUI->SetInfo();
    engine::GameObject* face = _LevelItem->gameObject();
    face->SetActive(true);
    // DelayLoadScence reads this to decide on the special level scene. The two animal faces never
    // count as finished here, even on a record marked isFinally.
    isFaceEnd = hasRecord_ && record_.isFinally && faceType != FaceType::AnimalTigerFace &&
                faceType != FaceType::AnimalRabbitFace;
    currentLevel = _LevelItem;
    // Hidden until the start button shows it when play begins.
    face->SetActive(false);
    if (UIManager* ui = UIManager::instance.get()) ui->InitToolImages(_LevelItem->_levelInfo);
}

// The first entry for the mode wins if there are duplicates; a mode without an entry gives null,
// which callers must expect.
std::shared_ptr<engine::Sprite> GameManager::GetSpriteByToolMode(ToolMode mode) const {
    for (const auto& entry : toolSprites)
        if (entry.mode == mode) return entry._sprite;
    return nullptr;
}

// --- level changes ---

void GameManager::NextLevel() {
    // The flag stays set until the delayed scene change runs. It is shared with RestartLevel, so a
    // second press of either button in between does nothing and the level cannot advance twice.
    if (isClickNext) return;
    isClickNext = true;
    const int count = CatalogueCount();
    LevelId += 1;
    if (LevelId > count) {
        LevelId = 1;
        GameData::SetLevel(1);
    }
    GameData::SetLevel(GameData::CurrentLevel + 1);
    // The running number only ever goes up here; it does not wrap when LevelId goes back to 1.
    GameData::SetEventLevel(GameData::EventLevelId + 1);
    // What the level earned and chose stays with the face for its next level.
    if (_LevelItem) {
        _LevelItem->SaveScore();
        _LevelItem->SaveAmbienceFace();
    }
    if (UIManager* ui = UIManager::instance.get()) ui->UpdateLevelInfo();
    PlayerPrefs::SetInt(PrefKeys::LevelId, LevelId);
    if (UIManager* ui = UIManager::instance.get(); ui && ui->OnDisableUI) ui->OnDisableUI->SetActive(true);
    engine::Resources::UnloadUnusedAssets();
    // The method is looked up by name, so renaming DelayLoadScence means changing this string too.
    Invoke("DelayLoadScence", kSceneChangeDelay);
}

void GameManager::DelayLoadScence() {
    isClickNext = false;
    if (_LevelItem) _LevelItem->SaveAmbienceFace();
    // Until the special levels exist a finished face goes on to the start
    // screen of the next face, not into an empty scene.
    const int target = isFaceEnd && SpecialLevels::Any() ? kSpecialLevelScene : kMakeOverScene;
    // Unloading comes before the preload below, so it cannot touch the face that is about to be
    // read.
    engine::Resources::UnloadUnusedAssets();
    // The next level's face is read now, behind the cover, not in its first frame.
    if (target == kMakeOverScene) LevelPreload::FaceOfLevel(LevelId);
    engine::SceneManager::LoadScene(target);
}

// Replays the same level: LevelId and the counters in GameData stay as they are, and unlike
// NextLevel it saves neither the score nor the ambience face.
void GameManager::RestartLevel() {
    if (isClickNext) return;
    isClickNext = true;
    if (UIManager* ui = UIManager::instance.get()) ui->UpdateLevelInfo();
    PlayerPrefs::SetInt(PrefKeys::LevelId, LevelId);
    if (UIManager* ui = UIManager::instance.get(); ui && ui->OnDisableUI) ui->OnDisableUI->SetActive(true);
    Invoke("DelayReloadScence", kSceneChangeDelay);
}

void GameManager::DelayReloadScence() {
    isClickNext = false;
    engine::SceneManager::LoadScene(kMakeOverScene);
}

// Steps back one level, not one tool, and loads the scene at once without the delay. From level 1
// it goes to the last level: with 40 levels, 1 becomes 0 and then 40. The displayed counter and
// the event number are left alone.
void GameManager::LastTool() {
    LevelId -= 1;
    if (LevelId <= 0) LevelId = CatalogueCount();
    PlayerPrefs::SetInt(PrefKeys::LevelId, LevelId);
    engine::SceneManager::LoadScene(kMakeOverScene);
}

void GameManager::Update() {
    using engine::Input;
    using engine::KeyCode;
    // N skips the tool in play (not on the start screen, where the level waits).
    if (Input::GetKeyDown(KeyCode::N) && currentLevel && currentLevel->gameObject()->activeInHierarchy())
        currentLevel->NextTool(false);
    if (Input::GetKeyDown(KeyCode::L)) LastTool();
    if (Input::GetKeyDown(KeyCode::J)) engine::Resources::UnloadUnusedAssets();
}

// --- photos ---

std::shared_ptr<engine::Texture2D> GameManager::ReadPhoto(engine::Camera* camera) {
    // The camera is dereferenced unchecked; both callers test it and the render target beforehand.
    return ReadScreenPhoto(*camera, screenshotRT, ScreenY, ScreenshotParameter, engine::TextureFormat::RGB24);
}

void GameManager::TakeAPicture() {
    // No picture is taken while the level is in its ambience phase.
    if (currentLevel && currentLevel->isAmbiencing) return;
    if (!TakeAPictureCamera || !screenshotRT) return;
    // The photo camera's object is active only for the duration of the read, then switched off
    // again.
    TakeAPictureCamera->gameObject()->SetActive(true);
    resultInitialFace = ReadPhoto(TakeAPictureCamera.get());
    if (UIManager* ui = UIManager::instance.get()) ui->SetResultInitialFace(resultInitialFace);
    TakeAPictureCamera->gameObject()->SetActive(false);
}

int GameManager::NextPhotoNumber() {
    const int stored = PlayerPrefs::GetInt(PrefKeys::PhotosNum, 0);
    // A damaged counter (below 0 or beyond 20, up to the largest number the
    // store holds) starts the rotation again; it is compared before adding.
    if (stored < 0 || stored >= kPhotoCount) {
        // A stored 20 is the normal end of the rotation and wraps to 1 silently; 21 or -1 also
        // gives 1 but is logged. A stored 19 gives 20.
        if (stored > kPhotoCount || stored < 0)
            Debug::LogWarning("The stored photo counter " + std::to_string(stored) + " is out of range; photos start again at 1");
        return 1;
    }
    return stored + 1;
}

std::string GameManager::PhotoPath(int number) {
    return engine::Path::Combine(engine::Paths::DataDir(), "Screenshot" + std::to_string(number) + ".png");
}

void GameManager::CaptureScreenshot() {
    // The number is held only in memory for now; CaptureCamera stores it once the file exists.
    PhotosNum = NextPhotoNumber();
    StartCoroutine(PhotoRoutine(0.5f));
}

engine::IEnumerator GameManager::PhotoRoutine(float delay) {
    if (TakeAPictureCamera) TakeAPictureCamera->gameObject()->SetActive(true);
    // The delay is split around the flash: with 0.5 the flash comes on after 0.4 s and the photo
    // follows 0.1 s later, at the end of that frame. A delay below 0.1 would make this wait
    // negative.
    co_await engine::WaitForSeconds(delay - 0.1f);
    if (UIManager* ui = UIManager::instance.get(); ui && ui->FlashUI) ui->FlashUI->SetActive(true);
    co_await engine::WaitForSeconds(0.1f);
    co_await engine::WaitForEndOfFrame();
    if (mainCamera) mainCamera->SetEnabled(true);
    if (!TakeAPictureCamera) co_return;
    CaptureCamera(TakeAPictureCamera.get(), TakeAPictureCamera->rect);
}

std::shared_ptr<engine::Texture2D> GameManager::CaptureCamera(engine::Camera* camera, engine::Rect rect) {
    (void)rect;  // the photo rectangle is fixed by the screen fitting
    if (!camera || !screenshotRT) return nullptr;
    auto photo = ReadPhoto(camera);
    const std::vector<std::uint8_t> bytes = photo->EncodeToPNG();
    const std::string name = "Screenshot" + std::to_string(PhotosNum) + ".png";
    const std::string path = PhotoPath(PhotosNum);
    if (bytes.empty() || !engine::File::WriteAllBytes(path, bytes)) {
        // The counter stays, so the next photo tries the same file again.
        Debug::LogError("The photo could not be written to " + path);
    } else {
        // The album is told only after the file has been written, so it gets no entry for a photo
        // that failed to save.
        SavetoAlbum(bytes, name);
        PlayerPrefs::SetInt(PrefKeys::PhotosNum, PhotosNum);
        Debug::Log("截屏了一张照片: " + path);
    }
    // Reached after a failed write as well, so the camera that PhotoRoutine switched on does not
    // stay active.
    camera->gameObject()->SetActive(false);
    return photo;
}

bool GameManager::SavetoAlbum(const std::vector<std::uint8_t>& bytes, const std::string& pathname) {
    // Only photos of a face's final level go to the album. The result says whether the level
    // qualified, not whether a listener took the photo.
    if (!currentLevel || !currentLevel->isFinally) return false;
    if (AlbumUI::OnAddData.HasListeners()) AlbumUI::OnAddData.Invoke(bytes, pathname);
    return true;
}

std::shared_ptr<engine::Texture2D> GameManager::GetScreenshotTexture() const {
    // PhotosNum changes as soon as a capture is requested, so until PhotoRoutine has written the
    // file this reads whatever that number held before.
    return ImageToTexture2D(PhotoPath(PhotosNum));
}

std::shared_ptr<engine::Texture2D> GameManager::ImageToTexture2D(const std::string& filePath) {
    // A missing or unreadable file gives this untouched 2 by 2 texture instead of null, so callers
    // cannot detect the failure by a null test.
    auto texture = std::make_shared<engine::Texture2D>(2, 2);
    if (engine::File::Exists(filePath)) {
        if (auto bytes = engine::File::ReadAllBytes(filePath)) texture->LoadImage(*bytes);
    }
    return texture;
}

}  // namespace salon

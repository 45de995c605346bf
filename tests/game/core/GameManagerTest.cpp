// The make-over scene's manager: screen fitting, the level bootstrap, level
// changes and the photos.
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/io/Files.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/PngCodec.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "game/core/GameScenes.h"
#include "game/meta/AlbumUI.h"
#include "game/support/MakeOverScene.h"

using engine::PlayerPrefs;
using salon::GameData;
using salon::GameManager;
using salon::IPhoneDeviceType;

namespace {

// FitFor works from the width and height alone, so this needs no scene. The rows lie on both sides
// of each change of class: 1.33 is an iPad and 1.44 an iPhone, the main camera drops from 6.0 to
// 4.5 between 1.78 and 2.01, and 19.5:9 (about 2.17) is an iPhoneX.
TEST(ScreenFitTest, EachScreenShapeGetsItsCamerasAndPhotoRectangle) {
    struct Case {
        const char* shape;
        int w, h;
        IPhoneDeviceType type;
        float match, screenY, parameter, oSize, toolSize, photoSize, mainSize;
    };
    // Apart from the iPad's zero, screenY is a tenth of the height: 1920 gives 192. The landscape
    // row shows that the shape is judged by long side over short side, as it gets the 16:9
    // cameras, while screenY still follows the real height, 1080 giving 108.
    const Case cases[] = {
        {"4:3", 768, 1024, IPhoneDeviceType::IPad, 0.0f, 0.0f, 0.62f, 5.0f, 7.1f, 5.0f, 6.5f},
        {"16:9", 1080, 1920, IPhoneDeviceType::IPhone, 0.228f, 192.0f, 0.46f, 5.5f, 8.0f, 6.5f, 6.0f},
        {"2.05", 1000, 2050, IPhoneDeviceType::IPhone, 0.228f, 205.0f, 0.46f, 5.5f, 8.0f, 6.5f, 4.5f},
        {"19.5:9", 1080, 2340, IPhoneDeviceType::IPhoneX, 0.34f, 234.0f, 0.38f, 7.0f, 8.08f, 7.0f, 8.08f},
        {"1.44", 1000, 1440, IPhoneDeviceType::IPhone, 0.228f, 144.0f, 0.46f, 5.5f, 8.0f, 6.5f, 6.0f},
        {"2.01", 1000, 2010, IPhoneDeviceType::IPhone, 0.228f, 201.0f, 0.46f, 5.5f, 8.0f, 6.5f, 4.5f},
        {"landscape 16:9", 1920, 1080, IPhoneDeviceType::IPhone, 0.228f, 108.0f, 0.46f, 5.5f, 8.0f, 6.5f, 6.0f},
    };
    for (const auto& c : cases) {
        salon::ScreenFit fit = GameManager::FitFor(c.w, c.h);
        SCOPED_TRACE(c.shape);
        EXPECT_EQ(fit.deviceType, c.type);
        EXPECT_FLOAT_EQ(fit.canvasMatch, c.match);
        EXPECT_FLOAT_EQ(fit.screenY, c.screenY);
        EXPECT_FLOAT_EQ(fit.screenshotParameter, c.parameter);
        EXPECT_FLOAT_EQ(fit.cameraOSize, c.oSize);
        EXPECT_FLOAT_EQ(fit.toolCameraSize, c.toolSize);
        EXPECT_FLOAT_EQ(fit.photoCameraSize, c.photoSize);
        EXPECT_FLOAT_EQ(fit.mainCameraSize, c.mainSize);
    }
}

// The catalogue has three levels over two faces. The flags after each name say whether the level
// is the first and the last of its face, so ThailandFace spans levels 1 and 2, and AnimalTigerFace
// is both first and last in level 3. The wrap and range checks below depend on that count of
// three.
class GameManagerTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        WriteCatalogue({{"ThailandFace", true, false}, {"ThailandFace", false, true}, {"AnimalTigerFace", true, true}});
        WriteFace("ThailandFace");
        WriteFace("AnimalTigerFace");
    }
    // Counts the log lines that begin with the load message for one scene. The trailing space
    // keeps scene 1 from matching scene 10, and rfind with position 0 tests the start of the line
    // only.
    int LoadsOf(const engine::Debug::Capture& log, int scene) const {
        int n = 0;
        const std::string line = "Loaded scene " + std::to_string(scene) + " ";
        for (const auto& l : log.lines()) n += l.text.rfind(line, 0) == 0;
        return n;
    }
};

// 180 by 390 has the same shape as 1080 by 2340, so the cameras take the iPhoneX row of the table
// above. ScreenY is 390 / 10 = 39, and the render texture is 0.8 of the screen width, 144.
TEST_F(GameManagerTest, SceneStartFitsTheCamerasToTheScreen) {
    UseScreen(180, 390);  // 19.5:9
    GameManager* gm = OpenMakeOver();
    ASSERT_NE(gm, nullptr);
    EXPECT_FLOAT_EQ(gm->mainCamera->orthographicSize, 8.08f);
    EXPECT_FLOAT_EQ(gm->_camera->orthographicSize, 8.08f);
    EXPECT_FLOAT_EQ(gm->TakeAPictureCamera->orthographicSize, 7.0f);
    EXPECT_FLOAT_EQ(gm->UICanvasS->matchWidthOrHeight, 0.34f);
    EXPECT_FLOAT_EQ(gm->_CameraOSize, 7.0f);
    EXPECT_FLOAT_EQ(gm->ScreenY, 39.0f);
    ASSERT_NE(gm->screenshotRT, nullptr);
    EXPECT_EQ(gm->screenshotRT->width(), 144);
    EXPECT_EQ(gm->screenshotRT->height(), 253);
    EXPECT_EQ(gm->screenshotRT->depth(), 25);
    // The photo camera stays switched off except while a picture is being taken.
    EXPECT_FALSE(gm->TakeAPictureCamera->gameObject()->activeSelf());
}

// Stored positions count from 1, so 2 is the second catalogue entry: ThailandFace, not its first
// level but its last, which makes isFaceEnd true.
TEST_F(GameManagerTest, TheStoredLevelsFaceIsCreatedAndMadeTheCurrentLevel) {
    PlayerPrefs::SetInt("LevelId", 2);
    GameManager* gm = OpenMakeOver();
    EXPECT_EQ(GameManager::LevelId, 2);
    ASSERT_TRUE(gm->currentLevel);
    EXPECT_EQ(gm->currentLevel.get(), gm->_LevelItem.get());
    salon::LevelItem* level = gm->currentLevel.get();
    EXPECT_EQ(level->LevelId, 2);
    EXPECT_FALSE(level->isFrist);
    EXPECT_TRUE(level->isAmbience);
    EXPECT_EQ(gm->faceType, salon::FaceType::ThailandFace);
    EXPECT_EQ(level->transform()->parent(), gm->transform());
    EXPECT_TRUE(gm->isFaceEnd);
    // The face waits hidden on the start screen until the start button shows it.
    EXPECT_FALSE(level->gameObject()->activeSelf());
    // Choosing the level must not reveal the face either.
    gm->ChooseLevel();
    EXPECT_FALSE(level->gameObject()->activeSelf());
}

// With three levels, 4 is the first number past the end and 0 the first below the start. Each
// falls back to level 1, and the correction is written to the preferences as well as to both
// counters.
TEST_F(GameManagerTest, AStoredLevelOutsideTheCatalogueStartsAgainAtOne) {
    for (int stored : {999, 4, 0, -3}) {
        PlayerPrefs::SetInt("LevelId", stored);
        // Starts away from 1, so the check below proves that the displayed counter was reset too.
        GameData::CurrentLevel = 50;
        engine::Debug::Capture log;
        GameManager* gm = OpenMakeOver();
        SCOPED_TRACE(stored);
        EXPECT_EQ(GameManager::LevelId, 1);
        EXPECT_EQ(PlayerPrefs::GetInt("LevelId"), 1);
        EXPECT_EQ(GameData::CurrentLevel, 1);
        EXPECT_TRUE(log.Contains("Stored LevelId " + std::to_string(stored)));
        EXPECT_EQ(gm->currentLevel->LevelId, 1);
    }
}

// Without a readable catalogue there is no range to judge the position by. The 7 would be reset to
// 1 against the usual three levels, but here it must survive, or a broken content file would cost
// the player their progress. The manager still starts, just with no current level.
TEST_F(GameManagerTest, WithoutACatalogueTheStoredPositionIsKept) {
    WriteContent("Data/LevelCatalogue.json", "{ broken");
    PlayerPrefs::SetInt("LevelId", 7);
    engine::Debug::Capture log;
    GameManager* gm = OpenMakeOver();
    ASSERT_NE(gm, nullptr);
    EXPECT_EQ(PlayerPrefs::GetInt("LevelId"), 7);
    EXPECT_FALSE(gm->currentLevel);
    EXPECT_TRUE(log.Contains("catalogue"));
}

TEST_F(GameManagerTest, AMissingFaceTemplateIsALogLineNotACrash) {
    OnlyOwnContent();
    // No template is written for this face, so the catalogue names a level that cannot be built.
    WriteCatalogue({{"AsianGril3Face", true, true}});
    engine::Debug::Capture log;
    GameManager* gm = OpenMakeOver();
    Frames(3);
    ASSERT_NE(gm, nullptr);
    EXPECT_TRUE(log.Contains("Face template \"Prefab/Face/AsianGril3Face\" is missing"));
    EXPECT_FALSE(gm->currentLevel);
    gm->NextLevel();  // the level can still be left
    Seconds(0.6f);
    EXPECT_TRUE(log.Contains("Loaded scene 1"));
}

// Scene 2 is loaded only when both conditions hold: the level ends its face and at least one
// special level is registered. Level 2 with "Bookcase" is the single such case; the others go back
// to scene 1.
TEST_F(GameManagerTest, AFinishedFaceGoesToTheSpecialLevelsOnlyWhenThereAreAny) {
    struct Case {
        int level;
        bool faceEnd;       // the tiger's last level has no special level
        bool specialLevels;  // the game has mini-games
        int scene;
    };
    const Case cases[] = {{1, false, false, 1}, {2, true, false, 1}, {3, false, false, 1},
                          {1, false, true, 1},  {2, true, true, 2},  {3, false, true, 1}};
    // The list of names is static and outlives the test. A destructor clears it even when an
    // ASSERT leaves the function early, so later tests do not see the leftover name.
    struct ForgetSpecialLevels {
        ~ForgetSpecialLevels() { salon::SpecialLevels::names.clear(); }
    } forget;
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + (c.specialLevels ? " with" : " without") +
                     " special levels");
        salon::SpecialLevels::names.clear();
        if (c.specialLevels) salon::SpecialLevels::names.push_back("Bookcase");
        PlayerPrefs::SetInt("LevelId", c.level);
        GameManager* gm = OpenMakeOver();
        EXPECT_EQ(gm->isFaceEnd, c.faceEnd);
        // Opened after the scene, so its first load is not counted.
        engine::Debug::Capture log;
        gm->NextLevel();
        Seconds(0.6f);
        EXPECT_EQ(LoadsOf(log, c.scene), 1);
        // The two scene numbers add up to 3, so 3 minus the expected one is the scene that must
        // not load.
        EXPECT_EQ(LoadsOf(log, 3 - c.scene), 0);
        if (c.scene == 1) {
            // The next catalogue level waits on its start screen.
            ASSERT_TRUE(GameManager::instance && GameManager::instance->currentLevel);
            // The next level with wrap: 1 gives 2, 2 gives 3, and 3 gives 3 % 3 + 1 = 1.
            EXPECT_EQ(GameManager::instance->currentLevel->LevelId, c.level % 3 + 1);
        }
    }
}

TEST_F(GameManagerTest, TheNextLevelsFaceIsReadBeforeTheSceneChanges) {
    // Read behind the cover, so the next level's first frame finds it loaded.
    PlayerPrefs::SetInt("LevelId", 2);
    GameManager* gm = OpenMakeOver();
    gm->NextLevel();
    EXPECT_FALSE(engine::Resources::IsLoaded("Prefab/Face/AnimalTigerFace"));
    // NextLevel alone has not read the new face. DelayLoadScence, called here directly instead of
    // waiting out the delay, loads it and lets the old one go.
    gm->DelayLoadScence();
    EXPECT_TRUE(engine::Resources::IsLoaded("Prefab/Face/AnimalTigerFace"));
    EXPECT_FALSE(engine::Resources::IsLoaded("Prefab/Face/ThailandFace"));  // let go with the level
}

// The three counters move separately. LevelId goes from 3 round to 1, a displayed counter of 30
// ends at 2 and not 31, and EventLevelId simply goes from 41 to 42. The preferences are checked as
// well, because the new values must be stored by the time NextLevel returns.
TEST_F(GameManagerTest, NextLevelOnTheLastLevelWrapsAndAdvancesTheCounters) {
    PlayerPrefs::SetInt("LevelId", 3);
    GameData::CurrentLevel = 30;
    GameData::EventLevelId = 41;
    GameManager* gm = OpenMakeOver();
    gm->NextLevel();
    EXPECT_EQ(PlayerPrefs::GetInt("LevelId"), 1);
    EXPECT_EQ(GameData::CurrentLevel, 2);
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel"), 2);
    EXPECT_EQ(GameData::EventLevelId, 42);
    EXPECT_EQ(PlayerPrefs::GetInt("EventLevelId"), 42);
}

TEST_F(GameManagerTest, TwoNextLevelPressesWithinHalfASecondEndTheLevelOnce) {
    GameData::CurrentLevel = 1;
    GameData::EventLevelId = 1;
    GameManager* gm = OpenMakeOver();
    engine::Debug::Capture log;
    gm->NextLevel();
    Seconds(0.2f);
    gm->NextLevel();
    // A restart during the wait is ignored too, as the level is already ending.
    gm->RestartLevel();
    Seconds(0.2f);
    EXPECT_EQ(LoadsOf(log, 1), 0);  // not before the half second
    Seconds(0.3f);
    EXPECT_EQ(GameManager::LevelId, 2);
    EXPECT_EQ(GameData::CurrentLevel, 2);
    EXPECT_EQ(GameData::EventLevelId, 2);
    // A load scheduled by the second press would have arrived by now, 1.7 seconds after the first
    // one, and would show up as a second line.
    Seconds(1.0f);
    EXPECT_EQ(LoadsOf(log, 1), 1);
    // The new scene's manager starts on the next level.
    ASSERT_TRUE(GameManager::instance);
    EXPECT_EQ(GameManager::instance->currentLevel->LevelId, 2);
}

// Neither a restart nor a step back touches the displayed counter, which stays at 9. LastTool
// moves only the catalogue position, from 2 to 1 and then round to 3.
TEST_F(GameManagerTest, RestartKeepsTheLevelAndStepBackWraps) {
    PlayerPrefs::SetInt("LevelId", 2);
    GameData::CurrentLevel = 9;
    GameManager* gm = OpenMakeOver();
    engine::Debug::Capture log;
    gm->RestartLevel();
    Seconds(0.6f);
    EXPECT_EQ(LoadsOf(log, 1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("LevelId"), 2);
    EXPECT_EQ(GameData::CurrentLevel, 9);

    // The restart replaced the scene, so gm belongs to the old one and must not be used any more.
    // LastTool needs no half-second wait: one frame is enough for its load.
    GameManager::instance->LastTool();
    Frames(1);
    EXPECT_EQ(PlayerPrefs::GetInt("LevelId"), 1);
    GameManager::instance->LastTool();
    Frames(1);
    EXPECT_EQ(PlayerPrefs::GetInt("LevelId"), 3);  // below 1 wraps to the last level
    EXPECT_EQ(GameData::CurrentLevel, 9);
    // One load from the restart and one from each step back.
    EXPECT_EQ(LoadsOf(log, 1), 3);
}

class PhotoTest : public GameManagerTest {
protected:
    // A red backdrop filling the photo camera's view.
    void PaintTheFaceRed() {
        auto tex = std::make_shared<engine::Texture2D>(64, 64);
        tex->Fill({220, 30, 40, 255});
        auto* go = engine::GameObject::Create("Backdrop");
        go->transform()->SetPosition({0, 1.1f, 0});
        go->transform()->SetLocalScale({100, 100, 1});
        go->AddComponent<engine::SpriteRenderer>()->sprite = engine::Sprite::Create(tex, {0, 0, 64, 64}, {0.5f, 0.5f});
    }
    // The capture is not checked straight after the call; 0.7 seconds pass first so that the file
    // and the counter are written.
    void TakeAfterPhoto(GameManager* gm) {
        gm->CaptureScreenshot();
        Seconds(0.7f);
    }
};

TEST_F(PhotoTest, TheAfterPhotoIsAPngOfThePhotoCamerasView) {
    GameManager* gm = OpenMakeOver();
    PaintTheFaceRed();
    engine::Debug::Capture log;
    TakeAfterPhoto(gm);
    const std::string path = GameManager::PhotoPath(1);
    EXPECT_EQ(path, (DataDir() / "Screenshot1.png").string());
    ASSERT_TRUE(engine::File::Exists(path));
    EXPECT_TRUE(log.Contains("截屏了一张照片: " + path));
    EXPECT_EQ(PlayerPrefs::GetInt("PhotosNum"), 1);
    EXPECT_FALSE(gm->TakeAPictureCamera->gameObject()->activeSelf());

    auto bytes = engine::File::ReadAllBytes(path);
    auto image = engine::DecodeImage(*bytes);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 144);                                  // 0.8 of 180
    // 0.46 is the iPhone row's screenshot parameter, and 0.46 * 320 = 147.2 is cut down to 147.
    EXPECT_EQ(image->height, static_cast<int>(0.46f * 320));       // 16:9-ish phone
    engine::Color32 centre = image->pixels[image->pixels.size() / 2 + image->width / 2];
    // Loose limits around the backdrop's red of 220 and green of 30, so small rendering
    // differences do not fail the test.
    EXPECT_GT(centre.r, 200);
    EXPECT_LT(centre.g, 60);

    auto shown = gm->GetScreenshotTexture();
    EXPECT_EQ(shown->width(), 144);
    // A file that is not there gives a small placeholder texture, 2 pixels wide, instead of null.
    EXPECT_EQ(GameManager::ImageToTexture2D((DataDir() / "nothing.png").string())->width(), 2);
}

TEST_F(PhotoTest, TheTwentyFirstPhotoOverwritesTheFirst) {
    GameManager* gm = OpenMakeOver();
    for (int i = 1; i <= 20; ++i) {
        TakeAfterPhoto(gm);
        ASSERT_EQ(PlayerPrefs::GetInt("PhotosNum"), i);
        ASSERT_TRUE(engine::File::Exists(GameManager::PhotoPath(i)));
    }
    // Deleted first, because the file from the first round would otherwise satisfy the existence
    // check without being written again.
    std::filesystem::remove(GameManager::PhotoPath(1));
    TakeAfterPhoto(gm);
    EXPECT_EQ(PlayerPrefs::GetInt("PhotosNum"), 1);
    EXPECT_TRUE(engine::File::Exists(GameManager::PhotoPath(1)));
    EXPECT_FALSE(engine::File::Exists((DataDir() / "Screenshot21.png").string()));
}

// Stored values from 0 to 19 give the next number, and 20 wraps to 1 silently because it is a
// normal full cycle. Anything outside 0 to 20 also gives 1, but with a warning.
TEST_F(GameManagerTest, TheNextPhotoNumberStaysWithinTheTwentyWhateverTheStoreHolds) {
    struct Case {
        int stored;
        int next;
        bool warned;
    };
    // The largest int shows why the range has to be checked before adding 1, since the sum would
    // overflow. The smallest is written as a subtraction because 2147483648 does not fit an int
    // literal.
    const Case cases[] = {{0, 1, false},  {5, 6, false},  {19, 20, false},         {20, 1, false},
                          {21, 1, true},  {-1, 1, true},  {2147483647, 1, true},   {-2147483647 - 1, 1, true}};
    for (const Case& c : cases) {
        PlayerPrefs::SetInt("PhotosNum", c.stored);
        engine::Debug::Capture log;
        EXPECT_EQ(GameManager::NextPhotoNumber(), c.next) << c.stored;
        EXPECT_EQ(log.Contains("photo counter"), c.warned) << c.stored;
    }
    // A missing counter counts as 0, so the first photo is number 1.
    PlayerPrefs::DeleteKey("PhotosNum");
    EXPECT_EQ(GameManager::NextPhotoNumber(), 1);
}

TEST_F(PhotoTest, OnlyALastLevelsPhotoGoesToTheAlbum) {
    GameManager* gm = OpenMakeOver();
    std::vector<std::string> added;
    // The handler refers to a local vector while the event is static, so it has to be removed
    // before the test returns.
    auto handle = salon::AlbumUI::OnAddData.Add(
        [&](const std::vector<std::uint8_t>& bytes, const std::string& name) {
            EXPECT_FALSE(bytes.empty());
            added.push_back(name);
        });
    TakeAfterPhoto(gm);
    EXPECT_TRUE(added.empty());
    EXPECT_TRUE(engine::File::Exists(GameManager::PhotoPath(1)));  // still on disk
    // Level 1 is not the last of its face, so the flag is set by hand to take the album path.
    gm->currentLevel->isFinally = true;
    TakeAfterPhoto(gm);
    salon::AlbumUI::OnAddData.Remove(handle);
    // The name carries no folder, and its number is 2 because the first photo used up number 1
    // without going to the album.
    EXPECT_EQ(added, (std::vector<std::string>{"Screenshot2.png"}));
}

// TakeAPicture does nothing while isAmbiencing is set, so the before picture stays null. Once the
// flag is cleared, the same call fills it.
TEST_F(PhotoTest, TheBeforePictureIsSkippedWhileAnAmbienceIsJudged) {
    GameManager* gm = OpenMakeOver();
    PaintTheFaceRed();
    gm->currentLevel->isAmbiencing = true;
    gm->TakeAPicture();
    EXPECT_EQ(gm->resultInitialFace, nullptr);
    gm->currentLevel->isAmbiencing = false;
    gm->TakeAPicture();
    ASSERT_NE(gm->resultInitialFace, nullptr);
    EXPECT_EQ(gm->resultInitialFace->width(), 144);
    EXPECT_EQ(gm->resultInitialFace->format(), engine::TextureFormat::RGB24);
    EXPECT_GT(gm->resultInitialFace->GetPixel32(72, 40).r, 200);
    EXPECT_FALSE(gm->TakeAPictureCamera->gameObject()->activeSelf());
    // The active render texture is put back after the read; left set, it would still be the target
    // for later reads.
    EXPECT_EQ(engine::RenderTexture::active, nullptr);
}

// Beard is found although it is not the first entry, and a kind with no entry, such as Lenses,
// gives null.
TEST_F(PhotoTest, ToolSpritesAreFoundByKind) {
    GameManager* gm = OpenMakeOver();
    auto sprite = engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4), {0, 0, 4, 4}, {0.5f, 0.5f});
    gm->toolSprites = {{salon::ToolMode::Shaver, nullptr}, {salon::ToolMode::Beard, sprite}};
    EXPECT_EQ(gm->GetSpriteByToolMode(salon::ToolMode::Beard), sprite);
    EXPECT_EQ(gm->GetSpriteByToolMode(salon::ToolMode::Lenses), nullptr);
}

}  // namespace

// The make-over scene's screens: the start screen with its counter and
// progress strip, the start press (ambience card first where there is one),
// the tool bar, the result screen with its coins, animations and ad pacing,
// and the way on to the next level.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/io/DateTime.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/io/Files.h"
#include "engine/core/Time.h"
#include "engine/ui/UiFrame.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "game/core/GameUI.h"
#include "game/core/LevelInfoUI.h"
#include "game/core/LevelItem.h"
#include "game/core/PrefKeys.h"
#include "game/core/StartUI.h"
#include "game/core/UIManager.h"
#include "game/meta/AlbumUI.h"
#include "game/meta/StoreFront.h"
#include "game/meta/XLocalization.h"
#include "game/sdk/FakeAdapters.h"
#include "game/support/AnalyticsFile.h"
#include "game/support/ScreenTest.h"
#include "game/tools/ToolImageScript.h"
#include "game/tools/ToolManager.h"

using engine::PlayerPrefs;
using nlohmann::json;
using salon::GameData;
using salon::GameManager;
using salon::LevelItem;
using salon::ToolMode;
using salon::UIManager;

namespace {

// One row of the test's level catalogue. It is filled by position, so {"ThailandFace", true,
// false, true} is a first level with an ambience and the default tool list: one Shaver in step 0.
// The order of the fields therefore matters to the tests below.
struct LevelRow {
    const char* face;
    bool first = false;
    bool last = false;
    bool ambience = false;
    std::vector<std::pair<int, const char*>> tools = {{0, "Shaver"}};
};

// Tests go in a fixed order: WriteLevels and WriteFace put the content on disk, Open loads the
// make-over scene from it, and only then are gm, ui and Level() of use. From there a test either
// taps through real input or calls the button handlers directly, and reads the result from the
// screens, the prefs and the analytics file.
class MainScreensTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The flag is static, so the screen types are registered once per process, while the tool
        // files are written again for each test.
        static bool registered = false;
        if (!registered) {
            salon::RegisterMainScreenTypes();
            registered = true;
        }
        for (const char* tool : {"Shaver", "Tweezers", "Lipstick"}) WriteTool(tool);
    }

    // Writes the rows as the level catalogue. Position gives the level number: the first row is
    // level 1, which is what Open and the LevelId pref refer to.
    void WriteLevels(const std::vector<LevelRow>& levels) {
        std::vector<LevelEntry> entries;
        for (const LevelRow& l : levels) {
            // A comma-separated run of JSON objects without the enclosing brackets. {{0,
            // "Tweezers"}, {1, "Shaver"}} becomes {"Number": 0, "mode": "Tweezers"},{"Number": 1,
            // "mode": "Shaver"}; the comma is added only when something already stands before it.
            std::string tools;
            for (const auto& [step, mode] : l.tools)
                tools += std::string(tools.empty() ? "" : ",") + R"({"Number": )" + std::to_string(step) +
                         R"(, "mode": ")" + mode + R"("})";
            entries.push_back({l.face, l.first, l.last, l.ambience, tools});
        }
        WriteLevelCatalogue(entries);
    }
    // A face with places for the test's tools, scores, and `ambiences`.
    void WriteFace(const std::string& face, const std::string& ambiences = "[]", int faceScore = 20,
                   const std::string& moreScores = "") {
        // Both text parameters are spliced in unparsed. `ambiences` has to be a complete JSON
        // array, and `moreScores` has to begin with a comma because it follows the Mouth entry.
        // Mouth is fixed at 55, so a face with the default face score of 20 totals 75. A tool's
        // place is named after the tool with "Pos" added.
        WriteContent("Prefab/Face/" + face + ".prefab",
                     R"({"name": ")" + face + R"(", "components": [{"type": "FaceSpritePath", "face": ")" + face +
                         R"("}, {"type": "LevelItem", "faceType": ")" + face +
                         R"(", "Tool": {"ref": "Tool"}, "ambienceList": )" + ambiences +
                         R"(, "ambience": "School", "scores": [{"scoreBlock": "face", "score": )" +
                         std::to_string(faceScore) + R"(}, {"scoreBlock": "Mouth", "score": 55})" + moreScores + R"(]}],)"
                         R"( "children": [{"name": "Tool", "children": [{"name": "ShaverPos"},)"
                         R"( {"name": "TweezersPos"}, {"name": "LipstickPos"}]}, {"name": "Skin"}]})");
    }

    // Opens the make-over scene at the given level and refreshes gm and ui. It can be called
    // repeatedly in one test, with content rewritten in between; pointers taken from an earlier
    // call belong to the scene that was left.
    UIManager* Open(int levelId) {
        // Rewritten content is read afresh: the last scene and its assets go first.
        engine::SceneManager::LoadScene(2);
        // LoadScene only requests the change. The load has to be carried out here, or the old
        // scene would still hold its assets when the unused ones are dropped on the next line.
        engine::SceneManager::ProcessPendingLoad();
        engine::Resources::UnloadUnusedAssets();
        // Has to be set before the scene opens, since the level is chosen while it is being built.
        PlayerPrefs::SetInt("LevelId", levelId);
        gm = OpenMakeOver();
        ui = UIManager::instance.get();
        return ui;
    }
    // Null until Open has run, so a test can assert on it.
    LevelItem* Level() const { return gm ? gm->currentLevel.get() : nullptr; }

    std::vector<json> Analytics() const { return AnalyticsLines(DataDir()); }
    std::vector<json> Events(const std::string& eventId) const { return AnalyticsEvents(DataDir(), eventId); }
    // Returns the matching lines as JSON text, so that a test can count them or search them for a
    // substring. The empty default lets lines without a "call" field fall through instead of
    // throwing.
    std::vector<std::string> Calls(const std::string& call) const {
        std::vector<std::string> out;
        for (const json& line : Analytics())
            if (line.value("call", "") == call) out.push_back(line.dump());
        return out;
    }


    // Plain pointers into the open scene. They do not follow a scene load: after one, fetch the
    // managers again through their `instance`.
    GameManager* gm = nullptr;
    UIManager* ui = nullptr;
};

// --- a whole level, tapped through ---

TEST_F(MainScreensTest, APlayerTapsFromTheStartScreenThroughTheStepsToTheNextLevel) {
    // Level 1 has two steps. The second row gives the game a level to go on to and keeps level 1
    // from being the face's last.
    WriteLevels({{"ThailandFace", true, false, false, {{0, "Tweezers"}, {1, "Shaver"}}}, {"ThailandFace"}});
    WriteFace("ThailandFace");
    ASSERT_NE(Open(1), nullptr);
    LevelItem* level = Level();
    ASSERT_EQ(gm->toolImages.size(), 2u);

    Tap(ui->startbtn->gameObject());
    EXPECT_TRUE(level->gameObject()->activeSelf());
    EXPECT_TRUE(Shown(ui->gameUI));
    EXPECT_EQ(level->_ToolNum, 0);
    // The icon of the current tool is drawn at full size and the others at 0.7, so these two lines
    // show which step the bar believes is active.
    EXPECT_FLOAT_EQ(gm->toolImages[0]->Ground->transform()->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(gm->toolImages[1]->Ground->transform()->localScale().x, 0.7f);

    // Each tool, once done, offers the next-tool button.
    for (int step = 1; step <= 2; ++step) {
        SCOPED_TRACE(step);
        ui->ShowNextBtn();
        Tap(ui->NextBtn.get());
        EXPECT_FALSE(Shown(ui->NextBtn.get()));
        EXPECT_EQ(level->_ToolNum, step);
    }
    // No third tool takes over after the last step, so the last icon keeps its full size.
    EXPECT_FLOAT_EQ(gm->toolImages[1]->Ground->transform()->localScale().x, 1.0f);

    // The level's end: the victory effect, the photo, then the result screen.
    EXPECT_TRUE(Shown(ui->VictoryEffect.get()));
    // Long enough for the result screen to come up, but short of the end of the victory effect,
    // which is checked as gone after the further 2.1 seconds.
    Seconds(0.7f);
    EXPECT_TRUE(Shown(ui->resultUI.get()));
    EXPECT_FALSE(Shown(ui->gameUI));
    EXPECT_TRUE(engine::File::Exists(GameManager::PhotoPath(1)));
    auto* photo = ui->ScreenImage->GetComponent<engine::Image>();
    ASSERT_TRUE(photo->sprite);
    // The photo is fitted by scaling, so its width on screen is sizeDelta times localScale. Half a
    // unit of rounding is allowed.
    EXPECT_NEAR(photo->rectTransform()->sizeDelta().x * ui->ScreenImage->transform()->localScale().x,
                ui->screenImageWidth, 0.5f);
    // This wait also gets past the two seconds for which the result screen holds back its next
    // button, which is tapped below.
    Seconds(2.1f);
    EXPECT_FALSE(Shown(ui->VictoryEffect.get()));

    // A Ref notices when its object is destroyed, whereas the plain `ui` pointer would simply
    // dangle. It has to be taken before the tap that leads to the reload.
    const engine::Ref<UIManager> before(ui);
    Tap(ui->ResultNextObj.get());
    EXPECT_TRUE(Shown(ui->OnDisableUI.get()));
    // The scene change follows the tap with a delay. Waiting lets the request be made,
    // ProcessPendingLoad carries it out, and one more frame lets the new scene start.
    Seconds(0.6f);
    engine::SceneManager::ProcessPendingLoad();
    Frames(1);
    EXPECT_EQ(GameManager::LevelId, 2);
    EXPECT_FALSE(before);  // the scene was loaded again
    // The old pointer belongs to the destroyed scene, so the manager is looked up again before
    // anything is read from it.
    ui = UIManager::instance.get();
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(Shown(ui->startUI));
    EXPECT_EQ(ui->_LevelTxt->text, salon::XLocalization::Get("LEVEL") + " 2");
    EXPECT_EQ(GameManager::instance->currentLevel->LevelId, 2);
}

// --- start screen ---

TEST_F(MainScreensTest, TheStartScreenShowsTheCounterAndHowFarTheFaceIs) {
    struct Case {
        const char* name;
        int levelId;
        int level;       // lit marks
        int count;       // framed marks
        const char* nextFace;
    };
    const Case cases[] = {
        {"second Korea level", 2, 2, 3, "SoGayFace"},
        {"first SoGay level after three Korea levels", 4, 1, 2, "AsianGril2Face"},
        {"a face outside the counted ones", 6, 0, 1, "KoreaGirlFace"},
    };
    // Levels 1 to 3 are the Korea face, 4 and 5 SoGay, 6 AsianGril2. Level 2 is thus the second of
    // three: 2 lit marks in 3 frames. Level 4 starts a new face: 1 of 2. Level 6 is the last row,
    // so its next face wraps round to the first one.
    WriteLevels({{"KoreaGirlFace", true}, {"KoreaGirlFace"}, {"KoreaGirlFace", false, true},
                 {"SoGayFace", true}, {"SoGayFace", false, true}, {"AsianGril2Face", true, true}});
    for (const char* f : {"KoreaGirlFace", "SoGayFace", "AsianGril2Face"}) WriteFace(f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set ten above the level id so that the two numbers cannot be confused: for level 2 the
        // label has to read 12, which shows that it comes from CurrentLevel and not from LevelId.
        GameData::CurrentLevel = c.levelId + 10;
        ASSERT_NE(Open(c.levelId), nullptr);
        EXPECT_EQ(ui->_LevelTxt->text, salon::XLocalization::Get("LEVEL") + " " + std::to_string(c.levelId + 10));
        salon::LevelInfoUI* strip = gm->levelInfoUI.get();
        ASSERT_NE(strip, nullptr);
        EXPECT_EQ(strip->_level, c.level);
        EXPECT_EQ(strip->LevelCount, c.count);
        ASSERT_EQ(strip->levelPass.size(), 9u);
        // The strip has nine marks whatever the face, each inside a frame that is its parent
        // object. For level 2 of 3, frames 0 to 2 are active, marks 0 and 1 are lit, and frames 3
        // to 8 are off.
        for (int i = 0; i < 9; ++i) {
            engine::GameObject* mark = strip->levelPass[static_cast<size_t>(i)].get();
            EXPECT_EQ(mark->transform()->parent()->gameObject()->activeSelf(), i < c.count) << "frame " << i;
            EXPECT_EQ(mark->activeSelf(), i < c.level) << "mark " << i;
        }
        // Building the strip also stores the next face in GameData, so this checks a side effect
        // as well as the picture.
        EXPECT_EQ(GameData::faceType, c.nextFace);
        ASSERT_TRUE(strip->NextThemeImage->sprite);
        // Only the start screen is up; the face waits for the start button.
        EXPECT_TRUE(Shown(ui->startUI));
        EXPECT_FALSE(Shown(ui->gameUI));
        EXPECT_FALSE(Shown(ui->resultUI.get()));
        EXPECT_FALSE(Shown(ui->NextBtn.get()));
        EXPECT_FALSE(Level()->gameObject()->activeSelf());
    }
}

// --- the start press ---

TEST_F(MainScreensTest, TheStartPressShowsTheFaceStartsStepZeroAndTakesTheBeforePicture) {
    WriteLevels({{"ThailandFace", true, false, false, {{0, "Tweezers"}, {1, "Shaver"}}}, {"ThailandFace"}});
    WriteFace("ThailandFace");
    ASSERT_NE(Open(1), nullptr);
    LevelItem* level = Level();
    ASSERT_NE(level, nullptr);
    // Checked before the press, so that the sprite found later is known to come from the press
    // itself.
    EXPECT_FALSE(ui->_ResultInitialFace->sprite);
    engine::Debug::Capture log;

    ASSERT_TRUE(gm->storeFront);
    EXPECT_TRUE(gm->storeFront->gameObject()->activeSelf());
    ui->StartGameBtnClick();
    Frames(2);
    EXPECT_FALSE(gm->storeFront->gameObject()->activeSelf());  // the room makes way for the face
    EXPECT_TRUE(level->gameObject()->activeSelf());
    EXPECT_TRUE(Shown(ui->gameUI));
    EXPECT_FALSE(Shown(ui->startUI));
    EXPECT_EQ(level->_ToolNum, 0);
    // Step 0 holds the tweezers and step 1 the shaver. Only the tool of the current step may be
    // active; the other waits for its turn.
    engine::GameObject* tweezers = level->_levelData.tools[0].Prefabs.get();
    engine::GameObject* shaver = level->_levelData.tools[1].Prefabs.get();
    ASSERT_TRUE(tweezers && shaver);
    EXPECT_TRUE(tweezers->activeSelf());
    EXPECT_FALSE(shaver->activeSelf());
    // The before picture is on the result screen, the width of its frame.
    ASSERT_TRUE(ui->_ResultInitialFace->sprite);
    EXPECT_NEAR(ui->_ResultInitialFace->rectTransform()->sizeDelta().x *
                    ui->_ResultInitialFace->transform()->localScale().x,
                ui->initialFaceWidth, 0.5f);
    // No ad adapter: the banner is asked for, nothing shows, play goes on.
    EXPECT_TRUE(log.Contains("播放Banner广告"));

    // The start button's reports.
    EXPECT_EQ(Calls("startLevel").size(), 1u);
    EXPECT_NE(Calls("startLevel")[0].find("\"Level1\""), std::string::npos);
    const auto levels = Events("mirabo_game_level");
    ASSERT_EQ(levels.size(), 1u);
    // The whole record is compared, so a field added, dropped or renamed fails here. The level id
    // is sent as text, not as a number.
    EXPECT_EQ(levels[0], (json{{"levelname", "正常关卡开始"}, {"leveltype", "StartLevel"}, {"levelid", "1"}}));
    const auto buttons = Events("mirabo_game_buttonclick");
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0],
              (json{{"buttontype", "主页btn"}, {"buttonname", "开始按钮"}, {"buttonid", "ClickStartGameBtn"}}));
}

TEST_F(MainScreensTest, AJumpedAdLevelAsksForNoBanner) {
    WriteLevels({{"ThailandFace", true}});
    WriteFace("ThailandFace");
    // Written before Open, so the pref is already there when the scene starts. The test before
    // this one shows that an ordinary press does log the banner line, which gives its absence here
    // a meaning.
    PlayerPrefs::SetInt("ThisLevelJumpAds", 1);
    ASSERT_NE(Open(1), nullptr);
    engine::Debug::Capture log;
    ui->StartGameBtnClick();
    EXPECT_FALSE(log.Contains("播放Banner广告"));
    EXPECT_TRUE(Level()->gameObject()->activeSelf());
}

TEST_F(MainScreensTest, AnAmbienceLevelShowsTheCardFirstAndPlaysOnTheSecondPress) {
    WriteLevels({{"ThailandFace", true, false, true}});
    // Two settings are needed for the card to appear; with a single one the press plays at once,
    // as the next test shows.
    WriteFace("ThailandFace", R"([{"id": 0, "ambience": "School"}, {"id": 1, "ambience": "Nightclub"}])");
    ASSERT_NE(Open(1), nullptr);
    LevelItem* level = Level();
    salon::StartUI* start = ui->startUI.get();
    ASSERT_FALSE(start->AmbienceShowing());

    ui->StartGameBtnClick();
    EXPECT_TRUE(start->AmbienceShowing());
    EXPECT_TRUE(Shown(ui->startUI));
    EXPECT_FALSE(level->gameObject()->activeSelf());
    // The expected text and picture are derived from the setting the level actually holds, so the
    // check does not depend on which of the two is in use.
    const std::string name = engine::EnumName(level->ambience);
    EXPECT_EQ(start->ImageTXT->text, salon::XLocalization::Get(name));
    EXPECT_EQ(start->AmbienceImage->sprite, start->AmbienceGetSprite(level->ambience)->sprite);
    EXPECT_TRUE(start->AmbienceImage->sprite);
    // A search that may match only at position 0, that is, a "starts with" test. The full-width
    // bracket takes several bytes in UTF-8, so it is compared as a string, not as a char.
    EXPECT_EQ(start->ImageTimeTxt->text.rfind("（", 0), 0u);
    EXPECT_FALSE(start->Name->text.empty());
    // The first press only opens the card and is not reported. The start report comes with the
    // second press, so there is exactly one per level played.
    EXPECT_TRUE(Events("mirabo_game_buttonclick").empty());

    ui->StartGameBtnClick();
    EXPECT_TRUE(level->gameObject()->activeSelf());
    EXPECT_TRUE(Shown(ui->gameUI));
    EXPECT_FALSE(Shown(ui->startUI));
    EXPECT_EQ(Events("mirabo_game_buttonclick").size(), 1u);
}

TEST_F(MainScreensTest, AnAmbienceLevelWithOneSettingPlaysAtOnce) {
    WriteLevels({{"ThailandFace", true, false, true}});
    WriteFace("ThailandFace", R"([{"id": 0, "ambience": "School"}])");
    ASSERT_NE(Open(1), nullptr);
    ui->StartGameBtnClick();
    EXPECT_FALSE(ui->startUI->AmbienceShowing());
    EXPECT_TRUE(Level()->gameObject()->activeSelf());
}

// --- tool bar ---

TEST_F(MainScreensTest, TheToolBarHasOneIconPerToolKindAtItsFirstStep) {
    // The expected look of one icon: its tool, the first step that uses that tool, and whether a
    // line joins it to the neighbour on either side. The outer ends of the bar have no line, and
    // neither do two icons that belong to the same step.
    struct Icon {
        ToolMode mode;
        int id;
        bool left, right;
    };
    struct Case {
        const char* name;
        std::vector<salon::LeveInfo> steps;
        std::vector<Icon> icons;
    };
    // In the first case steps 0 and 2 are both Shaver, so four steps give three icons, with ids 0,
    // 1 and 3. In the second the repeated Tweezers step adds no icon, so Tweezers is the right end
    // of the bar and has no right line.
    const Case cases[] = {
        {"a kind used again later",
         {{0, ToolMode::Shaver}, {1, ToolMode::Tweezers}, {2, ToolMode::Shaver}, {3, ToolMode::Lipstick}},
         {{ToolMode::Shaver, 0, false, true}, {ToolMode::Tweezers, 1, true, true}, {ToolMode::Lipstick, 3, true, false}}},
        {"the last step repeats the step before",
         {{0, ToolMode::Shaver}, {1, ToolMode::Tweezers}, {2, ToolMode::Tweezers}},
         {{ToolMode::Shaver, 0, false, true}, {ToolMode::Tweezers, 1, true, false}}},
        {"two tools in one step", {{0, ToolMode::Shaver}, {0, ToolMode::Lipstick}},
         {{ToolMode::Shaver, 0, false, false}, {ToolMode::Lipstick, 0, false, false}}},
        {"a single tool", {{0, ToolMode::Lipstick}}, {{ToolMode::Lipstick, 0, false, false}}},
    };
    WriteLevels({{"ThailandFace", true}});
    WriteFace("ThailandFace");
    ASSERT_NE(Open(1), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The step list is built in memory and handed straight to the bar, so the cases need
        // neither new catalogue files nor a new scene.
        salon::levelInfo info;
        info.leves = c.steps;
        ui->InitToolImages(info);
        Frames(1);
        ASSERT_EQ(gm->toolImages.size(), c.icons.size());
        // The same bar is filled again for every case, so the child count also proves that the
        // previous case's icons are gone.
        EXPECT_EQ(ui->ToolImages->transform()->childCount(), static_cast<int>(c.icons.size()));
        for (size_t i = 0; i < c.icons.size(); ++i) {
            salon::ToolImageScript* icon = gm->toolImages[i].get();
            ASSERT_NE(icon, nullptr);
            EXPECT_EQ(icon->mode, c.icons[i].mode) << i;
            EXPECT_EQ(icon->Id, c.icons[i].id) << i;
            EXPECT_EQ(icon->LeftLine->activeSelf(), c.icons[i].left) << i;
            EXPECT_EQ(icon->RightLine->activeSelf(), c.icons[i].right) << i;
            EXPECT_TRUE(icon->Ground->activeSelf());
            EXPECT_FALSE(icon->OKObj->activeSelf());
            EXPECT_EQ(icon->_image->sprite, gm->GetSpriteByToolMode(c.icons[i].mode));
            EXPECT_TRUE(icon->_image->sprite);
        }
    }
    // A bar of one or two icons keeps its size; a long one is drawn smaller to fit.
    EXPECT_FLOAT_EQ(ui->ToolImages->transform()->localScale().x, 1.0f);
    salon::levelInfo many;
    int step = 0;
    // Eight different kinds are needed for eight icons, since a repeated kind would share one.
    for (ToolMode m : {ToolMode::FacialMask, ToolMode::Shaver, ToolMode::Tweezers, ToolMode::Lipstick, ToolMode::Blush,
                       ToolMode::EyeShadow, ToolMode::Eyeliner, ToolMode::Eyelash})
        many.leves.push_back({step++, m});
    ui->InitToolImages(many);
    ASSERT_EQ(gm->toolImages.size(), 8u);
    const float scale = ui->ToolImages->transform()->localScale().x;
    EXPECT_LT(scale, 1.0f);
    // Eight icons have seven gaps between them. Their full width times the scale has to come out
    // as the width of the bar, so the row fills it exactly instead of merely being smaller.
    EXPECT_NEAR((8 * UIManager::kToolIconWidth + 7 * UIManager::kToolIconSpacing) * scale, UIManager::kToolBarWidth,
                0.01f);
    // Going back to a short list shows that the scale is worked out afresh and does not stick
    // after a long one.
    salon::levelInfo few;
    few.leves = cases[0].steps;
    ui->InitToolImages(few);
    Frames(1);
    EXPECT_FLOAT_EQ(ui->ToolImages->transform()->localScale().x, 1.0f);

    // The current tool's icon stands out.
    salon::ToolImageScript* icon = gm->toolImages[0].get();
    ASSERT_EQ(icon->mode, ToolMode::Shaver);
    ui->UpdateToolImage(ToolMode::Shaver);
    EXPECT_FLOAT_EQ(icon->Ground->transform()->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(icon->_image->color.r, 1.0f);
    // The highlight moves with the mode: the Shaver icon shrinks and darkens, and Lipstick, third
    // in this bar, grows to full size.
    ui->UpdateToolImage(ToolMode::Lipstick);
    EXPECT_FLOAT_EQ(icon->Ground->transform()->localScale().x, 0.7f);
    EXPECT_LT(icon->_image->color.r, 1.0f);
    EXPECT_FLOAT_EQ(gm->toolImages[2]->Ground->transform()->localScale().x, 1.0f);
}

TEST_F(MainScreensTest, TheSceneBuildsTheBarOfItsLevel) {
    WriteLevels({{"ThailandFace", true, false, false, {{0, "Tweezers"}, {1, "Shaver"}, {2, "Tweezers"}}}});
    WriteFace("ThailandFace");
    ASSERT_NE(Open(1), nullptr);
    // Three steps but two kinds of tool. This takes the same rule through the catalogue file and
    // the scene start rather than through a direct call.
    ASSERT_EQ(gm->toolImages.size(), 2u);
    EXPECT_EQ(gm->toolImages[0]->mode, ToolMode::Tweezers);
    EXPECT_EQ(gm->toolImages[1]->mode, ToolMode::Shaver);
}

TEST_F(MainScreensTest, TheNextToolButtonMovesTheLevelOnAndHidesItself) {
    WriteLevels({{"ThailandFace", true, false, false, {{0, "Tweezers"}, {1, "Shaver"}}}});
    WriteFace("ThailandFace");
    ASSERT_NE(Open(1), nullptr);
    ui->StartGameBtnClick();
    Frames(1);
    ui->ShowNextBtn();
    EXPECT_TRUE(Shown(ui->NextBtn.get()));
    ui->NextToolBtnClick(false);
    Frames(1);
    EXPECT_EQ(Level()->_ToolNum, 1);
    EXPECT_FALSE(Shown(ui->NextBtn.get()));
    EXPECT_TRUE(Level()->_levelData.tools[1].Prefabs->activeSelf());
    const auto buttons = Events("mirabo_game_buttonclick");
    // The start press is the first report and the next-tool press the second, hence index 1 below.
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[1]["buttonid"], "ClickNextToolBtn");
}

TEST_F(MainScreensTest, AFingerOnTheToolScreensControlsHoldsTheToolsUntilItLifts) {
    WriteLevels({{"ThailandFace", true, false, false, {{0, "Tweezers"}, {1, "Shaver"}}}});
    WriteFace("ThailandFace");
    ASSERT_NE(Open(1), nullptr);
    ui->StartGameBtnClick();
    ui->ShowNextBtn();
    Frames(1);
    const salon::ToolScreens* screens = salon::ToolManager::Screens();
    // The cast turns the UIManager pointer into its ToolScreens base before comparing, so this
    // shows that the tools ask this very manager.
    ASSERT_EQ(screens, static_cast<salon::ToolScreens*>(ui));
    for (engine::GameObject* control : {ui->NextBtn.get(), ui->gameUI->LastBtn.get(),
                                        ui->ToolImages->transform()->parent()->gameObject()}) {
        SCOPED_TRACE(control->name);
        // Layout has to be brought up to date first, or the corners could be read from positions
        // that are no longer, or not yet, right.
        engine::ui::UpdateLayout();
        engine::Vector3 corners[4];
        control->GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
        // Corners 0 and 2 lie diagonally opposite each other, so their average is the middle of
        // the control.
        const engine::Vector2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        engine::InputScript script;
        // The finger goes down in frame 0 and lifts in frame 3. After two frames it is still down;
        // three more take the script past the lift, so the hold has to be released.
        script.Press(0, centre).Release(3, centre);
        engine::Input::Play(script);
        Frames(2);
        EXPECT_TRUE(screens->IsClickUI());
        Frames(3);
        EXPECT_FALSE(screens->IsClickUI());
    }
    // A press on the face is a stroke, not a screen control.
    engine::InputScript script;
    script.Press(0, {90, 160}).Release(3, {90, 160});
    engine::Input::Play(script);
    Frames(2);
    EXPECT_FALSE(screens->IsClickUI());
    // Lets the script play out to its release, so no finger is left down when the test ends.
    Frames(3);
}

// --- result screen ---

TEST_F(MainScreensTest, TheResultScreenPaysCoinsAndOffersTheNextLevelAfterTwoSeconds) {
    WriteLevels({{"ThailandFace", true}, {"ThailandFace"}});
    WriteFace("ThailandFace");
    ASSERT_NE(Open(1), nullptr);
    ui->StartGameBtnClick();
    // A known balance before the result, so that the payment shows up as a plain addition to 40.
    GameData::CoinFloat = 40;

    // With the first argument false the call neither shows the screen nor pays.
    ui->ShowResultUI(false, false);
    EXPECT_FALSE(Shown(ui->resultUI.get()));
    EXPECT_FLOAT_EQ(GameData::CoinFloat, 40.0f);

    ui->ShowResultUI(true, false);
    EXPECT_TRUE(Shown(ui->resultUI.get()));
    EXPECT_FALSE(Shown(ui->gameUI));
    EXPECT_TRUE(Shown(ui->result.get()));
    EXPECT_FALSE(Shown(ui->Aresult.get()));
    // The reward is not a fixed number, only one from 150 up to but not including 200, so the
    // later figures are derived from what was paid. With 170 the balance is 210, the text ends in
    // 170 and the triple offer reads 510: the 170 already paid plus twice more for the video.
    const int paid = static_cast<int>(ui->rewardCoin);
    EXPECT_GE(paid, 150);
    EXPECT_LT(paid, 200);
    EXPECT_FLOAT_EQ(GameData::CoinFloat, 40.0f + static_cast<float>(paid));
    EXPECT_EQ(ui->resultMoneyText->text, salon::XLocalization::Get("Get") + " " + std::to_string(paid));
    EXPECT_EQ(ui->resultDoubleMoneyText->text, std::to_string(paid * 3));
    // A plain level shows no score and no save-photo button.
    EXPECT_FALSE(Shown(ui->resultScoreObj.get()));
    EXPECT_FALSE(Shown(ui->savePhone));

    EXPECT_FALSE(Shown(ui->ResultNextObj.get()));
    // Brackets the two-second delay: still hidden at 1.9 seconds, shown at 2.1.
    Seconds(1.9f);
    EXPECT_FALSE(Shown(ui->ResultNextObj.get()));
    Seconds(0.2f);
    EXPECT_TRUE(Shown(ui->ResultNextObj.get()));

    // The likes count up to their last value whatever the score.
    Seconds(5.0f);
    EXPECT_EQ(ui->_ResultLikes->text, "81,426");
    // The gauge of the face's first of two levels fills slowly and ends at half.
    EXPECT_LT(ui->resultFaceImage->fillAmount, 0.5f);
    Seconds(4.0f);
    EXPECT_FLOAT_EQ(ui->resultFaceImage->fillAmount, 0.5f);
    EXPECT_EQ(ui->resultFaceText->text, "50%");

    const auto levels = Events("mirabo_game_level");
    // The first record is the start press made above; the second is the finish report from the
    // result screen.
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[1], (json{{"levelname", "正常关卡结算"}, {"leveltype", "FinishLevel"}, {"levelid", "1"}}));
    EXPECT_EQ(Calls("finishLevel").size(), 1u);
    EXPECT_EQ(Calls("setPlayerLevel").size(), 1u);
}

TEST_F(MainScreensTest, AFacesLastLevelCountsItsScoreUpToItsRating) {
    struct Case {
        const char* face;
        int faceScore;  // plus 55 for the mouth
        size_t rate;
    };
    // Each total sits in a different rating band: 20 + 55 = 75 gives 1, 19 + 55 = 74 just misses
    // it and gives 2, 40 + 55 = 95 gives 0, and 0 + 55 = 55 gives 3. The first two are one point
    // apart to pin the boundary at 75.
    const Case cases[] = {{"ThailandFace", 20, 1}, {"SoGayFace", 19, 2}, {"AfricaManFace", 40, 0}, {"EuropeGrilFace", 0, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.faceScore);
        WriteLevels({{c.face, true, true}});
        WriteFace(c.face, "[]", c.faceScore);
        ASSERT_NE(Open(1), nullptr);
        ui->StartGameBtnClick();
        ui->ShowResultUI(true, false);
        EXPECT_TRUE(Shown(ui->resultScoreObj.get()));
        EXPECT_TRUE(Shown(ui->savePhone));
        // The rating stays hidden while the score is still counting up, and appears once the count
        // is done.
        EXPECT_FALSE(Shown(ui->resultRateObj.get()));
        Seconds(3.0f);
        EXPECT_EQ(ui->resultScoredText->text, std::to_string(c.faceScore + 55));
        EXPECT_TRUE(Shown(ui->resultRateObj.get()));
        EXPECT_EQ(ui->resultRate->sprite, ui->RateSprite[c.rate]);
    }
}

TEST_F(MainScreensTest, AFacesLastPhotoGoesToTheAlbumAndTheSaveButtonCopiesIt) {
    // Points the pictures folder into the test's own data, so the copied photo can be looked for
    // there by name. The setting is not tied to the scene, which is why it is emptied again at the
    // end.
    engine::Paths::SetPicturesDir(DataDir() / "Pictures");
    std::filesystem::create_directories(DataDir() / "Pictures");
    WriteLevels({{"ThailandFace", true, true, false, {{0, "Shaver"}}}});
    WriteFace("ThailandFace");
    ASSERT_NE(Open(1), nullptr);
    salon::AlbumUI::Build(engine::GameObject::Find("LevelCanvas")->transform());
    Tap(ui->startbtn->gameObject());
    // The last step of a face's last level: no dress-up screen yet, so the result follows.
    ui->NextToolBtnClick(false);
    Seconds(0.8f);
    ASSERT_TRUE(Shown(ui->resultUI.get()));
    ASSERT_TRUE(Shown(ui->savePhone));
    engine::Debug::Capture log;
    Tap(ui->savePhone->gameObject());
    EXPECT_TRUE(log.Contains("Album photo copied to"));
    EXPECT_TRUE(engine::File::Exists((DataDir() / "Pictures" / "Screenshot1.png").string()));
    engine::Paths::SetPicturesDir({});
}

TEST_F(MainScreensTest, AnAmbienceResultShowsTheSettingThePhotoAndTheJudgedBlocks) {
    WriteLevels({{"ThailandFace", true, false, true}});
    WriteFace("ThailandFace", R"([{"id": 0, "ambience": "School"}, {"id": 1, "ambience": "prom"}])", 20,
              R"(, {"scoreBlock": "dress", "score": 9})");
    ASSERT_NE(Open(1), nullptr);
    LevelItem* level = Level();
    ui->StartGameBtnClick();
    // With two settings the first press only opens the card, so the second one is needed to start
    // play.
    ui->StartGameBtnClick();
    ASSERT_TRUE(level->isAmbiencing);
    // The style choices of the level: a wrong lip colour and the outfit judged.
    level->UpdateScore(-3, salon::ScoreBlock::Mouth);
    // The dress block starts at 9 in this face, so after -3 it has to show 6 below.
    level->UpdateScore(-3, salon::ScoreBlock::dress);
    const int mouthBase = level->GetBScore(salon::ScoreBlock::Mouth);
    ui->ShowResultUI(true, true);
    EXPECT_TRUE(Shown(ui->Aresult.get()));
    EXPECT_FALSE(Shown(ui->result.get()));
    EXPECT_EQ(ui->_AResultInitialFace->sprite, ui->startUI->AmbienceGetSprite(level->ambience)->sprite);
    EXPECT_TRUE(ui->AScreenImage->GetComponent<engine::Image>()->sprite);
    ASSERT_EQ(ui->AresultScoreBlock.size(), 5u);
    ASSERT_NE(ui->GetTextScoreBlock(salon::ScoreBlock::eyebrow), nullptr);
    // A few frames only, to catch the figures while they are still counting up.
    Frames(3);
    const int partway = std::stoi(ui->GetTextScoreBlock(salon::ScoreBlock::Mouth)->textScore->text);
    EXPECT_GT(partway, 0);  // half a point per physics step
    EXPECT_LT(partway, mouthBase);
    Seconds(3.0f);
    // The face block has 20 points in the prefab, but no style choice touched it, so it stays at 0
    // instead of showing those points. Eye, which this face gives no score at all, shows 0 too.
    EXPECT_EQ(ui->GetTextScoreBlock(salon::ScoreBlock::face)->textScore->text, "0");  // not judged
    EXPECT_EQ(ui->GetTextScoreBlock(salon::ScoreBlock::Mouth)->textScore->text, std::to_string(mouthBase));
    EXPECT_EQ(ui->GetTextScoreBlock(salon::ScoreBlock::dress)->textScore->text, "6");
    EXPECT_EQ(ui->GetTextScoreBlock(salon::ScoreBlock::Eye)->textScore->text, "0");
}

TEST(ResultFiguresTest, LikesRatingsAndTheFaceGauge) {
    EXPECT_EQ(UIManager::FormatLikes(0), "0");
    EXPECT_EQ(UIManager::FormatLikes(999), "999");
    EXPECT_EQ(UIManager::FormatLikes(1324), "1,324");
    EXPECT_EQ(UIManager::FormatLikes(34093), "34,093");
    EXPECT_EQ(UIManager::FormatLikes(81426), "81,426");
    // The group after the comma has to keep its leading zeros: "5,007", not "5,7".
    EXPECT_EQ(UIManager::FormatLikes(5007), "5,007");
    // The pairs stand on either side of each limit. 90, 75 and 60 still belong to the better
    // rating, while 89, 74 and 59 fall to the next one.
    const std::pair<int, int> rates[] = {{100, 0}, {90, 0}, {89, 1}, {75, 1}, {74, 2}, {60, 2}, {59, 3}, {0, 3}};
    for (auto [score, rate] : rates) EXPECT_EQ(UIManager::RateIndex(score), rate) << score;
    // Started at a value the gauge cannot have, so an output that was never written would be
    // noticed.
    float from = -1, to = -1;
    // Level 3 of 4 fills the gauge from the two levels already behind it, 2/4, up to 3/4.
    UIManager::FaceGaugeRange(3, 4, &from, &to);
    EXPECT_FLOAT_EQ(from, 0.5f);
    EXPECT_FLOAT_EQ(to, 0.75f);
    // A face outside the counted ones (level 0) and no levels at all: empty.
    UIManager::FaceGaugeRange(0, 1, &from, &to);
    EXPECT_FLOAT_EQ(from, 0.0f);
    EXPECT_FLOAT_EQ(to, 0.0f);
    // A count of zero must not end up as a divisor; the gauge is simply empty.
    UIManager::FaceGaugeRange(1, 0, &from, &to);
    EXPECT_FLOAT_EQ(to, 0.0f);
}

TEST_F(MainScreensTest, InterstitialsWaitForTheSecondLevelAndAHundredSeconds) {
    WriteLevels({{"ThailandFace", true}, {"ThailandFace"}});
    WriteFace("ThailandFace");
    const engine::DateTime t0(2026, 3, 1, 12, 0, 0);
    struct Step {
        int eventLevel;
        double at;  // seconds after t0
        bool plays;
    };
    // The steps build on each other, because the time stored by one ad decides the next. The ad at
    // 10 s stores 110 s as the earliest time for another, so 60 s is too early and 111 s is just
    // past it.
    const Step steps[] = {
        {1, 0, false},    // the first finished level never shows one
        {2, 10, true},    // nothing recorded yet
        {3, 60, false},   // within 100 s of the last
        {4, 111, true},   // past it
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.eventLevel);
        GameData::EventLevelId = s.eventLevel;
        engine::DateTime::SetNowForTests(t0.AddSeconds(s.at));
        // Level 1 is opened in every step, so what differs is the event level and the clock: the
        // first-level rule follows EventLevelId, not LevelId.
        ASSERT_NE(Open(1), nullptr);
        // A new capture per step, so an ad line logged by an earlier step cannot count for this
        // one.
        engine::Debug::Capture log;
        ui->ShowResultUI(true, false);
        EXPECT_EQ(log.Contains("播放旧版广告"), s.plays);
        if (s.plays) {
            // The pref holds the time from which the next ad is allowed, not the time of the last
            // one. For the ad at 12:00:10 that is 12:01:50.
            EXPECT_EQ(PlayerPrefs::GetString("LastDateTime"), t0.AddSeconds(s.at + 100).ToString());
        }
    }
}

TEST_F(MainScreensTest, TheDoubleRewardPaysTwiceMoreOnceAndGoesOn) {
    WriteLevels({{"ThailandFace", true}, {"ThailandFace"}});
    WriteFace("ThailandFace");
    // The clock is fixed so that the stored ad time can be compared as exact text.
    engine::DateTime::SetNowForTests(engine::DateTime(2026, 3, 1, 12, 0, 0));
    ASSERT_NE(Open(1), nullptr);
    ui->ShowResultUI(true, false);
    // Taken after the result screen has paid the plain reward, so what is measured below is just
    // the extra from the video.
    const float afterResult = GameData::CoinFloat;
    const float reward = ui->rewardCoin;

    // Without a video adapter nothing is paid and the screen stays.
    ui->ClickDoubleReward();
    Frames(2);
    EXPECT_FLOAT_EQ(GameData::CoinFloat, afterResult);
    EXPECT_TRUE(Shown(ui->resultUI.get()));
    EXPECT_FALSE(gm->isClickNext);
    EXPECT_EQ(Events("mirabo_game_buttonclick").back()["buttonid"], "ClickDoubleRewardBtn");

    // An unfinished video pays nothing. Of the two finished reports that follow only the first
    // counts: with a reward of 160 the balance grows by 320, not 640.
    ui->VideoCallBack(false);
    EXPECT_FLOAT_EQ(GameData::CoinFloat, afterResult);
    ui->VideoCallBack(true);
    ui->VideoCallBack(true);  // a video that reports back twice
    EXPECT_FLOAT_EQ(GameData::CoinFloat, afterResult + 2 * reward);
    // A reward video holds back the next interstitial as well: the stored time is 100 seconds
    // after the fixed noon.
    EXPECT_EQ(PlayerPrefs::GetString("LastDateTime"), "2026-03-01 12:01:40");
    EXPECT_TRUE(gm->isClickNext);
    // Taking the reward also moves on to the next level, without a tap on the next button.
    EXPECT_EQ(GameManager::LevelId, 2);
}

TEST_F(MainScreensTest, WithAdAdaptersTheBannerTheInterstitialAndTheRewardVideoArePlayed) {
    sdktest::RegisterFakes();
    // The list of recorded calls is shared between tests, so it is emptied before anything is
    // counted.
    sdktest::Calls().clear();
    WriteContent("Configs/SDKConfig.json", R"({"allState": [{"sdkName": "Admob", "selected": true}]})");
    WriteLevels({{"ThailandFace", true}, {"ThailandFace"}});
    WriteFace("ThailandFace");
    // The first event level never shows an interstitial, so the test starts at the second.
    GameData::EventLevelId = 2;
    engine::DateTime::SetNowForTests(engine::DateTime(2026, 3, 1, 12, 0, 0));
    ASSERT_NE(Open(1), nullptr);

    ui->StartGameBtnClick();
    EXPECT_EQ(sdktest::CountOf("AdmobBannerSDKManager.ShowBanner"), 1);
    ui->ShowResultUI(true, false);
    EXPECT_EQ(sdktest::CountOf("AdmobInterSDKManager.PlayInter"), 1);
    const float afterResult = GameData::CoinFloat;

    // The fake video is watched to the end at once: the reward is paid and the game goes on.
    ui->ClickDoubleReward();
    // No frames are run in between: the fake reports back within the click itself, so payment and
    // move to the next level are already done here.
    EXPECT_EQ(sdktest::CountOf("AdmobVideoSDKManager.PlayVideo:奖励_结算双倍奖励"), 1);
    EXPECT_FLOAT_EQ(GameData::CoinFloat, afterResult + 2 * ui->rewardCoin);
    EXPECT_EQ(PlayerPrefs::GetString("LastDateTime"), "2026-03-01 12:01:40");
    EXPECT_TRUE(gm->isClickNext);
    // Moving on raised the event level from 2 to 3.
    EXPECT_EQ(GameData::EventLevelId, 3);
}

// --- next level ---

TEST_F(MainScreensTest, NextLevelGoesThroughTheGameManagerOrToTheSpecialLevels) {
    struct Case {
        const char* name;
        LevelRow first;
        int sceneAfter;
    };
    const Case cases[] = {
        {"a plain level", {"ThailandFace", true}, 1},
        {"a face's last level, while there are no special levels: the next face", {"ThailandFace", true, true}, 1},
        {"the tiger's last level", {"AnimalTigerFace", true, true}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The second row is the level to move on to, whichever face the first one has.
        WriteLevels({c.first, {"ThailandFace"}});
        WriteFace(c.first.face);
        WriteFace("ThailandFace");
        // The counters live outside the scene and are raised by each case, so they are set back to
        // 1; otherwise the expected value of 2 would hold for the first case only.
        GameData::CurrentLevel = 1;
        GameData::EventLevelId = 1;
        ASSERT_NE(Open(1), nullptr);
        ui->StartGameBtnClick();
        Level()->UpdateScore(-5, salon::ScoreBlock::Mouth);  // a style that did not suit
        ui->ShowResultUI(true, false);
        Seconds(2.1f);
        ui->NextLevelBtnClick();
        // The counters below go up once, from 1 to 2, although both taps are reported to
        // analytics, as the count at the end shows.
        ui->NextLevelBtnClick();  // a second tap changes nothing
        EXPECT_TRUE(Shown(ui->OnDisableUI.get()));
        // The level's scores stay with its face.
        EXPECT_EQ(PlayerPrefs::GetInt(salon::PrefKeys::BlockScore(gm->faceType, salon::ScoreBlock::Mouth), -1), 50);
        EXPECT_EQ(PlayerPrefs::GetInt("LevelId"), 2);
        EXPECT_EQ(GameData::CurrentLevel, 2);
        EXPECT_EQ(GameData::EventLevelId, 2);
        // The scene change comes after a delay, so time has to pass before there is a load to
        // process.
        Seconds(0.6f);
        engine::SceneManager::ProcessPendingLoad();
        EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex(), c.sceneAfter);
        int nextLevelTaps = 0;
        // The comparison adds 1 for each matching record and 0 for the others.
        for (const json& e : Events("mirabo_game_buttonclick")) nextLevelTaps += e["buttonid"] == "ClickNextLevelBtn";
        EXPECT_EQ(nextLevelTaps, 2);
        // Removed so that the next case counts its own taps from zero.
        std::filesystem::remove(DataDir() / "analytics.jsonl");
    }
}

}  // namespace

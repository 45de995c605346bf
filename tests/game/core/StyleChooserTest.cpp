// The style chooser on the game's own levels: a tool with style options
// opens the list when it starts and waits; a finger tap on an option reaches
// the tool, which then paints in that style; picks come no faster than one
// per two seconds and not while the camera glides; the level judges each
// choice once against its ambience.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameManager.h"
#include "game/core/GameUI.h"
#include "game/core/LevelItem.h"
#include "game/core/TattonFaceItem.h"
#include "game/core/UIManager.h"
#include "game/meta/XLocalization.h"
#include "game/special/CameraControl.h"
#include "game/support/CatalogueLevelTest.h"
#include "game/tools/FacialMask.h"
#include "game/tools/TextureProgress.h"

using engine::Vector2;
using engine::Vector3;
using salon::DressUp;
using salon::FacialMask;
using salon::GameManager;
using salon::GameUI;
using salon::LevelItem;
using salon::ScoreBlock;
using salon::TattonFaceItem;
using salon::ToolMode;
using salon::UIManager;

namespace {

class StyleChooserTest : public CatalogueLevelTest {
protected:
    // The painting tool of the step in play for `mode` (the first instance).
    FacialMask* Tool(ToolMode mode) const {
        for (salon::ToolInfo* info : level->_toolInfo.GetInfoSS(mode))
            if (info && info->toolId == 0 && info->Prefabs) return info->Prefabs->GetComponentInChildren<FacialMask>(true);
        return nullptr;
    }

    // Where the tool camera shows a sprite on the screen.
    ScreenRect OnScreen(engine::GameObject* go) const {
        const engine::Bounds b = go->GetComponent<engine::SpriteRenderer>()->bounds();
        const Vector3 lo = gm->_camera->WorldToScreenPoint(b.min());
        const Vector3 hi = gm->_camera->WorldToScreenPoint(b.max());
        return {std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::max(lo.x, hi.x), std::max(lo.y, hi.y)};
    }

    // With the finger down on the face, strokes the tool's tip over its
    // picture, row by row, until `done` or a few passes.
    void Paint(FacialMask* mask, const std::function<bool()>& done) {
        const engine::Bounds b = mask->Book->GetComponent<engine::SpriteRenderer>()->bounds();
        const Vector3 lo = b.min(), hi = b.max();
        Down({engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f});
        const float rows = 6;
        for (int pass = 0; pass < 3 && !done(); ++pass)
            for (int r = 0; r < rows && !done(); ++r) {
                const float y = lo.y + (hi.y - lo.y) * (r + 0.5f) / rows;
                TipTo(mask, {r % 2 ? hi.x : lo.x, y}, done);
                TipTo(mask, {r % 2 ? lo.x : hi.x, y}, done);
            }
        Up(FingerAt());
    }
    // Moves the finger, a frame at a time, until the tool's tip is at `world`.
    void TipTo(FacialMask* mask, Vector2 world, const std::function<bool()>& done) {
        // The drag gain: world units the tool moves per pixel of the finger.
        const float gain = mask->speed * frameTime * ToolManagerDragFactor();
        for (int guard = 0; guard < 300 && !done(); ++guard) {
            const Vector3 tip = mask->ToolTrans->position();
            Vector2 d{(world.x - tip.x) / gain, (world.y - tip.y) / gain};
            if (d.magnitude() < 1.5f) return;
            if (d.magnitude() > 30.0f) d = d * (30.0f / d.magnitude());
            MoveTo(FingerAt() + d);
        }
    }
    static float ToolManagerDragFactor() { return salon::ToolManager::kDragFactor; }
};

const DressUp* ListOf(const LevelItem* level, ToolMode mode) {
    for (const DressUp& d : level->dressUps)
        if (d._tool == mode) return &d;
    return nullptr;
}

// --- a level's tool and its list ---

TEST_F(StyleChooserTest, TheToolOpensItsListAndAPickedOptionIsWhatItPaints) {
    struct Case {
        const char* what;
        int levelId;
        ToolMode mode;
        int pick;
    };
    const Case cases[] = {{"the brow pencil of the first face's last level", 9, ToolMode::EyebrowPencil, 2},
                          {"the eye shadow of its ambience level", 7, ToolMode::EyeShadow, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Play(c.levelId);
        const DressUp* list = ListOf(level, c.mode);
        ASSERT_NE(list, nullptr) << "the face offers options for the tool";
        FacialMask* mask = Tool(c.mode);
        ASSERT_NE(mask, nullptr);

        // The tool starts, opens the list and waits for the choice.
        ASSERT_TRUE(RunUntil([&] { return chooser->IsTattonListReady(); }, 4.0f)) << "the list comes up";
        EXPECT_TRUE(mask->ShowDressUpUI);
        EXPECT_EQ(chooser->toolMode, c.mode);
        EXPECT_EQ(chooser->ModeText->text, salon::XLocalization::Get(engine::EnumName(c.mode)));
        EXPECT_TRUE(chooser->ModeImage->sprite);
        ASSERT_EQ(chooser->tattonFaceItems.size(), list->tattoos.size());
        Frames(50);
        EXPECT_TRUE(mask->ShowDressUpUI) << "it still waits";
        EXPECT_EQ(mask->currentFilling, 0.0f);

        // Every option is on screen, big enough for a finger, below the
        // face's working area and clear of the tool bar and the step buttons.
        const float unit = engine::Screen::height() / 1280.0f;  // screen pixels per canvas unit
        const ScreenRect book = OnScreen(mask->Book.get());
        const ScreenRect bar = RectOf(ui->ToolImages.get());
        const ScreenRect back = RectOf(chooser->LastBtn.get());
        const ScreenRect next = RectOf(ui->NextBtn.get());
        for (const auto& item : chooser->tattonFaceItems) {
            ASSERT_TRUE(item);
            SCOPED_TRACE(item->TattonId);
            ASSERT_TRUE(item->button());
            const ScreenRect r = RectOf(item->gameObject());
            EXPECT_GE(r.x0, 0.0f);
            EXPECT_LE(r.x1, static_cast<float>(engine::Screen::width()));
            EXPECT_GE(r.y0, 0.0f);
            EXPECT_GE(r.x1 - r.x0, 80 * unit);
            EXPECT_GE(r.y1 - r.y0, 80 * unit);
            EXPECT_FALSE(r.Overlaps(book)) << "the picture the tool paints";
            EXPECT_FALSE(r.Overlaps(bar));
            EXPECT_FALSE(r.Overlaps(back));
            EXPECT_FALSE(r.Overlaps(next));
            EXPECT_EQ(item->image->sprite, list->tattoos[static_cast<size_t>(item->TattonId - 1)].sprite);
        }

        // A finger taps an option: the list goes down, the tool takes the style.
        TattonFaceItem* picked = chooser->tattonFaceItems[static_cast<size_t>(c.pick - 1)].get();
        ASSERT_EQ(picked->TattonId, c.pick);
        FingerTap(picked->gameObject());
        EXPECT_FALSE(chooser->IsTattonListShown());
        EXPECT_TRUE(picked->click->activeSelf()) << "the pick is marked";
        EXPECT_FALSE(mask->ShowDressUpUI);
        EXPECT_EQ(mask->TattonId, "-" + std::to_string(c.pick));
        EXPECT_EQ(mask->main_tex, salon::TextureProgress::LoadTexture(FacialMask::PicturePath(
                                      c.mode, level->faceType, 0, "-" + std::to_string(c.pick))));
        const DressUp* kept = ListOf(level, c.mode);
        for (const salon::Tattoos& t : kept->tattoos) EXPECT_EQ(t.isSelect, t.Id == c.pick) << t.Id;
        Frames(30);
        EXPECT_LT(RectOf(picked->gameObject()).y1, 0.0f) << "the options are off the screen";
        ASSERT_TRUE(chooser->TattonBtn->activeInHierarchy());
        // Above the bottom strip (120 canvas units) an ad banner covers, where a finger reaches it.
        const float bannerTop = 120.0f * engine::Screen::height() / 1280.0f;
        EXPECT_GE(RectOf(chooser->TattonBtn.get()).y0, bannerTop - 1.0f) << "the handle stays above the banner";

        // The tool slides back in and paints the picked style under the finger.
        ASSERT_TRUE(RunUntil([&] { return !mask->EnableMove; }, 3.0f));
        Frames(30);
        Paint(mask, [&] { return mask->currentFilling > 200; });
        EXPECT_GT(mask->currentFilling, 200.0f);

        // The handle brings the list up again; the next step puts it away.
        FingerTap(chooser->TattonBtn.get());
        EXPECT_TRUE(chooser->IsTattonListShown());
        level->NextTool(false);
        Frames(2);
        EXPECT_FALSE(chooser->TattonFaceList->activeSelf()) << "the list belongs to its step";
    }
}

TEST_F(StyleChooserTest, PicksComeAtMostEveryTwoSecondsAndNotWhileTheCameraGlides) {
    Play(9);
    FacialMask* mask = Tool(ToolMode::EyebrowPencil);
    ASSERT_NE(mask, nullptr);
    ASSERT_TRUE(RunUntil([&] { return chooser->IsTattonListReady(); }, 4.0f));
    ASSERT_GE(chooser->tattonFaceItems.size(), 3u);
    const auto item = [&](int id) { return chooser->tattonFaceItems[static_cast<size_t>(id - 1)].get(); };

    // The camera glides to the step: a pick then is ignored.
    salon::CameraControl* glide = salon::CameraControl::instance.get();
    ASSERT_NE(glide, nullptr);
    glide->CameraIsMove = true;
    item(1)->ClickItem();
    EXPECT_TRUE(mask->ShowDressUpUI);
    EXPECT_FALSE(item(1)->click->activeSelf());
    glide->CameraIsMove = false;

    FingerTap(item(1)->gameObject());
    EXPECT_EQ(mask->TattonId, "-1");
    // Up again at once: the next pick waits out the two seconds.
    chooser->ClickShowTattonList();
    Seconds(1.2f);
    FingerTap(item(2)->gameObject());
    EXPECT_EQ(mask->TattonId, "-1") << "1.3 s after the first pick";
    EXPECT_TRUE(item(1)->click->activeSelf());
    EXPECT_FALSE(item(2)->click->activeSelf());
    Seconds(0.7f);
    FingerTap(item(3)->gameObject());
    EXPECT_EQ(mask->TattonId, "-3") << "2 s on";
    EXPECT_FALSE(item(1)->click->activeSelf());
    EXPECT_TRUE(item(3)->click->activeSelf());
}


TEST_F(StyleChooserTest, EveryCatalogueLevelWithAStyleListOffersItAndGoesOnAfterAPick) {
    std::ifstream in(std::string(SALON_TEST_CONTENT_DIR) + "/Data/LevelCatalogue.json");
    ASSERT_TRUE(in);
    const nlohmann::json catalogue = nlohmann::json::parse(in);
    int levelsWithLists = 0;
    for (const nlohmann::json& record : catalogue.at("_LevelInfo")) {
        const int levelId = record.at("levelId");
        SCOPED_TRACE("level " + std::to_string(levelId));
        Play(levelId);
        if (HasFailure()) return;
        // The first step whose tool is one the face offers options for.
        int step = -1;
        ToolMode mode{};
        for (const salon::ToolInfo& t : level->_levelData.tools)
            if (t.toolId == 0 && ListOf(level, t.mode) && Tool(t.mode)) {
                step = t.Number;
                mode = t.mode;
                break;
            }
        if (step < 0) continue;
        ++levelsWithLists;
        SCOPED_TRACE(std::string(engine::EnumName(mode)) + " at step " + std::to_string(step));
        while (level->_ToolNum < step) level->NextTool(false);
        FacialMask* mask = Tool(mode);
        ASSERT_TRUE(RunUntil([&] { return chooser->IsTattonListReady(); }, 4.0f)) << "the list comes up";
        EXPECT_EQ(chooser->toolMode, mode);
        EXPECT_TRUE(mask->ShowDressUpUI);
        // The first option free to pick (a video-locked one asks for a video first).
        TattonFaceItem* free = nullptr;
        for (const auto& item : chooser->tattonFaceItems)
            if (item && !free && !(item->VideoImage && item->VideoImage->activeSelf())) free = item.get();
        ASSERT_NE(free, nullptr);
        FingerTap(free->gameObject());
        EXPECT_FALSE(mask->ShowDressUpUI) << "the tool goes on";
        EXPECT_EQ(mask->TattonId, "-" + std::to_string(free->TattonId));
    }
    EXPECT_GE(levelsWithLists, 20);
}

// --- judging ---

TEST_F(StyleChooserTest, AChoiceIsJudgedOnceAgainstTheAmbience) {
    Play(9);
    ASSERT_TRUE(RunUntil([&] { return chooser->IsTattonListReady(); }, 4.0f));
    // A lipstick list whose first option suits the night club and the second
    // the school, judged on the mouth block.
    DressUp list;
    list._tool = ToolMode::Lipstick;
    list.scoreBlock = ScoreBlock::Mouth;
    for (int id : {1, 2}) {
        salon::Tattoos t;
        t.Id = id;
        t.ambience = id == 1 ? salon::Ambience::Nightclub : salon::Ambience::School;
        list.tattoos.push_back(t);
    }
    const auto score = [&](ScoreBlock b) {
        for (const salon::BlockScore& s : level->scores)
            if (s.scoreBlock == b) return s.score;
        return -1;
    };
    struct Case {
        salon::Ambience ambience;
        int pick;
        bool right;
    };
    const Case cases[] = {{salon::Ambience::Nightclub, 2, false},
                          {salon::Ambience::Nightclub, 1, true},
                          {salon::Ambience::Home, 2, true},
                          {salon::Ambience::Home, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::EnumName(c.ambience)) + " picks " + std::to_string(c.pick));
        level->styleChoices.clear();
        level->ambience = c.ambience;
        level->isAmbiencing = true;
        const int scoreBefore = score(ScoreBlock::Mouth), baseBefore = level->GetBScore(ScoreBlock::Mouth);
        chooser->InitTattonFace(list, false, ToolMode::Lipstick);
        chooser->CoolingTime = 0;
        chooser->ClickTattonFace(c.pick);
        EXPECT_EQ(level->isSelectTrue, c.right);
        EXPECT_EQ(level->blockB, ScoreBlock::Mouth);
        // Judged by the next-tool press, then again by a press at a step
        // without a list and by the end of the face's last level: once.
        for (int press = 0; press < 3; ++press) {
            SCOPED_TRACE(press);
            level->UpdateSBScore();
            EXPECT_EQ(score(ScoreBlock::Mouth), scoreBefore - (c.right ? 0 : 3));
            EXPECT_EQ(level->GetBScore(ScoreBlock::Mouth), baseBefore + (c.right ? 3 : 0));
        }
    }

    // Back on the list (the level stepped back) the new choice replaces the old.
    level->styleChoices.clear();
    level->ambience = salon::Ambience::Nightclub;
    const int scoreBefore = score(ScoreBlock::Mouth), baseBefore = level->GetBScore(ScoreBlock::Mouth);
    chooser->InitTattonFace(list, false, ToolMode::Lipstick);
    chooser->ClickTattonFace(2);
    level->UpdateSBScore();
    EXPECT_EQ(score(ScoreBlock::Mouth), scoreBefore - 3);
    chooser->ClickTattonFace(1);
    level->UpdateSBScore();
    level->UpdateSBScore();
    EXPECT_EQ(score(ScoreBlock::Mouth), scoreBefore);
    EXPECT_EQ(level->GetBScore(ScoreBlock::Mouth), baseBefore + 3);

    // Nothing chosen, nothing judged.
    level->styleChoices.clear();
    level->isSelectTrue = false;
    level->UpdateSBScore();
    EXPECT_EQ(score(ScoreBlock::Mouth), scoreBefore);
}

// --- a tool without a list ---

TEST_F(StyleChooserTest, AToolWithoutAListOpensNothingAndGoesOn) {
    Play(4);  // the blush: the first face offers no blush options
    ASSERT_EQ(ListOf(level, ToolMode::Blush), nullptr);
    FacialMask* mask = Tool(ToolMode::Blush);
    ASSERT_NE(mask, nullptr);
    ASSERT_TRUE(RunUntil([&] { return !mask->EnableMove; }, 3.0f));
    Frames(30);
    EXPECT_FALSE(chooser->TattonFaceList->activeSelf());
    EXPECT_FALSE(mask->ShowDressUpUI);
    EXPECT_FALSE(level->JudgDressUp(ToolMode::Blush));
    Paint(mask, [&] { return mask->currentFilling > 200; });
    EXPECT_GT(mask->currentFilling, 200.0f);
}

}  // namespace

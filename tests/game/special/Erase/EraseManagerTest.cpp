// The erase mini-game on its own level template: each stage rubbed clean in
// one stroke by a finger, a stroke lifted too early, the trail, the stage
// counter, the skip, and the guards against bad content and stored values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "game/special/Erase/EraseTestSupport.h"

namespace salon::testing {
namespace {

using engine::Vector2;

// Plays the erase level through simulated pointer strokes and checks what they leave behind:
// counters, texture pixels, active objects, the stored stage number and the recorded end signals.
// Tests on the template go through Open, which stores a stage number before instantiating and then
// runs a frame, so that Stage() answers with the running stage. Picture checks copy the loaded
// pixels first and compare them with the live texture afterwards. The bad-content tests build
// stages or a manager by hand under inactive objects and activate them once the fields are set.
const std::string kTex = "Texture/SpecialLevel/Erase/";

// Rows a little closer than the brush is wide, so one stroke leaves no gaps.
constexpr float kRowGap = 30.0f;

// --- the main path: each stage of the template won by one stroke ---

class EraseStageTest : public EraseTest, public ::testing::WithParamInterface<int> {};

// The stroke stops at the moment of the win with the finger still down, which separates what the
// win does from what the lift does. The animation and the end signal are checked only after the
// lift.
TEST_P(EraseStageTest, OneStrokeOverTheCoverWinsTheStageAndEndsTheLevel) {
    const int id = GetParam();
    ASSERT_TRUE(Open(id));
    EraseLevel* stage = Stage();
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->levelId, id);
    // Comparing two booleans checks both directions: the opened stage must be active and the
    // others must not be.
    for (const auto& other : manager->eraseLevels)
        EXPECT_EQ(other->gameObject()->activeSelf(), other.get() == stage) << "stage " << other->levelId;
    const std::vector<engine::Color32> cover = Source(kTex + "Cover" + std::to_string(id));
    // With nothing to count the stage could not be won, and the rubbing below would only run out
    // of rows.
    ASSERT_GT(stage->AllFilling, 0.0f);

    // The callback is asked before each move, so the rubbing ends with the move that wins and
    // leaves the pointer down at `finger`.
    RubRows(kFinger, kRowGap, [&] { return stage->isComplete; });
    ASSERT_TRUE(stage->isComplete) << "rubbed " << stage->RubbedShare();
    EXPECT_FALSE(manager->gameIsPlay);
    EXPECT_FALSE(manager->mainRawimage->activeSelf()) << "the trail goes at the win";
    // The cover is whole again for the end animation, and stays so while the finger goes on.
    EXPECT_EQ(Changed(*stage->main_tex, cover), 0);
    // A callback that answers false lets the slide run until it is within half a pixel of the
    // point, continuing the same stroke across the cover.
    SlideTo(kFinger, CoverPoint(140, 140), [] { return false; });
    EXPECT_EQ(Changed(*stage->main_tex, cover), 0) << "no holes after the win";
    Up(kFinger, finger);

    // The end animation, then the level's end, once.
    Frames(static_cast<int>(EraseManager::kEndAniDelay / frameTime) + 2);
    // The cast drops a partial frame, so two extra frames carry the clock past the delay; the
    // animation must then be running with no end signal yet.
    EXPECT_TRUE(stage->articleAni->IsPlaying(stage->AniName));
    EXPECT_TRUE(ends.empty());
    Frames(static_cast<int>(EraseManager::kEndAniLength / frameTime) + 2);
    EXPECT_EQ(ends, std::vector<bool>{true});
    ASSERT_TRUE(base->LevelCallBack);
    // The test calls the callback itself, in place of a player leaving the result; that call moves
    // the stored counter. Stage 2 stores 3, while stage 4, the last, stores 1.
    base->LevelCallBack();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(EraseManager::kStageKey), id == kStages ? 1 : id + 1);
}

// Range leaves out its end value, so the + 1 is needed to include stage 4.
INSTANTIATE_TEST_SUITE_P(EveryStage, EraseStageTest, ::testing::Range(1, EraseTest::kStages + 1));

// --- a stroke lifted too early ---

TEST_F(EraseTest, LiftingBeforeTheShareRestoresTheCoverAndTheNextStrokeCountsFromNothing) {
    ASSERT_TRUE(Open(1));
    EraseLevel* stage = Stage();
    const std::vector<engine::Color32> cover = Source(kTex + "Cover1");
    // Just short of the share (59 % where 60 % wins).
    const float shortOf = stage->AllFilling * (stage->CompleteSchedule - 0.01f);
    // The stop value is a texel count, not a share: for 1000 countable texels and a winning share
    // of 0.6 it is about 590.
    RubRows(kFinger, kRowGap, [&] { return stage->currentFilling >= shortOf; });
    // One move can rub many texels at once. This stops the test if a move jumped from below the
    // stop value straight past the winning share, since the lift would then prove nothing.
    ASSERT_FALSE(stage->isComplete);
    EXPECT_GT(Changed(*stage->main_tex, cover), 0);
    Up(kFinger, finger);
    EXPECT_EQ(stage->currentFilling, 0.0f);
    EXPECT_EQ(Changed(*stage->main_tex, cover), 0) << "the whole cover comes back";
    // The counter and the picture could be reset while the grid kept its worked cells, so the grid
    // is counted separately; each coloured cell must be unworked again.
    EXPECT_EQ(TextureProgress::UnworkedCount(stage->allcolorOut, GridCount::ColouredPixels),
              static_cast<int>(stage->AllFilling));

    Down(kFinger, CoverPoint(140, 140));
    EXPECT_GT(stage->currentFilling, 0.0f);
    // The upper bound is what shows the fresh start: had the earlier stroke been kept, the count
    // would already stand near 59 % instead of under 5 %.
    EXPECT_LT(stage->currentFilling, stage->AllFilling * 0.05f) << "one dab, counted from nothing";
    EXPECT_TRUE(manager->gameIsPlay);
    EXPECT_TRUE(ends.empty());
}

// --- the brush on the cover and beside it ---

TEST_F(EraseTest, OnlyTexelsVisibleInTheCoverCount) {
    ASSERT_TRUE(Open(2));
    EraseLevel* stage = Stage();
    int visible = 0, corner = 0;
    // Any alpha above zero counts as visible, so half-transparent edge texels belong to the total
    // as well.
    for (const PixelColor& r : stage->allcolorOut.cells()) visible += r._color.a > 0.0f ? 1 : 0;
    EXPECT_EQ(stage->AllFilling, static_cast<float>(visible));
    // The cover's rounded corner: the brush there reaches visible and transparent texels.
    const Vector2 at{4, 4};
    for (const Vector2& o : stage->modelPos) {
        // The offsets in modelPos are added to the centre texel, and one that finds no cell in the
        // grid adds nothing to the expected count.
        const PixelColor* r = stage->allcolorOut.At(static_cast<int>(at.x + o.x), static_cast<int>(at.y + o.y));
        corner += r && r->_color.a > 0.0f ? 1 : 0;
    }
    // Both bounds are needed. With no visible texel under the brush a dab that counts nothing
    // would pass, and with only visible ones a dab that also counts transparent texels would.
    ASSERT_GT(corner, 0);
    ASSERT_LT(corner, static_cast<int>(stage->modelPos.size()));
    Down(kMouse, CoverPoint(at.x, at.y));
    EXPECT_EQ(stage->currentFilling, static_cast<float>(corner));
}

TEST_F(EraseTest, AFingerBesideTheCoverRubsNothing) {
    ASSERT_TRUE(Open(3));
    EraseLevel* stage = Stage();
    const std::vector<engine::Color32> cover = Source(kTex + "Cover3");
    const Vector2 corner = CoverPoint(0, 0);
    Down(kFinger, corner - Vector2{20, 20});  // below and left of the cover
    Move(kFinger, corner - Vector2{20, 40});
    EXPECT_EQ(stage->currentFilling, 0.0f);
    EXPECT_EQ(Changed(*stage->main_tex, cover), 0);
}

TEST_F(EraseTest, TheTrailShowsOpaqueAlongTheStrokeAndGoesWhenTheFingerLifts) {
    // Copied before Open, because the running level holds the trail at alpha 0 until a finger
    // draws.
    const std::vector<engine::Color32> trail = Source(kTex + "Trail");
    ASSERT_TRUE(Open(1));
    engine::Texture2D& texture = *manager->main_tex;
    for (const engine::Color32& c : texture.GetPixels32()) ASSERT_EQ(c.a, 0) << "the trail starts hidden";
    const Vector2 at = CoverPoint(140, 140);
    Down(kFinger, at);
    // The trail is a picture of its own, so the touched screen point is converted to a texel
    // through the trail's image and not through the cover.
    const Vector2 texel = TextureProgress::TexelUnderScreenPoint(camera, manager->mainRawimage.get(), &texture, at);
    const engine::Color32 shown = texture.GetPixel32(static_cast<int>(texel.x), static_cast<int>(texel.y));
    EXPECT_EQ(shown.a, 255);
    // Pixels are stored row by row: in a picture 100 wide, texel (3, 2) is entry 203. The red
    // value must match the loaded trail, so showing it restores its own colours.
    EXPECT_EQ(shown.r, trail[static_cast<int>(texel.y) * texture.width() + static_cast<int>(texel.x)].r);
    Up(kFinger, at);
    for (const engine::Color32& c : texture.GetPixels32()) ASSERT_EQ(c.a, 0) << "the trail hides again";
}

// --- leaving the level gives the shared pictures back ---

TEST_F(EraseTest, DeactivatingTheLevelGivesThePicturesBackAsLoaded) {
    const std::vector<engine::Color32> trail = Source(kTex + "Trail");
    const std::vector<engine::Color32> cover = Source(kTex + "Cover4");
    ASSERT_TRUE(Open(4));
    EraseLevel* stage = Stage();
    // Stops at just over a fifth with the finger still down, so neither a lift nor a win has
    // restored the cover before the level is switched off.
    RubRows(kFinger, kRowGap, [&] { return stage->RubbedShare() > 0.2f; });
    level->SetActive(false);
    EXPECT_EQ(Changed(*stage->main_tex, cover), 0);
    EXPECT_EQ(Changed(*manager->main_tex, trail), 0);
}

// --- the stage counter ---

struct StoredStage {
    // The number written to the player prefs before the level opens; it may lie outside the
    // stages.
    int stored;
    int opened;
};

class EraseStoredStageTest : public EraseTest, public ::testing::WithParamInterface<StoredStage> {};

TEST_P(EraseStoredStageTest, TheStoredCounterChoosesTheStageAndAnOutOfRangeOneStartsAtTheFirst) {
    ASSERT_TRUE(Open(GetParam().stored));
    ASSERT_NE(Stage(), nullptr);
    EXPECT_EQ(Stage()->levelId, GetParam().opened);
    EXPECT_EQ(manager->EraseLocalLevelId, GetParam().opened);
    // Counting the active stages catches a second one left on, which the checks of the current
    // stage alone would miss.
    int active = 0;
    for (const auto& s : manager->eraseLevels) active += s->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(active, 1);
}

// 0 and 5 sit just outside the valid range of 1 to 4, and -7 lies far below it; all three open
// stage 1.
INSTANTIATE_TEST_SUITE_P(Stored, EraseStoredStageTest,
                         ::testing::Values(StoredStage{1, 1}, StoredStage{3, 3}, StoredStage{4, 4},
                                           StoredStage{0, 1}, StoredStage{5, 1}, StoredStage{-7, 1}));

struct Advance {
    int from;
    int to;
};

class EraseAdvanceTest : public EraseTest, public ::testing::WithParamInterface<Advance> {};

TEST_P(EraseAdvanceTest, LeavingTheResultMovesTheCounterOnAndAfterTheLastBackToTheFirst) {
    ASSERT_TRUE(Open(GetParam().from));
    // Ends the stage directly, without rubbing, so only the counter is under test.
    manager->NextLevel();
    ASSERT_TRUE(base->LevelCallBack);
    base->LevelCallBack();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(EraseManager::kStageKey), GetParam().to);
}

INSTANTIATE_TEST_SUITE_P(Counter, EraseAdvanceTest,
                         ::testing::Values(Advance{1, 2}, Advance{3, 4}, Advance{4, 1}));

TEST_F(EraseTest, TheCounterMovesOnEvenWhenTheLevelIsGoneBeforeTheResultIsLeft) {
    ASSERT_TRUE(Open(2));
    manager->NextLevel();
    // The callback is copied out first because `base` belongs to the level destroyed on the next
    // line. After that `base`, `manager` and `level` must not be used, and the callback has to
    // work without them.
    auto advance = base->LevelCallBack;
    engine::DestroyImmediate(level);
    advance();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(EraseManager::kStageKey), 3);
}

// --- the skip ---

TEST_F(EraseTest, TheSkipEndsTheStageOnceAndStopsTheRubbing) {
    ASSERT_TRUE(Open(1));
    ASSERT_TRUE(base->SkipStage);
    base->SkipStage();
    // The repeated call must add no second entry to `ends`.
    base->SkipStage();
    EXPECT_EQ(ends, std::vector<bool>{true});
    EXPECT_FALSE(manager->gameIsPlay);
    ASSERT_TRUE(base->LevelCallBack);
    // Under the result screen the finger rubs nothing.
    Down(kFinger, CoverPoint(140, 140));
    EXPECT_EQ(Stage()->currentFilling, 0.0f);
}

// --- stages built from bad content ---

class EraseBadContentTest : public EraseTest {
protected:
    // A stage of its own with `cover` (none for a missing picture) and a 5 x 5 brush.
    EraseLevel* MakeStage(std::shared_ptr<engine::Texture2D> cover, float share) {
        engine::GameObject* go = engine::GameObject::Create("Stage");
        // Stays inactive until the picture, share and brush are in place, so the stage starts with
        // its final values. The frame after activation lets it start before the caller looks at
        // it.
        go->SetActive(false);
        engine::GameObject* shown = engine::GameObject::Create("Cover", go->transform());
        shown->AddComponent<engine::SpriteRenderer>();
        auto* stage = go->AddComponent<EraseLevel>();
        stage->levelId = 1;
        stage->main_tex = std::move(cover);
        stage->Scacle = 20.0f;
        stage->CompleteSchedule = share;
        stage->mainRawimage = shown;
        auto brush = std::make_shared<engine::Texture2D>(5, 5);
        brush->Fill({255, 255, 255, 255});
        stage->modelPattern = brush;
        go->SetActive(true);
        Frames(1);
        return stage;
    }
    static std::shared_ptr<engine::Texture2D> Picture(int w, int h, uint8_t alpha) {
        auto t = std::make_shared<engine::Texture2D>(w, h);
        t->Fill({200, 180, 220, alpha});
        return t;
    }
    // Rubs over the whole screen centre area in one stroke.
    void Scrub() {
        Down(kMouse, {360, 640});
        // The pointer swings between x 160 and 560 while y climbs from 400 to 872 in steps of 8.
        for (int i = 0; i < 60; ++i) Move(kMouse, {360.0f + (i % 2 ? 200.0f : -200.0f), 640.0f + (i - 30) * 8.0f});
        Up(kMouse, {360, 640});
    }
};

TEST_F(EraseBadContentTest, ACoverWithNothingVisibleOrNoPictureCanNeverBeWonAndBreaksNothing) {
    // Three different kinds of nothing: texels that are all transparent, a picture without texels,
    // and no picture at all.
    for (auto cover : {Picture(8, 8, 0), Picture(0, 0, 255), std::shared_ptr<engine::Texture2D>{}}) {
        EraseLevel* stage = MakeStage(cover, 0.6f);
        EXPECT_EQ(stage->AllFilling, 0.0f);
        Scrub();
        EXPECT_FALSE(stage->isComplete);
        // With a total of 0 the share must come out as 0, not as the result of dividing by zero.
        EXPECT_EQ(stage->RubbedShare(), 0.0f);
        engine::Destroy(stage->gameObject());
        Frames(1);
    }
}

TEST_F(EraseBadContentTest, AShareOutsideZeroToOneFallsBackToTheUsualShare) {
    // The limits count as outside too: 0 and 1 are replaced just like -1 and 7.
    for (float share : {0.0f, -1.0f, 1.0f, 7.0f}) {
        EraseLevel* stage = MakeStage(Picture(8, 8, 255), share);
        EXPECT_EQ(stage->CompleteSchedule, EraseLevel::kDefaultSchedule) << share;
        engine::Destroy(stage->gameObject());
        Frames(1);
    }
}

TEST_F(EraseBadContentTest, TwoStagesOfOneIdOpenOnlyTheFirstAndAMissingStageIsPassedOver) {
    engine::PlayerPrefs::SetInt(EraseManager::kStageKey, 2);
    engine::GameObject* root = engine::GameObject::Create("Erase");
    root->SetActive(false);
    std::vector<engine::Ref<EraseLevel>> stages;
    for (int id : {1, 2, 2}) {
        engine::GameObject* go = engine::GameObject::Create("Stage", root->transform());
        auto* stage = go->AddComponent<EraseLevel>();
        stage->levelId = id;
        stages.emplace_back(stage);
    }
    auto* m = root->AddComponent<EraseManager>();
    // The empty reference sits ahead of the wanted stage, so the search has to step over it to
    // reach the first stage with id 2.
    m->eraseLevels = {stages[0], engine::Ref<EraseLevel>{}, stages[1], stages[2]};
    root->SetActive(true);
    Frames(1);
    EXPECT_EQ(m->currentLevel.get(), stages[1].get());
    EXPECT_FALSE(stages[0]->gameObject()->activeSelf());
    EXPECT_TRUE(stages[1]->gameObject()->activeSelf());
    EXPECT_FALSE(stages[2]->gameObject()->activeSelf());
    EXPECT_TRUE(m->gameIsPlay);
    // A stored id that only a missing stage could carry opens the first stage there is.
    engine::PlayerPrefs::SetInt(EraseManager::kStageKey, 4);
    // The list has four slots but no stage with id 4, so a check against the list's length alone
    // would wrongly accept the stored number.
    EXPECT_EQ(m->StoredStage(), 1);
}

}  // namespace
}  // namespace salon::testing

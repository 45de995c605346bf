// The classification mini-game on its real template: articles dragged by a
// finger into the boxes of their kind, the drops that send them back and
// count nothing, the win on the last free place, and the stage counter.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/io/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "game/special/BookCase/SortingTestSupport.h"
#include "game/special/Classification/ClassificationManager.h"

namespace salon::testing {
namespace {

using engine::Vector3;

class ClassificationTest : public SortingTest {
protected:
    ClassificationManager* Open(int stage) {
        OpenLevel("Prefab/SpecialLevel/Classification", ClassificationManager::kLevelKey, stage);
        ClassificationManager* m = level ? level->GetComponent<ClassificationManager>() : nullptr;
        EXPECT_TRUE(m && m->currentClassLevel);
        return m;
    }
    ArticleItem* Article(ClassificationManager* m, int i) { return m->currentClassLevel->articleItems.at(i).get(); }
    ArticleBox* Box(ClassificationManager* m, int i) { return m->currentClassLevel->articleBoxes.at(i).get(); }
    Vector3 Where(engine::Component* c) { return c->transform()->position(); }
    // Filled places of every box, as "box:places" digits.
    std::string Filled(ClassificationManager* m) {
        std::string s;
        for (const auto& box : m->currentClassLevel->articleBoxes) {
            int n = 0;
            for (const auto& place : box->boxItems) n += place->IsEmpty() ? 0 : 1;
            s += char('0' + n);
        }
        return s;
    }
};

// Stage 1: box 0 takes food, box 1 clothes; articles 0 and 2 are clothes, 1 and 3 food.
TEST_F(ClassificationTest, SortingTheFirstStageByFingerWinsOnTheFourthDropOnly) {
    ClassificationManager* m = Open(1);
    ASSERT_TRUE(m);
    EXPECT_EQ(Box(m, 0)->BoxType, ArticleType::food);
    const int order[] = {1, 0, 3, 2};
    const char* after[] = {"10", "11", "21", "22"};
    for (int i = 0; i < 4; ++i) {
        ArticleItem* a = Article(m, order[i]);
        ArticleBox* box = Box(m, a->articleType == ArticleType::food ? 0 : 1);
        Drag(Where(a), Where(box));
        Frames(10);
        EXPECT_EQ(Filled(m), after[i]) << "drop " << i;
        EXPECT_TRUE(a->isPlace);
        EXPECT_EQ(m->gameIsPlay, i < 3) << "drop " << i;
    }
    // The second food article sits on the second place, straightened up.
    EXPECT_NEAR(Where(Article(m, 3)).x, Where(Box(m, 0)->boxItems[1].get()).x, 0.01f);
    EXPECT_NEAR(Article(m, 3)->transform()->localEulerAngles().z, 0.0f, 1.0f);
    EXPECT_TRUE(Article(m, 0)->ani && Article(m, 0)->ani->IsPlaying("ArticleJump"));
    EXPECT_EQ(ends, 0);
    Frames(80);
    EXPECT_EQ(ends, 1);
    ASSERT_TRUE(m->tipCanvas);
    EXPECT_FALSE(m->tipCanvas->activeSelf()) << "the result screen shows without the tip";
    EXPECT_TRUE(lastFinish);
}

TEST_F(ClassificationTest, APlacedArticleCannotBePickedUpAgain) {
    ClassificationManager* m = Open(1);
    ASSERT_TRUE(m);
    ArticleItem* food = Article(m, 1);
    Drag(Where(food), Where(Box(m, 0)));
    Frames(10);
    ASSERT_TRUE(food->isPlace);
    const Vector3 placed = Where(food);
    Drag(placed, {0.0f, 3.5f, 0.0f});
    EXPECT_FALSE(food->isDrag);
    EXPECT_EQ(m->currentArticle.get(), nullptr);
    EXPECT_NEAR(Where(food).y, placed.y, 0.01f);
    EXPECT_EQ(Filled(m), "10");
}

struct WrongDrop {
    const char* name;
    int article;
    Vector3 via;   // a point the finger passes and rests on first (none: straight)
    Vector3 drop;  // where it lifts
    bool viaSet;
};

class ClassificationWrongDropTest : public ClassificationTest, public ::testing::WithParamInterface<WrongDrop> {};

TEST_P(ClassificationWrongDropTest, TheArticleFliesBackAndCountsNothing) {
    const WrongDrop& w = GetParam();
    ClassificationManager* m = Open(1);
    ASSERT_TRUE(m);
    ArticleItem* a = Article(m, w.article);
    const Vector3 start = Where(a);
    const float startTurn = a->transform()->localEulerAngles().z;
    if (w.viaSet) {
        // Over its own box first, then on to where it is dropped.
        const engine::Vector2 s = ScreenOf(start), v = ScreenOf(w.via), d = ScreenOf(w.drop);
        Down(kMouse, s);
        for (int i = 1; i <= 8; ++i) Move(kMouse, s + (v - s) * (i / 8.0f));
        Frames(3);
        for (int i = 1; i <= 8; ++i) Move(kMouse, v + (d - v) * (i / 8.0f));
        Frames(3);
        Up(kMouse, d);
        Frames(3);
    } else {
        Drag(start, w.drop);
    }
    Frames(40);
    EXPECT_FALSE(a->isPlace);
    EXPECT_EQ(Filled(m), "00");
    EXPECT_NEAR(Where(a).x, start.x, 0.01f);
    EXPECT_NEAR(Where(a).y, start.y, 0.01f);
    EXPECT_NEAR(a->transform()->localEulerAngles().z, startTurn, 1.0f) << "it lies as it lay";
    EXPECT_TRUE(m->gameIsPlay);
    // It can be taken again and put where it belongs.
    ArticleBox* own = Box(m, a->articleType == ArticleType::food ? 0 : 1);
    Drag(Where(a), Where(own));
    EXPECT_TRUE(a->isPlace);
}

// Box 0 (food) is centred at x -1.6, box 1 (clothes) at 1.6, both at y -1.6,
// 2.6 wide: a point at x -0.1 lies over both, nearer the food box.
INSTANTIATE_TEST_SUITE_P(
    Drops, ClassificationWrongDropTest,
    ::testing::Values(WrongDrop{"FoodOnTheClothesBox", 1, {}, {1.6f, -1.6f, 0.0f}, false},
                      WrongDrop{"OutsideAnyBox", 1, {}, {0.0f, 1.0f, 0.0f}, false},
                      WrongDrop{"FoodPastItsBoxOntoTheClothesBox", 1, {-1.6f, -1.6f, 0.0f}, {1.6f, -1.6f, 0.0f}, true},
                      WrongDrop{"ClothesBetweenTheBoxesNearerTheFoodBox", 0, {1.6f, -1.6f, 0.0f}, {-0.1f, -1.6f, 0.0f},
                                true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClassificationTest, FoodDroppedBetweenTwoBoxesFillsOnePlaceOfTheNearerBox) {
    ClassificationManager* m = Open(1);
    ASSERT_TRUE(m);
    ArticleItem* food = Article(m, 1);
    Drag(Where(food), {-0.1f, -1.6f, 0.0f});
    Frames(20);
    EXPECT_TRUE(food->isPlace);
    EXPECT_EQ(Filled(m), "10");
    EXPECT_NEAR(Where(food).x, Where(Box(m, 0)->boxItems[0].get()).x, 0.01f);
}

// Every stage of the template can be finished: each kind has as many articles
// as its boxes have places, and the ids run 1..n.
TEST_F(ClassificationTest, EveryStageOfTheTemplateCanBeFinished) {
    auto prefab = engine::Resources::TryLoad<engine::GameObject>("Prefab/SpecialLevel/Classification");
    ASSERT_TRUE(prefab);
    ClassificationManager* m = prefab->GetComponent<ClassificationManager>();
    ASSERT_NE(m, nullptr);
    ASSERT_GE(m->classLevel.size(), 3u);
    for (size_t i = 0; i < m->classLevel.size(); ++i) {
        ClassificationLevel* stage = m->classLevel[i].get();
        ASSERT_NE(stage, nullptr);
        EXPECT_EQ(stage->levelId, static_cast<int>(i) + 1);
        std::map<int, int> places, articles;
        for (const auto& box : stage->articleBoxes) {
            ASSERT_TRUE(box);
            for (const auto& place : box->boxItems) {
                ASSERT_TRUE(place);
                EXPECT_TRUE(place->IsEmpty());
                ++places[static_cast<int>(box->BoxType)];
            }
        }
        for (const auto& a : stage->articleItems) {
            ASSERT_TRUE(a);
            ++articles[static_cast<int>(a->articleType)];
        }
        EXPECT_EQ(places, articles) << "stage " << stage->levelId;
    }
}

struct CounterCase {
    const char* name;
    int stored, played, storedAfter;
};

class ClassificationCounterTest : public ClassificationTest, public ::testing::WithParamInterface<CounterCase> {};

TEST_P(ClassificationCounterTest, TheStageCounterPicksTheStageAndAdvancesOnLeaving) {
    const CounterCase& cc = GetParam();
    ClassificationManager* m = Open(cc.stored);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->currentClassLevel->levelId, cc.played);
    SpecialLevelBase* base = level->GetComponent<SpecialLevelBase>();
    ASSERT_TRUE(base && base->SkipStage);
    base->SkipStage();
    base->SkipStage();
    EXPECT_EQ(ends, 1);
    ASSERT_TRUE(base->LevelCallBack);
    base->LevelCallBack();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(ClassificationManager::kLevelKey, 1), cc.storedAfter);
}

INSTANTIATE_TEST_SUITE_P(Counter, ClassificationCounterTest,
                         ::testing::Values(CounterCase{"First", 1, 1, 2}, CounterCase{"LastWrapsToOne", 4, 4, 1},
                                           CounterCase{"UnknownIdPlaysTheFirst", 7, 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace salon::testing

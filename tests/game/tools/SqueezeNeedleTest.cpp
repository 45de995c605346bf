// The squeeze needle and its acne spots, played with a finger on the game's
// own faces and tool template, as a level creates them.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Lifetime.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "game/core/LevelManager.h"
#include "game/meta/VibrationController.h"
#include "game/tools/SqueezeNeedle.h"
#include "game/tools/ToolProps.h"
#include "game/tools/GameToolTestSupport.h"

namespace salon::testing {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

class SqueezeNeedleTest : public GameToolTest<SqueezeNeedle> {
protected:
    void SetUp() override {
        GameToolTest::SetUp();
        RegisterSqueezeNeedleTypes();
        MakeVibration();
        sounds = MakeSounds();
        sounds->AcneSquirting = engine::AudioClip::Silence("AcneSquirting", 0.1f);
    }

    // The needle made from its template on the face's anchor.
    SqueezeNeedle* MakeNeedle(bool endToNext = true, bool sameTypeEnd = false) {
        return MakeKind(ToolMode::SqueezeNeedle, 0, endToNext, sameTypeEnd);
    }
    // Drags onto the spot and waits for the finder to take it.
    void TakeSpot(SqueezeNeedle* tool, const AcneMarks* spot) {
        DragTo(tool, spot->_tran->transform()->position());
        for (int i = 0; i < 10 && !tool->isDrag; ++i) Hold(1);
    }

    // Pricks a spot: the needle heads for the first one not yet pricked,
    // snaps onto the first it meets and its animation runs out.
    void PrickNext(SqueezeNeedle* tool) {
        for (const auto& spot : tool->SqueezeTran)
            if (!spot->isBeNeedle) {
                TakeSpot(tool, spot.get());
                break;
            }
        ASSERT_TRUE(tool->isDrag);
        ASSERT_TRUE(tool->_NearNeedle && tool->_NearNeedle->isBeNeedle);
        for (int i = 0; i < 80 && tool->isDrag; ++i) Hold(1);
        ASSERT_FALSE(tool->isDrag) << "the prick animation ends";
        Lift();
    }
    // Heads for the first spot not yet squeezed; the needle takes the first
    // one it meets on the way (or the one it sits on). That spot.
    AcneMarks* TakeNextToSqueeze(SqueezeNeedle* tool) {
        for (const auto& spot : tool->SqueezeTran)
            if (!spot->isBeShove) {
                TakeSpot(tool, spot.get());
                break;
            }
        AcneMarks* taken = tool->isDrag ? tool->_NearNeedle.get() : nullptr;
        EXPECT_TRUE(taken && !taken->isBeShove);
        return taken && !taken->isBeShove ? taken : nullptr;
    }
    // Squeezes a spot out: onto it, then the finger drags until it is out.
    void SqueezeOut(SqueezeNeedle* tool) {
        AcneMarks* spot = TakeNextToSqueeze(tool);
        ASSERT_NE(spot, nullptr);
        for (int i = 0; i < 200 && tool->isDrag; ++i) Wiggle(1);
        ASSERT_FALSE(tool->isDrag);
        EXPECT_TRUE(spot->isBeShove);
        Lift();
    }

    ToolImageScript* Icon(int done, int total) { return ToolTest::Icon(ToolMode::SqueezeNeedle, done, total); }

    // The face's acne positions, by object.
    std::set<const Transform*> AcnePlaces() const {
        std::set<const Transform*> out;
        for (const std::string& p : rig->AcneMarksPos)
            if (const Transform* t = face->transform()->Find(p)) out.insert(t);
        return out;
    }

    SourceBase* sounds = nullptr;
};

// --- the whole treatment ---

TEST_F(SqueezeNeedleTest, TheNeedlePricksThenSqueezesEverySpotAndEndsOnce) {
    UseFace(FaceType::KoreaGirlFace);
    ToolImageScript* icon = Icon(0, 1);
    engine::Debug::Capture log;
    // A record that would move the level on at once still shows the button.
    SqueezeNeedle* tool = MakeNeedle(true, true);
    ASSERT_NE(tool, nullptr);
    ASSERT_EQ(tool->SqueezeTran.size(), 3u);
    ShowTool(tool);
    // The tool's template, clip and spots load whole (the face's own
    // dress-up notes are not the needle's business).
    std::string toolLines;
    for (const auto& line : log.lines())
        if (line.text.rfind("Ornament ", 0) != 0) toolLines += line.text + "\n";
    EXPECT_EQ(toolLines, "");

    EXPECT_EQ(Progress(icon), "0/3");
    ASSERT_TRUE(tool->NeedleTran);
    EXPECT_EQ(tool->NeedleTran->transform()->localPosition(), Vector3(0.0f, 2.32f, 0.0f));
    // Upright, the needle's point is drawn where the tool works.
    const auto* art = tool->NeedleTran->GetComponentInChildren<engine::SpriteRenderer>();
    ASSERT_NE(art, nullptr);
    {
        const Vector3 at = tool->WorkingPoint();
        EXPECT_NEAR(art->bounds().min().y, at.y, 0.05f);
        EXPECT_NEAR(art->bounds().center.x, at.x, 0.05f);
    }
    for (const auto& spot : tool->SqueezeTran) EXPECT_TRUE(spot->VirtualBox->activeSelf());

    // Needle phase.
    for (size_t i = 0; i < tool->SqueezeTran.size(); ++i) {
        SCOPED_TRACE(i);
        AcneMarks* spot = tool->SqueezeTran[i].get();
        const int squirts = Played("AcneSquirting");
        TakeSpot(tool, spot);
        ASSERT_TRUE(tool->isDrag);
        EXPECT_TRUE(spot->isBeNeedle);
        EXPECT_FALSE(spot->VirtualBox->activeSelf());
        EXPECT_LT(Vector3::Distance(tool->transform()->position(), spot->_tran->transform()->position()), 1e-4f);
        EXPECT_FALSE(spot->_point->activeSelf()) << "the red point comes at the end of the prick";
        for (int f = 0; f < 80 && tool->isDrag; ++f) Hold(1);
        ASSERT_FALSE(tool->isDrag);
        Lift();
        EXPECT_EQ(Played("AcneSquirting"), squirts + 1);
        EXPECT_TRUE(spot->_point->activeSelf());
        EXPECT_EQ(spot->_point->transform()->localScale(), Vector3(2.0f, 2.0f, 2.0f));
        EXPECT_EQ(spot->_point->GetComponent<engine::SpriteRenderer>()->color,
                  engine::Color(0.78431374f, 0.45490196f, 0.45490196f, 1.0f));
        EXPECT_TRUE(spot->ClickSqueezeTran->activeSelf());
        if (i == 0) {
            // Over a spot already pricked the needle does nothing.
            DragTo(tool, spot->_tran->transform()->position() + Vector3{0.3f, 0.0f, 0.0f});
            DragTo(tool, spot->_tran->transform()->position());
            Hold(15);
            EXPECT_FALSE(tool->isDrag);
            EXPECT_EQ(Played("AcneSquirting"), squirts + 1);
            Lift();
        }
        if (i == 1) {
            EXPECT_EQ(Progress(icon), "2/3");
        }
    }
    // Flipped to the squeezing end; the icon now counts squeezed spots.
    EXPECT_FALSE(tool->isNeedle);
    EXPECT_EQ(Progress(icon), "0/3");
    EXPECT_EQ(tool->NeedleTran->transform()->localEulerAngles(), Vector3(-180.0f, 0.0f, 0.0f));
    // Turned over, the loop is drawn around the point where the tool works,
    // the handle above it (not a hand's width above the spot it squeezes).
    {
        ASSERT_TRUE(tool->SqueezeEnd);
        const Vector3 at = tool->WorkingPoint();
        EXPECT_LT(Vector3::Distance(tool->SqueezeEnd->transform()->position(), at), 0.01f);
        const engine::Bounds drawn = art->bounds();
        EXPECT_NEAR(drawn.min().y, at.y - 0.2f, 0.06f);
        EXPECT_GT(drawn.max().y, at.y + 2.0f);
        EXPECT_NEAR(drawn.center.x, at.x, 0.05f);
    }
    for (const auto& spot : tool->SqueezeTran) EXPECT_TRUE(spot->VirtualBox->activeSelf());
    Frames(30);  // the pause before squeezing

    // Squeeze phase.
    for (size_t i = 0; i < tool->SqueezeTran.size(); ++i) {
        SCOPED_TRACE(i);
        AcneMarks* spot = TakeNextToSqueeze(tool);
        ASSERT_NE(spot, nullptr);
        EXPECT_LT(Vector3::Distance(tool->transform()->position(), spot->_tran->transform()->position()), 1e-4f);
        const Vector3 onSpot = tool->transform()->position();
        // Holding still or lifting the finger keeps the needle on the spot.
        Hold(20);
        Lift();
        Frames(10);
        EXPECT_TRUE(tool->isDrag);
        EXPECT_EQ(tool->transform()->position(), onSpot);
        // Dragging squeezes: first the squirt, then the spot is out.
        const int squirts = Played("AcneSquirting");
        Down(kMouse, finger);
        for (int f = 0; f < 200 && !spot->SqueezeEffect->activeSelf(); ++f) Wiggle(1);
        EXPECT_TRUE(spot->SqueezeEffect->activeSelf());
        EXPECT_FALSE(spot->ClickSqueezeTran->activeSelf());
        EXPECT_FALSE(spot->_tran->GetComponent<engine::SpriteRenderer>()->enabled());
        EXPECT_EQ(Played("AcneSquirting"), squirts + 1);
        EXPECT_NEAR(tool->transform()->position().x, onSpot.x, 1e-4f) << "pulled straight down";
        for (int f = 0; f < 200 && tool->isDrag; ++f) Wiggle(1);
        ASSERT_FALSE(tool->isDrag);
        EXPECT_EQ(Played("AcneSquirting"), squirts + 1) << "one squirt sound per spot";
        EXPECT_TRUE(spot->isBeShove);
        EXPECT_FALSE(spot->_tran->activeSelf());
        EXPECT_TRUE(spot->_point->activeSelf());
        EXPECT_FALSE(spot->SqueezeEffect->activeSelf());
        EXPECT_FALSE(spot->VirtualBox->activeSelf()) << "a squeezed spot asks for nothing more";
        Lift();
        if (i < 2) {
            EXPECT_FALSE(tool->finished());
            EXPECT_EQ(Progress(icon), std::to_string(i + 1) + "/3");
        }
    }
    EXPECT_GT(Haptics::impactCount(), 0);
    EXPECT_TRUE(tool->finished());
    EXPECT_EQ(Progress(icon), "tick");
    for (const auto& spot : tool->SqueezeTran) EXPECT_FALSE(spot->VirtualBox->activeSelf());
    EXPECT_EQ(screens->nextBtnShown, 1);
    EXPECT_TRUE(screens->nextToolClicks.empty());

    // Late events and calls change nothing.
    tool->EndClickNeedle();
    tool->JudgResult();
    DragTo(tool, tool->SqueezeTran[0]->_tran->transform()->position(), 40);
    Wiggle(20);
    Lift();
    Frames(10);
    EXPECT_EQ(screens->nextBtnShown, 1);
}

// Two spots closer together than the needle's reach: each is pricked and
// squeezed on its own, the needle never swapping spots mid-way.
TEST_F(SqueezeNeedleTest, TwoSpotsWithinReachAreWorkedOneAtATime) {
    rig->AcneMarksPos = {"Cleanup/AMPos/A", "Cleanup/AMPos/B", "Cleanup/AMPos/C"};
    Part("Cleanup/AMPos/A")->transform()->SetPosition({0.5f, 0.0f, 0.0f});
    Part("Cleanup/AMPos/B")->transform()->SetPosition({0.54f, 0.0f, 0.0f});
    Part("Cleanup/AMPos/C")->transform()->SetPosition({-1.0f, 0.0f, 0.0f});
    SqueezeNeedle* tool = MakeNeedle();
    ASSERT_NE(tool, nullptr);
    ASSERT_EQ(tool->SqueezeTran.size(), 3u);
    ShowTool(tool);
    auto pricked = [tool] {
        int n = 0;
        for (const auto& spot : tool->SqueezeTran) n += spot->isBeNeedle ? 1 : 0;
        return n;
    };
    DragTo(tool, {0.52f, 0.0f, 0.0f});
    for (int i = 0; i < 10 && !tool->isDrag; ++i) Hold(1);
    ASSERT_TRUE(tool->isDrag);
    EXPECT_EQ(pricked(), 1) << "one spot per prick";
    AcneMarks* first = tool->_NearNeedle.get();
    for (int i = 0; i < 80 && tool->isDrag; ++i) Hold(1);
    ASSERT_FALSE(tool->isDrag);
    EXPECT_TRUE(first->_point->activeSelf());
    // The needle still reaches the other spot of the pair: it takes that next.
    for (int i = 0; i < 10 && !tool->isDrag; ++i) Hold(1);
    ASSERT_TRUE(tool->isDrag);
    AcneMarks* second = tool->_NearNeedle.get();
    ASSERT_NE(second, first);
    EXPECT_EQ(pricked(), 2);
    for (int i = 0; i < 80 && tool->isDrag; ++i) Hold(1);
    EXPECT_TRUE(second->_point->activeSelf()) << "each pricked spot gets its red point";
    Lift();
    PrickNext(tool);
    ASSERT_FALSE(tool->isNeedle);
    Frames(30);
    // The needle sits on the far spot, pricked last: that one is squeezed first.
    ASSERT_TRUE(tool->isDrag);
    ASSERT_TRUE(tool->_NearNeedle.get() != first && tool->_NearNeedle.get() != second);
    Down(kMouse, finger);
    for (int i = 0; i < 200 && tool->isDrag; ++i) Wiggle(1);
    Lift();

    // Squeezing: the held spot stays the one worked while the needle passes
    // the other on its way down.
    DragTo(tool, first->_tran->transform()->position());
    for (int i = 0; i < 10 && !tool->isDrag; ++i) Hold(1);
    ASSERT_TRUE(tool->isDrag);
    AcneMarks* held = tool->_NearNeedle.get();
    ASSERT_TRUE(held == first || held == second);
    AcneMarks* other = held == first ? second : first;
    for (int i = 0; i < 200 && tool->isDrag; ++i) {
        Wiggle(1);
        ASSERT_EQ(tool->_NearNeedle.get(), held);
    }
    EXPECT_TRUE(held->isBeShove);
    EXPECT_FALSE(other->isBeShove);
    EXPECT_TRUE(other->_tran->activeSelf());
    Lift();
}

// --- the spots on the face ---

TEST_F(SqueezeNeedleTest, SpotsSitOnTheFacesAcnePositionsInBothKindsWithTheHaloOfTheSkin) {
    struct Case {
        FaceType face;
        bool africa;
    };
    for (const Case& c : {Case{FaceType::KoreaGirlFace, false}, Case{FaceType::AfricaManFace, true},
                          Case{FaceType::AfricaGirlFace, true}, Case{FaceType::EuropeGrilFace, false}}) {
        SCOPED_TRACE(engine::EnumName(c.face));
        UseFace(c.face);
        const std::set<const Transform*> places = AcnePlaces();
        ASSERT_GE(places.size(), 3u);
        std::set<std::string> kinds;
        for (int made = 0; made < 12; ++made) {
            SqueezeNeedle* tool = MakeNeedle();
            ASSERT_NE(tool, nullptr);
            ASSERT_EQ(tool->SqueezeTran.size(), 3u);
            std::set<const Transform*> used;
            for (const auto& spot : tool->SqueezeTran) {
                const Transform* t = spot->transform();
                EXPECT_EQ(places.count(t->parent()), 1u) << "on an acne position of the face";
                used.insert(t->parent());
                EXPECT_EQ(t->localPosition(), Vector3(0.0f, 0.0f, 0.0f));
                EXPECT_EQ(t->localScale(), Vector3(1.0f, 1.0f, 1.0f));
                kinds.insert(spot->gameObject()->name.substr(0, 10));
                auto* halo = spot->GetComponent<engine::SpriteRenderer>();
                ASSERT_NE(halo, nullptr);
                ASSERT_TRUE(spot->AfricaSprite && spot->KoreaSprite);
                EXPECT_EQ(halo->sprite, c.africa ? spot->AfricaSprite : spot->KoreaSprite);
                EXPECT_TRUE(spot->_tran->activeSelf());
                EXPECT_FALSE(spot->_point->activeSelf());
                EXPECT_FALSE(spot->VirtualBox->activeSelf()) << "markers wait for the tool's turn";
                EXPECT_FALSE(spot->isBeNeedle || spot->isBeShove);
            }
            EXPECT_EQ(used.size(), 3u) << "three different positions";
            engine::Destroy(tool->gameObject());
        }
        // 36 spots drawn: both kinds turn up.
        EXPECT_EQ(kinds, (std::set<std::string>{"AcneMarks0", "AcneMarks1"}));
    }
}

TEST_F(SqueezeNeedleTest, AFaceWithoutAcnePositionsLogsAndTheToolEndsWhenItsStepComes) {
    engine::Debug::Capture log;
    SqueezeNeedle* tool = MakeNeedle();  // the fixture's face has no acne positions
    ASSERT_NE(tool, nullptr);
    EXPECT_TRUE(tool->SqueezeTran.empty());
    EXPECT_TRUE(log.Contains("no acne positions for the SqueezeNeedle tool 0"));
    EXPECT_FALSE(tool->finished());
    EXPECT_EQ(screens->nextBtnShown, 0);
    ShowTool(tool);
    EXPECT_TRUE(tool->finished());
    EXPECT_EQ(screens->nextBtnShown, 1);
    DragTo(tool, {1.0f, 1.0f, 0.0f}, 30);
    Wiggle(10);
    Lift();
    EXPECT_EQ(screens->nextBtnShown, 1);
}

// --- a level of the game ---

TEST_F(SqueezeNeedleTest, TheSecondLevelIsPlayedWithTheNeedleOnItsFace) {
    auto* catalogue = GameObject::Create("Levels")->AddComponent<LevelManager>();
    ASSERT_TRUE(catalogue->LoadCatalogue());
    const _levelData* record = catalogue->FindLevel(2);
    ASSERT_NE(record, nullptr);
    ASSERT_FALSE(record->tools.empty());
    ASSERT_EQ(record->tools[0].mode, ToolMode::SqueezeNeedle);
    UseFace(record->faceType);
    LevelItem* played = face->GetComponent<LevelItem>();
    ASSERT_NE(played, nullptr);
    played->faceSpritePath = rig;
    played->eyes = eyes;
    gm->currentLevel = played;
    played->InitTool(*record);

    ASSERT_FALSE(played->_levelData.tools.empty());
    GameObject* made = played->_levelData.tools[0].Prefabs.get();
    ASSERT_NE(made, nullptr);
    auto* tool = made->GetComponentInChildren<SqueezeNeedle>(true);
    ASSERT_NE(tool, nullptr);
    ASSERT_EQ(tool->SqueezeTran.size(), 3u);
    const std::set<const Transform*> places = AcnePlaces();
    for (const auto& spot : tool->SqueezeTran) EXPECT_EQ(places.count(spot->transform()->parent()), 1u);

    played->_ToolNum = 0;
    played->StartCoroutine(played->UpdateTool(false));
    for (int i = 0; i < 200 && tool->EnableMove; ++i) Frames(1);
    Frames(26);
    ASSERT_TRUE(tool->gameObject()->activeInHierarchy());
    for (size_t i = 0; i < tool->SqueezeTran.size(); ++i) PrickNext(tool);
    ASSERT_FALSE(tool->isNeedle);
    Frames(30);
    for (size_t i = 0; i < tool->SqueezeTran.size(); ++i) SqueezeOut(tool);
    EXPECT_TRUE(tool->finished());
    EXPECT_EQ(screens->nextBtnShown, 1);
    // The needle has finished: no hint circle is left anywhere on the face.
    Frames(30);
    std::vector<std::string> markers;
    for (const VirtualBox* box : face->GetComponentsInChildren<VirtualBox>(false))
        markers.push_back(box->gameObject()->name + " under " + box->transform()->parent()->gameObject()->name);
    EXPECT_TRUE(markers.empty()) << markers.front();
}

TEST_F(SqueezeNeedleTest, EveryLevelsNeedleFindsThreeAcnePositionsOnItsFace) {
    auto* catalogue = GameObject::Create("Levels")->AddComponent<LevelManager>();
    ASSERT_TRUE(catalogue->LoadCatalogue());
    std::set<FaceType> seen;
    for (const _levelData& record : catalogue->_LevelInfo)
        for (const ToolInfo& info : record.tools) {
            if (info.mode != ToolMode::SqueezeNeedle || !seen.insert(record.faceType).second) continue;
            SCOPED_TRACE(engine::EnumName(record.faceType));
            UseFace(record.faceType);
            engine::Debug::Capture log;
            SqueezeNeedle* tool = MakeNeedle();
            ASSERT_NE(tool, nullptr);
            EXPECT_EQ(tool->SqueezeTran.size(), 3u);
            const std::set<const Transform*> places = AcnePlaces();
            for (const auto& spot : tool->SqueezeTran) EXPECT_EQ(places.count(spot->transform()->parent()), 1u);
            EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0);
            engine::DestroyImmediate(face);
            face = nullptr;
        }
    EXPECT_FALSE(seen.empty());
}

}  // namespace
}  // namespace salon::testing

// The runtime of a make-over level: its tools made from the level's record,
// the steps with their camera framing, stepping back, the scores and style
// choices a face carries from level to level, and the end of a level.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/io/Files.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameManager.h"
#include "game/core/LevelItem.h"
#include "game/core/OrnamentsList.h"
#include "game/core/PrefKeys.h"
#include "game/core/UIManager.h"
#include "game/meta/SkinUI.h"
#include "engine/ui/Canvas.h"
#include "game/special/CameraControl.h"
#include "game/support/MakeOverScene.h"
#include "game/tools/ToolImageScript.h"
#include "game/tools/ToolManager.h"

using engine::PlayerPrefs;
using engine::Vector3;
using salon::EyesState;
using salon::GameManager;
using salon::LevelItem;
using salon::ScoreBlock;
using salon::ToolManager;
using salon::ToolMode;

namespace {

// A tool that measures its progress on a picture: it carries a completion
// threshold and puts its pictures back when the face goes.
class CountingTool : public ToolManager {
public:
    float CompleteSchedule = 0.0f;
    // Adds the threshold to the fields inherited from ToolManager. The level cannot know this
    // test's class, so the listed name is what lets a record's CompleteSchedule reach it.
    FIELDS_WITH_BASE(ToolManager, CompleteSchedule)
    int inits = 0;
    bool sawItsFace = false;  // the face rig was there when it was set up
    // Static because the count is read after the tools themselves are gone.
    static inline int restores = 0;
    void Init() override {
        ++inits;
        // Looked up before the base Init runs, so it tells whether the level had its face in place
        // by the time it called Init.
        sawItsFace = CurrentFaceRig() != nullptr;
        ToolManager::Init();
    }
    void Restore() { ++restores; }
    static void RegisterMethods(engine::MethodTable& t) {
        // The base's methods go in first, so that they can still be called by name on this type.
        ToolManager::RegisterMethods(t);
        t.Add("Restore", &CountingTool::Restore);
    }
};

// One tool entry as a test writes it. Tests fill it by position, so the order of the fields
// matters; number and mode are needed, and {0, "Shaver"} takes the defaults for the rest.
struct Tool {
    int number;
    const char* mode;
    int toolId = 0;
    float size = 3.0f;
    Vector3 place{0.0f, 1.1f, -10.0f};
    const char* eyes = "halfOpen";
    const char* extra = "";  // more fields, each with a leading comma
};

// One catalogue entry, also filled by position: {true, false, true, ...} is a face's first level,
// not its last, with an ambience. The face comes at the end so that most tests can leave it out.
struct Level {
    bool first = false;
    bool last = false;
    bool ambience = false;
    std::vector<Tool> tools;
    const char* face = "KoreaGirlFace";
};

// std::to_string writes plain decimals, 2.6 as 2.600000, with no exponent or suffix that the JSON
// would have to cope with.
std::string Num(float v) { return std::to_string(v); }

// Writes the defaults out as well, so for these fields a level made here does not depend on what
// the catalogue reader assumes. Fields outside this set, such as CompleteSchedule, appear only
// when a test gives them in extra.
std::string ToolJson(const Tool& t) {
    return R"({"Number": )" + std::to_string(t.number) + R"(, "mode": ")" + t.mode + R"(", "toolId": )" +
           std::to_string(t.toolId) + R"(, "_CameraOSize": )" + Num(t.size) + R"(, "CameraPos": [)" +
           Num(t.place.x) + "," + Num(t.place.y) + "," + Num(t.place.z) + R"(], "eyesState": ")" + t.eyes + "\"" +
           t.extra + "}";
}

class LevelRuntimeTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // The name by which the templates below ask for a CountingTool. It has to be known before
        // a level loads one of them.
        engine::TypeRegistry::Register<CountingTool>("TestCountingTool");
        // The count is static and would otherwise carry over from an earlier test in the same
        // process.
        CountingTool::restores = 0;
        WriteTool("Shaver");
        WriteTool("EyeShadow");
        WriteTool("Blush");
        // The mask and the tattoo gun share one component type, so the same counters show that the
        // level sets up the first and leaves the second alone.
        WriteTool("FacialMask", "TestCountingTool");
        WriteTool("TattooGun", "TestCountingTool");
        // The lipstick's tool sits on a child of its object.
        WriteContent("Prefab/Tool/Lipstick.prefab",
                     R"({"name": "Lipstick", "active": false, "children": [{"name": "Brush", "components": [)"
                     R"({"type": "ToolManager", "mode": "Lipstick"}]}]})");
        WriteTestFace("KoreaGirlFace");
    }

    // Entries become levels by position: the first one is opened with Open(1), the second with
    // Open(2).
    void WriteLevels(const std::vector<Level>& levels) {
        std::vector<LevelEntry> entries;
        for (const Level& l : levels) {
            std::string tools;
            // The comma goes in front of every tool but the first, as JSON takes none after the
            // last.
            for (const Tool& t : l.tools) tools += (tools.empty() ? "" : ",") + ToolJson(t);
            entries.push_back({l.face, l.first, l.last, l.ambience, tools});
        }
        WriteLevelCatalogue(entries);
    }

    // A face with anchors for the test's tools, a mouth that shows the
    // lipstick, one eye, a lipstick style list judged on the mouth, and
    // ornaments for the dress-up.
    void WriteTestFace(const std::string& face, const std::string& ambiences = R"([{"id": 0, "ambience": "School"}])") {
        // One lipstick style with its two pictures. Id 2 gives "0-2-1", which the open mouth
        // shows, and "0-2" for the closed one.
        auto lipstick = [&](int id, const char* ambience) {
            const std::string k = std::to_string(id);
            return R"({"Id": )" + k + R"(, "ambience": ")" + ambience + R"(", "sprites": ["Texture/)" + face +
                   "/Lipstick/0-" + k + R"(-1", "Texture/)" + face + "/Lipstick/0-" + k + R"("]})";
        };
        // Tests lean on these numbers and their order: scores[0] is the face with 20, scores[1]
        // the mouth with 10 and scores[2] the dress with 5. Lipstick 1 suits School and lipstick 2
        // does not. Of the School ornaments the earring and the necklace are unworn and the third
        // is worn, so a finished dress-up costs 2 * 3 = 6.
        const std::string item =
            R"({"type": "LevelItem", "faceType": ")" + face +
            R"(", "Tool": {"ref": "Tool"}, "faceSpritePath": {"ref": "", "component": "FaceSpritePath"},)"
            R"( "eyes": {"ref": "Face/EYE", "component": "Eyes"},)"
            R"( "dressUps": [{"_tool": "Lipstick", "scoreBlock": "Mouth", "tattoos": [)" +
            lipstick(1, "School") + "," + lipstick(2, "prom") +
            R"(]}], "dressUpInfos": [{"ambience": "School", "dressUpType": "Earring"},)"
            R"( {"ambience": "School", "dressUpType": "Necklace"}, {"ambience": "School", "isDress": true},)"
            R"( {"ambience": "prom", "dressUpType": "Glasses"}],)"
            R"( "ambienceList": )" + ambiences + R"(, "ambience": "School",)"
            R"( "scores": [{"scoreBlock": "face", "score": 20}, {"scoreBlock": "Mouth", "score": 10},)"
            R"( {"scoreBlock": "dress", "score": 5}]})";
        // There is no blush anchor, which lets a test see where a tool without one goes. The
        // tattoo gun's anchor has to be spelled TattonPos, the name the level looks for.
        const std::string anchors =
            R"([{"name": "ShaverPos"}, {"name": "LipstickPos"}, {"name": "RightEyeShadowPos"},)"
            R"( {"name": "LeftEyeShadowPos"}, {"name": "FacialMaskPos"}, {"name": "TattonPos"}])";
        // Each eye state is a child object of its own. The refs are paths from the face's root, so
        // renaming or moving a child here means changing its ref as well.
        const std::string eye =
            R"({"name": "EYE", "components": [{"type": "Eyes", "eyeBases": [{"ref": "Face/EYE/LeftEye", "component": "EyeBase"}]}],)"
            R"( "children": [{"name": "LeftEye", "components": [{"type": "EyeBase", "go_keepOpen": {"ref": "Face/EYE/LeftEye/FullOpen"},)"
            R"( "go_closeEyes": {"ref": "Face/EYE/LeftEye/Closed"}, "go_halfOpen": {"ref": "Face/EYE/LeftEye/HalfOpen"}}],)"
            R"( "children": [{"name": "HalfOpen"}, {"name": "FullOpen"}, {"name": "Closed"}]}]})";
        // Both renderers start without a sprite, so a picture found on the mouth later was put
        // there by the level.
        const std::string mouth =
            R"({"name": "Mouth", "children": [{"name": "M_Open", "components": [{"type": "SpriteRenderer"}]},)"
            R"( {"name": "M_Close", "components": [{"type": "SpriteRenderer"}]}]})";
        WriteContent("Prefab/Face/" + face + ".prefab",
                     R"({"name": ")" + face + R"(", "components": [{"type": "FaceSpritePath", "face": ")" + face +
                         R"("}, )" + item + R"(], "children": [{"name": "Tool", "children": )" + anchors +
                         R"(}, {"name": "Face", "children": [)" + eye + ", " + mouth + "]}]}");
    }

    // Opens the make-over scene on catalogue level `id`, with a camera glide
    // in the scene.
    LevelItem* Open(int id = 1) {
        // The scene takes its level from the stored LevelId, so this has to be written before the
        // scene opens.
        PlayerPrefs::SetInt("LevelId", id);
        gm = OpenMakeOver();
        // Callers check for null with ASSERT_NE, so a scene that fails to open ends the test there
        // instead of crashing in the lines below.
        if (!gm || !gm->currentLevel) return nullptr;
        // Made anew at each Open. A test that opens several levels uses the newest gm and glide,
        // and must take its level pointer again too.
        glide = engine::GameObject::Create("CameraControl")->AddComponent<salon::CameraControl>();
        Frames(1);
        return gm->currentLevel.get();
    }
    // The start button: the face is shown (it starts on the next frame) and step 0 begins.
    void Play(LevelItem* level) {
        // Open leaves the face hidden; its components start only once it is active, hence the
        // frame before the first step is asked for.
        level->gameObject()->SetActive(true);
        Frames(1);
        // With false there is no wait: the first tool is out by the time Play returns, and tests
        // check it without running a frame.
        level->StartCoroutine(level->UpdateTool(false));
    }

    // Null when the tool's template is missing. Stepping back puts fresh tools into the records,
    // so a test that needs the old object has to keep its pointer beforehand.
    engine::GameObject* ToolObject(LevelItem* level, size_t index) { return level->_levelData.tools[index].Prefabs.get(); }
    // The created tools that are out, of every pass.
    static std::vector<engine::GameObject*> ToolsOut(LevelItem* level) {
        std::vector<engine::GameObject*> out;
        // CreatedTools keeps the tools of earlier passes too, while the records know only the
        // newest. A tool left showing after a step back is found only this way.
        for (const auto& t : level->CreatedTools())
            if (t && t->activeSelf()) out.push_back(t.get());
        return out;
    }
    engine::Transform* Anchor(LevelItem* level, const std::string& path) { return level->transform()->Find(path); }
    Vector3 CameraPlace() const { return gm->_camera->transform()->localPosition(); }
    int Score(LevelItem* level, ScoreBlock block) const {
        for (const auto& s : level->scores)
            if (s.scoreBlock == block) return s.score;
        // -1 marks a block the face does not list; the scores the tests expect are 0 or more, so
        // the two cannot be mixed up.
        return -1;
    }

    // Both are null until Open has run.
    GameManager* gm = nullptr;
    salon::CameraControl* glide = nullptr;
};

// Four steps, one tool each.
const std::vector<Tool> kSteps = {
    {0, "Shaver", 0, 3.0f, {1.0f, 2.0f, -10.0f}, "keepOpen"},
    {1, "EyeShadow", 0, 2.6f, {-1.0f, 0.5f, -10.0f}, "closeEyes"},
    {2, "EyeShadow", 1, 2.8f, {1.0f, 0.5f, -10.0f}, "closeEyes"},
    {3, "FacialMask", 0, 5.4f, {0.0f, 1.1f, -10.0f}, "halfOpen"},
};

TEST_F(LevelRuntimeTest, ALevelCreatesEveryToolOfItsRecordUnderItsAnchor) {
    // Six tools on five steps, as the mask and the lipstick share step 2. The mask's record sets
    // values that differ from the defaults, so a field the level failed to pass on would show.
    WriteLevels({{true, false, false,
                  {{0, "Shaver"},
                   {1, "EyeShadow", 1},
                   {2, "FacialMask", 0, 3.0f, {}, "halfOpen",
                    R"(, "CompleteSchedule": 0.8, "EndToNext": true, "SameTypeEnd": true, "endEyesState": "closeEyes", "_eyeballState": "eyeMovement")"},
                   {2, "Lipstick"},
                   {3, "TattooGun"},
                   {4, "Blush"}}}});
    // Set up before Open, because the tools are created, and the missing anchor reported, while
    // the scene opens.
    engine::Debug::Capture log;
    LevelItem* level = Open();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->LevelId, 1);
    EXPECT_FALSE(level->isFinally);

    struct Expect {
        const char* anchor;
        ToolMode mode;
        int number, toolId;
        bool setUp;  // the level filled it in and ran its Init
    };
    // The tool id chooses between anchors: eye shadow 1 goes to the left one. A tool whose anchor
    // the face lacks is still created, directly under Tool.
    const Expect expected[] = {
        {"Tool/ShaverPos", ToolMode::Shaver, 0, 0, true},
        {"Tool/LeftEyeShadowPos", ToolMode::EyeShadow, 1, 1, true},
        {"Tool/FacialMaskPos", ToolMode::FacialMask, 2, 0, true},
        {"Tool/LipstickPos", ToolMode::Lipstick, 2, 0, true},
        {"Tool/TattonPos", ToolMode::TattooGun, 3, 0, false},
        {"Tool", ToolMode::Blush, 4, 0, true},  // the face has no blush anchor
    };
    // One entry per tool and not per step, so six here although the steps run 0..4.
    ASSERT_EQ(level->_levelInfo.leves.size(), std::size(expected));
    ASSERT_EQ(level->_toolInfo.tools.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const Expect& e = expected[i];
        SCOPED_TRACE(e.anchor);
        EXPECT_EQ(level->_levelInfo.leves[i].Numbering, e.number);
        EXPECT_EQ(level->_levelInfo.leves[i].toolMode, e.mode);
        // The lookup has to point into the level's own records, or a tool marked complete through
        // one would stay open in the other.
        EXPECT_EQ(level->_toolInfo.tools[i], &level->_levelData.tools[i]);
        engine::GameObject* tool = ToolObject(level, i);
        ASSERT_NE(tool, nullptr);
        EXPECT_EQ(tool->transform()->parent(), Anchor(level, e.anchor));
        EXPECT_FALSE(tool->activeSelf()) << "shown when its step comes";
        // The argument true takes in inactive objects. The tools are still hidden here, and the
        // lipstick's component sits on a child, so a plain search would miss them.
        ToolManager* component = tool->GetComponentInChildren<ToolManager>(true);
        ASSERT_NE(component, nullptr);
        EXPECT_EQ(component->mode, e.mode);
        // The tattoo gun stands at step 3, yet its levelId stays 0: the level creates and places
        // it but fills nothing in.
        EXPECT_EQ(component->levelId, e.setUp ? e.number : 0);
        EXPECT_EQ(component->ToolId, e.setUp ? e.toolId : 0);
    }
    EXPECT_EQ(level->CreatedTools().size(), std::size(expected));
    EXPECT_TRUE(log.Contains("no anchor for the Blush tool 0"));

    // The cast succeeds only if the template's TestCountingTool really became a CountingTool.
    auto* mask = dynamic_cast<CountingTool*>(ToolObject(level, 2)->GetComponent<ToolManager>());
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->inits, 1);
    EXPECT_TRUE(mask->sawItsFace) << "tools are set up on the face of the level being made";
    EXPECT_FLOAT_EQ(mask->CompleteSchedule, 0.8f);
    EXPECT_TRUE(mask->EndToNext);
    EXPECT_TRUE(mask->SameTypeEnd);
    EXPECT_EQ(mask->endEyeState, EyesState::closeEyes);
    EXPECT_EQ(mask->_eyeballState, salon::EyeballState::eyeMovement);
    auto* gun = dynamic_cast<CountingTool*>(ToolObject(level, 4)->GetComponent<ToolManager>());
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->inits, 0) << "the tattoo gun is not set up by the level";
    EXPECT_FLOAT_EQ(gun->CompleteSchedule, 0.0f);
    EXPECT_EQ(ToolObject(level, 3)->GetComponentInChildren<ToolManager>(true)->gameObject()->name, "Brush");
}

TEST_F(LevelRuntimeTest, StepsRunInOrderEachWithItsToolsCameraAndEyes) {
    WriteLevels({{true, false, false, kSteps}});
    LevelItem* level = Open();
    ASSERT_NE(level, nullptr);
    // The eye-shadow icon of the tool bar.
    auto* icon = engine::GameObject::Create("EyeShadowIcon")->AddComponent<salon::ToolImageScript>();
    icon->mode = ToolMode::EyeShadow;
    // Added by hand, so that the level finds an icon of this mode among the manager's when the eye
    // shadow comes.
    gm->toolImages.push_back(icon);

    // The in-level skin picker hears of every tool that comes.
    std::vector<ToolMode> pickerTools;
    // Called once per step with the mode of the tool that comes, so after step n the list holds n
    // + 1 entries.
    salon::ChangSkin::OnChangeTool = [&](ToolMode m) { pickerTools.push_back(m); };

    // The two eye-shadow tools are steps 1 and 2. The icon therefore shows 0 of 2 done when the
    // first comes and 1 of 2 when the second does; the shaver and the mask leave it alone.
    const int iconDone[] = {-1, 0, 1, -1};  // -1: the icon is not touched at that step
    for (int step = 0; step < 4; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        // The first step is begun by the start button and the others by the next-tool button.
        // Either way the new tool has to be out at once.
        if (step == 0)
            Play(level);
        else
            level->NextTool(false);
        EXPECT_EQ(level->_ToolNum, step);
        ASSERT_EQ(pickerTools.size(), static_cast<size_t>(step + 1));
        EXPECT_EQ(pickerTools.back(), level->_levelData.tools[step].mode);
        EXPECT_FALSE(level->isReturn);
        // Only the step's own tool is out: the finished ones are put away.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(ToolObject(level, i)->activeSelf(), i == step) << "tool " << i;
        // A tool counts as complete from the moment it comes out, not when the player is done with
        // it. That is why GetInfo, which skips complete entries, then finds the tool still to
        // come.
        EXPECT_TRUE(level->_levelData.tools[step].isComplete);
        // Step 3 is the last, so there is no record after it to look at.
        if (step < 3) {
            EXPECT_FALSE(level->_levelData.tools[step + 1].isComplete);
        }
        EXPECT_TRUE(glide->CameraIsMove);
        // The eyes are read after a frame has run, unlike the tool and the start of the glide,
        // which are checked straight away.
        Frames(1);
        EXPECT_EQ(level->eyes->eyesState, EyesState(level->_levelData.tools[step].eyesState));
        if (iconDone[step] >= 0) {
            EXPECT_EQ(icon->_current, iconDone[step]);
            EXPECT_EQ(icon->_max, 2);
        }
        // Long enough for the glide to finish. It may stop a little short of its target, so place
        // and size are compared within 0.1 and not for equality.
        Seconds(2.0f);
        EXPECT_FALSE(glide->CameraIsMove);
        EXPECT_LE(Vector3::Distance(CameraPlace(), kSteps[step].place), 0.1f);
        EXPECT_LE(std::fabs(gm->_camera->orthographicSize - kSteps[step].size), 0.1f);
    }
    EXPECT_EQ(level->eyes->eyesState, EyesState::halfOpen);
    // The callback is static and holds a reference to the local list, so it has to be cleared
    // before the list goes out of scope.
    salon::ChangSkin::OnChangeTool = nullptr;
}

TEST_F(LevelRuntimeTest, AToolThatEndsItsStepItselfBringsTheNextOneASecondLater) {
    WriteLevels({{true, false, false, kSteps}});
    LevelItem* level = Open();
    ASSERT_NE(level, nullptr);
    Play(level);
    // The shaver has something of its own still to come, and a marker on the face.
    ToolManager* shaver = ToolObject(level, 0)->GetComponent<ToolManager>();
    bool lateCall = false;
    // Due at 0.5 s, well before the check at 0.8 s, so a call that outlived its tool would have
    // been made by then.
    shaver->Invoke([&] { lateCall = true; }, 0.5f);
    // The marker hangs on the face and not on the shaver, so hiding the shaver does not hide it.
    // The level has to reach it through virtualBox.
    engine::GameObject* marker = engine::GameObject::Create("ShaverBox", level->transform());
    shaver->virtualBox = marker;
    // True means the tool ended its own step: the step number moves on and the old tool goes at
    // once, but the next tool waits for about a second.
    level->NextTool(true);
    EXPECT_EQ(level->_ToolNum, 1);
    EXPECT_FALSE(ToolObject(level, 0)->activeSelf()) << "the finished tool is put away at once";
    EXPECT_FALSE(marker->activeSelf()) << "its marker on the face goes with it";
    // 0.8 s falls before the wait is over and the further 0.4 s makes 1.2 s, which is past it. The
    // two checks hold the wait between these bounds.
    Seconds(0.8f);
    EXPECT_FALSE(ToolObject(level, 1)->activeSelf());
    EXPECT_FALSE(lateCall) << "nothing of a tool put away runs on";
    Seconds(0.4f);
    EXPECT_TRUE(ToolObject(level, 1)->activeSelf());
    EXPECT_EQ(ToolsOut(level), std::vector<engine::GameObject*>{ToolObject(level, 1)});
    EXPECT_TRUE(glide->CameraIsMove);
}

TEST_F(LevelRuntimeTest, SteppingBackRestartsTheStepWithFreshTools) {
    WriteLevels({{true, false, false, kSteps}});
    LevelItem* level = Open();
    ASSERT_NE(level, nullptr);
    Play(level);
    // Play began step 0, so two presses bring step 2, with steps 0 and 1 behind it.
    level->NextTool(false);
    level->NextTool(false);
    Seconds(2.0f);
    // Both pointers are taken now, because after LastTool the records hold the new tools and no
    // longer lead to these.
    engine::GameObject* oldStep1 = ToolObject(level, 1);
    engine::GameObject* oldStep2 = ToolObject(level, 2);
    ASSERT_TRUE(oldStep2->activeSelf());

    // What the player chose and earned in the level so far stays.
    level->dressUps[0].tattoos[0].isSelect = true;
    level->UpdateBScore(3, ScoreBlock::Mouth);
    level->UpdateScore(-3, ScoreBlock::face);
    // Read after the change above, so the later comparison is with the value the player had
    // reached and not with the starting one.
    const int base = level->GetBScore(ScoreBlock::Mouth);

    level->LastTool();
    EXPECT_EQ(level->_ToolNum, 1);
    EXPECT_TRUE(level->isReturn);
    EXPECT_FALSE(oldStep1->activeSelf());
    EXPECT_FALSE(oldStep2->activeSelf()) << "the tool in hand goes";
    ASSERT_NE(ToolObject(level, 1), oldStep1) << "a fresh tool for the step";
    EXPECT_EQ(ToolsOut(level), std::vector<engine::GameObject*>{ToolObject(level, 1)});
    // Tool 0 stays complete and tool 1 is complete again because its step has just begun. Tool 2
    // is opened again, or going forward would not find it.
    EXPECT_TRUE(level->_levelData.tools[0].isComplete);
    EXPECT_TRUE(level->_levelData.tools[1].isComplete);
    EXPECT_FALSE(level->_levelData.tools[2].isComplete);
    // Four tools from the first pass and four from the second. Stepping back makes a whole new set
    // and keeps the old one, hidden.
    EXPECT_EQ(level->CreatedTools().size(), 8u);
    EXPECT_TRUE(level->dressUps[0].tattoos[0].isSelect);
    EXPECT_EQ(level->GetBScore(ScoreBlock::Mouth), base);
    // The face block starts at 20 and lost 3 before the step back, which must not give them back.
    EXPECT_EQ(Score(level, ScoreBlock::face), 17);
    Seconds(2.0f);
    EXPECT_LE(Vector3::Distance(CameraPlace(), kSteps[1].place), 0.1f);

    // Forward again: the step left behind runs with its own tool and framing.
    level->NextTool(false);
    EXPECT_EQ(level->_ToolNum, 2);
    EXPECT_FALSE(level->isReturn);
    EXPECT_EQ(ToolsOut(level), std::vector<engine::GameObject*>{ToolObject(level, 2)});
    Seconds(2.0f);
    EXPECT_LE(Vector3::Distance(CameraPlace(), kSteps[2].place), 0.1f);

    // Back to the start, and once more: step 0 restarts.
    level->LastTool();
    level->LastTool();
    EXPECT_EQ(level->_ToolNum, 0);
    // There is no step before 0, so the number stays where it is, but the step still restarts: its
    // tool is out and step 1 is open again.
    level->LastTool();
    EXPECT_EQ(level->_ToolNum, 0);
    EXPECT_EQ(ToolsOut(level), std::vector<engine::GameObject*>{ToolObject(level, 0)});
    EXPECT_TRUE(level->_levelData.tools[0].isComplete);
    EXPECT_FALSE(level->_levelData.tools[1].isComplete);
}

TEST_F(LevelRuntimeTest, StyleChoicesAndBlockScoresCarryOverToTheFacesNextLevel) {
    // Levels 1 and 2 follow each other on one face. Level 3 starts a face of the same name, so
    // values left in its keys would show. Only level 1 is an ambience level; level 2 has to learn
    // of the ambience from what was saved.
    WriteLevels({{true, false, true, {{0, "Shaver"}}},
                 {false, false, false, {{0, "Shaver"}}},
                 {true, false, false, {{0, "Shaver"}}}});
    struct Case {
        const char* what;
        int option;       // the lipstick picked on the first level
        bool suits;       // it suits the face's ambience
        int base, score;  // the mouth block afterwards
    };
    // The mouth's one style list is worth 3. A lipstick that suits earns them, so the base goes
    // from 7 to 10 and the score stays 10; one that does not leaves the base at 7 and takes the
    // score to 7.
    const Case cases[] = {{"a lipstick that suits", 1, true, 10, 10}, {"one that does not", 2, false, 7, 10 - 3}};
    // Stored values are not cleared between the cases. The second can start clean because level 1
    // is a first level, which resets what the face had saved.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The face's first level, made over for an ambience.
        LevelItem* level = Open(1);
        ASSERT_NE(level, nullptr);
        EXPECT_TRUE(level->isAmbiencing);
        EXPECT_EQ(level->ambience, salon::Ambience::School) << "one ambience: the authored one stays";
        // The authored 10 less 3 for the one style list judged on this block.
        EXPECT_EQ(level->GetBScore(ScoreBlock::Mouth), 7);
        EXPECT_EQ(level->GetBScore(ScoreBlock::face), 20) << "no style list for the face block";
        EXPECT_EQ(Score(level, ScoreBlock::Mouth), 10);
        EXPECT_EQ(PlayerPrefs::GetInt("KoreaGirlFaceAmbiencing"), 1);
        EXPECT_EQ(PlayerPrefs::GetInt("KoreaGirlFaceMouthIsInit"), 1);

        // Style ids start at 1 and the list at 0, so option 1 is tattoos[0].
        level->dressUps[0].tattoos[static_cast<size_t>(c.option - 1)].isSelect = true;
        level->isSelectTrue = c.suits;
        level->blockB = ScoreBlock::Mouth;
        // The choice is entered by hand, as no lipstick tool runs here. UpdateSBScore then settles
        // it for the mouth block.
        level->styleChoices.push_back({salon::ToolMode::Lipstick, ScoreBlock::Mouth, c.suits});
        level->UpdateSBScore();
        EXPECT_EQ(level->GetBScore(ScoreBlock::Mouth), c.base);
        EXPECT_EQ(Score(level, ScoreBlock::Mouth), c.score);
        // The level ends: the manager saves them.
        level->SaveScore();
        level->SaveAmbienceFace();
        EXPECT_EQ(PlayerPrefs::GetInt("KoreaGirlFaceMouthScore"), c.score);
        EXPECT_EQ(PlayerPrefs::GetInt("KoreaGirlFaceMouthBScore"), c.base);
        EXPECT_EQ(PlayerPrefs::GetInt("KoreaGirlFaceMouthIsAmbience"), 1);
        EXPECT_EQ(PlayerPrefs::GetInt("KoreaGirlFaceAmbience"), static_cast<int>(salon::Ambience::School));
        // These keys hold the tool and the style but no face name. Faces share them, so a new face
        // has to clear them or it would start with the last one's lipstick.
        EXPECT_EQ(PlayerPrefs::GetInt("DressLipstick1isSelect"), c.option == 1);
        EXPECT_EQ(PlayerPrefs::GetInt("DressLipstick2isSelect"), c.option == 2);

        // The face's next level shows the lipstick and goes on with the scores.
        level = Open(2);
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->dressUps[0].tattoos[0].isSelect, c.option == 1);
        EXPECT_EQ(level->dressUps[0].tattoos[1].isSelect, c.option == 2);
        auto* open = level->transform()->Find("Face/Mouth/M_Open")->GetComponent<engine::SpriteRenderer>();
        auto* closed = level->transform()->Find("Face/Mouth/M_Close")->GetComponent<engine::SpriteRenderer>();
        ASSERT_TRUE(open->sprite && closed->sprite);
        // For option 2 the open mouth gets "0-2-1" and the closed one "0-2"; swapped pictures
        // would fail here.
        EXPECT_EQ(open->sprite->name, "0-" + std::to_string(c.option) + "-1");
        EXPECT_EQ(closed->sprite->name, "0-" + std::to_string(c.option));
        EXPECT_TRUE(level->isAmbiencing);
        EXPECT_EQ(level->ambience, salon::Ambience::School);
        EXPECT_EQ(level->GetBScore(ScoreBlock::Mouth), c.base);
        EXPECT_EQ(Score(level, ScoreBlock::Mouth), c.score);
        EXPECT_TRUE(level->scores[1].isAmbience);
        // Face, mouth and dress together: 35 with the lipstick that suits and 32 with the other.
        EXPECT_EQ(level->GetTotalScore(), 20 + c.score + 5);

        // The next face starts afresh.
        level = Open(3);
        ASSERT_NE(level, nullptr);
        EXPECT_FALSE(level->dressUps[0].tattoos[0].isSelect);
        EXPECT_FALSE(level->dressUps[0].tattoos[1].isSelect);
        // The fallback of -1 tells a stored 0 from a key that is not there: the reset has to write
        // zeros, not just delete.
        EXPECT_EQ(PlayerPrefs::GetInt("DressLipstick1isSelect", -1), 0);
        EXPECT_EQ(PlayerPrefs::GetInt("DressLipstick2isSelect", -1), 0);
        EXPECT_FALSE(level->transform()->Find("Face/Mouth/M_Open")->GetComponent<engine::SpriteRenderer>()->sprite);
        EXPECT_FALSE(level->isAmbiencing);
        EXPECT_EQ(PlayerPrefs::GetInt("KoreaGirlFaceAmbiencing", -1), 0);
        EXPECT_EQ(PlayerPrefs::GetInt("KoreaGirlFaceAmbience", -1), 0);
        EXPECT_EQ(PlayerPrefs::GetInt("KoreaGirlFaceMouthIsAmbience", -1), 0);
        // Level 1 may have left 7 here. The new face stores the authored 10 again and works its
        // base out afresh as 7.
        EXPECT_EQ(PlayerPrefs::GetInt("KoreaGirlFaceMouthScore", -1), 10);
        EXPECT_EQ(level->GetBScore(ScoreBlock::Mouth), 7);
        EXPECT_EQ(Score(level, ScoreBlock::Mouth), 10);
        EXPECT_FALSE(level->scores[1].isAmbience);
    }
}

TEST_F(LevelRuntimeTest, TheChosenStylesOfEveryToolArePutBackOnTheGamesFaces) {
    // The game's own faces, on levels before anything of theirs is finished.
    WriteLevels({{false, false, false, {{0, "Shaver"}}, "EuropeGrilFace"},
                 {false, false, false, {{0, "Shaver"}}, "AsianGrilFace"}});
    // Stored before the level opens, as that is when they are read. Neither level is marked as a
    // first one, because a first level would set these choices back to 0.
    for (const char* key : {"DressBlush2isSelect", "DressEyebrowPencil3isSelect", "DressLipstick1isSelect",
                            "DressEyeShadow2isSelect", "DressEyelash3isSelect", "DressLenses2isSelect"})
        PlayerPrefs::SetInt(key, 1);
    // Gives a text in every case, so a failure tells a missing object from an object without a
    // picture.
    auto spriteOn = [](engine::Transform* t) -> std::string {
        if (!t) return "no object";
        auto* r = t->GetComponent<engine::SpriteRenderer>();
        return r && r->sprite ? r->sprite->name : "no sprite";
    };

    LevelItem* level = Open(1);
    ASSERT_NE(level, nullptr);
    salon::FaceSpritePath* rig = level->faceSpritePath.get();
    ASSERT_NE(rig, nullptr);
    struct Place {
        ToolMode tool;
        int id;
        const char* sprite;
    };
    // One choice can fill several places: eyebrow style 3 is shown as "0-3" at place 0 and "1-3"
    // at place 1, and lipstick 1 on both mouths.
    const Place places[] = {
        {ToolMode::Blush, 0, "0-2"},         {ToolMode::EyebrowPencil, 0, "0-3"},
        {ToolMode::EyebrowPencil, 1, "1-3"}, {ToolMode::Lipstick, 0, "0-1-1"},
        {ToolMode::Lipstick, 1, "0-1"},
    };
    for (const Place& p : places)
        EXPECT_EQ(spriteOn(rig->GetTransformByMode(p.tool, p.id)), p.sprite)
            << engine::EnumName(p.tool) << " " << p.id;
    // For these tools the rig keeps the chosen style as a name. Eyelash 3 also sets the silkworm
    // to 3, although no silkworm choice was stored.
    EXPECT_EQ(rig->EyeShadowString, "EyeShadow2");
    EXPECT_EQ(rig->EyelashString, "Eyelash3");
    EXPECT_EQ(rig->SilkwormString, "Silkworm3");
    // Checked in both directions: a stored style is selected, and one without a stored 1 is not.
    for (const auto& list : level->dressUps)
        for (const auto& option : list.tattoos)
            EXPECT_EQ(option.isSelect, PlayerPrefs::GetInt(salon::PrefKeys::DressIsSelect(list._tool, option.Id)) == 1);

    level = Open(2);
    ASSERT_NE(level, nullptr);
    const auto lenses = level->faceSpritePath->GetTransformsByMode(ToolMode::Lenses, 0, 0);
    // One stored choice has to reach both lenses, each with the same picture.
    ASSERT_EQ(lenses.size(), 2u);
    for (const auto& t : lenses) EXPECT_EQ(spriteOn(t.get()), "0-2");
}

TEST_F(LevelRuntimeTest, AnAmbienceLevelDrawsOneOfItsAmbiences) {
    // Takes the place of the face SetUp wrote, which has a single ambience and so nothing to draw
    // from.
    WriteTestFace("KoreaGirlFace", R"([{"id": 0, "ambience": "Resort"}, {"id": 1, "ambience": "CarRace"}])");
    WriteLevels({{true, false, true, {{0, "Shaver"}}}});
    bool seen[2] = {false, false};
    // If both ambiences are equally likely, twelve draws all give the same one in 2 of 4096 cases,
    // so a false failure is rare.
    for (int run = 0; run < 12; ++run) {
        LevelItem* level = Open(1);
        ASSERT_NE(level, nullptr);
        ASSERT_TRUE(level->ambience == salon::Ambience::Resort || level->ambience == salon::Ambience::CarRace);
        // The comparison serves as the index: false is 0 for Resort, true is 1 for CarRace.
        seen[level->ambience == salon::Ambience::CarRace] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1]);
}

TEST_F(LevelRuntimeTest, DamagedStoredAmbienceAndScoresAreResetWithALogLine) {
    // Not a first level, so the stored values are read and not overwritten by a fresh start.
    WriteLevels({{false, false, false, {{0, "Shaver"}}}});
    PlayerPrefs::SetInt("KoreaGirlFaceAmbience", 99);
    PlayerPrefs::SetInt("KoreaGirlFaceMouthScore", -5);
    // Marks the base score as already set, so that the level takes the stored -2 instead of
    // working out a new one.
    PlayerPrefs::SetInt("KoreaGirlFaceMouthIsInit", 1);
    PlayerPrefs::SetInt("KoreaGirlFaceMouthBScore", -2);
    engine::Debug::Capture log;
    LevelItem* level = Open(1);
    ASSERT_NE(level, nullptr);
    // Bad values fall back to Nightclub and 0, not to the School and 10 the face was authored
    // with. Each log line names the key and the value found.
    EXPECT_EQ(level->ambience, salon::Ambience::Nightclub);
    EXPECT_EQ(Score(level, ScoreBlock::Mouth), 0);
    EXPECT_EQ(level->GetBScore(ScoreBlock::Mouth), 0);
    EXPECT_TRUE(log.Contains("KoreaGirlFaceAmbience = 99"));
    EXPECT_TRUE(log.Contains("KoreaGirlFaceMouthScore = -5"));
    EXPECT_TRUE(log.Contains("KoreaGirlFaceMouthBScore = -2"));
}

TEST_F(LevelRuntimeTest, AMissingToolTemplateIsToldOnceAndItsStepsArePassedOver) {
    // The hair dryer has no tool of the game: its template never exists.
    WriteLevels({{true, false, false, {{0, "Shaver"}, {1, "HairDrye"}, {2, "EyeShadow"}, {3, "HairDrye", 1}}},
                 {true, false, false, {{0, "Shaver"}}}});
    engine::Debug::Capture log;
    LevelItem* level = Open();
    ASSERT_NE(level, nullptr);
    // A tool without a template keeps its place in the level's list, so the step numbers do not
    // shift; only its object is null.
    ASSERT_EQ(level->_levelInfo.leves.size(), 4u);
    EXPECT_EQ(ToolObject(level, 1), nullptr);
    // Two tools are hair dryers, at steps 1 and 3, but the list holds kinds and names each once.
    EXPECT_EQ(level->MissingToolKinds(), std::vector<ToolMode>{ToolMode::HairDrye});
    EXPECT_TRUE(level->IsIncomplete());
    Play(level);
    level->NextTool(false);
    // One press goes from step 0 to step 2, since step 1 has nothing to show and would leave the
    // player with no tool to finish.
    EXPECT_EQ(level->_ToolNum, 2);
    EXPECT_EQ(ToolsOut(level), std::vector<engine::GameObject*>{ToolObject(level, 2)});
    // Back and forth over the gap: each pass makes the tools again.
    level->LastTool();
    EXPECT_EQ(level->_ToolNum, 0) << "stepping back passes over the step without a tool too";
    EXPECT_EQ(ToolsOut(level), std::vector<engine::GameObject*>{ToolObject(level, 0)});
    level->NextTool(false);
    EXPECT_EQ(level->_ToolNum, 2);
    EXPECT_EQ(ToolsOut(level), std::vector<engine::GameObject*>{ToolObject(level, 2)});
    // From step 2 only step 3 is left, and it has no tool either, so this press ends the level.
    level->NextTool(false);
    EXPECT_TRUE(level->LevelEnded()) << "the missing last step is passed over too";
    EXPECT_EQ(ToolsOut(level), std::vector<engine::GameObject*>{});
    EXPECT_EQ(level->MissingToolKinds(), std::vector<ToolMode>{ToolMode::HairDrye});
    int told = 0;
    int passedOver = 0;
    for (const auto& l : log.lines()) {
        // A true comparison adds 1, so the sums count the lines that hold the text.
        told += l.text.find("Prefab/Tool/HairDrye") != std::string::npos;
        passedOver += l.text.find("Step 1 of level 1 has no tool to show") != std::string::npos;
    }
    EXPECT_EQ(told, 1) << "one line for the level, not one per pass or per step";
    // Step 1 was passed over three times, forward, back and forward again, yet it is told once.
    EXPECT_EQ(passedOver, 1);

    // A level with every tool is complete.
    level = Open(2);
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(level->MissingToolKinds().empty());
    EXPECT_FALSE(level->IsIncomplete());
}

TEST_F(LevelRuntimeTest, TheLastStepHandsOverToTheResultOrToTheDressUp) {
    WriteLevels({{true, false, true, kSteps}, {true, true, true, kSteps}});
    for (bool last : {false, true}) {
        SCOPED_TRACE(last ? "a face's last level" : "a level before it");
        // The photo and the stored scores of the round before have to go, or the checks for a
        // photo would find the old one and the mouth would not start at 10.
        engine::File::Delete(GameManager::PhotoPath(1));
        PlayerPrefs::DeleteAll();
        LevelItem* level = Open(last ? 2 : 1);
        ASSERT_NE(level, nullptr);
        ASSERT_TRUE(level->isAmbiencing);
        salon::UIManager* ui = salon::UIManager::instance.get();
        ASSERT_NE(ui, nullptr);
        if (last) {
            // The dress-up is the screens' to show; without them the level
            // waits for the dress-up's finish (NextFaceClick).
            engine::Destroy(ui->gameObject());
            // The screens are gone after this frame, so ui may be used only in the branch for the
            // level that is not the last.
            Frames(1);
        }
        // The last step's style choice was wrong.
        level->isSelectTrue = false;
        level->blockB = ScoreBlock::Mouth;
        // Left unsettled on purpose: whether the end of the level judges it is what the two rounds
        // differ in.
        level->styleChoices.push_back({salon::ToolMode::Lipstick, ScoreBlock::Mouth, false});
        Play(level);
        // Three presses bring steps 1 to 3; the fourth finds no step left and ends the level.
        for (int i = 0; i < 4; ++i) level->NextTool(false);
        EXPECT_TRUE(level->LevelEnded());
        EXPECT_FALSE(level->Tool->activeSelf());
        if (!last) {
            ASSERT_TRUE(ui->VictoryEffect && ui->resultUI && ui->Aresult && ui->result);
            EXPECT_TRUE(ui->VictoryEffect->activeSelf());
            // 0.4 s falls short of the 0.6 s wait, and the next 0.6 s makes 1.0 s, which is past
            // it.
            Seconds(0.4f);
            EXPECT_FALSE(ui->resultUI->activeSelf()) << "the result comes 0.6 s after the victory effect";
            Seconds(0.6f);
            EXPECT_TRUE(ui->resultUI->activeSelf());
            EXPECT_TRUE(ui->Aresult->activeSelf()) << "the ambience result";
            EXPECT_FALSE(ui->result->activeSelf());
            EXPECT_EQ(Score(level, ScoreBlock::Mouth), 10) << "judged by the next-tool button, not here";
            EXPECT_TRUE(engine::File::Exists(GameManager::PhotoPath(1))) << "the result's photo";
            continue;
        }
        Seconds(1.0f);
        // The wrong choice costs 3 of the mouth's 10. Here the end of the level settles it.
        EXPECT_EQ(Score(level, ScoreBlock::Mouth), 7);
        EXPECT_FALSE(engine::File::Exists(GameManager::PhotoPath(1))) << "the dress-up comes first";
        // A second press after the end changes nothing.
        engine::Debug::Capture log;
        level->NextTool(false);
        // A press after the end must not judge the same choice again, which would bring the mouth
        // to 4.
        EXPECT_EQ(Score(level, ScoreBlock::Mouth), 7);
        EXPECT_TRUE(log.Contains("has already ended"));
        // Two unworn ornaments of the ambience cost 6, not below 0.
        level->NextFaceClick();
        EXPECT_EQ(Score(level, ScoreBlock::dress), 0);
        Seconds(1.0f);
        EXPECT_TRUE(engine::File::Exists(GameManager::PhotoPath(1)));
    }
}

TEST_F(LevelRuntimeTest, EachStepDrawsTheScreensThroughTheToolCamera) {
    WriteLevels({{true, false, false, kSteps}});
    LevelItem* level = Open();
    ASSERT_NE(level, nullptr);
    salon::UIManager* ui = salon::UIManager::instance.get();
    ASSERT_NE(ui, nullptr);
    auto* canvas = ui->GetComponentInParent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    // Emptied first, so that the camera found afterwards was set by the step and not by the scene.
    canvas->worldCamera.reset();
    Play(level);
    EXPECT_EQ(canvas->worldCamera.get(), gm->_camera.get());
}

TEST_F(LevelRuntimeTest, TheDressUpCostsThreeForEachUnwornOrnamentOfTheAmbience) {
    WriteLevels({{true, true, true, {{0, "Shaver"}}}});
    LevelItem* level = Open();
    ASSERT_NE(level, nullptr);
    // Raised from 5 so that the cost shows in full: 20 - 3 = 17, while a score near 0 would be cut
    // off there.
    level->scores[2].score = 20;
    level->dressUpInfos[0].isDress = true;  // one of the two is worn
    level->CountDressUpScored();
    EXPECT_EQ(Score(level, ScoreBlock::dress), 17);
    EXPECT_TRUE(level->scores[2].isAmbience);
    // The key is made of the face, the block as it is spelled, lower-case dress, and the suffix.
    EXPECT_EQ(PlayerPrefs::GetInt("KoreaGirlFacedressIsAmbience"), 1);
}

TEST_F(LevelRuntimeTest, OrnamentsTakeTheirPriceAndVideoBadgeFromTheOrnamentList) {
    WriteLevels({{true, true, false, {{0, "Shaver"}}}});
    LevelItem* level = Open();
    ASSERT_NE(level, nullptr);
    using salon::DressUpType;
    using salon::OrnamentsType;
    auto list = std::make_shared<salon::OrnamentsList>();
    auto group = [](OrnamentsType type, salon::OrnamentsItem item) {
        salon::Ornaments g;
        g.ornamentsType = type;
        g.items.push_back(item);
        return g;
    };
    //                                      id  unlocked video  coin  price
    list->items.push_back(group(OrnamentsType::Earrings, {2, true, true, true, 50}));
    list->items.push_back(group(OrnamentsType::Necklace, {3, false, true, false, 30}));
    list->items.push_back(group(OrnamentsType::Decoration, {4, false, false, true, 40}));
    // Id 5 is listed as an earring while the case below asks for a hat with id 5. It must not
    // match: an ornament is found by its type and id together.
    list->items.push_back(group(OrnamentsType::Earrings, {5, false, true, true, 60}));
    // Has to be in place before GetDressUpInfo, which takes the prices from it.
    gm->levelManager->OList = list;

    struct Case {
        const char* what;
        DressUpType type;
        int id;
        bool video;  // afterwards
        int coin;
    };
    // An unlocked ornament costs nothing, whatever its flags and price say. For the others the
    // list's video flag sets the badge, and the price counts only with the coin flag: the
    // necklace's 30 becomes 0, the glasses' 40 stays.
    const Case cases[] = {
        {"unlocked earring: free", DressUpType::Earring, 2, false, 0},
        {"necklace for a video", DressUpType::Necklace, 3, true, 0},
        {"glasses for coins", DressUpType::Glasses, 4, false, 40},
        {"a hat the list lacks keeps its authored price", DressUpType::Headwear, 5, true, 99},
        {"hair is not in the list: free", DressUpType::Hair, 7, false, 0},
        {"not listed at all keeps its authored price", DressUpType::Earring, 0, true, 99},
    };
    // The face's own ornaments go, so that entry i of the level belongs to cases[i].
    level->dressUpInfos.clear();
    for (const Case& c : cases) {
        salon::DressUpInfo info;
        info.dressUpType = c.type;
        info.OrnamentsId = c.id;
        // Each one starts with a badge and a price of 99, so an entry that is set free and one
        // that is left alone can be told apart.
        info.isVideo = true;
        info.UnclockCoin = 99;
        level->dressUpInfos.push_back(info);
    }
    engine::Debug::Capture log;
    level->GetDressUpInfo();
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].what);
        EXPECT_EQ(level->dressUpInfos[i].isVideo, cases[i].video);
        EXPECT_EQ(level->dressUpInfos[i].UnclockCoin, cases[i].coin);
    }
    // The line uses the ornament list's word for the type, Headgear, where the level's ornament
    // says Headwear.
    EXPECT_TRUE(log.Contains("Ornament 5 (Headgear) is not in the ornament list"));
}

TEST_F(LevelRuntimeTest, TheFacesToolsPutTheirPicturesBackWhenTheFaceGoes) {
    WriteLevels({{true, false, false, kSteps}});
    LevelItem* level = Open();
    ASSERT_NE(level, nullptr);
    Play(level);
    level->LastTool();  // a second set of tools; the first stays, hidden
    // Stepping back only hides the first set of tools; their pictures are not put back yet.
    EXPECT_EQ(CountingTool::restores, 0);
    engine::Destroy(level->gameObject());
    Frames(1);
    // Each pass made one facial mask, the only counting tool in these steps. Both are told when
    // the face goes, the hidden one of the first pass included.
    EXPECT_EQ(CountingTool::restores, 2);
}

}  // namespace

#pragma once
// A make-over level stripped to what the tool base reads: a game manager
// (not started, so it builds no level of its own) with its tool camera and
// tool-bar icons, the level runtime with its face rig and eyes, stand-in
// main screens that record what the tools ask of them, and a small tool that
// runs the drag loop when shown and records its gesture hooks.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "game/core/FaceSpritePath.h"
#include "game/core/GameManager.h"
#include "game/core/LevelItem.h"
#include "game/meta/SourceBase.h"
#include "game/meta/VibrationController.h"
#include "game/tools/Eyes.h"
#include "game/tools/PointerTestSupport.h"
#include "game/tools/ToolImageScript.h"
#include "game/tools/ToolManager.h"

namespace salon::testing {

// The main screens as the tools see them.
class FakeScreens : public engine::Component, public ToolScreens {
public:
    bool clickUI = false;
    bool skinUI = false;
    int nextBtnShown = 0;
    std::vector<bool> nextToolClicks;
    bool IsClickUI() const override { return clickUI; }
    bool IsOpenSkinUI() const override { return skinUI; }
    void NextToolBtnClick(bool isEndToNext) override { nextToolClicks.push_back(isEndToNext); }
    void ShowNextBtn() override { ++nextBtnShown; }
};

// A tool with no behaviour of its own beyond the base: it starts the drag
// loop when shown, records every hook, and when `endOnLift` is set ends
// (end report, then the base end) on the first lift after a move.
class ProbeTool : public ToolManager {
public:
    std::vector<std::string> hooks;
    bool endOnLift = false;
    int ends = 0;
    bool moved_ = false;

    void OnEnable() override { StartCoroutine(moveFacialMask()); }
    void MousePressDown() override { hooks.push_back("PressDown"); }
    void MouseMove() override {
        hooks.push_back("Move");
        moved_ = true;
    }
    void MouseLiftUp() override {
        hooks.push_back("LiftUp");
        ToolManager::MouseLiftUp();
        if (endOnLift && moved_ && ends == 0) JudgResult();
    }
    void MouseIdle() override { hooks.push_back("Idle"); }
    void ToolPosLeftFace() override { hooks.push_back("Left"); }
    void ToolPosRightFace() override { hooks.push_back("Right"); }
    void JudgResult() override {
        ++ends;
        EndReport();
        ToolManager::JudgResult();
    }
    // The tools with style options re-initialise, then clear the chooser.
    void TattonInit(int id) override {
        ShowDressUpUI = false;
        ToolManager::TattonInit(id);
    }
};

class ToolTest : public PointerTest {
protected:
    void SetUp() override {
        PointerTest::SetUp();
        Haptics::ResetCount();
        camera = MakeMainCamera(5.0f);  // 128 pixels per world unit on 1280 pixels

        engine::GameObject* managerObject = engine::GameObject::Create("GameManager");
        managerObject->SetActive(false);  // not started: no level of its own
        gm = managerObject->AddComponent<GameManager>();
        gm->_camera = camera;
        GameManager::instance = gm;

        face = engine::GameObject::Create("Face");
        rig = face->AddComponent<FaceSpritePath>();
        engine::GameObject* levelObject = engine::GameObject::Create("Level");
        levelObject->SetActive(false);
        level = levelObject->AddComponent<LevelItem>();
        level->faceSpritePath = rig;
        gm->currentLevel = level;

        engine::GameObject* eyesObject = engine::GameObject::Create("Eyes");
        eyesObject->SetActive(false);  // the stored states, without the per-frame refresh
        eyes = eyesObject->AddComponent<Eyes>();
        eyeBase = engine::GameObject::Create("Eye", eyesObject->transform())->AddComponent<EyeBase>();
        eyeBase->go_keepOpen = engine::GameObject::Create("KeepOpen", eyeBase->transform());
        eyeBase->go_closeEyes = engine::GameObject::Create("Closed", eyeBase->transform());
        eyeBase->go_halfOpen = engine::GameObject::Create("HalfOpen", eyeBase->transform());
        eyes->eyeBases = {eyeBase};
        level->eyes = eyes;

        engine::GameObject* screensObject = engine::GameObject::Create("Screens");
        screens = screensObject->AddComponent<FakeScreens>();
        ToolManager::mainScreens = screens;
    }
    void TearDown() override {
        ToolManager::mainScreens = nullptr;
        GameManager::instance = nullptr;
        VibrationController::instance = nullptr;
        SourceBase::instance = nullptr;
        PointerTest::TearDown();
    }

    // A face part at `path` below the face's root (created along the way).
    engine::GameObject* Part(const std::string& path) {
        engine::Transform* at = face->transform();
        size_t start = 0;
        while (start <= path.size()) {
            const size_t slash = path.find('/', start);
            const std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
            engine::Transform* next = at->Find(name);
            if (!next) next = engine::GameObject::Create(name, at)->transform();
            at = next;
            if (slash == std::string::npos) break;
            start = slash + 1;
        }
        return at->gameObject();
    }

    // A hidden tool object of that kind under an anchor at `anchorAt`; the
    // level's set-up (identity, Init) is done, the tool is not shown yet.
    ProbeTool* MakeTool(ToolMode mode, engine::Vector3 anchorAt = {0, 0, 0}, int toolId = 0) {
        engine::GameObject* anchor = engine::GameObject::Create("Anchor");
        anchor->transform()->SetPosition(anchorAt);
        engine::GameObject* go = engine::GameObject::Create("Tool", anchor->transform());
        go->SetActive(false);
        auto* tool = go->AddComponent<ProbeTool>();
        tool->mode = mode;
        tool->ToolId = toolId;
        tool->Init();
        return tool;
    }

    // The game's face of that type takes the place of the fixture's face.
    engine::GameObject* UseGameFace(FaceType type) {
        auto prefab = engine::Resources::TryLoad<engine::GameObject>("Prefab/Face/" + std::string(engine::EnumName(type)));
        EXPECT_TRUE(prefab) << engine::EnumName(type);
        if (!prefab) return nullptr;
        engine::GameObject* made = engine::Instantiate(prefab.get());
        FaceSpritePath* faceRig = made ? made->GetComponent<FaceSpritePath>() : nullptr;
        EXPECT_NE(faceRig, nullptr);
        if (!faceRig) return nullptr;
        rig = faceRig;
        rig->face = type;
        face = made;
        level->faceSpritePath = rig;
        level->faceType = type;
        gm->faceType = type;
        return made;
    }

    // The tool of that kind made from its template "Prefab/Tool/<kind>" on
    // the face's anchor and set up as the level sets up its tools (`before`
    // runs on the copy first); hidden until shown.
    template <class T>
    T* MakeFromTemplate(ToolMode mode, int toolId = 0, const std::function<void(engine::GameObject*)>& before = {}) {
        auto prefab = engine::Resources::TryLoad<engine::GameObject>("Prefab/Tool/" + std::string(engine::EnumName(mode)));
        EXPECT_TRUE(prefab) << engine::EnumName(mode);
        if (!prefab) return nullptr;
        engine::Transform* anchor = rig->GetToolPos(mode, toolId);
        if (!anchor) anchor = engine::GameObject::Create("Anchor")->transform();
        engine::GameObject* made = engine::Instantiate(prefab.get(), anchor);
        made->SetActive(false);
        T* tool = made->GetComponentInChildren<T>(true);
        EXPECT_NE(tool, nullptr);
        if (!tool) return nullptr;
        EXPECT_EQ(tool->mode, mode);
        if (before) before(made);
        tool->ToolId = toolId;
        tool->Init();
        tool->EndToNext = true;
        tool->SameTypeEnd = false;
        return tool;
    }
    // The same, with the level's say on how the tool's end moves on.
    template <class T>
    T* MakeFromTemplate(ToolMode mode, int toolId, bool endToNext, bool sameTypeEnd) {
        T* tool = MakeFromTemplate<T>(mode, toolId);
        if (!tool) return nullptr;
        tool->EndToNext = endToNext;
        tool->SameTypeEnd = sameTypeEnd;
        return tool;
    }

    // Puts the finger on the tool and drags it toward `world` in steps of at
    // most `maxStep` pixels, until it is within `arrive` world units or held
    // on its target. The finger stays down (LiftFinger lifts it).
    void DragToolTo(ToolManager* tool, engine::Vector3 world, float arrive, float maxStep, int maxSteps = 400) {
        finger = ScreenOf(tool->transform()->position());
        Down(pointer, finger);
        for (int i = 0; i < maxSteps && !tool->isDrag; ++i) {
            engine::Vector3 gap = world - tool->transform()->position();
            gap.z = 0.0f;
            if (gap.magnitude() < arrive) break;
            // A pixel of finger moves the tool 0.01 world units (speed 5, 0.02 s).
            engine::Vector2 step{gap.x * 100.0f, gap.y * 100.0f};
            const float len = step.magnitude();
            if (len > maxStep) step = step * (maxStep / len);
            finger = finger + step;
            Move(pointer, finger);
        }
    }
    void LiftFinger() { Up(pointer, finger); }
    // The held finger stays where it is for `frames` frames.
    void Hold(int frames) {
        for (int i = 0; i < frames; ++i) Move(pointer, finger);
    }
    // The held finger rubs six pixels left and right, a frame a move.
    void Wiggle(int frames) {
        for (int i = 0; i < frames; ++i) {
            finger.x += (i % 2 == 0) ? 6.0f : -6.0f;
            Move(pointer, finger);
        }
    }

    // Shows the tool and runs it until it has slid in and the start pause
    // is over (it then follows the finger).
    void ShowAndSettle(ToolManager* tool) {
        tool->gameObject()->SetActive(true);
        for (int i = 0; i < 200 && tool->EnableMove; ++i) Frames(1);
        Frames(26);  // the 0.5 s pause before the finger is followed
    }

    // The silent back end's record of the sound player's clips.
    SourceBase* MakeSounds() {
        engine::GameObject* go = engine::GameObject::Create("Sounds");
        auto* source = go->AddComponent<engine::AudioSource>();
        SourceBase* sounds = go->AddComponent<SourceBase>();
        sounds->source = source;
        SourceBase::instance = sounds;
        sounds->brush = engine::AudioClip::Silence("brush", 0.1f);
        sounds->FacialMask = engine::AudioClip::Silence("FacialMask", 0.1f);
        sounds->eyebrowPencil = engine::AudioClip::Silence("eyebrowPencil", 0.1f);
        sounds->Shaver = engine::AudioClip::Silence("Shaver", 0.1f);
        sounds->Lipstick = engine::AudioClip::Silence("Lipstick", 0.1f);
        sounds->talcumPowder = engine::AudioClip::Silence("talcumPowder", 0.1f);
        sounds->Eyelash = engine::AudioClip::Silence("Eyelash", 0.1f);
        return sounds;
    }
    // The phone's vibration as the player's setting has it.
    VibrationController* MakeVibration() {
        return engine::GameObject::Create("Vibration")->AddComponent<VibrationController>();
    }

    // A tool-bar icon of the kind, with its progress text and tick.
    ToolImageScript* Icon(ToolMode mode, int done, int total) {
        engine::GameObject* go = engine::GameObject::Create("Icon");
        auto* icon = go->AddComponent<ToolImageScript>();
        icon->mode = mode;
        icon->txt_Schedule = engine::GameObject::Create("Text", go->transform())->AddComponent<engine::Text>();
        icon->OKObj = engine::GameObject::Create("OK", go->transform());
        icon->AddSchedule(done, total);
        gm->toolImages.push_back(icon);
        return icon;
    }
    // What the icon shows: its count, or "tick" once the kind is done.
    static std::string Progress(const ToolImageScript* icon) {
        if (icon->OKObj->activeSelf()) return "tick";
        return icon->txt_Schedule->text;
    }

    static int Played(const std::string& clip) {
        engine::SilentAudioBackend* silent = engine::Audio::silent();
        return silent ? silent->PlayCount(clip) : -1;
    }

    // The screen point of a world point through the tool camera.
    engine::Vector2 ScreenOf(engine::Vector3 world) const {
        const engine::Vector3 s = camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }

    engine::Camera* camera = nullptr;
    GameManager* gm = nullptr;
    engine::GameObject* face = nullptr;
    FaceSpritePath* rig = nullptr;
    LevelItem* level = nullptr;
    Eyes* eyes = nullptr;
    EyeBase* eyeBase = nullptr;
    FakeScreens* screens = nullptr;
    Pointer pointer = kMouse;  // what works the tool
    engine::Vector2 finger{};  // where DragToolTo left the finger
};

}  // namespace salon::testing

/*
 * Builds the game's scenes entirely in code: each builder makes its cameras, canvas and manager
 * objects, then joins them by the pointers it holds. Small helpers give cameras, canvases, labels
 * and sounds a common set-up, and RegisterScenes hands the builders to the scene manager. An
 * object is built before whatever takes its pointer, and a catalogue or section list is loaded
 * before the code that reads it. The store front and the special-level manager stay inactive until
 * their fields are filled, so they start fully wired.
 */
#include "game/core/GameScenes.h"

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "game/core/LevelInfoUI.h"
#include "game/core/LevelManager.h"
#include "game/core/Loading.h"
#include "game/LMSDKPackage/Scripts/SDKFramework/PrivacyPolicy.h"
#include "game/core/MetaScreens.h"
#include "game/core/ScreenParts.h"
#include "game/core/UIManager.h"
#include "game/meta/MusicBase.h"
#include "game/meta/NumberManager.h"
#include "game/meta/SourceBase.h"
#include "game/meta/StoreFront.h"
#include "game/meta/VibrationController.h"
#include "game/special/CameraControl.h"
#include "game/special/SelectSpecial.h"
#include "game/special/SpecialLevelManager.h"
#include "game/special/SpecialManager.h"
#include "game/special/SpecialScreensLayout.h"
#include "game/special/SpecialUI.h"
#include "game/tools/UniversalScript.h"
#include "game/util/EventManager.h"

namespace salon {

using engine::GameObject;
using engine::LayerMask;

namespace {

// Where the sounds and the tool-bar icons live in the content.
constexpr const char* kMusicFolder = "Sound/";
constexpr const char* kEffectFolder = "Sound/";
constexpr const char* kToolIconFolder = "Texture/UI/ToolIcon/";

// The salon's colours.
constexpr engine::Color kSalonPink{0.98f, 0.86f, 0.89f, 1.0f};
// Fills a photo wherever the photo camera draws nothing, in both the make-over and the
// special-level scene.
constexpr engine::Color kPhotoBackdrop{1.0f, 0.95f, 0.96f, 1.0f};

// Joins the bits of the named layers into one culling mask. An empty list gives 0, which draws
// nothing; callers put ~ in front to mean all layers but these.
int Bits(std::initializer_list<const char*> layers) {
    int mask = 0;
    for (const char* name : layers) mask |= LayerMask::LayerBit(LayerMask::NameToLayer(name));
    return mask;
}

// The view size is not set here: the make-over cameras are handed to GameManager for fitting, and
// the special-level scene sizes its main camera itself. A camera of higher depth is drawn later,
// and the background colour has no effect with a Depth clear.
engine::Camera* MakeCamera(const char* name, float depth, engine::CameraClearFlags clear, engine::Color background,
                           int cullingMask) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition({0.0f, 1.1f, -10.0f});
    auto* camera = go->AddComponent<engine::Camera>();
    camera->depth = depth;
    camera->clearFlags = clear;
    camera->backgroundColor = background;
    camera->cullingMask = cullingMask;
    return camera;
}

// A root interface canvas laid out for a portrait phone screen.
GameObject* MakeCanvas(const char* name, engine::CanvasScaler** scaler = nullptr) {
    GameObject* go = GameObject::Create(name);
    // A negative answer for an unknown layer name becomes 0, so the object still gets a valid
    // layer.
    go->layer = std::max(LayerMask::NameToLayer("UI"), 0);
    go->AddComponent<engine::RectTransform>();
    go->AddComponent<engine::Canvas>();
    auto* s = go->AddComponent<engine::CanvasScaler>();
    s->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    // Sizes on the canvas are in units of this 720 x 1280 design and are scaled to the real
    // screen. The width-or-height weight is left alone here; a caller that needs to set it takes
    // the scaler through the last parameter.
    s->referenceResolution = {720.0f, 1280.0f};
    go->AddComponent<engine::GraphicRaycaster>();
    if (scaler) *scaler = s;
    return go;
}

// Both anchors sit on the same point, so boxSize is the real size of the box and does not stretch
// with the canvas. The loading title at {0.5, 0.62} is anchored halfway across and 62% up, in a
// box of 640 x 160.
engine::Text* MakeText(const char* name, GameObject* canvas, const std::string& text, int size,
                       engine::Vector2 anchor, engine::Vector2 boxSize) {
    GameObject* go = GameObject::Create(name, canvas->transform());
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->SetAnchorMin(anchor);
    rt->SetAnchorMax(anchor);
    rt->SetSizeDelta(boxSize);
    auto* t = go->AddComponent<engine::Text>();
    t->text = text;
    t->fontSize = size;
    t->alignment = engine::TextAnchor::MiddleCenter;
    t->color = engine::Color{0.45f, 0.2f, 0.3f, 1.0f};
    // With this on, a label would catch the touches meant for a button behind it.
    t->raycastTarget = false;
    return t;
}

// Clips by name from a folder; the missing ones are named in one line.
class ClipLoader {
public:
    explicit ClipLoader(const char* folder) : folder_(folder) {}
    // Gives a null clip for a missing sound instead of stopping, so the field it fills may stay
    // null. The name is kept for the warning; with A and B missing the list reads "A, B".
    std::shared_ptr<engine::AudioClip> operator()(const char* name) {
        auto clip = engine::Resources::TryLoad<engine::AudioClip>(folder_ + name);
        if (!clip) missing_ += (missing_.empty() ? "" : ", ") + std::string(name);
        return clip;
    }
    // Runs when the loader leaves its block, after the last load, so each sound player gives at
    // most one warning.
    ~ClipLoader() {
        if (!missing_.empty())
            engine::Debug::LogWarning("Sounds missing from " + folder_ + ": " + missing_ + " (played as silence)");
    }

private:
    std::string folder_;
    std::string missing_;
};

// Called from the loading scene; the other scene builders here make no sound players of their own.
void MakeSoundPlayers() {
    {
        GameObject* go = GameObject::Create("MusicBase");
        auto* source = go->AddComponent<engine::AudioSource>();
        source->loop = true;
        auto* music = go->AddComponent<MusicBase>();
        ClipLoader load(kMusicFolder);
        music->GameBgm = load("GameBgm");
        music->HappyBgm = load("HappyBgm");
        // The background music plays from the start for the whole run.
        source->clip = music->GameBgm;
        source->Play();
    }
    {
        GameObject* go = GameObject::Create("SourceBase");
        auto* source = go->AddComponent<engine::AudioSource>();
        // Unlike the music's, this source gets no clip here; the effects are held in the fields
        // below.
        source->playOnAwake = false;
        auto* fx = go->AddComponent<SourceBase>();
        ClipLoader load(kEffectFolder);
        fx->Winner = load("Winner");
        fx->Shock = load("Shock");
        fx->Sikaimianmo = load("Sikaimianmo");
        fx->Meibi = load("Meibi");
        fx->Tumomianbu = load("Tumomianbu");
        fx->brush = load("brush");
        fx->Eyelash = load("Eyelash");
        fx->talcumPowder = load("talcumPowder");
        fx->jigao = load("jigao");
        fx->TearOffTheMask = load("TearOffTheMask");
        fx->Lipstick = load("Lipstick");
        fx->FacialMask = load("FacialMask");
        fx->AcneSquirting = load("AcneSquirting");
        fx->eyebrowPencil = load("eyebrowPencil");
        fx->Shaver = load("Shaver");
    }
    GameObject::Create("VibrationController")->AddComponent<VibrationController>();
}

// The picture's file name is the tool mode's enum name, so renaming a mode loses its icon. A mode
// without a picture is left out, which can make the list shorter than the enum: look an icon up by
// its mode, not by its position.
std::vector<ToolSprite> LoadToolSprites() {
    std::vector<ToolSprite> sprites;
    for (const auto& [mode, name] : engine::EnumTraits<ToolMode>::entries())
        if (auto sprite = engine::Resources::TryLoad<engine::Sprite>(std::string(kToolIconFolder) + name))
            sprites.push_back({mode, sprite});
    return sprites;
}

// The salon's decorated sections, with a sparkle over a section as it is
// upgraded and confetti after every purchase.
StoreFront* MakeStoreFront() {
    GameObject* go = GameObject::Create("StoreFront");
    go->SetActive(false);  // wired before it starts
    auto* front = go->AddComponent<StoreFront>();
    // Has to come before the loop below, which makes one effect for each loaded section.
    front->LoadSections();
    auto effect = [go](const std::string& name, const char* picture, engine::Vector3 at, float scale) {
        GameObject* e = GameObject::Create(name, go->transform());
        e->transform()->SetPosition(at);
        e->transform()->SetLocalScale({scale, scale, 1});
        auto* sr = e->AddComponent<engine::SpriteRenderer>();
        sr->sprite = engine::Resources::TryLoad<engine::Sprite>(picture);
        sr->sortingOrder = 50;
        // Hidden before the timer script is added, so the script's one second is not used up
        // before the effect is first shown.
        e->SetActive(false);
        e->AddComponent<UniversalScript>()->time = 1.0f;  // hides itself a second after it shows
        return e;
    };
    // Effects are added in section order, so effect number i belongs to section number i.
    for (const Section& s : front->sections)
        front->upgradeEffect.emplace_back(effect("Upgrade" + s.name, "Texture/UI/Sparkle", s.position, 2.0f));
    front->BuyEffect = effect("BuyEffect", "Texture/UI/Confetti", {0, 1.1f, 0}, 3.0f);
    go->SetActive(true);
    return front;
}

}  // namespace

void BuildLoadingScene(engine::Scene&) {
    // A mask of -1 has all its bits set, so this single camera draws all layers.
    MakeCamera("Main Camera", 0, engine::CameraClearFlags::SolidColor, kSalonPink, -1)->gameObject()->tag =
        "MainCamera";
    GameObject* canvas = MakeCanvas("LoadingCanvas");
    MakeText("Title", canvas, "Salon", 96, {0.5f, 0.62f}, {640, 160});
    // The health notice shown on every start-up screen of games in China.
    engine::Text* notice =
        MakeText("jiankanggonggao", canvas,
                 "健康游戏忠告\n抵制不良游戏，拒绝盗版游戏。\n注意自我保护，谨防受骗上当。\n"
                 "适度游戏益脑，沉迷游戏伤身。\n合理安排时间，享受健康生活。",
                 26, {0.5f, 0.16f}, {680, 240});

    GameObject::Create("GameData")->AddComponent<GameData>();
    auto* loading = GameObject::Create("Loading")->AddComponent<Loading>();
    loading->jiankanggonggao = notice->gameObject();
    GameObject::Create("NumberManager")->AddComponent<NumberManager>();
    // Run-wide: the mini-games' configuration and which group comes next.
    GameObject::Create("SpecialLevelManager")->AddComponent<SpecialLevelManager>();
    MakeSoundPlayers();
    // The privacy consent, with the touches for its buttons.
    GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    PrivacyPolicy::Build(canvas->transform());
}

void BuildMakeOverScene(engine::Scene&) {
    // The layers of the tool camera. The main camera gets the remaining ones without the
    // interface, so nothing is drawn by both.
    const int faceLayers = Bits({"Face", "Tool", "Line", "ClickTrigger", "Double"});
    engine::Camera* main = MakeCamera("Main Camera", -1, engine::CameraClearFlags::SolidColor, kSalonPink,
                                      ~faceLayers & ~Bits({"UI"}));
    main->gameObject()->tag = "MainCamera";
    // Comes after the main camera and clears just the depth, so the face and tools appear over the
    // salon already drawn. A SolidColor clear would wipe the salon out.
    engine::Camera* tools = MakeCamera("ToolCamera", 0, engine::CameraClearFlags::Depth, kSalonPink, faceLayers);
    // Drawn below the main camera while it waits, so it never shows on screen.
    engine::Camera* photo =
        MakeCamera("TakeAPictureCamera", -2, engine::CameraClearFlags::SolidColor, kPhotoBackdrop,
                   Bits({"Default", "Face"}));
    // Its mask holds Default and Face but not Tool, Line, ClickTrigger or Double, so whatever lies
    // on those layers stays out of a photo.
    photo->gameObject()->SetActive(false);

    engine::CanvasScaler* scaler = nullptr;
    GameObject* canvas = MakeCanvas("LevelCanvas", &scaler);
    // The screens: start, tools, result and the overlays.
    UIManager* screensUI = UIManager::Build(canvas);
    // The choice of mini-games after a face's last level, below the overlays.
    SelectSpecial* chooser = BuildSelectSpecial(canvas->transform());
    screensUI->sSpecialUI = chooser->gameObject();
    // Taking the effect's index pushes the effect and what follows it one place up, so they are
    // drawn over the chooser. With the effect at 5 and the chooser last at 9, the chooser goes to
    // 5 and the effect to 6. Without an effect the chooser keeps its place.
    if (GameObject* first = screensUI->VictoryEffect.get())
        chooser->transform()->SetSiblingIndex(first->transform()->GetSiblingIndex());
    // The store, the skins and the album, reached from the start screen.
    BuildMetaScreens(screensUI, canvas->transform());
    GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    GameObject::Create("EventManager")->AddComponent<EventManager>();

    GameObject* managers = GameObject::Create("GameManager");
    auto* levels = managers->AddComponent<LevelManager>();
    // The catalogue must be in before the theme pictures are taken from levels->_LevelInfo below.
    levels->LoadCatalogue();
    levels->OList = engine::Resources::TryLoad<OrnamentsList>(LevelManager::kOrnamentsPath);
    auto* gm = managers->AddComponent<GameManager>();
    gm->levelManager = levels;
    gm->LevelCanvas = canvas->transform();
    gm->UICanvasS = scaler;
    gm->mainCamera = main;
    gm->_camera = tools;
    gm->TakeAPictureCamera = photo;
    gm->toolSprites = LoadToolSprites();
    // The argument true includes inactive objects, since the screen holding this part may be
    // hidden while the scene is built. The result can be null, hence the check that follows.
    gm->levelInfoUI = canvas->GetComponentInChildren<LevelInfoUI>(true);
    if (gm->levelInfoUI) gm->levelInfoUI->ThemeSprite = LevelInfoUI::ThemesOf(levels->_LevelInfo);

    // The camera glide that frames the face for each tool.
    GameObject::Create("CameraControl")->AddComponent<CameraControl>();
    gm->storeFront = MakeStoreFront();
}

void BuildSpecialLevelScene(engine::Scene&) {
    // Framed as the make-over scene's main camera: 720 x 1280 reference,
    // about 6.75 x 12 world units on a 16:9 screen.
    const ScreenFit fit = GameManager::FitFor(engine::Screen::width(), engine::Screen::height());
    // There is no separate tool camera in this scene, so the mask leaves out just the interface.
    const int world = ~Bits({"UI"});
    engine::Camera* main = MakeCamera("Main Camera", -1, engine::CameraClearFlags::SolidColor, kSalonPink, world);
    main->gameObject()->tag = "MainCamera";
    // The orthographic size is half the height in view: about 6 for the 12 units, and 12 x 9 / 16
    // gives the 6.75 across. FitFor is static, so it works here although this builder makes no
    // GameManager.
    main->orthographicSize = fit.mainCameraSize;
    // Drawn below the main camera while it waits, so it never shows on screen.
    engine::Camera* photo =
        MakeCamera("TakeAPictureCamera", -2, engine::CameraClearFlags::SolidColor, kPhotoBackdrop, world);
    photo->gameObject()->SetActive(false);

    GameObject* canvas = MakeCanvas("SpecialCanvas");
    BuildSpecialScreens(canvas, photo);
    GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();

    GameObject* starter = GameObject::Create("SpecialManager");
    // Held inactive while the notice is built and handed over; on an active object the manager
    // could start with fallbackNotice still null.
    starter->SetActive(false);
    auto* manager = starter->AddComponent<SpecialManager>();
    GameObject* notice = screens::FullScreen("NotReady", canvas->transform());
    screens::AddImage(notice, "", kSalonPink, true);
    screens::MakeKeyLabel("Label", notice->transform(), "SpecialNotReady", 40, {0.5f, 0.5f}, {0, 0}, {620, 200});
    notice->SetActive(false);
    manager->fallbackNotice = notice;
    starter->SetActive(true);
}

// The transit scene needs no camera or canvas, just the component that does its work.
void BuildClearScene(engine::Scene&) { GameObject::Create("ClearSceneData")->AddComponent<ClearSceneData>(); }

// Number and name both identify a scene to the scene manager, so a change here must be matched
// wherever a scene is loaded by either.
void RegisterScenes() {
    using engine::SceneManager;
    SceneManager::Register(0, "Loading", BuildLoadingScene);
    SceneManager::Register(1, "GameScene", BuildMakeOverScene);
    SceneManager::Register(2, "SpecialLevel", BuildSpecialLevelScene);
    SceneManager::Register(3, "ClearScene", BuildClearScene);
}

}  // namespace salon

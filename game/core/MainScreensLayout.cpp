// The make-over scene's screens, built in code on the 720 x 1280 reference
// canvas: the start screen with its progress strip and ambience card, the
// tool screen with the tool bar, the result screen, and the overlays.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/ui/Layout.h"
#include "game/core/DressUpUI.h"
#include "game/core/GameUI.h"
#include "game/core/LevelInfoUI.h"
#include "game/core/ResultUI.h"
#include "game/core/ScreenAnchors.h"
#include "game/core/ScreenParts.h"
#include "game/core/StartUI.h"
#include "game/core/TattonFaceItem.h"
#include "game/core/UIManager.h"
#include "game/tools/ToolImageScript.h"

namespace salon {

using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::Vector2;
using namespace screens;

namespace {

// Marks on the progress strip: as many as the longest face has levels.
constexpr int kLevelMarks = 9;

// The start button's idle pulse.
std::shared_ptr<engine::AnimationClip> IdlePulse() {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "BtnIdle";
    clip->length = 1.2f;
    clip->wrapMode = engine::WrapMode::Loop;
    // Width and height share the same keys, so the button grows evenly to 1.07 at 0.6 s and is
    // back at 1 at 1.2 s. The first and last keys are equal and the last one falls on the clip's
    // length; without that the loop would jump at each turn.
    for (const char* axis : {"localScale.x", "localScale.y"})
        clip->curves.push_back({{"", "", axis}, engine::AnimationCurve({{0.0f, 1.0f}, {0.6f, 1.07f}, {1.2f, 1.0f}})});
    return clip;
}

// An empty key gives a plain label with no text, for a caller that keeps the returned pointer and
// fills it in later, as the double-reward button does. Any other key goes through MakeKeyLabel, so
// the text comes from the key and not from the call.
engine::Text* ButtonLabel(engine::Button* button, std::string_view key, int size, Vector2 offset, Vector2 box) {
    return Bold(key.empty() ? MakeLabel("Label", button->transform(), "", size, kCentre, offset, box, kWhite)
                            : MakeKeyLabel("Label", button->transform(), key, size, kCentre, offset, box, kWhite));
}

// Children are drawn in the order they are made, so the order of the blocks below is also the
// stacking: ribbon, strip, veil, card, then the buttons on top. The click handlers capture a Ref
// and test what get() returns, so a press with no manager behind it does nothing.
void BuildStartScreen(UIManager* ui, Transform* canvas) {
    UIManager* self = ui;
    Ref<UIManager> uiRef(self);
    GameObject* screen = FullScreen("StartUI", canvas);
    auto* start = screen->AddComponent<StartUI>();
    ui->startUI = start;
    start->ambienceUIInfos = StartUI::DefaultAmbiences();
    start->AmbienceUserList = StartUI::DefaultCustomers();

    // Level counter on a ribbon.
    engine::Image* ribbon = MakeImage("LevelRibbon", screen->transform(), "Panel/Ribbon", kTop, {0, -120}, {560, 140});
    ui->_LevelTxt = MakeLabel("LevelTxt", ribbon->transform(), "", 54, kCentre, {0, 8}, {440, 80}, kWhite);
    ui->_LevelTxt->fontStyle = engine::FontStyle::Bold;

    // Progress strip: one framed mark per level of the face, then the next face.
    GameObject* strip = Element("LevelInfo", screen->transform(), kTop, {0, -275}, {660, 150});
    auto* info = strip->AddComponent<LevelInfoUI>();
    // Marks stand 56 apart from x = -280, so the ninth is at -280 + 56 x 8 = 168 and its frame
    // ends at 191. The next-face picture starts at 262 - 58 = 204, which leaves 13 units; a tenth
    // mark would run into it.
    for (int i = 0; i < kLevelMarks; ++i) {
        engine::Image* frame =
            MakeImage("Level" + std::to_string(i + 1), strip->transform(), "Progress/Frame", kCentre,
                      {-280.0f + 56.0f * static_cast<float>(i), 10}, {46, 46});
        // The line sits half a step to the left, in the middle of the gap to the previous frame.
        // The gap is 56 - 46 = 10 units and the line is 14, so it reaches 2 units into both
        // frames. The first mark has nothing before it and gets none.
        if (i > 0) MakeImage("Line", frame->transform(), "Progress/Line", kCentre, {-28, 0}, {14, 8});
        engine::Image* mark = MakeImage("Pass", frame->transform(), "Progress/MarkOn", kCentre, {0, 0}, {40, 40});
        // Pushed in strip order, so the index in levelPass is the mark's place counted from 0.
        info->levelPass.push_back(mark->gameObject());
    }
    engine::Image* next = MakeImage("NextTheme", strip->transform(), "", kCentre, {262, 14}, {116, 116});
    info->NextThemeImage = next;
    // A child of the next-face picture with the same size and centre, so it covers it exactly.
    // Being a vertical fill, it hides as much of the picture below as its fill amount says; the
    // amount is not set here.
    engine::Image* current = MakeImage("CurrentTheme", next->transform(), "", kCentre, {0, 0}, {116, 116});
    current->type = engine::Image::Type::Filled;
    current->fillMethod = engine::Image::FillMethod::Vertical;
    current->fillOrigin = 1;
    info->CurrentThemeImage = current;
    MakeKeyLabel("UpNext", strip->transform(), "UpNext", 22, kCentre, {262, -62}, {200, 30});

    // The soft veil behind the buttons.
    engine::Image* veil = MakeImage("OnEnableUI", screen->transform(), "Panel/ToolBar", kBottom, {0, 230}, {700, 210});
    veil->color.a = 0.7f;
    ui->OnEnableUI = veil->gameObject();

    // The ambience card, under the buttons so the start button stays in reach.
    GameObject* card = FullScreen("AmbienceUI", screen->transform());
    AddImage(card, "", engine::Color{0.2f, 0.05f, 0.12f, 0.35f}, true);
    // The whole card is one button and does the same as the start button. It has no transition,
    // because a press would otherwise tint the entire panel.
    engine::Button* panel =
        MakeButton("Card", card->transform(), "Panel/AmbienceCard", kCentre, {0, 95}, {600, 724},
                   [uiRef] {
                       if (UIManager* m = uiRef.get()) m->StartGameBtnClick();
                   });
    panel->transition = engine::Selectable::Transition::None;
    Transform* c = panel->transform();
    start->AvatarImage.push_back(MakeImage("Avatar", c, "", kCentre, {0, 250}, {150, 150}));
    start->Name = MakeLabel("Name", c, "", 40, kCentre, {0, 148}, {500, 50});
    start->Name->fontStyle = engine::FontStyle::Bold;
    MakeKeyLabel("Theme", c, "TodaysTheme", 28, kCentre, {0, 100}, {500, 40});
    start->AmbienceImage = MakeImage("AmbienceImage", c, "", kCentre, {0, -80}, {500, 312});
    start->ImageTXT = MakeLabel("ImageTXT", c, "", 46, kCentre, {0, -270}, {520, 56});
    start->ImageTXT->fontStyle = engine::FontStyle::Bold;
    start->ImageTimeTxt = MakeLabel("ImageTimeTxt", c, "", 30, kCentre, {0, -318}, {520, 40});
    start->AmbienceUI = card;
    card->SetActive(false);

    // Buttons.
    engine::Button* startButton =
        MakeButton("StartBtn", screen->transform(), "Button/StartWide", kBottom, {0, 230}, {380, 150}, [uiRef] {
            if (UIManager* m = uiRef.get()) m->StartGameBtnClick();
        });
    ButtonLabel(startButton, "Start", 52, {34, 6}, {260, 70});
    // The pulse is attached but does not start by itself: playAutomatically is off, and
    // ui->startbtn keeps the component so that the manager can play it when wanted.
    auto* idle = startButton->gameObject()->AddComponent<engine::Animation>();
    idle->clip = IdlePulse();
    idle->clips.push_back(idle->clip);
    idle->playAutomatically = false;
    ui->startbtn = idle;

    engine::Button* store =
        MakeButton("StoreBtn", screen->transform(), "Button/Store", kBottomLeft, {100, 230}, {124, 130}, [uiRef] {
            if (UIManager* m = uiRef.get()) m->ShowStoreUI(true);
        });
    MakeKeyLabel("Label", store->transform(), "Store", 24, kCentre, {0, -80}, {160, 32});
    engine::Image* storeUp = MakeImage("StoreUp", store->transform(), "Sparkle", kCentre, {44, 46}, {56, 56});
    start->StoreUp = storeUp->gameObject();
    storeUp->gameObject()->SetActive(false);
}

// --- the style chooser ---

// The style list is a drawer at the bottom of the tool screen, between the
// previous-tool button (left) and the next-tool button (right), below the
// face's working area that each step's camera frames in the middle.
constexpr Vector2 kStyleListAt{0, 136};     // centre, from the bottom middle
// On the 720 canvas the list covers x = 160 to 560. The previous-tool button ends at 90 + 58 = 148
// and the next-tool button begins at 630 - 65 = 565, so a wider list would slide under their
// edges.
constexpr Vector2 kStyleListSize{400, 232};
constexpr float kStyleOption = 92;          // an option button, square
// Four options with their gaps take 4 x 92 + 3 x 8 = 392 units, just within the drawer's 400.
constexpr float kStyleOptionSpacing = 8;
constexpr float kStyleHandleHeight = 68;
constexpr float kStyleSlide = 0.3f;         // seconds the drawer takes
// The drawer drops this far, its options off the screen.
constexpr float kStyleHiddenDrop = 244;
// The handle drops less: down, it rests just above the bottom strip an ad
// banner covers, where a finger can still reach it.
constexpr float kAdBannerStrip = 120;
// The result is 124. Raised, the handle's centre is 136 + 142 = 278 above the screen's bottom and
// its lower edge 244, the same figure as kStyleHiddenDrop; after the drop that edge is at 120,
// right on top of the strip. A change to the list's height or place, or to the handle's height,
// breaks this match unless the drops are changed too.
constexpr float kStyleHandleDrop = kStyleHiddenDrop - kAdBannerStrip;

// The drawer's slide: "Show" brings it and its handle up, "Hide" down; it
// comes up whenever the list is opened. `t` 0 is up, 1 down.
std::shared_ptr<engine::RuntimeAnimatorController> StyleListSlide(const std::string& drawer, const std::string& pull) {
    // `from` and `to` are fractions of the full drop, shared by both curves. Going down, slide(0,
    // 1) moves the drawer from 0 to -244 and the handle from 0 to -124 in the same 0.3 s, so they
    // arrive together. The curves set an absolute local y, which works because both objects are
    // built at y = 0 in their parent.
    const auto slide = [&](float from, float to) {
        const auto curve = [&](const std::string& path, float drop) {
            return nlohmann::json{{"path", path},
                                  {"property", "localPosition.y"},
                                  {"keys", {{0, -drop * from}, {kStyleSlide, -drop * to}}}};
        };
        // nlohmann turns a braced list into an object when every entry is a pair led by a string,
        // and into an array otherwise. The keys therefore come out as arrays of time and value,
        // while path and property become members; braces added or dropped here change the shape of
        // the document.
        return nlohmann::json{{"length", kStyleSlide},
                              {"wrapMode", "Once"},
                              {"curves", nlohmann::json::array({curve(drawer, kStyleHiddenDrop),
                                                                curve(pull, kStyleHandleDrop)})}};
    };
    // The default state is itself the upward slide, not a resting pose, so entering the controller
    // plays the drawer in from below. Both transitions leave from AnyState, so a trigger is taken
    // whichever state is current. The trigger names are GameUI's constants, which keeps the
    // controller in step with the code that sets them.
    const nlohmann::json controller{
        {"parameters", {{{"name", GameUI::kShowTrigger}, {"type", "Trigger"}}, {{"name", GameUI::kHideTrigger}, {"type", "Trigger"}}}},
        {"defaultState", "Shown"},
        {"states", {{{"name", "Shown"}, {"clip", slide(1, 0)}}, {{"name", "Hidden"}, {"clip", slide(0, 1)}}}},
        {"transitions",
         {{{"from", "AnyState"}, {"to", "Shown"}, {"conditions", {{{"parameter", GameUI::kShowTrigger}, {"mode", "If"}}}}},
          {{"from", "AnyState"}, {"to", "Hidden"}, {"conditions", {{{"parameter", GameUI::kHideTrigger}, {"mode", "If"}}}}}}}};
    return engine::RuntimeAnimatorController::FromJson(controller, "style list slide");
}

// One option button: the option's picture (or, for a list drawn on a
// background, the picture on a slot), its video badge and selection mark.
GameObject* StyleOptionTemplate(Transform* parent) {
    GameObject* go = Element("TattonFace", parent, kCentre, {0, 0}, {kStyleOption, kStyleOption});
    // A fully transparent image over the whole 92-unit square gives the button a surface of its
    // own, independent of whether the picture or the slot is displayed.
    engine::Image* hit = AddImage(go, "", engine::Color{1, 1, 1, 0}, true);
    auto* button = go->AddComponent<engine::Button>();
    button->targetGraphic = hit;
    go->AddComponent<ClickUICallBack>();
    auto* item = go->AddComponent<TattonFaceItem>();
    Transform* t = go->transform();
    item->image = MakeImage("Image", t, "", kCentre, {0, 0}, {kStyleOption - 4, kStyleOption - 4});
    button->targetGraphic = item->image;  // the picture darkens under the finger
    // Made after the picture, so the slot and its smaller 64-unit picture are drawn over it. The
    // selection mark and the video badge come later still and stay visible in both forms.
    engine::Image* slot = MakeImage("BKGround", t, "ToolSlot", kCentre, {0, 0}, {kStyleOption, kStyleOption});
    item->_BKGround = slot->gameObject();
    item->_BKImage = MakeImage("BKImage", slot->transform(), "", kCentre, {0, 0}, {64, 64});
    item->click = MakeImage("Click", t, "Selected", kCentre, {0, 0}, {kStyleOption + 6, kStyleOption + 6})->gameObject();
    item->VideoImage = MakeImage("Video", t, "VideoBadge", kCentre, {32, 32}, {36, 36})->gameObject();
    item->click->SetActive(false);
    item->VideoImage->SetActive(false);
    // The template itself stays inactive, so it does not show up on the tool screen it is parented
    // to.
    go->SetActive(false);
    return go;
}

// Here the swatch serves as picture and press surface in one, so there is no separate transparent
// image as in the option template. The selection mark is 46 units against 40 and shows as a rim 3
// units wide around the colour.
GameObject* StyleColourTemplate(Transform* parent) {
    GameObject* go = Element("TattonColor", parent, kCentre, {0, 0}, {40, 40});
    auto* item = go->AddComponent<TattonColorItem>();
    item->colorImage = AddImage(go, "", kWhite, true);
    auto* button = go->AddComponent<engine::Button>();
    button->targetGraphic = item->colorImage;
    Ref<TattonColorItem> itemRef(item);
    button->onClick.AddListener([itemRef] {
        if (TattonColorItem* c = itemRef.get()) c->ClickTattonColor();
    });
    go->AddComponent<ClickUICallBack>();
    item->Click = MakeImage("Click", go->transform(), "Selected", kCentre, {0, 0}, {46, 46})->gameObject();
    item->Click->SetActive(false);
    go->SetActive(false);
    return go;
}

// Builds the list as a parent with two sibling children: the drawer, with the head and the
// options, and the pull, with the handle and the colours. They are siblings because they drop by
// different distances; a handle inside the drawer would go off the screen with it. The parts are
// handed to GameUI, which works the chooser from then on.
void BuildStyleChooser(GameUI* game, Transform* screen) {
    Ref<GameUI> gameRef(game);
    GameObject* list = Element("TattonFaceList", screen, kBottom, kStyleListAt, kStyleListSize);
    game->TattonFaceList = list;
    // GameUI gets the same two distances the slide's clips are built from. Both sides must keep
    // using these constants, or the positions GameUI reckons with would differ from where the
    // clips leave the drawer and handle.
    game->hiddenDrop = kStyleHiddenDrop;
    game->handleDrop = kStyleHandleDrop;
    GameObject* drawer = Element("Drawer", list->transform(), kCentre, {0, 0}, kStyleListSize);
    game->TattonFaceChild = drawer;
    // The handle and the colours beside it ride on top of the drawer.
    GameObject* pull = Element("Pull", list->transform(), kCentre, {0, 0}, kStyleListSize);
    game->TattonPull = pull;
    Transform* d = drawer->transform();
    engine::Image* panel = AddImage(drawer, "Panel/StyleList", kWhite, true);
    panel->gameObject()->AddComponent<ClickUICallBack>();

    // The head: the tool's icon and name.
    const float headY = kStyleListSize.y / 2 - 46;
    // headY is 232 / 2 - 46 = 70, so the icon spans 40 to 100 in the drawer. The option row below
    // is centred on -30 and its buttons end at 16, which leaves 24 units between head and options.
    game->ModeImage = MakeImage("ModeImage", d, "", kCentre, {-150, headY}, {60, 60});
    game->ModeText = MakeLabel("ModeText", d, "", 30, kCentre, {30, headY}, {280, 44});
    game->ModeText->fontStyle = engine::FontStyle::Bold;
    // The tools whose styles are picked from this list. The enum's name is used both as the
    // entry's name and in the art key, so Blush loads "ToolIcon/Blush"; a mode added here needs a
    // picture under its exact enum name.
    for (ToolMode mode : {ToolMode::Blush, ToolMode::EyebrowPencil, ToolMode::Lipstick, ToolMode::EyeShadow,
                          ToolMode::Eyeliner, ToolMode::Eyelash, ToolMode::Lenses, ToolMode::HighLight}) {
        const std::string name = engine::EnumName(mode);
        game->tattonModes.push_back(TattonMode{mode, name, Art("ToolIcon/" + name)});
    }

    // The options in a row.
    const float rowWidth = kStyleListSize.x - 16;
    GameObject* row = Element("TattonFaceParent", d, kCentre, {0, -30}, {rowWidth, kStyleOption + 8});
    auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = kStyleOptionSpacing;
    layout->childAlignment = engine::TextAnchor::MiddleCenter;
    // Options keep their own 92-unit size and stay packed around the middle: three of them take
    // 292 of the row's 384 and leave 46 free on either side. With control or expansion on, the
    // layout would stretch them or spread them out.
    layout->childControlWidth = layout->childControlHeight = false;
    layout->childForceExpandWidth = layout->childForceExpandHeight = false;
    game->tattonFaceParent = row->transform();
    // The template is parented to the screen and not to the row, so the row holds nothing but the
    // options put into it.
    game->tattonFacePrefab = StyleOptionTemplate(screen);

    // The handle on top of the drawer: it stays at the screen's edge when
    // the drawer is down and brings it up again.
    const float handleY = kStyleListSize.y / 2 + kStyleHandleHeight / 2 - 8;
    // handleY is 116 + 34 - 8 = 142, so the handle's lower edge, at 108, overlaps the drawer's top
    // edge at 116 by 8 units and the two look joined while the drawer is up.
    engine::Button* handle = MakeButton("TattonBtn", pull->transform(), "Button/PillPink", kCentre, {0, handleY},
                                        {220, kStyleHandleHeight}, [gameRef] {
                                            if (GameUI* g = gameRef.get()) g->ClickTattonBtn();
                                        });
    handle->gameObject()->AddComponent<ClickUICallBack>();
    ButtonLabel(handle, "ChooseStyle", 26, {0, 3}, {200, 40});
    game->TattonBtn = handle->gameObject();

    // The colours of a colouring option, beside the handle.
    GameObject* colours = Element("TattonColorList", pull->transform(), kCentre, {170, handleY}, {120, 48});
    auto* colourRow = colours->AddComponent<engine::HorizontalLayoutGroup>();
    colourRow->spacing = 6;
    colourRow->childAlignment = engine::TextAnchor::MiddleCenter;
    colourRow->childControlWidth = colourRow->childControlHeight = false;
    colourRow->childForceExpandWidth = colourRow->childForceExpandHeight = false;
    game->TattonColorList = colours;
    game->tattonColorParent = colours->transform();
    game->tattonColorPrefab = StyleColourTemplate(screen);
    colours->SetActive(false);

    // The Animator sits on the list and moves its children, so the curve paths are the children's
    // names. They are read from the objects instead of being typed again, so renaming the drawer
    // or the pull cannot leave a curve without its target.
    auto* slide = list->AddComponent<engine::Animator>();
    slide->runtimeAnimatorController = StyleListSlide(drawer->name, pull->name);
    game->tattonFaceAni = slide;
    list->SetActive(false);
}

// Sets ui->gameUI before anything else is built, and passes the new GameUI to the style chooser at
// the end, so the chooser is drawn over the tool bar and the two step buttons.
void BuildToolScreen(UIManager* ui, Transform* canvas) {
    Ref<UIManager> uiRef(ui);
    GameObject* screen = FullScreen("GameUI", canvas);
    auto* game = screen->AddComponent<GameUI>();
    ui->gameUI = game;

    engine::Image* bar = MakeImage("ToolBar", screen->transform(), "Panel/ToolBar", kTop, {0, -82}, {700, 117});
    // Presses on the bar and the buttons are not strokes on the face.
    bar->raycastTarget = true;
    bar->gameObject()->AddComponent<ClickUICallBack>();
    // Row width, spacing and icon size all come from UIManager's constants, so this row and the
    // icon template below change together with them.
    GameObject* icons = Element("ToolImages", bar->transform(), kCentre, {0, 4}, {UIManager::kToolBarWidth, 110});
    auto* row = icons->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = UIManager::kToolIconSpacing;
    row->childAlignment = engine::TextAnchor::MiddleCenter;
    row->childControlWidth = row->childControlHeight = false;
    row->childForceExpandWidth = row->childForceExpandHeight = false;
    ui->ToolImages = icons;

    // The template of one icon, kept hidden.
    GameObject* icon = Element("ToolImage", screen->transform(), kCentre, {0, 0},
                               {UIManager::kToolIconWidth, UIManager::kToolIconWidth});
    auto* script = icon->AddComponent<ToolImageScript>();
    // The two lines are made before the slot, which therefore covers their inner ends: a line
    // spans 46 to 62 units from the centre and the slot reaches 48. Neighbouring icons look joined
    // with no gap at the slot's edge.
    script->LeftLine = MakeImage("LeftLine", icon->transform(), "Progress/Line", kCentre, {-54, 0}, {16, 8})
                           ->gameObject();
    script->RightLine = MakeImage("RightLine", icon->transform(), "Progress/Line", kCentre, {54, 0}, {16, 8})
                            ->gameObject();
    script->Ground = MakeImage("Ground", icon->transform(), "ToolSlot", kCentre, {0, 0}, {96, 96})->gameObject();
    script->_image = MakeImage("Icon", icon->transform(), "", kCentre, {0, 2}, {70, 70});
    script->OKObj = MakeImage("OKObj", icon->transform(), "Tick", kCentre, {30, -30}, {40, 40})->gameObject();
    script->txt_Schedule = MakeLabel("Schedule", icon->transform(), "", 22, kCentre, {0, -44}, {90, 28});
    script->txt_Schedule->fontStyle = engine::FontStyle::Bold;
    icon->SetActive(false);
    ui->prefabImage = icon;

    engine::Button* last =
        MakeButton("LastBtn", screen->transform(), "Button/Previous", kBottomLeft, {90, 170}, {116, 122}, [uiRef] {
            if (UIManager* m = uiRef.get()) m->LastToolBtnClick();
        });
    last->gameObject()->AddComponent<ClickUICallBack>();
    // The two step buttons have different holders: the previous-tool button is kept by GameUI, the
    // next-tool button by UIManager. Code that shows or hides them as a pair has to go through
    // both.
    game->LastBtn = last->gameObject();

    engine::Button* next =
        MakeButton("NextBtn", screen->transform(), "Button/Next", kBottomRight, {-90, 170}, {130, 136}, [uiRef] {
            if (UIManager* m = uiRef.get()) m->NextToolBtnClick(false);
        });
    next->gameObject()->AddComponent<ClickUICallBack>();
    ui->NextBtn = next->gameObject();

    BuildStyleChooser(game, screen->transform());
}

// The screen has two panels of the same size in the same place, `result` and `Aresult`, under
// shared likes, progress, coins and buttons. Neither is hidden here, so the choice between them
// has to be made when the screen is opened.
void BuildResultScreen(UIManager* ui, Transform* canvas) {
    Ref<UIManager> uiRef(ui);
    GameObject* screen = FullScreen("ResultUI", canvas);
    AddImage(screen, "", engine::Color{1.0f, 0.93f, 0.95f, 0.94f}, true);
    ui->resultUI = screen;
    Transform* s = screen->transform();

    MakeImage("LikesIcon", s, "Likes", kTop, {-120, -88}, {84, 84});
    ui->_ResultLikes = MakeLabel("Likes", s, "0", 58, kTop, {40, -88}, {280, 74});
    ui->_ResultLikes->fontStyle = engine::FontStyle::Bold;

    // The panel of a plain level: before and after photos and, on a face's
    // last level, the score and its rating.
    engine::Image* panel = MakeImage("result", s, "Panel/Result", kCentre, {0, 135}, {620, 720});
    ui->result = panel->gameObject();
    Transform* p = panel->transform();
    MakeImage("PhotoFrame", p, "Panel/PhotoFrame", kCentre, {0, 52}, {460, 542});
    // Repeats the width of the photo object made next. The same goes for initialFaceWidth (126)
    // and aScreenImageWidth (244): a picture resized here needs its stored width changed with it.
    ui->screenImageWidth = 400;
    ui->ScreenImage = MakeImage("ScreenImage", p, "", kCentre, {0, 60}, {400, 400})->gameObject();
    MakeKeyLabel("After", p, "After", 28, kCentre, {0, -200}, {300, 36});
    engine::Image* before = MakeImage("BeforeFrame", p, "Panel/PhotoFrame", kCentre, {-218, 250}, {150, 176});
    ui->initialFaceWidth = 126;
    ui->_ResultInitialFace = MakeImage("ResultInitialFace", before->transform(), "", kCentre, {0, 4}, {126, 126});
    MakeKeyLabel("Before", before->transform(), "Before", 22, kCentre, {0, -72}, {150, 28});
    engine::Button* save =
        MakeButton("SavePhoto", p, "Button/SavePhoto", kCentre, {226, 254}, {96, 100}, [uiRef] {
            if (UIManager* m = uiRef.get()) m->ClickSavePhone();
        });
    ui->savePhone = save;

    GameObject* score = Element("Score", p, kCentre, {0, -282}, {560, 110});
    ui->resultScoreObj = score;
    MakeKeyLabel("ScoreLabel", score->transform(), "Score", 32, kCentre, {-170, 0}, {180, 44});
    ui->resultScoredText = MakeLabel("Scored", score->transform(), "0", 56, kCentre, {0, 0}, {180, 70});
    ui->resultScoredText->fontStyle = engine::FontStyle::Bold;
    ui->resultRate = MakeImage("Rate", score->transform(), "", kCentre, {190, 10}, {104, 122});
    ui->resultRateObj = ui->resultRate->gameObject();
    // Loads "Rate/0" to "Rate/3" in order, so a rating's index in RateSprite is the number in its
    // art name.
    for (int i = 0; i < 4; ++i) ui->RateSprite.push_back(Art("Rate/" + std::to_string(i)));

    // The panel of an ambience level: the setting and the photo.
    engine::Image* apanel = MakeImage("Aresult", s, "Panel/Result", kCentre, {0, 135}, {620, 720});
    ui->Aresult = apanel->gameObject();
    Transform* a = apanel->transform();
    ui->_AResultInitialFace = MakeImage("AmbienceImage", a, "", kCentre, {0, 195}, {464, 290});
    MakeImage("PhotoFrame", a, "Panel/PhotoFrame", kCentre, {-130, -145}, {280, 330});
    ui->aScreenImageWidth = 244;
    ui->AScreenImage = MakeImage("AScreenImage", a, "", kCentre, {-130, -140}, {244, 244})->gameObject();
    // One figure per score block, beside the photo.
    const ScoreBlock blocks[] = {ScoreBlock::face, ScoreBlock::Mouth, ScoreBlock::eyebrow, ScoreBlock::Eye,
                                 ScoreBlock::dress};
    // Rows go down in the order of `blocks`: -20, -78, -136, -194 and -252. A step of 58 for rows
    // 54 high leaves 4 units between them, and all five stay beside the photo frame, which spans
    // 20 to -310.
    float y = -20;
    for (ScoreBlock block : blocks) {
        // The enum's name is also the text key of the row's caption, so a new score block needs a
        // text under that exact name as well as an entry in `blocks`.
        const std::string name = engine::EnumName(block);
        GameObject* row = Element("Score_" + name, a, kCentre, {150, y}, {250, 54});
        MakeKeyLabel("Name", row->transform(), name, 28, kCentre, {-50, 0}, {150, 44});
        auto* item = row->AddComponent<ScoreBlockItem>();
        item->scoreBlock = block;
        item->textScore = MakeLabel("Score", row->transform(), "0", 36, kCentre, {80, 0}, {90, 48});
        item->textScore->fontStyle = engine::FontStyle::Bold;
        ui->AresultScoreBlock.push_back(item);
        y -= 58;
    }

    // Face progress, coins and the way on.
    MakeKeyLabel("Progress", s, "MakeoverProgress", 26, kCentre, {0, -252}, {400, 34});
    MakeImage("GaugeTrack", s, "Progress/GaugeTrack", kCentre, {-30, -290}, {480, 36});
    // Same place and size as the track, so the fill covers it from one end as fillAmount grows. It
    // starts at 0 to agree with the "0%" beside it.
    ui->resultFaceImage = MakeImage("Gauge", s, "Progress/GaugeFill", kCentre, {-30, -290}, {480, 36});
    ui->resultFaceImage->type = engine::Image::Type::Filled;
    ui->resultFaceImage->fillMethod = engine::Image::FillMethod::Horizontal;
    ui->resultFaceImage->fillAmount = 0;
    ui->resultFaceText = MakeLabel("GaugeText", s, "0%", 30, kCentre, {260, -290}, {110, 40});

    MakeImage("Coin", s, "CoinSmall", kCentre, {-100, -348}, {48, 48});
    ui->resultMoneyText = MakeLabel("Money", s, "", 36, kCentre, {30, -348}, {220, 48});

    engine::Button* doubled =
        MakeButton("DoubleReward", s, "Button/DoubleReward", kCentre, {0, -445}, {330, 130}, [uiRef] {
            if (UIManager* m = uiRef.get()) m->ClickDoubleReward();
        });
    // The key is empty because the label shows an amount known only at run time; the manager keeps
    // the pointer to write it.
    ui->resultDoubleMoneyText = ButtonLabel(doubled, "", 44, {30, 4}, {160, 60});
    MakeImage("Coin", doubled->transform(), "CoinSmall", kCentre, {118, 4}, {44, 44});

    engine::Button* next =
        MakeButton("NextLevel", s, "Button/PillGreen", kCentre, {0, -568}, {300, 118}, [uiRef] {
            if (UIManager* m = uiRef.get()) m->NextLevelBtnClick();
        });
    ButtonLabel(next, "NextLevel", 40, {0, 4}, {260, 56});
    ui->ResultNextObj = next->gameObject();
}

// These full-screen layers are made after the other screens and so lie above them; all start
// inactive and are switched on through the manager's pointers. The victory effect is set to 1.6 s
// without fading and the flash to 0.35 s. The leaving screen has no timer, so whoever shows it
// also decides when it goes.
void BuildOverlays(UIManager* ui, Transform* canvas) {
    GameObject* victory = FullScreen("VictoryEffect", canvas);
    MakeImage("Confetti", victory->transform(), "Confetti", kCentre, {0, 120}, {720, 720});
    MakeImage("Sparkle", victory->transform(), "Sparkle", kCentre, {-200, 380}, {120, 120});
    MakeImage("Sparkle", victory->transform(), "Sparkle", kCentre, {220, 300}, {90, 90});
    auto* victoryTime = victory->AddComponent<ShowForAWhile>();
    victoryTime->seconds = 1.6f;
    victoryTime->fade = false;
    victory->SetActive(false);
    ui->VictoryEffect = victory;

    GameObject* flash = FullScreen("FlashUI", canvas);
    AddImage(flash, "", kWhite, false);
    flash->AddComponent<ShowForAWhile>()->seconds = 0.35f;
    flash->SetActive(false);
    ui->FlashUI = flash;

    GameObject* leaving = FullScreen("OnDisableUI", canvas);
    AddImage(leaving, "", engine::Color{0.98f, 0.86f, 0.89f, 1.0f}, true);
    MakeKeyLabel("Loading", leaving->transform(), "Loading", 40, kCentre, {0, 0}, {400, 60});
    leaving->SetActive(false);
    ui->OnDisableUI = leaving;
}

}  // namespace

// The component is added first because the builders store their objects in it. The order of the
// calls sets the stacking on the canvas, from the start screen at the bottom to the overlays on
// top, so moving a call changes what covers what. The returned pointer belongs to the canvas
// object.
UIManager* UIManager::Build(GameObject* canvas) {
    auto* ui = canvas->AddComponent<UIManager>();
    Transform* t = canvas->transform();
    BuildStartScreen(ui, t);
    BuildToolScreen(ui, t);
    BuildResultScreen(ui, t);
    BuildDressUpScreens(ui, t);
    BuildOverlays(ui, t);
    return ui;
}

}  // namespace salon

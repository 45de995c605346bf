/*
 * Builds the special-level screens in code: the card that offers three mini-games, and the start,
 * game and result panels with the overlays above them. The builders create and wire but do not run
 * anything: they store the parts in fields of SelectSpecial and SpecialUI, which show and fill
 * them later. Button actions hold a Ref to their controller and test it on the press, so a press
 * after the controller has gone does nothing. BuildSpecialScreens keeps the canvas inactive until
 * the references are in place.
 */
#include "game/special/SpecialScreensLayout.h"

#include <set>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Layers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "game/core/LevelEnums.h"
#include "game/core/ScreenAnchors.h"
#include "game/core/ScreenParts.h"
#include "game/core/UIManager.h"
#include "game/special/SelectSpecial.h"
#include "game/special/SpecialUI.h"
#include "game/tools/UniversalScript.h"

namespace salon {

using engine::GameObject;
using engine::Ref;
using engine::Transform;
using namespace screens;

namespace {

// The veil behind the result has alpha 0.94, so a trace of the scene can show through; the cover
// has alpha 1 and hides it completely on the start and leaving panels.
constexpr engine::Color kVeil{1.0f, 0.93f, 0.95f, 0.94f};
constexpr engine::Color kCover{0.98f, 0.86f, 0.89f, 1.0f};

// A picture of the special screens; none, with one log line, when missing.
std::shared_ptr<engine::Sprite> SpecialArt(const std::string& name) {
    const std::string path = kSpecialUiArt + name;
    auto sprite = engine::Resources::TryLoad<engine::Sprite>(path);
    // The set outlives the call: insert().second is true just for the first insertion of a path,
    // so a screen that is built again does not repeat the warning.
    static std::set<std::string> reported;
    if (!sprite && reported.insert(path).second)
        engine::Debug::LogWarning("Interface picture \"" + path + "\" is missing; a plain shape stands in");
    return sprite;
}

// Leaves the overlay hidden, since activating it is what starts a showing. The object comes back
// so that the call can be assigned straight to a field.
GameObject* ShowBriefly(GameObject* go, float seconds, bool fade) {
    auto* timer = go->AddComponent<ShowForAWhile>();
    timer->seconds = seconds;
    timer->fade = fade;
    go->SetActive(false);
    return go;
}

// --- the choice screen ---

// The hand that follows the finger over the face; its fingertip is where
// the finger is (the hand's origin sits 3 units below and 0.2 left of it).
Transform* MakeHand() {
    GameObject* hand = GameObject::Create("SelectHand");
    // A negative result for an unknown layer name becomes layer 0, which keeps the layer a valid
    // index.
    hand->layer = std::max(engine::LayerMask::NameToLayer("Tool"), 0);
    // The picture hangs under an empty parent so that code can move the parent to the finger. Its
    // centre goes to y = 3.0 - 1.8 = 1.2; half of its 3.6 height above that is the fingertip, at
    // (0.2, 3.0) from the parent.
    GameObject* picture = GameObject::Create("Picture", hand->transform());
    picture->layer = hand->layer;
    auto* sr = picture->AddComponent<engine::SpriteRenderer>();
    sr->sprite = SpecialArt("Hand");
    sr->sortingOrder = 900;
    // The picture is 1.6 x 3.6 units with its fingertip at the top middle.
    picture->transform()->SetLocalPosition({0.2f, 3.0f - 1.8f, 0.0f});
    hand->transform()->SetPosition({0.0f, -8.0f, 0.0f});  // out of sight until the finger moves it
    hand->SetActive(false);  // shown with the choice screen
    return hand->transform();
}

}  // namespace

SelectSpecial* BuildSelectSpecial(Transform* canvas) {
    GameObject* screen = FullScreen("SelectSpecialUI", canvas);
    // Switched off before SelectSpecial is added, so the component does not wake while its fields
    // are still empty.
    screen->SetActive(false);
    auto* select = screen->AddComponent<SelectSpecial>();
    Ref<SelectSpecial> selectRef(select);
    select->blackGround = SpecialArt("SlotDark");
    select->writeGround = SpecialArt("SlotLight");

    // The face stays in view above the card; the card catches every touch below it.
    engine::Image* card = MakeImage("Card", screen->transform(), "Panel/Popup", {0.5f, 0.0f}, {0, 480}, {680, 720});
    card->raycastTarget = true;
    Bold(MakeKeyLabel("Title", card->transform(), "SpecialChooseTitle", 44, kTop, {0, -62}, {620, 64}));
    for (int i = 0; i < 3; ++i) {
        // The slots step down by 190 with a height of 170, which leaves gaps of 20: after the
        // shift by -30 they sit at y = 130, -60 and -250.
        const float y = 160.0f - 190.0f * static_cast<float>(i);
        // The index is captured by value, and ItemInfo grows in the same loop, so ClickItem(i)
        // names the entry at ItemInfo[i]. Adding entries in another order would break that match.
        engine::Button* slot = MakeButton("Slot" + std::to_string(i), card->transform(), "", kCentre, {0, y - 30},
                                          {600, 170}, [selectRef, i] {
                                              if (SelectSpecial* s = selectRef.get()) s->ClickItem(i);
                                          });
        auto* ground = slot->GetComponent<engine::Image>();
        ground->sprite = select->writeGround;
        engine::Image* icon = MakeImage("Icon", slot->transform(), "", {0.0f, 0.5f}, {100, 0}, {140, 140});
        // Hidden because it has no picture yet; an active image without a sprite would be drawn as
        // a plain box.
        icon->gameObject()->SetActive(false);
        engine::Text* caption = Bold(MakeLabel("Caption", slot->transform(), "", 40, kCentre, {70, 0}, {400, 60}));
        SpecialItem item;
        item.ground = ground;
        item.itemText = caption;
        item.icon = icon;
        select->ItemInfo.push_back(item);
    }
    // The hand is not a child of the screen, so switching the screen does not switch the hand.
    // SelectSpecial needs this transform to reach it.
    select->hands = MakeHand();
    return select;
}

SpecialUI* BuildSpecialScreens(GameObject* canvas, engine::Camera* pictureCamera) {
    Transform* c = canvas->transform();
    // Wired before it wakes: its set-up reads the references.
    const bool wasActive = canvas->activeSelf();
    canvas->SetActive(false);
    auto* ui = canvas->AddComponent<SpecialUI>();
    Ref<SpecialUI> uiRef(ui);

    // Start panel: shown until the mini-game's level comes up.
    GameObject* start = FullScreen("StartUI", c);
    AddImage(start, "", kCover, true);
    Bold(MakeKeyLabel("Title", start->transform(), "SpecialLevelStart", 56, kCentre, {0, 0}, {600, 80}));
    // This is the one full screen left active. SpecialUI::StartGameBtnClick swaps it for the game
    // screen.
    ui->startUI = start;

    // Game screen: the level counter and the skip button in the top bar.
    GameObject* game = FullScreen("GameUI", c);
    engine::Image* bar = MakeImage("TopBar", game->transform(), "Panel/ToolBar", kTop, {0, -64}, {720, 128});
    bar->color = engine::Color{1, 1, 1, 0.85f};
    // The text is a placeholder; UpdateLevelInfo replaces it with the localized word and the
    // current level when SpecialUI wakes.
    ui->_LevelTxt = Bold(MakeLabel("LevelTxt", game->transform(), "LEVEL 1", 42, kTopLeft, {170, -64}, {300, 60}));
    engine::Button* skip = MakeButton("SkipVideo", game->transform(), "", kTopRight, {-130, -64}, {220, 96}, [uiRef] {
        if (SpecialUI* s = uiRef.get()) s->ClickNextLevelVideoAds();
    });
    skip->GetComponent<engine::Image>()->sprite = SpecialArt("SkipVideo");
    Bold(MakeKeyLabel("Label", skip->transform(), "SpecialSkip", 32, kCentre, {28, 2}, {140, 44}, kWhite));
    game->SetActive(false);
    ui->gameUI = game;

    // Result screen, in the look of the make-over result.
    GameObject* result = FullScreen("ResultUI", c);
    AddImage(result, "", kVeil, true);
    Transform* s = result->transform();
    Bold(MakeKeyLabel("Title", s, "SpecialWellDone", 60, kTop, {0, -76}, {600, 80}));
    engine::Image* panel = MakeImage("result", s, "Panel/Result", kCentre, {0, 112}, {620, 800});
    Transform* p = panel->transform();
    MakeImage("FaceFrame", p, "Panel/PhotoFrame", kCentre, {0, 262}, {200, 224});
    // Made without a picture; SetFace picks one from the resultFaceSprites table when the result
    // opens.
    ui->resultFace = MakeImage("ResultFace", p, "", kCentre, {0, 272}, {170, 170});
    // The starting state keeps this width; its height follows the picture.
    MakeImage("PhotoFrame", p, "Panel/PhotoFrame", kCentre, {0, -80}, {400, 420});
    ui->ResultInitialFace = MakeImage("ResultInitialFace", p, "", kCentre, {0, -72}, {356, 356});
    MakeImage("Coin", s, "CoinSmall", kCentre, {-100, -348}, {48, 48});
    ui->resultMoneyText = MakeLabel("Money", s, "", 36, kCentre, {30, -348}, {220, 48});
    // The field and the handler say "double", but the amount is triple: the label shows three
    // times the reward, and the handler adds two rewards to the one already paid.
    engine::Button* triple =
        MakeButton("TripleReward", s, "Button/DoubleReward", kCentre, {0, -445}, {330, 130}, [uiRef] {
            if (SpecialUI* m = uiRef.get()) m->ClickDoubleReward();
        });
    ui->resultDoubleMoneyText = Bold(MakeLabel("Label", triple->transform(), "", 44, kCentre, {30, 4}, {160, 60}, kWhite));
    MakeImage("Coin", triple->transform(), "CoinSmall", kCentre, {118, 4}, {44, 44});
    engine::Button* next = MakeButton("NextLevel", s, "Button/PillGreen", kCentre, {0, -568}, {300, 118}, [uiRef] {
        if (SpecialUI* m = uiRef.get()) m->ClickResultNextBtn();
    });
    Bold(MakeKeyLabel("Label", next->transform(), "NextLevel", 40, kCentre, {0, 4}, {260, 56}, kWhite));
    // The whole object is kept, not the Button, because NextButtonDelay hides and shows it
    // together with its label.
    ui->ResultNextObj = next->gameObject();
    result->SetActive(false);
    ui->resultUI = result;
    // One row for each entry of the enum. The picture is looked up by the entry's name, so a new
    // FaceType needs a Theme picture of the same name.
    for (const auto& [type, name] : engine::EnumTraits<FaceType>::entries())
        ui->resultFaceSprites.push_back({type, Art(std::string("Theme/") + name)});

    // Effects and overlays, above the screens.
    GameObject* resultEffect = FullScreen("ResultEffect", c);
    MakeImage("Sparkle", resultEffect->transform(), "Sparkle", kCentre, {-230, 420}, {110, 110});
    MakeImage("Sparkle", resultEffect->transform(), "Sparkle", kCentre, {240, 360}, {80, 80});
    MakeImage("Star", resultEffect->transform(), "Star", kCentre, {200, -200}, {70, 70});
    // ResultRoutine restarts this every 2 seconds, which is longer than its 1.5 seconds, so a
    // round can end before the next begins.
    ui->ResultEffect = ShowBriefly(resultEffect, 1.5f, true);
    GameObject* victory = FullScreen("VictoryEffect", c);
    MakeImage("Confetti", victory->transform(), "Confetti", kCentre, {0, 120}, {720, 720});
    MakeImage("Sparkle", victory->transform(), "Sparkle", kCentre, {-200, 380}, {120, 120});
    // The result opens 0.6 seconds into this effect, so the confetti covers the change of screens
    // and runs on for about a second over the result.
    ui->VictoryEffect = ShowBriefly(victory, 1.6f, false);
    GameObject* entry = Element("OnEnableUI", c, kCentre, {0, 120}, {560, 150});
    AddImage(entry, "Panel/Ribbon");
    Bold(MakeKeyLabel("Label", entry->transform(), "SpecialLevelStart", 52, kCentre, {0, 6}, {520, 70}, kWhite));
    ui->OnEnableUI = ShowBriefly(entry, 1.2f, true);
    GameObject* flash = FullScreen("FlashUI", c);
    AddImage(flash, "", kWhite, false);
    ui->FlashUI = ShowBriefly(flash, 0.35f, true);
    GameObject* leaving = FullScreen("OnDisableUI", c);
    AddImage(leaving, "", kCover, true);
    MakeKeyLabel("Loading", leaving->transform(), "Loading", 40, kCentre, {0, 0}, {400, 60});
    // This overlay has no timer: once ExitRoutine shows it, it stays up until the scene goes or
    // EntryRoutine hides it.
    leaving->SetActive(false);
    ui->OnDisableUI = leaving;

    // The sparkle a mini-game places in its world; it hides itself after a second.
    GameObject* glitter = GameObject::Create("GlitterEffect");
    auto* sr = glitter->AddComponent<engine::SpriteRenderer>();
    // Loaded directly and not through SpecialArt, because this picture lies outside the special
    // screens' folder. If it is missing, the sprite stays empty.
    sr->sprite = engine::Resources::TryLoad<engine::Sprite>("Texture/UI/Sparkle");
    sr->sortingOrder = 800;
    glitter->AddComponent<UniversalScript>()->time = 1.0f;
    glitter->SetActive(false);
    ui->GlitterEffect = glitter;

    ui->cas = canvas->GetComponent<engine::CanvasScaler>();
    ui->TakeAPictureCamera = pictureCamera;
    // Must stay the last step: for an active canvas this is where SpecialUI wakes, and its Awake
    // reads cas, TakeAPictureCamera and _LevelTxt. A canvas that came in inactive stays so.
    canvas->SetActive(wasActive);
    return ui;
}

}  // namespace salon

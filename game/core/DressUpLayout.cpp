// The dress-up screen and the ornament collection, built in code on the
// 720 x 1280 reference canvas: the stage's title at the top, the ornament
// buttons on a panel at the bottom between the stage buttons, the colour
// swatches above them; the collection as a pop-up with a tab per kind,
// opened from its button on the start screen.
#include <string>

#include "engine/ui/Layout.h"
#include "game/core/DressUpUI.h"
#include "game/core/LevelManager.h"
#include "game/core/OrnamentsUI.h"
#include "game/core/ScreenAnchors.h"
#include "game/core/ScreenParts.h"
#include "game/core/StartUI.h"
#include "game/core/UIManager.h"
#include "game/special/Swatches/ModifyColor.h"

namespace salon {

using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::Vector2;
using namespace screens;

namespace {

// An ornament button, square, and the grid that holds a stage's buttons.
constexpr float kOrnament = 92;
constexpr float kOrnamentSpacing = 8;
constexpr int kOrnamentColumns = 6;

engine::GridLayoutGroup* Grid(GameObject* go, float cell, float spacing, int columns) {
    auto* grid = go->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = {cell, cell};
    grid->spacing = {spacing, spacing};
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = columns;
    grid->childAlignment = engine::TextAnchor::MiddleCenter;
    return grid;
}

// One ornament button: its picture on a slot, the locked background, the
// price tag or the video badge, and the worn mark.
GameObject* OrnamentTemplate(Transform* parent) {
    GameObject* go = Element("Decoration", parent, kCentre, {0, 0}, {kOrnament, kOrnament});
    engine::Image* slot = AddImage(go, "ToolSlot", kWhite, true);
    auto* button = go->AddComponent<engine::Button>();
    button->targetGraphic = slot;
    go->AddComponent<ClickUICallBack>();
    auto* item = go->AddComponent<Decoration>();
    Transform* t = go->transform();
    engine::Image* locked = MakeImage("UnclockGround", t, "ToolSlot", kCentre, {0, 0}, {kOrnament, kOrnament});
    locked->color = engine::Color{0.85f, 0.8f, 0.95f, 1.0f};
    item->UnclockGround = locked->gameObject();
    item->decorationImage = MakeImage("Image", t, "", kCentre, {0, 4}, {kOrnament - 16, kOrnament - 16});
    item->decorationImage->preserveAspect = true;
    item->ClickObj = MakeImage("Worn", t, "Selected", kCentre, {0, 0}, {kOrnament + 8, kOrnament + 8})->gameObject();
    const float corner = kOrnament / 2 - 12;
    MakeImage("Tick", item->ClickObj->transform(), "Tick", kCentre, {corner, corner}, {32, 32});
    engine::Image* tag = MakeImage("CoinImage", t, "Panel/Tip", kCentre, {0, -kOrnament / 2 + 8}, {86, 30});
    MakeImage("Coin", tag->transform(), "CoinSmall", kCentre, {-28, 0}, {24, 24});
    item->CoinText = Bold(MakeLabel("CoinText", tag->transform(), "", 20, kCentre, {10, 0}, {58, 28}));
    item->CoinImage = tag->gameObject();
    item->VideoImage = MakeImage("Video", t, "VideoBadge", kCentre, {corner, corner}, {34, 34})->gameObject();
    item->ClickObj->SetActive(false);
    item->CoinImage->SetActive(false);
    item->VideoImage->SetActive(false);
    go->SetActive(false);
    return go;
}

// The colour swatches: a hue strip with a knob, over the ornament panel.
void BuildSwatches(Transform* screen) {
    GameObject* holder = Element("Swatches", screen, kBottom, {0, 592}, {480, 64});
    auto* swatches = holder->AddComponent<ModifyColor>();
    engine::Image* panel = MakeImage("Show", holder->transform(), "Panel/Tip", kCentre, {0, 0}, {480, 64});
    panel->raycastTarget = true;
    panel->gameObject()->AddComponent<ClickUICallBack>();
    swatches->show = panel->gameObject();
    engine::Image* strip = MakeImage("HuePanel", panel->transform(), "", kCentre, {0, 0}, {420, 26});
    swatches->rect_HuePanel = strip->rectTransform();
    engine::Image* knob = MakeImage("Knob", strip->transform(), "Marker", kCentre, {-210, 0}, {30, 52});
    knob->raycastTarget = true;
    knob->gameObject()->AddComponent<DragColor>();
    knob->gameObject()->AddComponent<ClickUICallBack>();
    panel->gameObject()->SetActive(false);
}

DressUpUI* BuildDressUpScreen(UIManager* ui, Transform* canvas) {
    GameObject* screen = FullScreen("DressUpUI", canvas);
    auto* dress = screen->AddComponent<DressUpUI>();
    ui->dressUpUI = screen;
    Transform* s = screen->transform();
    Ref<DressUpUI> dressRef(dress);

    engine::Image* ribbon = MakeImage("Ribbon", s, "Panel/Ribbon", kTop, {0, -66}, {420, 104});
    Bold(MakeKeyLabel("Title", ribbon->transform(), "DressUp", 38, kCentre, {0, 6}, {330, 56}, kWhite));
    // The ornament panel, above the stage buttons (and the banner below them).
    engine::Image* panel = MakeImage("Panel", s, "Panel/StyleList", kBottom, {0, 385}, {660, 270});
    panel->raycastTarget = true;
    panel->gameObject()->AddComponent<ClickUICallBack>();
    engine::Image* head = MakeImage("StageHead", panel->transform(), "Button/PillPink", kTop, {0, 0}, {420, 56});
    dress->StageText = Bold(MakeLabel("StageText", head->transform(), "", 28, kCentre, {0, 3}, {400, 40}, kWhite));
    GameObject* row = Element("Decorations", panel->transform(), kCentre, {0, -14}, {600, 200});
    Grid(row, kOrnament, kOrnamentSpacing, kOrnamentColumns);
    dress->parent = row->transform();
    dress->Prefab = OrnamentTemplate(s);

    auto stageButton = [&](const char* name, const char* art, Vector2 anchor, Vector2 at, auto click) {
        engine::Button* b = MakeButton(name, s, art, anchor, at, {116, 122}, [dressRef, click] {
            if (DressUpUI* d = dressRef.get()) (d->*click)();
        });
        b->gameObject()->AddComponent<ClickUICallBack>();
        return b->gameObject();
    };
    dress->LastStateBtn = stageButton("LastStateBtn", "Button/Previous", kBottomLeft, {96, 196}, &DressUpUI::ClickLastStage);
    dress->NextStateBtn = stageButton("NextStateBtn", "Button/Next", kBottomRight, {-96, 196}, &DressUpUI::ClickNextStage);
    dress->NextBtn = stageButton("NextBtn", "Button/Finish", kBottomRight, {-96, 196}, &DressUpUI::ClickNext);

    BuildSwatches(s);
    screen->SetActive(false);
    return dress;
}

// One ornament of the collection: the icon on a slot, greyed behind a lock
// until it is unlocked.
GameObject* CollectionTemplate(Transform* parent) {
    GameObject* go = Element("OrnamentItem", parent, kCentre, {0, 0}, {104, 104});
    engine::Image* slot = AddImage(go, "ToolSlot", kWhite, true);
    auto* button = go->AddComponent<engine::Button>();
    button->targetGraphic = slot;
    auto* item = go->AddComponent<OrnamentItem>();
    Transform* t = go->transform();
    item->_Image = MakeImage("Image", t, "", kCentre, {0, 0}, {84, 84});
    item->_Image->preserveAspect = true;
    GameObject* lock = Element("Lock", t, kCentre, {0, 0}, {104, 104});
    engine::Image* veil = AddImage(lock, "ToolSlot", engine::Color{0.62f, 0.58f, 0.7f, 0.92f});
    (void)veil;
    item->_LockImage = MakeImage("LockImage", lock->transform(), "", kCentre, {0, 0}, {84, 84});
    item->_LockImage->preserveAspect = true;
    item->_LockImage->color = engine::Color{0.3f, 0.25f, 0.38f, 0.45f};
    MakeImage("Padlock", lock->transform(), "Lock", kCentre, {0, -4}, {44, 50});
    item->_lockObj = lock;
    go->SetActive(false);
    return go;
}

void BuildCollection(UIManager* ui, Transform* canvas) {
    GameObject* screen = FullScreen("OrnamentsUI", canvas);
    // Closed until its button opens it: it fills its pages when it opens.
    screen->SetActive(false);
    AddImage(screen, "", engine::Color{0.2f, 0.05f, 0.12f, 0.45f}, true);
    screen->AddComponent<ClickUICallBack>();
    auto* collection = screen->AddComponent<OrnamentsUI>();
    ui->ornamentsUI = screen;
    // The list the collection and the dress-up show stays loaded while the
    // game runs: its unlocks outlive the scene changes.
    OrnamentsList::Load(LevelManager::kOrnamentsPath);
    Ref<OrnamentsUI> collectionRef(collection);

    engine::Image* popup = MakeImage("Popup", screen->transform(), "Panel/Popup", kCentre, {0, 40}, {660, 560});
    popup->raycastTarget = true;
    Transform* p = popup->transform();
    Bold(MakeKeyLabel("Title", p, "Collection", 46, kTop, {0, -62}, {480, 64}));

    // A tab per kind, in type order, each with its count; a page per kind.
    const OrnamentsType types[] = {OrnamentsType::Earrings, OrnamentsType::Decoration, OrnamentsType::Necklace,
                                   OrnamentsType::Headgear};
    collection->OrnamentsTypeObj.resize(4);
    collection->ornamentsParents.resize(4);
    for (OrnamentsType type : types) {
        const int id = static_cast<int>(type);
        const std::string name = engine::EnumName(type);
        engine::Button* tab = MakeButton("Tab_" + name, p, "Button/PillPink", kTop,
                                         {-228.0f + 152.0f * static_cast<float>(id), -140}, {144, 64}, [collectionRef, id] {
                                             if (OrnamentsUI* c = collectionRef.get()) c->ChooseType(id);
                                         });
        Bold(MakeKeyLabel("Label", tab->transform(), name, 22, kCentre, {0, 8}, {132, 28}, kWhite));
        engine::Text* count = Bold(MakeLabel("Number", tab->transform(), "0/0", 20, kCentre, {0, -14}, {132, 26}, kWhite));

        // The page: the kind it shows, then its ornaments.
        GameObject* page = Element("Page_" + name, p, kTop, {0, -340}, {600, 320});
        MakeKeyLabel("Kind", page->transform(), name, 28, kTop, {0, -20}, {400, 36});
        GameObject* grid = Element("Items", page->transform(), kTop, {0, -160}, {590, 240});
        Grid(grid, 104, 14, 5);
        collection->OrnamentsTypeObj[static_cast<size_t>(id)] = page;
        collection->ornamentsParents[static_cast<size_t>(id)] = OrnamentsParent{type, Ref<Transform>(grid->transform()), Ref<engine::Text>(count)};
        page->SetActive(false);
    }
    collection->OItemPrefabs = CollectionTemplate(screen->transform());

    engine::Button* close = MakeButton("Close", p, "Button/Close", kTopRight, {-36, -36}, {92, 96}, [collectionRef] {
        if (OrnamentsUI* c = collectionRef.get()) c->CloseUI();
    });
    (void)close;
    screen->SetActive(false);

    // Its button on the start screen, under the album's.
    Ref<UIManager> uiRef(ui);
    Transform* start = ui->startUI ? ui->startUI->transform() : canvas;
    engine::Button* open = MakeButton("OrnamentsBtn", start, "Button/Ornaments", kTopRight, {-80, -620}, {110, 116},
                                      [uiRef] {
                                          if (UIManager* m = uiRef.get()) m->ShowOrnamentsUI();
                                      });
    MakeKeyLabel("Label", open->transform(), "Collection", 22, kCentre, {0, -72}, {180, 30});
}

}  // namespace

void BuildDressUpScreens(UIManager* ui, Transform* canvas) {
    BuildDressUpScreen(ui, canvas);
    BuildCollection(ui, canvas);
}

}  // namespace salon

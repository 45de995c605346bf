/*
 * Builds the store, skin, album and settings panels on the canvas and puts the buttons that open
 * the last three on the start screen. UIManager::Build has to run first, since the start and tool
 * screens are taken from the manager; where one is absent, its parts go on the canvas instead.
 * Click handlers reach their panel through a Ref and do nothing if it is gone. The tips come last,
 * so they are drawn above the rest.
 */
#include "game/core/MetaScreens.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/resources/Resources.h"
#include "game/core/GameData.h"
#include "game/core/GameUI.h"
#include "game/core/ScreenAnchors.h"
#include "game/core/ScreenParts.h"
#include "game/core/StartUI.h"
#include "game/core/UIManager.h"
#include "game/meta/AlbumUI.h"
#include "game/meta/SettingPanel.h"
#include "game/meta/SkinUI.h"
#include "game/meta/StoreFront.h"
#include "game/meta/StoreUI.h"
#include "game/meta/TipsUI.h"

namespace salon {

using engine::GameObject;
using engine::Ref;
using engine::Transform;
using namespace screens;

void BuildMetaScreens(UIManager* ui, Transform* canvas) {
    StartUI* start = ui->startUI.get();
    Transform* startScreen = start ? start->transform() : canvas;

    StoreUI* store = StoreUI::Build(canvas, StoreFront::ReadSections());
    ui->storeUI = store->gameObject();

    SkinUI* skins = SkinUI::Build(canvas);
    Ref<SkinUI> skinsRef(skins);
    engine::Button* skinsButton =
        MakeButton("SkinBtn", startScreen, "Button/Skin", kBottomRight, {-100, 230}, {124, 130}, [skinsRef] {
            if (SkinUI* s = skinsRef.get()) s->gameObject()->SetActive(true);
        });
    MakeKeyLabel("Label", skinsButton->transform(), "Skins", 24, kCentre, {0, -80}, {160, 32});
    GameObject* dotHolder = Element("RedTips", skinsButton->transform(), kCentre, {0, 0}, {124, 130});
    // The holder is switched off while RedTips is added and its dot assigned, so the component is
    // first enabled with the dot in place. Adding it to an active object would enable it with an
    // empty field.
    dotHolder->SetActive(false);
    auto* red = dotHolder->AddComponent<RedTips>();
    red->dot = MakeImage("Dot", dotHolder->transform(), "Sparkle", kCentre, {44, 46}, {56, 56})->gameObject();
    dotHolder->SetActive(true);

    AlbumUI* album = AlbumUI::Build(canvas);
    Ref<AlbumUI> albumRef(album);
    engine::Button* albumButton =
        MakeButton("AlbumBtn", startScreen, "Button/Album", kTopRight, {-80, -440}, {110, 116}, [albumRef] {
            if (AlbumUI* a = albumRef.get()) a->Show();
        });
    MakeKeyLabel("Label", albumButton->transform(), "Album", 22, kCentre, {0, -72}, {160, 30});

    // Sound and vibration, over the start screen. The button has a twin for
    // the overseas release in the same place; the panel shows the one that
    // belongs to the release.
    SettingPanel* settings = SettingPanel::Build(canvas);
    Ref<SettingPanel> settingsRef(settings);
    // The helper borrows the locals by reference and is used just below, but the click handler it
    // makes outlives this function and therefore copies settingsRef.
    auto settingsButton = [&](const char* name, bool shown) {
        engine::Button* b =
            MakeButton(name, startScreen, "Button/Settings", kTopLeft, {80, -440}, {110, 116}, [settingsRef] {
                if (SettingPanel* p = settingsRef.get()) p->gameObject()->SetActive(true);
            });
        MakeKeyLabel("Label", b->transform(), "Settings", 22, kCentre, {0, -72}, {160, 30});
        b->gameObject()->SetActive(shown);
        return b->gameObject();
    };
    // The two flags are opposites, so exactly one twin is visible after the build.
    settings->SetBtn = settingsButton("SettingsBtn", !GameData::IsOverseas);
    settings->OverseasSetBtn = settingsButton("OverseasSettingsBtn", GameData::IsOverseas);

    // The skin picker belongs to the tool screen and goes with it.
    Transform* toolScreen = ui->gameUI ? ui->gameUI->transform() : canvas;
    ChangSkin::Build(toolScreen);

    // Purchase and free tips, over every screen of the scene.
    TipsUI::Build(canvas);
}

}  // namespace salon

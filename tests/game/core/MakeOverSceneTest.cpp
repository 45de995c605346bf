// The make-over scene as the game builds it: the salon store's sections in
// the room, the store, skins and album screens reached from the start
// screen, the skin picker on the tool screen, and the camera glide.
#include <gtest/gtest.h>

#include "engine/core/Lifetime.h"
#include "game/core/GameManager.h"
#include "game/core/StartUI.h"
#include "game/core/UIManager.h"
#include "game/meta/AlbumUI.h"
#include "game/meta/SkinUI.h"
#include "game/meta/StoreFront.h"
#include "game/meta/StoreUI.h"
#include "game/special/CameraControl.h"
#include "game/support/MakeOverScene.h"

namespace salon {
namespace {

class MakeOverSceneTest : public SceneTest {};

TEST_F(MakeOverSceneTest, TheRoomTheStoreTheSkinsAndTheAlbumAreThere) {
    GameManager* gm = OpenMakeOver();
    ASSERT_NE(gm, nullptr);
    Frames(1);
    UIManager* ui = UIManager::instance.get();
    ASSERT_NE(ui, nullptr);

    // The room: every section shows its first look.
    StoreFront* front = gm->storeFront.get();
    ASSERT_NE(front, nullptr);
    ASSERT_EQ(front->sections.size(), 6u);
    for (const Section& s : front->sections) {
        ASSERT_FALSE(s.SectionObj.empty()) << s.name;
        ASSERT_EQ(s.SectionObj[0].gameObj.size(), 1u) << s.name;
        EXPECT_TRUE(s.SectionObj[0].gameObj[0]->activeInHierarchy()) << s.name;
    }
    // The store screen, one card per section, opened from the start screen.
    ASSERT_TRUE(ui->storeUI);
    auto* store = ui->storeUI->GetComponent<StoreUI>();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->stores.size(), 6u);
    ui->ShowStoreUI(true);
    EXPECT_TRUE(ui->storeUI->activeSelf());
    EXPECT_FALSE(ui->startUI->gameObject()->activeSelf());
    ui->ShowStoreUI(false);

    // The skins and album buttons of the start screen open their screens.
    engine::Transform* start = ui->startUI->transform();
    engine::Transform* skinButton = start->Find("SkinBtn");
    engine::Transform* albumButton = start->Find("AlbumBtn");
    ASSERT_NE(skinButton, nullptr);
    ASSERT_NE(albumButton, nullptr);
    skinButton->GetComponent<engine::Button>()->Press();
    SkinUI* skins = engine::FindObjectOfType<SkinUI>();
    ASSERT_NE(skins, nullptr);
    EXPECT_TRUE(skins->gameObject()->activeSelf());
    EXPECT_FALSE(skins->rows.empty());
    skins->OnClickBack();
    albumButton->GetComponent<engine::Button>()->Press();
    AlbumUI* album = engine::FindObjectOfType<AlbumUI>();
    ASSERT_NE(album, nullptr);
    EXPECT_TRUE(album->parents->activeSelf());
    EXPECT_TRUE(album->none->activeSelf());  // no finished face yet

    // The skin picker listens for the tools, and the camera can glide.
    EXPECT_TRUE(ChangSkin::OnChangeTool);
    EXPECT_TRUE(CameraControl::instance);
}

}  // namespace
}  // namespace salon

// The mini-games that play on a canvas of their own (the hidden-object
// search and the tracing) in the special-level scene: a photo leaves their
// managers in place, and their canvas is lent to the picture camera for the
// photos after the first too.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Scene.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/UiFrame.h"
#include "game/core/GameData.h"
#include "game/special/JustDraw/JustDrawManager.h"
#include "game/special/PickOn/PickOnMangager.h"
#include "game/special/SpecialLevelManager.h"
#include "game/special/SpecialUI.h"
#include "game/support/MakeOverScene.h"

namespace salon::testing {
namespace {

struct CanvasGame {
    const char* entry;
    engine::Canvas* (*canvas)();
};

engine::Canvas* PickOnCanvas() {
    PickOnMangager* m = PickOnMangager::instance.get();
    return m ? m->canvas.get() : nullptr;
}
engine::Canvas* JustDrawCanvas() {
    JustDrawManager* m = JustDrawManager::instance.get();
    return m ? m->canvas.get() : nullptr;
}

class CanvasPhotoTest : public SceneTest, public ::testing::WithParamInterface<CanvasGame> {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        engine::ui::InstallFrameHooks();
        engine::GameObject::Create("SpecialLevelManager")->AddComponent<SpecialLevelManager>();
    }
    void TearDown() override {
        engine::ui::RemoveFrameHooks();
        SpecialUI::captureCanvases.clear();
        SceneTest::TearDown();
    }
};

TEST_P(CanvasPhotoTest, APhotoKeepsTheManagerAndLendsTheCanvasAgain) {
    GameData::SpeclalLevelName = GetParam().entry;
    engine::SceneManager::LoadScene(2);
    engine::SceneManager::ProcessPendingLoad();
    Frames(2);
    SpecialUI* ui = SpecialUI::instance.get();
    ASSERT_NE(ui, nullptr);
    engine::Canvas* canvas = GetParam().canvas();
    ASSERT_NE(canvas, nullptr) << GetParam().entry;
    Seconds(1.5f);  // the picture of the start is taken
    engine::PlayerPrefs::SetInt("PhotosNum", 0);
    for (int photo = 1; photo <= 2; ++photo) {
        ui->CaptureScreenshot();
        Seconds(1.0f);
        EXPECT_TRUE(std::filesystem::exists(DataDir() / ("Screenshot" + std::to_string(photo) + ".png")));
        EXPECT_EQ(GetParam().canvas(), canvas) << "after photo " << photo;
        // The canvas is lent to the picture camera again for the next photo.
        ASSERT_EQ(SpecialUI::captureCanvases.size(), 1u) << "after photo " << photo;
        EXPECT_EQ(SpecialUI::captureCanvases[0].get(), canvas);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, CanvasPhotoTest,
                         ::testing::Values(CanvasGame{"PickOn1", PickOnCanvas}, CanvasGame{"JustDraw1", JustDrawCanvas}),
                         [](const ::testing::TestParamInfo<CanvasGame>& info) { return std::string(info.param.entry); });

}  // namespace
}  // namespace salon::testing

// The album as the player sees it: a photo of the size the game takes sits
// in its frame's window in both views, and saving a photo says how it went.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/io/Files.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFrame.h"
#include "game/meta/AlbumUI.h"
#include "game/meta/SystemLanguage.h"
#include "game/meta/TipsUI.h"
#include "game/support/MakeOverScene.h"
#include "game/support/OverlayCanvas.h"

namespace salon {
namespace {

namespace fs = std::filesystem;
using engine::Color32;

// Renders the album on a 720 x 1280 screen and reads the pixels back to see whether a green photo
// fills its frame's window, then checks the tip that follows a save. The screen size is set before
// the base scene starts, and the album is built after its types are registered and the pictures
// folder points at a temporary one. Photos reach the album through its static event. The expected
// window is worked out from the item's world corners, independently of how the album places the
// photo.
class AlbumOnScreenTest : public SceneTest {
protected:
    void SetUp() override {
        screenWidth = 720;
        screenHeight = 1280;
        SceneTest::SetUp();
        RegisterAlbumTypes();
        engine::Paths::SetPicturesDir(pictures_.path());
        canvas = MakeOverlayCanvas();
        album = AlbumUI::Build(canvas->transform());
    }
    // The pictures folder setting is shared by the whole process, so it is emptied here; otherwise
    // the next test would still see this test's temporary folder.
    void TearDown() override {
        SceneTest::TearDown();
        engine::Paths::SetPicturesDir({});
    }
    // A finished face's photo, of the size the game takes, all green.
    void TakePhoto(int number) {
        engine::Texture2D picture(576, 589);
        picture.Fill(kGreen);
        std::vector<std::uint8_t> png = picture.EncodeToPNG();
        const std::string name = "Screenshot" + std::to_string(number) + ".png";
        // A failed write returns from this helper before the event is raised, but the calling test
        // goes on.
        ASSERT_TRUE(engine::File::WriteAllBytes(engine::Paths::DataDir() + "/" + name, png));
        AlbumUI::OnAddData.Invoke(png, name);
    }
    std::vector<Color32> Draw() {
        engine::ui::UpdateLayout();
        engine::RenderPipeline::RenderFrame();
        return engine::RenderDevice::Current()->ReadScreen();
    }
    static bool Green(Color32 c) { return c.g > 200 && c.r < 80 && c.b < 80; }

    // The frame's window on screen (the frame keeps its 560 x 660 shape in
    // the item; the window is the 460 x 460 square 50 in and 46 down).
    struct Window {
        float left, right, bottom, top;
    };
    Window WindowOf(const AlbumItem& item) const {
        engine::Vector3 c[4];
        item.GetComponent<engine::RectTransform>()->GetWorldCorners(c);
        const float w = c[2].x - c[0].x, h = c[1].y - c[0].y;
        // The smaller ratio keeps the frame's shape, centred in an item of other proportions. For
        // an item of 280 x 400, k is min(0.5, 0.61) = 0.5, so the window is 230 wide and runs from
        // 88 below the centre to 142 above it.
        const float k = std::min(w / 560.0f, h / 660.0f);
        const float cx = (c[0].x + c[2].x) / 2, cy = (c[0].y + c[1].y) / 2;
        return {cx - 230 * k, cx + 230 * k, cy + (330 - 506) * k, cy + (330 - 46) * k};
    }
    void ExpectPhotoFillsItsWindow(const AlbumItem& item, const std::vector<Color32>& screen) {
        const Window win = WindowOf(item);
        // Row 0 is taken as the bottom of the screen, as in world coordinates, so y is not
        // flipped. The point must lie on the screen, because the index is not checked.
        auto at = [&](float x, float y) {
            return screen[static_cast<size_t>(static_cast<int>(y)) * screenWidth + static_cast<int>(x)];
        };
        const float mid = (win.left + win.right) / 2;
        EXPECT_TRUE(Green(at(mid, win.top - 3))) << "no strip of the frame at the top of the window";
        EXPECT_TRUE(Green(at(mid, win.bottom + 3))) << "the photo reaches the bottom of the window";
        EXPECT_FALSE(Green(at(mid, win.bottom - 6))) << "nothing of the photo below the window";
        EXPECT_FALSE(Green(at(mid, win.top + 6))) << "nothing of the photo above the window";
        EXPECT_FALSE(Green(at(win.left - 6, (win.top + win.bottom) / 2))) << "nothing left of the window";
    }

    static constexpr Color32 kGreen{0, 255, 0, 255};
    engine::GameObject* canvas = nullptr;
    AlbumUI* album = nullptr;
    TempDir pictures_{"salon-pictures"};
};

TEST_F(AlbumOnScreenTest, AFullSizePhotoFillsItsFramesWindowInTheGridAndTheStrip) {
    TakePhoto(1);
    album->Show();
    Frames(1);
    ASSERT_EQ(album->items.size(), 1u);
    {
        SCOPED_TRACE("grid");
        ExpectPhotoFillsItsWindow(*album->items[0], Draw());
    }
    album->items[0]->button->Press();
    Frames(1);
    ASSERT_TRUE(album->details->activeSelf());
    {
        SCOPED_TRACE("strip");
        ExpectPhotoFillsItsWindow(*album->detItem[0], Draw());
    }
}

TEST_F(AlbumOnScreenTest, SavingThePhotoSaysWhetherItWorked) {
    SystemLanguage::SetOverride("English");
    TipsUI* tips = TipsUI::Build(canvas->transform());
    struct Case {
        const char* name;
        std::function<void()> prepare;
        const char* says;
    };
    const fs::path blocker = pictures_.path() / "blocker";
    // The cases run in order on one album. The photo taken in the second is still there in the
    // third, so that failure comes from the folder and not from an empty album.
    const Case cases[] = {
        {"an empty album", [] {}, "no photo"},
        {"the newest photo saved", [this] { TakePhoto(1); }, "in your pictures"},
        {"the pictures folder cannot be written",
         [&] {
             std::ofstream(blocker) << "a file where the folder would be";
             // No folder can be made below a regular file, so this fails even for root, whom
             // missing permissions would not stop.
             engine::Paths::SetPicturesDir(blocker / "Pictures");
         },
         "could not be saved"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare();
        // Hidden before each save, so that a tip left over from the case before cannot pass for a
        // new one.
        tips->textUI->gameObject()->SetActive(false);
        album->SaveOnPhone();
        ASSERT_TRUE(tips->textUI->gameObject()->activeSelf());
        const engine::Text* info = tips->textUI->infoText();
        ASSERT_NE(info, nullptr);
        EXPECT_NE(info->text.find(c.says), std::string::npos) << info->text;
    }
    Frames(15);  // the tip goes by itself
    EXPECT_FALSE(tips->textUI->gameObject()->activeSelf());
}

}  // namespace
}  // namespace salon

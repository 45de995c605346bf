// The in-level skin picker as the player sees it: the in-use mark before
// any skin has been chosen, and a panel that hides what is behind it.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFrame.h"
#include "game/core/UIManager.h"
#include "game/meta/SkinUI.h"
#include "game/support/MakeOverScene.h"
#include "game/support/OverlayCanvas.h"

namespace salon {
namespace {

using engine::Color32;
using engine::GameObject;
using engine::PlayerPrefs;

constexpr const char* kCatalogue = R"({"skinDatas": [
  {"toolMode": "Shaver", "info": [
    {"id": "Classic", "img": "Texture/Skin/Shaver/Classic/Card", "unlock": "none", "number": 0,
     "split": ["Texture/Skin/Shaver/Classic/Main"]},
    {"id": "Candy", "img": "Texture/Skin/Shaver/Candy/Card", "unlock": "Money", "number": 100, "split": []},
    {"id": "Sunny", "img": "Texture/Skin/Shaver/Sunny/Card", "unlock": "Money", "number": 200, "split": []}]}]})";

class SkinPickerTest : public SceneTest {
protected:
    void SetUp() override {
        screenWidth = 720;
        screenHeight = 1280;
        SceneTest::SetUp();
        RegisterSkinTypes();
        WriteContent("CosmeticAppearance.json", kCatalogue);
        GameObject::Create("Screens")->AddComponent<UIManager>();
        canvas = MakeOverlayCanvas();
    }
    std::vector<bool> Marks(const ChangSkin& picker) const {
        std::vector<bool> out;
        for (const auto& c : picker.cards) out.push_back(c->isUse && c->use->activeSelf());
        return out;
    }
    GameObject* canvas = nullptr;
};

TEST_F(SkinPickerTest, TheDefaultSkinIsMarkedInUseUntilTheToolHasAChosenSkin) {
    ChangSkin* picker = ChangSkin::Build(canvas->transform());
    picker->ChangeTool(ToolMode::Shaver);
    ASSERT_EQ(picker->cards.size(), 3u);
    EXPECT_EQ(Marks(*picker), (std::vector<bool>{true, false, false}));
    // Showing the mark chooses nothing: the tool keeps its own pictures.
    EXPECT_FALSE(PlayerPrefs::HasKey("Skin_Shaver"));

    // Buying a skin moves the mark to it.
    GameData::CoinFloat = 100;
    picker->cards[1]->OnUnlock();
    EXPECT_EQ(Marks(*picker), (std::vector<bool>{false, true, false}));
    // The next tool start shows the stored choice, not the default.
    picker->ChangeTool(ToolMode::Shaver);
    EXPECT_EQ(Marks(*picker), (std::vector<bool>{false, true, false}));
}

TEST_F(SkinPickerTest, TheOpenPanelHidesWhatIsBehindIt) {
    // A red backdrop, as a face and a tool would be.
    auto* backdrop = GameObject::Create("Backdrop", canvas->transform());
    auto* rt = backdrop->AddComponent<engine::RectTransform>();
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    rt->SetSizeDelta({0, 0});
    backdrop->AddComponent<engine::Image>()->color = engine::Color::red();
    ChangSkin* picker = ChangSkin::Build(canvas->transform());
    picker->ChangeTool(ToolMode::Shaver);
    picker->OnOpenUI();
    Frames(8);  // the slide has ended
    engine::ui::UpdateLayout();
    engine::RenderPipeline::RenderFrame();
    const std::vector<Color32> screen = engine::RenderDevice::Current()->ReadScreen();

    engine::Vector3 corners[4];
    picker->panel->GetWorldCorners(corners);  // the overlay canvas: world units are pixels
    const float left = corners[0].x, bottom = corners[0].y, top = corners[1].y, width = corners[2].x - left;
    struct Spot {
        const char* where;
        float x, y;  // from the panel's left and bottom edges
    };
    const Spot spots[] = {
        {"just inside the top edge", width * 0.7f, (top - bottom) - 20},
        {"between the title row and the cards", width * 0.5f, 305},
        {"near the left edge", 30, 200},
    };
    for (const Spot& s : spots) {
        const int x = static_cast<int>(left + s.x), y = static_cast<int>(bottom + s.y);
        const Color32 c = screen[static_cast<size_t>(y) * screenWidth + x];
        EXPECT_GT(c.g, 200) << s.where << ": " << int(c.r) << "," << int(c.g) << "," << int(c.b);
        EXPECT_LT(c.r - c.g, 20) << s.where << ": " << int(c.r) << "," << int(c.g) << "," << int(c.b);
    }
}

}  // namespace
}  // namespace salon

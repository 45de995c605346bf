// The lens colours of a level with a lens list, on the game's own level: the
// first lens tool opens the list and waits; a finger tap on a colour puts
// that lens picture on both eyes' lens places and into the lens in hand, the
// lens in hand glints, and the tool goes on.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/input/InputFeed.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFrame.h"
#include "game/core/GameManager.h"
#include "game/core/GameUI.h"
#include "game/core/LevelItem.h"
#include "game/core/TattonFaceItem.h"
#include "game/core/UIManager.h"
#include "game/support/MakeOverScene.h"
#include "game/tools/FaceLift.h"

namespace {

using engine::PlayerPrefs;
using engine::Vector2;
using engine::Vector3;
using salon::FaceLift;
using salon::ToolMode;

class LensesTest : public SceneTest {
protected:
    LensesTest() {
        frameTime = 0.02f;
        screenWidth = 360;
        screenHeight = 640;
    }

    void SetUp() override {
        SceneTest::SetUp();
        engine::InputFeed::Reset();
        engine::Engine::AddSystem(engine::FramePhase::Input, [this] {
            engine::InputFeed::BeginFrame(engine::Time::unscaledDeltaTime);
            std::vector<std::function<void()>> feeds = std::move(feeds_);
            feeds_.clear();
            for (auto& feed : feeds) feed();
            engine::InputFeed::EndFrame();
            engine::ui::ProcessPointerEvents();
        });
    }
    void TearDown() override {
        engine::InputFeed::Reset();
        SceneTest::TearDown();
    }

    void Play(int levelId) {
        PlayerPrefs::SetInt("LevelId", levelId);
        gm = OpenMakeOver();
        ASSERT_NE(gm, nullptr);
        ui = salon::UIManager::instance.get();
        ASSERT_NE(ui, nullptr);
        level = gm->currentLevel.get();
        ASSERT_NE(level, nullptr);
        chooser = ui->gameUI.get();
        ASSERT_NE(chooser, nullptr);
        Tap(ui->startbtn->gameObject());
        if (ui->startUI->AmbienceUI && ui->startUI->AmbienceUI->activeInHierarchy()) Tap(ui->startbtn->gameObject());
        ASSERT_TRUE(ui->gameUI->gameObject()->activeInHierarchy()) << "the tool screen is up";
    }

    bool RunUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / frameTime); ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }

    FaceLift* Tool(int toolId) const {
        for (salon::ToolInfo* info : level->_toolInfo.GetInfoSS(ToolMode::Lenses))
            if (info && info->toolId == toolId && info->Prefabs)
                return info->Prefabs->GetComponentInChildren<FaceLift>(true);
        return nullptr;
    }

    void Tap(engine::GameObject* element) {
        ASSERT_NE(element, nullptr);
        ASSERT_TRUE(element->activeInHierarchy()) << element->name << " is not on screen";
        engine::ui::UpdateLayout();
        Vector3 c[4];
        element->GetComponent<engine::RectTransform>()->GetWorldCorners(c);
        const Vector2 at{(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
        Feed([at] {
            engine::InputFeed::PointerDown(kFinger, at);
            engine::InputFeed::MouseButton(0, true, at);
        });
        Feed([at] {
            engine::InputFeed::PointerUp(kFinger, at);
            engine::InputFeed::MouseButton(0, false, at);
        });
        Frames(1);
    }
    void Feed(std::function<void()> feed) {
        feeds_.push_back(std::move(feed));
        Frames(1);
    }

    static constexpr engine::PointerKey kFinger{engine::PointerSource::Finger, 611};

    salon::GameManager* gm = nullptr;
    salon::UIManager* ui = nullptr;
    salon::LevelItem* level = nullptr;
    salon::GameUI* chooser = nullptr;

private:
    std::vector<std::function<void()>> feeds_;
};

TEST_F(LensesTest, APickedLensColourGoesOnBothEyesAndIntoTheLensInHand) {
    Play(39);
    FaceLift* first = Tool(0);
    ASSERT_NE(first, nullptr);
    const salon::DressUp* list = nullptr;
    for (const salon::DressUp& d : level->dressUps)
        if (d._tool == ToolMode::Lenses) list = &d;
    ASSERT_NE(list, nullptr) << "the face offers lens colours";

    ASSERT_TRUE(RunUntil([&] { return chooser->IsTattonListReady(); }, 4.0f)) << "the list comes up";
    EXPECT_TRUE(first->ShowDressUpUI);
    const int pick = 2;
    ASSERT_GE(chooser->tattonFaceItems.size(), static_cast<size_t>(pick));
    salon::TattonFaceItem* item = chooser->tattonFaceItems[pick - 1].get();
    ASSERT_EQ(item->TattonId, pick);
    const std::vector<salon::SpritePtr> sprites = list->tattoos[pick - 1].sprites;
    ASSERT_FALSE(sprites.empty());
    ASSERT_TRUE(sprites.back());
    EXPECT_NE(first->toolLenses[0]->sprite, sprites.back()) << "the plain lens before the pick";

    Tap(item->gameObject());
    EXPECT_FALSE(first->ShowDressUpUI);
    EXPECT_EQ(first->TattonId, "-" + std::to_string(pick));
    // Both eyes' lens places and the lens in hand show the picked colour.
    for (const auto& t : level->faceSpritePath->GetTransformsByMode(ToolMode::Lenses, 0, 0)) {
        ASSERT_TRUE(t);
        EXPECT_EQ(t->GetComponent<engine::SpriteRenderer>()->sprite, sprites.back()) << t->gameObject()->name;
    }
    ASSERT_EQ(first->toolLenses.size(), 1u);
    EXPECT_EQ(first->toolLenses[0]->sprite, sprites.back());
    // The lens in hand glints.
    ASSERT_GE(first->LensesAni.size(), 2u);
    EXPECT_TRUE(first->LensesAni[1]->gameObject()->activeSelf());
    EXPECT_TRUE(first->LensesAni[1]->enabled());
    // The second lens is dressed alike, and waits for its step.
    FaceLift* second = Tool(1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->toolLenses[0]->sprite, sprites.back());
    EXPECT_EQ(level->_ToolNum, 0) << "the pick does not step the level back";

    // The lens comes back in and waits for the finger.
    ASSERT_TRUE(RunUntil([&] { return !first->EnableMove; }, 3.0f));
    EXPECT_FALSE(first->finished());
}

}  // namespace

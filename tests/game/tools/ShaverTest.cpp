// The shaver, the sprinkler and the beard tool played with a finger on the
// game's own faces: the level makes them from their templates, the finger
// drags them over their picture, and the picture clears (or fills, then
// clears) under the blade until the tool is done and reports its end.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "engine/input/InputScript.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/core/UIManager.h"
#include "game/support/MakeOverScene.h"
#include "engine/core/Lifetime.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "game/meta/VibrationController.h"
#include "game/tools/FacialMask.h"
#include "game/tools/Shaver.h"
#include "game/tools/TextureProgress.h"
#include "game/tools/PaintingToolTestSupport.h"

namespace salon::testing {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

class ShaverTest : public PaintingToolTest {
protected:
    void SetUp() override {
        PaintingToolTest::SetUp();
        RegisterShaverTypes();
        RegisterFacialMaskTypes();
    }

    // The level makes the tool from its template as the catalogue's record
    // says (the first levels use 0.7, the tool moves on with the next-tool
    // button); the tool waits hidden for its step.
    template <class T>
    T* MakeTool(ToolMode mode, int toolId = 0, float schedule = 0.7f) {
        return MakeByLevel<T>(mode, toolId, schedule, 1);
    }

    // Shows the tool at its step and waits until it follows the finger.
    void Show(ToolManager* tool) { ShowAndSettle(tool); }

    // The world point of the opaque texel nearest the middle of the shaver's
    // picture (the stubble is thin strands on a clear ground).
    static Vector3 OpaqueSpot(Shaver* shaver) {
        const engine::Texture2D& tex = *shaver->main_tex;
        const GameObject* book = shaver->Book.get();
        const int w = tex.width(), h = tex.height();
        int best = -1, bx = 0, by = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const bool solid = tex.GetPixel(x, y).a > 0.9f;
                const int d = (x - w / 2) * (x - w / 2) + (y - h / 2) * (y - h / 2);
                if (solid && (best < 0 || d < best)) {
                    best = d;
                    bx = x;
                    by = y;
                }
            }
        EXPECT_GE(best, 0) << "no opaque texel in the picture";
        const Vector3 c = book->transform()->position();
        const Vector3 s = book->transform()->lossyScale();
        return {c.x + (bx + 0.5f - w / 2.0f) / 100.0f * s.x, c.y + (by + 0.5f - h / 2.0f) / 100.0f * s.y, 0.0f};
    }

    // An opaque texel not yet cleared within a texel or two of `t`.
    static PixelColor* OpaqueNear(PixelGrid& grid, Vector2 t) {
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx) {
                PixelColor* r = grid.At(int(t.x) + dx, int(t.y) + dy);
                if (r && r->_color.a > 0.9f && !r->isFilling) return r;
            }
        return nullptr;
    }

    static std::vector<Color> Pixels(const engine::Texture2D& t) {
        std::vector<Color> out;
        for (int y = 0; y < t.height(); ++y)
            for (int x = 0; x < t.width(); ++x) out.push_back(t.GetPixel(x, y));
        return out;
    }
    static bool SamePixels(const std::vector<Color>& a, const std::vector<Color>& b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (std::fabs(a[i].a - b[i].a) > 0.01f || std::fabs(a[i].r - b[i].r) > 0.01f) return false;
        return true;
    }
    static bool AllTransparent(const engine::Texture2D& t) {
        for (int y = 0; y < t.height(); ++y)
            for (int x = 0; x < t.width(); ++x)
                if (t.GetPixel(x, y).a > 0.01f) return false;
        return true;
    }

    // The vibration on, whatever the player's setting says.
    void VibrationOn() { MakeVibration()->vibrate = true; }
};

// --- the shaver ---

TEST_F(ShaverTest, ShaverClearsTheTexelsUnderItsBladeAndLeavesTheRest) {
    ASSERT_TRUE(UseFace(FaceType::KoreaGirlFace));
    Shaver* shaver = MakeTool<Shaver>(ToolMode::Shaver);
    ASSERT_NE(shaver, nullptr);
    ASSERT_TRUE(shaver->main_tex);
    ASSERT_TRUE(shaver->Book);
    EXPECT_EQ(shaver->Book.get(), realFace_->transform()->Find("Face/Cleanup/Shaver")->gameObject());
    EXPECT_FLOAT_EQ(shaver->AllFilling, float(shaver->main_tex->width() * shaver->main_tex->height()));
    EXPECT_FLOAT_EQ(shaver->CompleteSchedule, 0.7f);  // from the level's record
    engine::Texture2D& tex = *shaver->main_tex;
    const std::vector<Color> before = Pixels(tex);
    Show(shaver);

    // Onto a strand of hair, coming in from the right along its row.
    const Vector3 spot = OpaqueSpot(shaver);
    Press();
    DragTipTo(shaver, {spot.x, spot.y}, 100.0f);
    const Vector2 t = TextureProgress::TexelUnderToolTip(shaver->Book.get(), &tex);
    ASSERT_NE(t, Vector2::zero());
    // The strand's texel, within a texel or two of the tip.
    PixelColor* under = OpaqueNear(shaver->allcolorOut, t);
    ASSERT_NE(under, nullptr);
    const int tx = int(under->PixelPos.x), ty = int(under->PixelPos.y);
    const float a0 = under->_a;
    Hold(1);
    EXPECT_NEAR(under->_a, a0 - 0.05f, 1e-4f);
    EXPECT_NEAR(tex.GetPixel(tx, ty).a, under->_a, 0.01f);
    Hold(14);
    EXPECT_TRUE(under->isFilling);
    EXPECT_FLOAT_EQ(tex.GetPixel(tx, ty).a, 0.0f);
    EXPECT_EQ(shaver->GetColorByPixelPos({float(tx), float(ty)}), nullptr);  // cleared texels are not stamped again

    // Rows beyond the blade's reach of its way in and of the spot are as
    // they were, hair included.
    int opaqueFar = 0;
    for (int y = 0; y < tex.height(); ++y) {
        if (std::abs(y - ty) <= 24) continue;
        for (int x = 0; x < tex.width(); ++x) {
            const Color was = before[static_cast<size_t>(y) * tex.width() + x];
            if (was.a > 0.5f) ++opaqueFar;
            ASSERT_NEAR(tex.GetPixel(x, y).a, was.a, 1e-3f) << x << "," << y;
        }
    }
    EXPECT_GT(opaqueFar, 0);
    EXPECT_GT(shaver->currentFilling, 0.0f);
    EXPECT_FALSE(shaver->isComplete);
    Release();
}

TEST_F(ShaverTest, ShaverCompletesAtTheThresholdRestoresHidesAndReportsOnce) {
    ASSERT_TRUE(UseFace(FaceType::KoreaGirlFace));
    MakeSounds();
    VibrationOn();
    Shaver* shaver = MakeTool<Shaver>(ToolMode::Shaver);
    ASSERT_NE(shaver, nullptr);
    ASSERT_TRUE(shaver->main_tex);
    engine::Texture2D& tex = *shaver->main_tex;
    const std::vector<Color> source = Pixels(tex);
    GameObject* book = shaver->Book.get();
    Show(shaver);
    EXPECT_TRUE(shaver->ShaverIsWorking);

    // The shaver is done at the stamp that makes the share reach 0.7 - 0.1.
    float shareBefore = 0.0f;
    Press();
    Sweep(shaver, book, 0.12f, 0.04f, 8, [&] {
        if (!shaver->isComplete) shareBefore = shaver->currentFilling / shaver->AllFilling;
        return shaver->isComplete;
    });
    ASSERT_TRUE(shaver->isComplete);
    const float target = 0.7f - 0.1f;
    EXPECT_GE(shaver->currentFilling / shaver->AllFilling, target);
    EXPECT_LT((shaver->currentFilling - 1.0f) / shaver->AllFilling, target);  // not one texel more
    EXPECT_LT(shareBefore, target);

    // The picture is whole again for its next user, the book is put away,
    // the hum ends and the next-tool button is shown once.
    EXPECT_TRUE(SamePixels(Pixels(tex), source));
    EXPECT_FALSE(book->activeSelf());
    EXPECT_FALSE(shaver->ShaverIsWorking);
    EXPECT_EQ(screens->nextBtnShown, 1);
    EXPECT_TRUE(screens->nextToolClicks.empty());
    EXPECT_TRUE(shaver->finished());
    EXPECT_GT(Haptics::impactCount(), 0);  // it buzzed while it worked
    Frames(1);
    const int hums = Played("Shaver");
    const int impacts = Haptics::impactCount();

    // The finished shaver stays on the face until the level moves on: more
    // shaving changes nothing and reports nothing, and it neither hums nor
    // buzzes, not even when it is put away and shown again.
    const float cleared = shaver->currentFilling;
    DragTipTo(shaver, {book->transform()->position().x, book->transform()->position().y}, 40.0f);
    Hold(60);
    Release();
    Frames(60);
    shaver->gameObject()->SetActive(false);
    Frames(1);
    Show(shaver);
    Frames(100);
    EXPECT_EQ(shaver->currentFilling, cleared);
    EXPECT_EQ(screens->nextBtnShown, 1);
    EXPECT_TRUE(SamePixels(Pixels(tex), source));
    EXPECT_EQ(Played("Shaver"), hums);
    EXPECT_EQ(Haptics::impactCount(), impacts);
    EXPECT_FALSE(shaver->ShaverIsWorking);
}

TEST_F(ShaverTest, LeavingTheLevelHalfwayPutsThePictureBack) {
    ASSERT_TRUE(UseFace(FaceType::KoreaGirlFace));
    Shaver* shaver = MakeTool<Shaver>(ToolMode::Shaver);
    ASSERT_NE(shaver, nullptr);
    ASSERT_TRUE(shaver->main_tex);
    std::shared_ptr<engine::Texture2D> tex = shaver->main_tex;
    const std::vector<Color> source = Pixels(*tex);
    Show(shaver);
    Press();
    const Vector3 spot = OpaqueSpot(shaver);
    DragTipTo(shaver, {spot.x, spot.y}, 100.0f);
    Hold(20);
    Release();
    ASSERT_FALSE(SamePixels(Pixels(*tex), source));

    engine::DestroyImmediate(realFace_);  // the level object goes with the scene
    realFace_ = nullptr;
    EXPECT_TRUE(SamePixels(Pixels(*tex), source));
}

// --- the hum and the buzz ---

TEST_F(ShaverTest, OnlyTheShaverKindHumsAndBuzzesWhileItIsOut) {
    struct Case {
        ToolMode mode;
        bool hums;
    };
    for (const Case c : {Case{ToolMode::Shaver, true}, Case{ToolMode::Sprinkler, false}}) {
        SCOPED_TRACE(engine::EnumName(c.mode));
        ASSERT_TRUE(UseFace(FaceType::KoreaGirlFace));
        MakeSounds();
        VibrationOn();
        Haptics::ResetCount();
        const int humsBefore = Played("Shaver");
        Shaver* tool = MakeTool<Shaver>(c.mode);
        ASSERT_NE(tool, nullptr);
        Show(tool);
        const int impactsOut = Haptics::impactCount();
        Frames(50);  // 1 s
        if (c.hums) {
            EXPECT_GE(Played("Shaver") - humsBefore, 1);
            // One medium impact every 0.1 s.
            EXPECT_NEAR(Haptics::impactCount() - impactsOut, 10, 1);
        } else {
            EXPECT_EQ(Played("Shaver"), humsBefore);
            EXPECT_EQ(Haptics::impactCount(), 0);
        }
        // Put away, the phone is still.
        tool->gameObject()->SetActive(false);
        Frames(1);
        const int impactsHidden = Haptics::impactCount();
        Frames(25);
        EXPECT_EQ(Haptics::impactCount(), impactsHidden);
        engine::DestroyImmediate(realFace_);
        realFace_ = nullptr;
        VibrationController::instance = nullptr;
    }
}

// --- the sprinkler ---

TEST_F(ShaverTest, SprinklerErasesItsOwnLayer) {
    ASSERT_TRUE(UseFace(FaceType::KoreaGirlFace));
    Shaver* sprinkler = MakeTool<Shaver>(ToolMode::Sprinkler);
    ASSERT_NE(sprinkler, nullptr);
    ASSERT_TRUE(sprinkler->main_tex);
    EXPECT_EQ(sprinkler->main_tex.get(),
              engine::Resources::Load<engine::Texture2D>("Texture/KoreaGirlFace/Sprinkler/0").get());
    EXPECT_EQ(sprinkler->Book.get(), realFace_->transform()->Find("Face/Cleanup/DirtyStuff")->gameObject());
    auto hair = engine::Resources::Load<engine::Texture2D>("Texture/KoreaGirlFace/Shaver/0");
    ASSERT_TRUE(hair);
    const std::vector<Color> hairBefore = Pixels(*hair);
    Show(sprinkler);

    Press();
    const Vector3 spot = OpaqueSpot(sprinkler);
    DragTipTo(sprinkler, {spot.x, spot.y}, 100.0f);
    const Vector2 t = TextureProgress::TexelUnderToolTip(sprinkler->Book.get(), sprinkler->main_tex.get());
    ASSERT_NE(t, Vector2::zero());
    PixelColor* dirt = OpaqueNear(sprinkler->allcolorOut, t);
    ASSERT_NE(dirt, nullptr);
    Hold(15);
    Release();
    EXPECT_TRUE(dirt->isFilling);
    EXPECT_FLOAT_EQ(sprinkler->main_tex->GetPixel(int(dirt->PixelPos.x), int(dirt->PixelPos.y)).a, 0.0f);
    EXPECT_GT(sprinkler->currentFilling, 0.0f);
    EXPECT_TRUE(SamePixels(Pixels(*hair), hairBefore));  // the hair is another tool's
}

// --- the beard ---

TEST_F(ShaverTest, BeardPaintsTheFoamThenTheRazorShavesItOff) {
    ASSERT_TRUE(UseFace(FaceType::AfricaManFace));
    Beard* beard = MakeTool<Beard>(ToolMode::Beard);
    ASSERT_NE(beard, nullptr);
    ASSERT_TRUE(beard->main_tex);
    engine::Texture2D& tex = *beard->main_tex;
    GameObject* book = beard->Book.get();
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book, realFace_->transform()->Find("Face/Cleanup/Beard")->gameObject());
    EXPECT_TRUE(book->activeSelf());
    EXPECT_FLOAT_EQ(book->transform()->localScale().x, 2.8f);
    GameObject* stubble = realFace_->transform()->Find("Face/Cleanup/Shaver")->gameObject();
    ASSERT_EQ(beard->BeardStageCompleteHide.size(), 1u);
    EXPECT_EQ(beard->BeardStageCompleteHide[0].get(), stubble);
    GameObject* applicator = beard->Stage1Tool.get();
    GameObject* razor = beard->Stage2Tool.get();
    ASSERT_NE(applicator, nullptr);
    ASSERT_NE(razor, nullptr);

    // The first stage starts from an empty picture.
    EXPECT_TRUE(beard->isOintment);
    EXPECT_TRUE(AllTransparent(tex));
    Show(beard);
    EXPECT_TRUE(applicator->activeInHierarchy());
    EXPECT_FALSE(razor->activeInHierarchy());

    Press();
    Sweep(beard, book, 0.4f, 0.15f, 10, [&] { return !beard->isOintment; });
    ASSERT_FALSE(beard->isOintment);
    // Foam done: the whole picture shows, the razor comes in with its intro,
    // the stubble goes, and shaving counts from 0 against every texel.
    std::vector<Color> whole;
    for (const PixelColor& r : beard->allcolorOut.cells()) {
        EXPECT_FALSE(r.isFilling);
        whole.push_back(r._color);
    }
    EXPECT_TRUE(SamePixels(Pixels(tex), whole));
    EXPECT_FALSE(beard->isComplete);
    EXPECT_TRUE(beard->isPlayAni);
    EXPECT_EQ(beard->_currentFilling, 0.0f);
    EXPECT_FLOAT_EQ(beard->_AllFilling, float(tex.width() * tex.height()));
    EXPECT_TRUE(razor->activeInHierarchy());
    EXPECT_FALSE(applicator->activeInHierarchy());
    EXPECT_FALSE(stubble->activeSelf());
    EXPECT_EQ(beard->modelPattern, beard->ModelPatterns[1]);
    EXPECT_EQ(screens->nextBtnShown, 0);

    // While the intro plays the finger does nothing.
    Hold(5);
    EXPECT_EQ(beard->_currentFilling, 0.0f);
    Release();
    for (int i = 0; i < 100 && beard->isPlayAni; ++i) Frames(1);
    EXPECT_FALSE(beard->isPlayAni);  // the intro's end came through the relay

    Press();
    Sweep(beard, book, 0.4f, 0.15f, 10, [&] { return beard->isComplete; });
    Release();
    ASSERT_TRUE(beard->isComplete);
    EXPECT_GE(beard->_currentFilling / beard->_AllFilling, 0.7f - 0.1f);
    // Shaved: the picture is cleared, its book stays, the end is reported once.
    EXPECT_TRUE(AllTransparent(tex));
    EXPECT_TRUE(book->activeSelf());
    EXPECT_EQ(screens->nextBtnShown, 1);
    Press();
    Hold(20);
    Release();
    EXPECT_EQ(screens->nextBtnShown, 1);

    // The level calls the tool's Restore by name when it is left.
    const engine::MethodEntry* restore = engine::TypeRegistry::FindMethod(*beard, "Restore");
    ASSERT_NE(restore, nullptr);
    restore->call(beard, engine::MethodArg{});
    EXPECT_TRUE(SamePixels(Pixels(tex), whole));
}

// --- a finger beside the picture, for every tool on the pixel grid ---

TEST_F(ShaverTest, AFingerBesideThePictureChangesNoTexelAndCountsNothing) {
    struct Case {
        const char* name;
        FaceType face;
        ToolMode mode;
        bool razor = false;  // the beard's second stage
    };
    const Case cases[] = {
        {"shaver", FaceType::KoreaGirlFace, ToolMode::Shaver},
        {"sprinkler", FaceType::KoreaGirlFace, ToolMode::Sprinkler},
        {"beard foam", FaceType::AfricaManFace, ToolMode::Beard},
        {"beard razor", FaceType::AfricaManFace, ToolMode::Beard, true},
        {"facial mask", FaceType::KoreaGirlFace, ToolMode::FacialMask},
        {"blush", FaceType::KoreaGirlFace, ToolMode::Blush},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(UseFace(c.face));
        // Every tool on the grid shows what it works, whatever its class.
        ToolManager* tool = nullptr;
        if (c.mode == ToolMode::Beard) {
            Beard* beard = MakeTool<Beard>(c.mode);
            ASSERT_NE(beard, nullptr);
            tool = beard;
            Show(beard);
            if (c.razor) {
                // The foam is done: the razor comes in and shaves from 0.
                beard->_currentFilling = beard->_AllFilling;
                beard->JudgResult();
                ASSERT_FALSE(beard->isOintment);
                for (int i = 0; i < 100 && beard->isPlayAni; ++i) Frames(1);
                ASSERT_FALSE(beard->isPlayAni);
            }
        } else if (c.mode == ToolMode::Shaver || c.mode == ToolMode::Sprinkler) {
            tool = MakeTool<Shaver>(c.mode);
            ASSERT_NE(tool, nullptr);
            Show(tool);
        } else {
            tool = MakeTool<FacialMask>(c.mode);
            ASSERT_NE(tool, nullptr);
            Show(tool);
        }
        ASSERT_TRUE(tool->WorkedPicture());
        const PictureWork work = *tool->WorkedPicture();
        const PixelGrid* grid = work.grid;
        const engine::Texture2D* tex = work.texture;
        const GameObject* book = work.book;
        const auto progress = [tool] { return tool->WorkedPicture()->filled; };
        ASSERT_TRUE(tex && book && grid && !grid->empty());
        EXPECT_GT(work.all, 0.0f);
        EXPECT_EQ(work.count, c.mode == ToolMode::FacialMask || c.mode == ToolMode::Blush ? GridCount::ColouredPixels
                                                                                         : GridCount::EveryPixel);
        EXPECT_EQ(TextureProgress::UnworkedCount(*grid, work.count), int(work.all - work.filled));
        ASSERT_FALSE(tool->ShowDressUpUI);

        // A coloured texel near the middle, and where its world point is.
        const std::optional<Vector2> texel = TextureProgress::NearestUnworked(
            *grid, {grid->width() / 2.0f, grid->height() / 2.0f}, GridCount::ColouredPixels);
        ASSERT_TRUE(texel);
        const std::optional<Vector3> spot = TextureProgress::TexelWorldPosition(book, tex, int(texel->x), int(texel->y));
        ASSERT_TRUE(spot);
        const engine::Bounds b = book->GetComponent<engine::SpriteRenderer>()->bounds();
        const Vector2 beside{b.center.x, b.max().y + 0.8f};
        const std::vector<engine::Color32> untouched = tex->GetPixels32();
        const auto off = [&] { return TextureProgress::TexelUnderToolTip(book, tex) == Vector2::zero(); };

        // Brought beside the picture, then pressed, held and moved there.
        const Vector3 tip = Tip(tool);
        tool->transform()->SetPosition(tool->transform()->position() + Vector3{beside.x - tip.x, beside.y - tip.y, 0});
        ASSERT_TRUE(off());
        Press();
        Hold(15);
        DragTipTo(tool, {beside.x + 0.3f, beside.y}, 10.0f);
        DragTipTo(tool, beside, 10.0f);
        Release();
        EXPECT_EQ(progress(), 0.0f);
        EXPECT_TRUE(tex->GetPixels32() == untouched) << "a texel changed while the finger was beside the picture";

        // A press that starts on the picture and drags off it: the picture
        // changes along the way only, never in the corner the way is far from.
        Press();
        DragTipTo(tool, {spot->x, spot->y}, 60.0f);
        const Vector2 under = TextureProgress::TexelUnderToolTip(book, tex);
        EXPECT_NEAR(under.x, texel->x + 0.5f, 2.0f);
        EXPECT_NEAR(under.y, texel->y + 0.5f, 2.0f);
        Hold(2);
        DragTipTo(tool, beside, 100.0f);
        ASSERT_TRUE(off());
        const float counted = progress();
        Hold(15);
        DragTipTo(tool, {beside.x + 0.3f, beside.y}, 10.0f);
        Release();
        EXPECT_EQ(progress(), counted);
        const std::vector<engine::Color32> after = tex->GetPixels32();
        int cornerChanged = 0, cornerCounted = 0;
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 12; ++x) {
                cornerChanged += after[size_t(y) * tex->width() + x] == untouched[size_t(y) * tex->width() + x] ? 0 : 1;
                cornerCounted += grid->At(x, y)->isFilling ? 1 : 0;
            }
        EXPECT_EQ(cornerChanged, 0);
        EXPECT_EQ(cornerCounted, 0);
        const std::vector<engine::Color32> pixels = after;

        // Back on the picture, on a texel not worked yet, the tool works again.
        const std::optional<Vector2> next = TextureProgress::NearestUnworked(*grid, *texel, GridCount::ColouredPixels);
        ASSERT_TRUE(next);
        const std::optional<Vector3> nextSpot = TextureProgress::TexelWorldPosition(book, tex, int(next->x), int(next->y));
        ASSERT_TRUE(nextSpot);
        Press();
        DragTipTo(tool, {nextSpot->x, nextSpot->y}, 60.0f);
        Hold(20);
        Release();
        EXPECT_GT(progress(), counted);
        EXPECT_FALSE(tex->GetPixels32() == pixels);

        engine::DestroyImmediate(realFace_);  // the picture goes back for the next case
        realFace_ = nullptr;
    }
}

TEST_F(ShaverTest, ABeardWithoutItsRazorPatternOrIntroStillShavesAfterALogLine) {
    struct Case {
        const char* name;
        const char* logged;
        std::function<void(Beard*)> spoil;
    };
    const Case cases[] = {
        {"one brush pattern", "no pattern for its second stage",
         [](Beard* b) { b->ModelPatterns.resize(1); }},
        {"no razor intro", "no razor intro animation",
         [](Beard* b) { engine::DestroyImmediate(b->Stage2Tool->GetComponent<engine::Animator>()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(UseFace(FaceType::AfricaManFace));
        Beard* beard = MakeTool<Beard>(ToolMode::Beard);
        ASSERT_NE(beard, nullptr);
        c.spoil(beard);
        const int reportsBefore = screens->nextBtnShown;
        Show(beard);
        engine::Debug::Capture log;
        Press();
        Sweep(beard, beard->Book.get(), 0.4f, 0.15f, 10, [&] { return !beard->isOintment; });
        Release();
        ASSERT_FALSE(beard->isOintment);
        EXPECT_TRUE(log.Contains(c.logged));
        EXPECT_FALSE(beard->modelPos.empty());
        for (int i = 0; i < 100 && beard->isPlayAni; ++i) Frames(1);
        ASSERT_FALSE(beard->isPlayAni);
        Press();
        Sweep(beard, beard->Book.get(), 0.4f, 0.15f, 10, [&] { return beard->isComplete; });
        Release();
        EXPECT_TRUE(beard->isComplete);
        EXPECT_EQ(screens->nextBtnShown, reportsBefore + 1);
        engine::DestroyImmediate(realFace_);
        realFace_ = nullptr;
    }
}

// --- every level of the game ---

TEST_F(ShaverTest, EveryLevelsBladeToolFindsItsPictureAndBookOnItsFace) {
    const std::vector<CatalogueTool> tools = CatalogueToolsOf({"Shaver", "Sprinkler", "Beard"});
    for (const CatalogueTool& tool : tools) {
        SCOPED_TRACE(tool.name);
        ASSERT_TRUE(UseFace(tool.face));
        engine::Debug::Capture log;
        if (tool.kind == ToolMode::Beard) {
            Beard* beard = MakeTool<Beard>(tool.kind, tool.toolId);
            ASSERT_NE(beard, nullptr);
            EXPECT_TRUE(beard->main_tex);
            EXPECT_TRUE(beard->Book);
            EXPECT_GT(beard->_AllFilling, 0.0f);
            EXPECT_FALSE(beard->modelPos.empty());
        } else {
            ASSERT_NO_FATAL_FAILURE(ExpectItFoundItsPicture(MakeTool<Shaver>(tool.kind, tool.toolId)));
        }
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
        engine::DestroyImmediate(realFace_);
        realFace_ = nullptr;
    }
    EXPECT_GE(tools.size(), 3u);
}

// --- missing pictures ---

TEST_F(ShaverTest, AMissingPictureIsALogLineAndTheToolNeverCompletes) {
    struct Case {
        ToolMode mode;
        FaceType face;
        int toolId;
        const char* path;
    };
    for (const Case c : {Case{ToolMode::Shaver, FaceType::KoreaGirlFace, 7, "Texture/KoreaGirlFace/Shaver/7"},
                         Case{ToolMode::Beard, FaceType::AfricaManFace, 4, "Texture/AfricaManFace/Beard/4"}}) {
        SCOPED_TRACE(c.path);
        ASSERT_TRUE(UseFace(c.face));
        engine::Debug::Capture log;
        ToolManager* tool = c.mode == ToolMode::Beard ? static_cast<ToolManager*>(MakeTool<Beard>(c.mode, c.toolId))
                                                      : static_cast<ToolManager*>(MakeTool<Shaver>(c.mode, c.toolId));
        ASSERT_NE(tool, nullptr);
        EXPECT_TRUE(log.Contains(c.path));
        Show(tool);
        // Work all over the middle of the face.
        Press();
        for (int pass = 0; pass < 2; ++pass)
            for (float y = -2.0f; y <= 1.0f; y += 0.5f) {
                DragTipTo(tool, {-1.5f, y}, 100.0f);
                DragTipTo(tool, {1.5f, y}, 20.0f);
            }
        Release();
        Frames(10);
        EXPECT_EQ(screens->nextBtnShown, 0);
        if (auto* shaver = dynamic_cast<Shaver*>(tool)) {
            EXPECT_FALSE(shaver->isComplete);
        }
        if (auto* beard = dynamic_cast<Beard*>(tool)) {
            EXPECT_TRUE(beard->isOintment);
            EXPECT_FALSE(beard->isComplete);
        }
        engine::DestroyImmediate(realFace_);
        realFace_ = nullptr;
    }
}


// --- the game's first level, played ---

class ShaverLevelTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        RegisterShaverTypes();
        // The finger reaches the game as on the phone: input, then the pointer events.
        engine::InputFeed::Reset();
        engine::Engine::AddSystem(engine::FramePhase::Input, [] {
            engine::InputFeed::BeginFrame(engine::Time::unscaledDeltaTime);
            engine::InputFeed::EndFrame();
            engine::ui::ProcessPointerEvents();
        });
    }

    // Plays the steps and runs frames until they are all taken in.
    void Play(engine::InputScript script) {
        engine::Input::Play(std::move(script));
        Frames(1);
        for (int i = 0; i < 5 && engine::Input::scriptRunning(); ++i) Frames(1);
    }
    // A tap on the middle of an interface element.
    void Tap(GameObject* element) {
        ASSERT_NE(element, nullptr);
        engine::ui::UpdateLayout();
        Vector3 corners[4];
        element->GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
        engine::InputScript script;
        script.Tap(0, {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
        engine::Input::Play(script);
        Frames(3);
    }
    // One pointer step of the held finger; on the small screen the finger
    // lifts and starts again from the middle when it would leave it (the
    // tool only follows the finger's movement).
    void Step(Vector2 delta) {
        const Vector2 middle{screenWidth / 2.0f, screenHeight / 2.0f};
        Vector2 next = finger_ + delta;
        const bool leaves = next.x < 10 || next.y < 10 || next.x > screenWidth - 10 || next.y > screenHeight - 10;
        if (!down_ || leaves) {
            if (down_) Play(engine::InputScript().Release(0, finger_));
            finger_ = middle;
            Play(engine::InputScript().Press(0, finger_));
            down_ = true;
            next = finger_ + delta;
        }
        finger_ = next;
        Play(engine::InputScript().Move(0, finger_));
    }
    void DragTipTo(ToolManager* tool, Vector2 world, float stepPixels, const std::function<bool()>& stop) {
        for (int guard = 0; guard < 600; ++guard) {
            if (stop()) return;
            const Vector3 tip = tool->ToolTrans->position();
            Vector2 d{(world.x - tip.x) * 100.0f, (world.y - tip.y) * 100.0f};
            const float length = d.magnitude();
            if (length < 1.5f) return;
            if (length > stepPixels) d = d * (stepPixels / length);
            Step(d);
        }
    }

    Vector2 finger_;
    bool down_ = false;
};

TEST_F(ShaverLevelTest, TheFirstLevelsSprinklerIsPlayedOffTheFaceByAFinger) {
    GameManager* gm = OpenMakeOver();
    ASSERT_NE(gm, nullptr);
    Frames(1);
    UIManager* ui = UIManager::instance.get();
    ASSERT_NE(ui, nullptr);
    LevelItem* level = gm->currentLevel.get();
    ASSERT_NE(level, nullptr);
    ASSERT_EQ(level->faceType, FaceType::KoreaGirlFace);
    ASSERT_FALSE(level->_levelData.tools.empty());
    const ToolInfo& first = level->_levelData.tools[0];
    ASSERT_EQ(first.mode, ToolMode::Sprinkler);
    ASSERT_TRUE(first.Prefabs);
    auto* sprinkler = first.Prefabs->GetComponent<Shaver>();
    ASSERT_NE(sprinkler, nullptr);
    EXPECT_FLOAT_EQ(sprinkler->CompleteSchedule, first.CompleteSchedule);
    ASSERT_TRUE(sprinkler->main_tex);
    GameObject* book = sprinkler->Book.get();
    ASSERT_NE(book, nullptr);

    // The start button (on an ambience level it first shows the ambience).
    for (int i = 0; i < 3 && !level->gameObject()->activeSelf(); ++i) {
        ui->StartGameBtnClick();
        Frames(2);
    }
    ASSERT_TRUE(level->gameObject()->activeSelf());
    EXPECT_EQ(level->_ToolNum, 0);
    // The face comes in, then the first step's tool.
    for (int i = 0; i < 300 && !sprinkler->gameObject()->activeInHierarchy(); ++i) Frames(1);
    ASSERT_TRUE(sprinkler->gameObject()->activeInHierarchy());
    for (int i = 0; i < 300 && sprinkler->EnableMove; ++i) Frames(1);
    Frames(30);
    EXPECT_EQ(gm->ToolTrans.get(), sprinkler->ToolTrans.get());

    const engine::Bounds b = book->GetComponent<engine::SpriteRenderer>()->bounds();
    auto done = [&] { return sprinkler->isComplete; };
    for (int pass = 0; pass < 6 && !done(); ++pass) {
        bool right = true;
        for (float y = b.min().y + 0.2f; y < b.max().y && !done(); y += 0.3f) {
            DragTipTo(sprinkler, {right ? b.min().x + 0.05f : b.max().x - 0.05f, y}, 100.0f, done);
            DragTipTo(sprinkler, {right ? b.max().x - 0.05f : b.min().x + 0.05f, y}, 8.0f, done);
            right = !right;
        }
    }
    if (down_) Play(engine::InputScript().Release(0, finger_));
    ASSERT_TRUE(sprinkler->isComplete) << sprinkler->currentFilling << " of " << sprinkler->AllFilling << " tip "
                                       << sprinkler->ToolTrans->position().x << "," << sprinkler->ToolTrans->position().y
                                       << " book " << b.min().x << ".." << b.max().x << " " << b.min().y << ".." << b.max().y;
    Frames(2);
    // The dirt is gone from the face and the next-tool button is offered.
    EXPECT_FALSE(book->activeSelf());
    EXPECT_TRUE(ui->NextBtn && ui->NextBtn->activeInHierarchy());
}
}  // namespace
}  // namespace salon::testing

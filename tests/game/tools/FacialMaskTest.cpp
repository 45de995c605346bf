// The facial mask and the make-up brushes played with a finger on the
// game's own faces: the level makes them from their templates, the finger
// drags them over their picture, and the make-up shows under the brush
// until enough of it is on and the tool reports its end.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Debug.h"
#include "engine/core/Lifetime.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "game/core/FaceSpritePath.h"
#include "game/tools/FacialMask.h"
#include "game/tools/TextureProgress.h"
#include "game/tools/PaintingToolTestSupport.h"

namespace salon::testing {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// The painting kinds that have their tool template.
const std::set<std::string> kPaintingKinds = {"FacialMask", "Blush", "Foundation", "HighLight", "EyeShadow", "Eyeliner", "EyebrowPencil", "Lipstick",
                                               "BlackheadSticker"};

class FacialMaskTest : public PaintingToolTest {
protected:
    void SetUp() override {
        PaintingToolTest::SetUp();
        RegisterFacialMaskTypes();
    }

    // The level makes the tool from its template as a catalogue record says
    // (the make-up levels give 0.6 and move on with the next-tool button).
    FacialMask* MakeMask(ToolMode mode, int toolId = 0, float schedule = 0.6f) {
        return MakeByLevel<FacialMask>(mode, toolId, schedule, 2);
    }
    void Show(ToolManager* tool) { ShowAndSettle(tool); }

    // Strokes until the tool is done, with the footprint's own reach.
    void PaintUntilDone(FacialMask* mask) {
        const float reach = mask->modelPattern ? mask->modelPattern->height() / 100.0f : 0.1f;
        const float scale = std::fabs(mask->Book->transform()->lossyScale().y);
        Press();
        Sweep(mask, mask->Book.get(), reach * scale * 0.5f, reach * scale * 0.3f, 6, [&] { return mask->isComplete; });
        Release();
    }

    // The world point of the coloured texel nearest the picture's middle
    // (its source colour, from the grid).
    static Vector3 ColouredSpot(FacialMask* mask) {
        const engine::Texture2D& tex = *mask->main_tex;
        const int w = tex.width(), h = tex.height();
        int best = -1, bx = 0, by = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const PixelColor* r = mask->allcolorOut.At(x, y);
                const int d = (x - w / 2) * (x - w / 2) + (y - h / 2) * (y - h / 2);
                if (r && r->_color.a > 0.9f && (best < 0 || d < best)) {
                    best = d;
                    bx = x;
                    by = y;
                }
            }
        EXPECT_GE(best, 0) << "no coloured texel in the picture";
        const Vector3 c = mask->Book->transform()->position();
        const Vector3 s = mask->Book->transform()->lossyScale();
        return {c.x + (bx + 0.5f - w / 2.0f) / 100.0f * s.x, c.y + (by + 0.5f - h / 2.0f) / 100.0f * s.y, 0.0f};
    }

    // Every texel shows its record's source colour.
    static bool ShowsSource(FacialMask* mask) {
        const engine::Texture2D& tex = *mask->main_tex;
        for (int y = 0; y < tex.height(); ++y)
            for (int x = 0; x < tex.width(); ++x) {
                const PixelColor* r = mask->allcolorOut.At(x, y);
                if (!r || std::fabs(tex.GetPixel(x, y).a - r->_color.a) > 0.01f) return false;
            }
        return true;
    }
    static int VisibleTexels(const engine::Texture2D& tex) {
        int n = 0;
        for (int y = 0; y < tex.height(); ++y)
            for (int x = 0; x < tex.width(); ++x)
                if (tex.GetPixel(x, y).a > 0.01f) ++n;
        return n;
    }

};

// --- the facial mask ---

TEST_F(FacialMaskTest, TheMaskShowsUnderTheBrushAndCompletesAtNinetyPercentOnce) {
    ASSERT_TRUE(UseFace(FaceType::KoreaGirlFace));
    MakeSounds();
    FacialMask* mask = MakeMask(ToolMode::FacialMask);
    ASSERT_NE(mask, nullptr);
    ASSERT_TRUE(mask->main_tex);
    ASSERT_TRUE(mask->Book);
    EXPECT_EQ(mask->Book.get(), faceLevel_->faceSpritePath->FMBookByMode(ToolMode::FacialMask, 0));
    engine::Texture2D& tex = *mask->main_tex;

    // The picture starts hidden; only its coloured texels count.
    EXPECT_EQ(VisibleTexels(tex), 0);
    int coloured = 0;
    for (int y = 0; y < tex.height(); ++y)
        for (int x = 0; x < tex.width(); ++x)
            if (mask->allcolorOut.At(x, y)->_color.a > 0.0f) ++coloured;
    EXPECT_FLOAT_EQ(mask->AllFilling, float(coloured));
    EXPECT_LT(coloured, tex.width() * tex.height());
    EXPECT_FALSE(mask->modelPos.empty());

    Show(mask);
    ASSERT_TRUE(mask->BookObj);
    EXPECT_FALSE(mask->BookObj->activeSelf());  // the finished mask waits for the end
    // The tool rests over the mask. The first frame of a press only takes
    // its point; the next one paints the texels under the brush.
    const Vector2 t = TextureProgress::TexelUnderToolTip(mask->Book.get(), &tex);
    ASSERT_NE(t, Vector2::zero());
    Press();
    EXPECT_EQ(mask->currentFilling, 0.0f);
    EXPECT_EQ(VisibleTexels(tex), 0);
    Hold(1);
    const PixelColor* under = mask->allcolorOut.At(int(t.x), int(t.y));
    ASSERT_NE(under, nullptr);
    EXPECT_TRUE(under->isFilling);
    EXPECT_NEAR(tex.GetPixel(int(t.x), int(t.y)).a, under->_color.a, 0.01f);
    EXPECT_NEAR(tex.GetPixel(int(t.x), int(t.y)).r, under->_color.r, 0.01f);
    EXPECT_GT(VisibleTexels(tex), 0);
    // Texels beyond the brush's reach are still hidden.
    EXPECT_LT(VisibleTexels(tex), int(mask->modelPos.size()) + 1);
    Release();

    // Stroked all over, it is done at 90 % whatever the record said.
    float shareBefore = 0.0f;
    Press();
    Sweep(mask, mask->Book.get(), 0.15f, 0.06f, 6, [&] {
        if (!mask->isComplete) shareBefore = mask->currentFilling / mask->AllFilling;
        return mask->isComplete;
    });
    Release();
    ASSERT_TRUE(mask->isComplete);
    EXPECT_FLOAT_EQ(mask->CompleteSchedule, 1.0f);
    EXPECT_GE(mask->currentFilling / mask->AllFilling, 0.9f - 1e-3f);
    EXPECT_LT(shareBefore, 0.9f);
    EXPECT_TRUE(ShowsSource(mask));  // the whole mask shows
    // The finished mask replaces the painted one.
    ASSERT_TRUE(mask->BookObj);
    EXPECT_TRUE(mask->BookObj->activeSelf());
    EXPECT_FALSE(mask->Book->activeSelf());
    EXPECT_EQ(screens->nextBtnShown, 1);

    // More painting reports nothing more, and the finished brush is silent.
    EXPECT_TRUE(mask->finished());
    EXPECT_GT(Played("FacialMask"), 0);  // it swished while it painted
    Frames(1);
    const int swishes = Played("FacialMask");
    const float done = mask->currentFilling;
    Press();
    Sweep(mask, mask->Book.get(), 0.3f, 0.1f, 1, [] { return false; });
    Release();
    EXPECT_EQ(mask->currentFilling, done);
    EXPECT_EQ(screens->nextBtnShown, 1);
    EXPECT_EQ(Played("FacialMask"), swishes);
}

// --- the brushes ---

TEST_F(FacialMaskTest, EachBrushPaintsItsOwnLayerAndEndsAtItsKindsShare) {
    struct Case {
        ToolMode mode;
        FaceType face;
        float target;  // share of the coloured texels that ends the tool
        float scale;   // the book's scale on that face
        int style = 0; // the style option the player picks first (0: the level offers none)
    };
    const Case cases[] = {
        {ToolMode::Blush, FaceType::KoreaGirlFace, 0.75f, 4.4f},
        {ToolMode::Foundation, FaceType::KoreaGirlFace, 0.8f, 2.94f},
        {ToolMode::Foundation, FaceType::SoGayFace, 0.75f, 3.3f},
        {ToolMode::HighLight, FaceType::SoGayFace, 0.9f, 1.2f},
        {ToolMode::EyeShadow, FaceType::SoGayFace, 0.9f, 2.0f, 1},
        {ToolMode::Eyeliner, FaceType::KoreaGirlFace, 0.95f, 1.8f},
        {ToolMode::EyebrowPencil, FaceType::KoreaGirlFace, 0.9f, 1.5f, 2},
        {ToolMode::Lipstick, FaceType::KoreaGirlFace, 0.9f, 1.8f, 3},
        {ToolMode::Lipstick, FaceType::AfricaGirlFace, 0.8f, 2.5f, 1},
        {ToolMode::BlackheadSticker, FaceType::SoGayFace, 0.9f, 1.38f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::EnumName(c.mode)) + " on " + engine::EnumName(c.face));
        ASSERT_TRUE(UseFace(c.face));
        const int shown = screens->nextBtnShown;
        FacialMask* mask = MakeMask(c.mode);
        ASSERT_NE(mask, nullptr);
        ASSERT_TRUE(mask->main_tex);
        EXPECT_EQ(mask->main_tex, TextureProgress::LoadTexture(FacialMask::PicturePath(c.mode, c.face, 0, "")));
        ASSERT_TRUE(mask->Book);
        EXPECT_EQ(mask->Book.get(), faceLevel_->faceSpritePath->FMBookByMode(c.mode, 0));
        EXPECT_NEAR(std::fabs(mask->Book->transform()->localScale().y), c.scale, 1e-4f);
        EXPECT_EQ(VisibleTexels(*mask->main_tex), 0);
        Show(mask);
        if (c.style > 0) {
            // Without a style chooser in the scene the tool does not wait for a choice.
            EXPECT_FALSE(mask->ShowDressUpUI);
            mask->PickStyle(c.style, {});
            EXPECT_FALSE(mask->ShowDressUpUI);
            EXPECT_EQ(mask->main_tex, TextureProgress::LoadTexture(FacialMask::PicturePath(
                                          c.mode, c.face, 0, "-" + std::to_string(c.style))));
            for (int i = 0; i < 200 && mask->EnableMove; ++i) Frames(1);
            Frames(26);
        }

        float shareBefore = 0.0f;
        // A brush that works in shots is stroked at the pace of its shots.
        holdPerStep = mask->isShoot ? int(std::lround(mask->time / frameTime)) : 0;
        Press();
        const float reach = mask->modelPattern ? mask->modelPattern->height() / 100.0f : 0.1f;
        const float scale = std::fabs(mask->Book->transform()->lossyScale().y);
        Sweep(mask, mask->Book.get(), reach * scale * 0.5f, reach * scale * 0.3f, 6, [&] {
            if (!mask->isComplete) shareBefore = mask->currentFilling / mask->AllFilling;
            return mask->isComplete;
        });
        Release();
        holdPerStep = 0;
        ASSERT_TRUE(mask->isComplete) << mask->currentFilling << " of " << mask->AllFilling << " dress " << mask->ShowDressUpUI << " ani " << mask->isPlayAni << " book "
                                      << mask->Book->GetComponent<engine::SpriteRenderer>()->bounds().size().x;
        EXPECT_GE(mask->currentFilling / mask->AllFilling, c.target - 1e-3f);
        EXPECT_LT(shareBefore, c.target);
        EXPECT_TRUE(ShowsSource(mask));
        EXPECT_EQ(screens->nextBtnShown, shown + 1);
    }
}

TEST_F(FacialMaskTest, AShootingToolStampsOncePerShotWhileHeld) {
    ASSERT_TRUE(UseFace(FaceType::KoreaGirlFace));
    FacialMask* mask = MakeMask(ToolMode::FacialMask);
    ASSERT_NE(mask, nullptr);
    ASSERT_TRUE(mask->main_tex);
    mask->isShoot = true;
    mask->time = 1.0f;
    Show(mask);
    ASSERT_NE(TextureProgress::TexelUnderToolTip(mask->Book.get(), mask->main_tex.get()), Vector2::zero());
    const int perSecond = int(std::lround(1.0f / frameTime));
    ASSERT_GE(perSecond, 10);

    // The press takes its point; the first shot comes a second later.
    Press();
    Hold(perSecond - 2);
    EXPECT_EQ(mask->currentFilling, 0.0f);
    Hold(4);
    const float first = mask->currentFilling;
    EXPECT_GT(first, 0.0f);

    // Moved on at once, the brush paints nothing until its next shot.
    const Vector3 tip = Tip(mask);
    DragTipTo(mask, {tip.x + 0.3f, tip.y}, 20.0f);
    Hold(perSecond - 2 - 16);
    EXPECT_EQ(mask->currentFilling, first);
    Hold(20);
    EXPECT_GT(mask->currentFilling, first);
    Release();
}

TEST_F(FacialMaskTest, TheBrushLeansAgainstTheStroke) {
    ASSERT_TRUE(UseFace(FaceType::KoreaGirlFace));
    FacialMask* mask = MakeMask(ToolMode::FacialMask);
    ASSERT_NE(mask, nullptr);
    auto controller = engine::RuntimeAnimatorController::FromJson(
        nlohmann::json::parse(R"({"parameters": [{"name": "Up", "type": "Bool"}, {"name": "Down", "type": "Bool"},
                                                  {"name": "Left", "type": "Bool"}, {"name": "Right", "type": "Bool"}],
                                  "defaultState": "Idle", "states": [{"name": "Idle"}]})"),
        "brush lean");
    ASSERT_TRUE(controller);
    auto* lean = GameObject::Create("Lean", mask->transform())->AddComponent<engine::Animator>();
    lean->runtimeAnimatorController = controller;
    mask->ToolAni = lean;
    Show(mask);

    struct Case {
        Vector2 stroke;  // world units
        MouseDirection dir;
        const char* on;  // the one bool set
    };
    Press();
    for (const Case c : {Case{{0, 0.4f}, MouseDirection::Up, "Down"}, Case{{-0.4f, 0}, MouseDirection::Left, "Right"},
                         Case{{0, -0.4f}, MouseDirection::Down, "Up"}, Case{{0.4f, 0}, MouseDirection::Right, "Left"}}) {
        SCOPED_TRACE(c.on);
        const Vector3 tip = Tip(mask);
        DragTipTo(mask, {tip.x + c.stroke.x, tip.y + c.stroke.y}, 10.0f);
        EXPECT_EQ(mask->Dir, c.dir);
        for (const char* p : {"Up", "Down", "Left", "Right"}) EXPECT_EQ(lean->GetBool(p), std::string(p) == c.on) << p;
    }
    Release();
}

// --- style options ---

TEST_F(FacialMaskTest, AStyleOptionLoadsItsOwnPictureAndTheEyeShadowItsScale) {
    ASSERT_TRUE(UseFace(FaceType::KoreaGirlFace));
    FacialMask* mask = MakeMask(ToolMode::EyeShadow);
    ASSERT_NE(mask, nullptr);
    ASSERT_TRUE(mask->main_tex && mask->Book);
    const std::shared_ptr<engine::Texture2D> plain = mask->main_tex;
    EXPECT_EQ(VisibleTexels(*plain), 0);

    struct Case {
        int id;
        const char* path;
        const char* suffix;
        float scale;
    };
    for (const Case c : {Case{2, "Texture/KoreaGirlFace/EyeShadow/0-2", "-2", 1.5f},
                         Case{3, "Texture/KoreaGirlFace/EyeShadow/0-3", "-3", 2.0f},
                         Case{0, "Texture/KoreaGirlFace/EyeShadow/0", "", 2.0f},
                         Case{-1, "Texture/KoreaGirlFace/EyeShadow/0", "", 2.0f}}) {
        SCOPED_TRACE(c.path);
        const std::shared_ptr<engine::Texture2D> before = mask->main_tex;
        mask->isComplete = true;  // a finished tool picks again from scratch
        mask->PickStyle(c.id, {});
        EXPECT_FALSE(mask->isComplete);
        EXPECT_EQ(mask->TattonId, c.suffix);
        ASSERT_TRUE(mask->main_tex);
        EXPECT_EQ(mask->main_tex, TextureProgress::LoadTexture(c.path));
        // The option's book, at the option's scale.
        ASSERT_TRUE(mask->Book);
        EXPECT_EQ(mask->Book.get(), faceLevel_->faceSpritePath->FMBookByMode(ToolMode::EyeShadow, 0));
        EXPECT_TRUE(mask->Book->activeSelf());
        EXPECT_NEAR(std::fabs(mask->Book->transform()->localScale().y), c.scale, 1e-4f);
        EXPECT_EQ(VisibleTexels(*mask->main_tex), 0);
        EXPECT_GT(mask->AllFilling, 0.0f);
        EXPECT_EQ(mask->currentFilling, 0.0f);
        // The picture left behind is whole again for its next user.
        if (before != mask->main_tex) {
            EXPECT_GT(VisibleTexels(*before), 0);
        }
    }

    // The chosen option is painted to its end.
    mask->PickStyle(2, {});
    Show(mask);
    PaintUntilDone(mask);
    EXPECT_TRUE(mask->isComplete);
    EXPECT_EQ(screens->nextBtnShown, 1);
}

TEST_F(FacialMaskTest, ALipstickOptionDressesTheLipsWithItsFinishedLook) {
    ASSERT_TRUE(UseFace(FaceType::KoreaGirlFace));
    FacialMask* mask = MakeMask(ToolMode::Lipstick);
    ASSERT_NE(mask, nullptr);
    std::vector<FacialMask::SpritePtr> sprites;
    for (const char* name : {"0-1-1", "0-3-1", "0-3"})
        sprites.push_back(engine::Resources::Load<engine::Sprite>(std::string("Texture/KoreaGirlFace/Lipstick/") + name));
    for (const auto& sprite : sprites) ASSERT_TRUE(sprite);
    engine::Transform* lips = faceLevel_->faceSpritePath->GetTransformByMode(ToolMode::Lipstick, 0);
    ASSERT_NE(lips, nullptr);
    auto* display = lips->gameObject()->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(display, nullptr);

    mask->PickStyle(3, sprites);
    EXPECT_EQ(display->sprite, sprites[1]);  // "0-3-1": the option's finished lips
    mask->PickStyle(1, sprites);
    EXPECT_EQ(display->sprite, sprites[0]);
}

TEST_F(FacialMaskTest, TheBlackheadStickerUsesTheToolsOwnPictureOnEveryFace) {
    for (FaceType face : {FaceType::KoreaGirlFace, FaceType::SoGayFace}) {
        SCOPED_TRACE(engine::EnumName(face));
        ASSERT_TRUE(UseFace(face));
        FacialMask* mask = MakeMask(ToolMode::BlackheadSticker);
        ASSERT_NE(mask, nullptr);
        EXPECT_EQ(mask->main_tex, TextureProgress::LoadTexture("Texture/Tool/BlackheadSticker/0"));
    }
}

// --- stroke direction ---

TEST_F(FacialMaskTest, StrokesAreSortedIntoTheFourDirections) {
    struct Case {
        Vector2 movement;
        MouseDirection dir;
    };
    for (const Case c : {Case{{0, 5}, MouseDirection::Up}, Case{{3, 4}, MouseDirection::Up},
                         Case{{0, -2}, MouseDirection::Down}, Case{{-3, -4}, MouseDirection::Down},
                         Case{{5, 1}, MouseDirection::Right}, Case{{-5, 1}, MouseDirection::Left},
                         Case{{-4, -3}, MouseDirection::Left}, Case{{0, 0}, MouseDirection::Null}}) {
        SCOPED_TRACE(std::to_string(c.movement.x) + "," + std::to_string(c.movement.y));
        EXPECT_EQ(FacialMask::StrokeDirection(c.movement), c.dir);
    }
}

TEST_F(FacialMaskTest, AMissingPictureIsALogLineAndTheToolNeverCompletes) {
    ASSERT_TRUE(UseFace(FaceType::KoreaGirlFace));
    engine::Debug::Capture log;
    FacialMask* mask = MakeMask(ToolMode::FacialMask, 6);
    ASSERT_NE(mask, nullptr);
    EXPECT_TRUE(log.Contains("Texture/KoreaGirlFace/FacialMask/6"));
    EXPECT_FALSE(mask->main_tex);
    Show(mask);
    Press();
    for (float y = -2.0f; y <= 1.0f; y += 0.5f) {
        DragTipTo(mask, {-1.5f, y}, 100.0f);
        DragTipTo(mask, {1.5f, y}, 20.0f);
    }
    Release();
    Frames(10);
    EXPECT_FALSE(mask->isComplete);
    EXPECT_EQ(screens->nextBtnShown, 0);
}

TEST_F(FacialMaskTest, LeavingTheLevelHalfwayPutsThePictureBack) {
    ASSERT_TRUE(UseFace(FaceType::KoreaGirlFace));
    FacialMask* mask = MakeMask(ToolMode::FacialMask);
    ASSERT_NE(mask, nullptr);
    ASSERT_TRUE(mask->main_tex);
    std::shared_ptr<engine::Texture2D> tex = mask->main_tex;
    std::vector<float> source;
    for (int y = 0; y < tex->height(); ++y)
        for (int x = 0; x < tex->width(); ++x) source.push_back(mask->allcolorOut.At(x, y)->_color.a);
    Show(mask);
    const Vector3 spot = ColouredSpot(mask);
    Press();
    DragTipTo(mask, {spot.x, spot.y}, 100.0f);
    Hold(5);
    Release();

    engine::DestroyImmediate(realFace_);
    realFace_ = nullptr;
    size_t i = 0;
    bool same = true;
    for (int y = 0; y < tex->height(); ++y)
        for (int x = 0; x < tex->width(); ++x) same = same && std::fabs(tex->GetPixel(x, y).a - source[i++]) < 0.01f;
    EXPECT_TRUE(same);
}

// --- every level of the game ---

TEST_F(FacialMaskTest, EveryLevelsPaintingToolFindsItsPictureAndBookOnItsFace) {
    const std::vector<CatalogueTool> tools = CatalogueToolsOf(kPaintingKinds);
    for (const CatalogueTool& tool : tools) {
        SCOPED_TRACE(tool.name);
        ASSERT_TRUE(UseFace(tool.face));
        engine::Debug::Capture log;
        ASSERT_NO_FATAL_FAILURE(ExpectItFoundItsPicture(MakeMask(tool.kind, tool.toolId)));
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    }
    EXPECT_GE(tools.size(), kPaintingKinds.size());
}


// --- the templates: intro, lean and shots ---

TEST_F(FacialMaskTest, EveryPaintingToolComesInWithItsIntroThenLeansAgainstTheStrokeAndTheHighlighterShoots) {
    ASSERT_TRUE(UseFace(FaceType::KoreaGirlFace));
    SourceBase* sounds = MakeSounds();
    (void)sounds;
    struct Case {
        ToolMode mode;
        bool shoots;  // stamps in shots, each with its puff of powder
    };
    const Case cases[] = {{ToolMode::FacialMask, false},    {ToolMode::Blush, false},
                          {ToolMode::Foundation, false},    {ToolMode::HighLight, true},
                          {ToolMode::EyeShadow, false},     {ToolMode::Eyeliner, false},
                          {ToolMode::EyebrowPencil, false}, {ToolMode::Lipstick, false},
                          {ToolMode::BlackheadSticker, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.mode));
        FacialMask* mask = MakeMask(c.mode);
        ASSERT_NE(mask, nullptr);
        EXPECT_TRUE(mask->isPlayAni);
        ASSERT_TRUE(mask->toolAni);
        ASSERT_TRUE(mask->ToolAni);
        EXPECT_NE(mask->toolAni.get(), mask->ToolAni.get());
        EXPECT_EQ(mask->isShoot, c.shoots);
        EXPECT_EQ(bool(mask->ShootEffect), c.shoots);

        // The intro plays as the tool comes in and ends by itself, through
        // the relay, before the tool follows the finger.
        mask->gameObject()->SetActive(true);
        int frames = 0;
        while (mask->isPlayAni && frames < 200) {
            Frames(1);
            ++frames;
        }
        EXPECT_FALSE(mask->isPlayAni);
        EXPECT_LE(frames * frameTime, 1.0f);
        for (int i = 0; i < 200 && mask->EnableMove; ++i) Frames(1);
        Frames(26);
        // Afterwards the tool's animation runs only while the finger is down.
        EXPECT_EQ(mask->toolAni->speed, 0.0f);
        const int puffs = Played("talcumPowder");
        Press();
        EXPECT_EQ(mask->toolAni->speed, 1.0f);
        // Drawn to the right, the body trails to the left (a shooting tool
        // takes the stroke at its shots: the stroke lasts over one).
        const Vector3 tip = Tip(mask);
        DragTipTo(mask, {tip.x + 0.6f, tip.y}, 2.0f);
        EXPECT_TRUE(mask->ToolAni->GetBool("Left"));
        EXPECT_FALSE(mask->ToolAni->GetBool("Right"));
        Hold(40);
        if (c.shoots) {
            // Each shot puffs its powder: the effect starts again, with its sound.
            EXPECT_TRUE(mask->ShootEffect->activeSelf());
            EXPECT_GE(Played("talcumPowder") - puffs, 2);
        } else {
            EXPECT_EQ(Played("talcumPowder"), puffs);
        }
        Release();
        Frames(2);
        EXPECT_EQ(mask->toolAni->speed, 0.0f);

        if (c.shoots) {
            // A finished highlighter moved about puffs on, but silently.
            mask->isComplete = true;
            const int before = Played("talcumPowder");
            Press();
            Hold(40);
            Release();
            EXPECT_EQ(Played("talcumPowder"), before);
        }
        mask->gameObject()->SetActive(false);
    }
}

}  // namespace
}  // namespace salon::testing

// A headless run draws a frame only when its pixels are wanted, and plays
// the same with or without drawing: interface layout, taps, photos through a
// camera into a texture.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "engine/input/InputScript.h"
#include "engine/render/Camera.h"
#include "engine/render/Media.h"
#include "engine/render/MediaLoaders.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "MediaLayerTest.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

// Returns null when the bytes do not load as an image, so callers assert on the result before
// reading pixels. The 1 by 1 size is only a start; the loaded picture brings its own.
std::shared_ptr<Texture2D> ReadPng(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    auto tex = std::make_shared<Texture2D>(1, 1);
    if (!tex->LoadImage(bytes)) return nullptr;
    return tex;
}

// The red of a pixel that should be pure red of about `red`.
void ExpectRed(Color32 pixel, int red) {
    // One step of slack covers the rounding from float colour to byte: half red is 127.5, which
    // may become 127 or 128.
    EXPECT_NEAR(pixel.r, red, 1);
    EXPECT_EQ(pixel.g, 0);
    EXPECT_EQ(pixel.b, 0);
}

// Turns its sprite from dark to bright red over the frames, and asks for a
// picture on one frame.
class Fader : public Component {
public:
    // Set by the test before the first frame, as Update uses it unchecked.
    SpriteRenderer* sprite = nullptr;
    // Frame counts do not reach -1, so by default no picture is asked for.
    int shotFrame = -1;
    std::string shotPath;
    void Update() override {
        // The colour depends on the frame number alone, so a pixel tells which frame was drawn:
        // frame 5 gives 0.5, frame 8 gives 0.8.
        sprite->color = Color(static_cast<float>(Time::frameCount) / 10.0f, 0, 0, 1);
        // Asked during Update, the request still applies to the frame in progress, with the colour
        // set just above.
        if (Time::frameCount == shotFrame) media::RequestFrameDraw(shotPath);
    }
};

// Notes, at the end of every frame, where the grid put its cards; makes the
// cells smaller on frame 4.
class LayoutWatch : public Component {
public:
    GridLayoutGroup* grid = nullptr;
    std::vector<RectTransform*> cards;
    void Update() override {
        // A change in mid-run makes the grid lay out again, so the comparison covers a later
        // layout as well as the first.
        if (Time::frameCount == 4) grid->cellSize = {90, 90};
    }
    // One entry for each frame, holding the card positions in the order of `cards`.
    std::vector<std::vector<Vector2>> seen;
    void Start() override { StartCoroutine(Watch()); }
    // The loop has no end of its own; it gives control back at each wait and resumes once a frame,
    // after that frame's layout.
    IEnumerator Watch() {
        while (true) {
            co_await WaitForEndOfFrame();
            std::vector<Vector2> now;
            // Positions are copied as values, because the cards move when the cell size changes.
            for (RectTransform* c : cards) now.push_back(c->anchoredPosition());
            seen.push_back(now);
        }
    }
};

class DrawOnDemand : public MediaLayerTest {
protected:
    void SetUp() override {
        MediaLayerTest::SetUp();
        // Input state is shared by the whole process, so it is cleared before and after each test
        // to keep a pointer from one out of the next.
        InputFeed::Reset();
    }
    void TearDown() override {
        MediaLayerTest::TearDown();
        // The active texture is global too and would otherwise outlive a test that stopped early
        // at a failed assertion.
        RenderTexture::active.reset();
        InputFeed::Reset();
    }
    // With shotsEvery at 0 no periodic screenshots are asked for and their folder stays empty. The
    // result of media::Start is passed on for the caller to check.
    bool StartScreen(bool drawEveryFrame, int shotsEvery = 0) {
        media::Options o;
        o.width = 300;
        o.height = 600;
        o.drawEveryFrame = drawEveryFrame;
        o.screenshotEvery = shotsEvery;
        o.screenshotDir = shotsEvery > 0 ? (dir.path() / "frames").string() : std::string();
        return media::Start(o);
    }
    Camera* MakeCamera() {
        GameObject* go = GameObject::Create("Main Camera");
        go->transform()->SetPosition({0, 0, -10});
        Camera* cam = go->AddComponent<Camera>();
        cam->backgroundColor = Color::black();
        return cam;
    }
    // The texture is white so that the renderer's colour alone decides the pixels; with the pivot
    // in the middle the dot sits around the screen centre.
    SpriteRenderer* MakeDot() {
        auto tex = std::make_shared<Texture2D>(100, 100);
        tex->Fill(Color32(255, 255, 255, 255));
        auto* sr = GameObject::Create("Dot")->AddComponent<SpriteRenderer>();
        sr->sprite = Sprite::Create(tex, Rect(0, 0, 100, 100), {0.5f, 0.5f});
        return sr;
    }
    TempDir dir{"salon-draw-on-demand"};
};

TEST_F(DrawOnDemand, OnlyFramesWhosePixelsAreWantedAreDrawn) {
    struct Case {
        bool everyFrame;
        int shotsEvery;
        int64_t drawn;
    };
    // Ten frames with a shot every 4 need frames 4 and 8, so 2 are drawn. When every frame is
    // drawn anyway, the shots add none and the count stays 10.
    for (const Case& c : {Case{false, 0, 0}, Case{false, 4, 2}, Case{true, 0, 10}, Case{true, 4, 10}}) {
        SCOPED_TRACE(std::string(c.everyFrame ? "every frame" : "on demand") + ", shots every " +
                     std::to_string(c.shotsEvery));
        ASSERT_TRUE(StartScreen(c.everyFrame, c.shotsEvery));
        MakeCamera();
        MakeDot();
        Engine::StepFrames(10);
        EXPECT_EQ(media::drawnFrameCount(), c.drawn);
        if (c.shotsEvery) {
            EXPECT_TRUE(std::filesystem::exists(dir.path() / "frames" / "frame_000004.png"));
            EXPECT_TRUE(std::filesystem::exists(dir.path() / "frames" / "frame_000008.png"));
        }
        // SetUp runs once for the whole test, so each case ends by taking the engine down and
        // registering types and frame time again for the next.
        media::Stop();
        Engine::Shutdown();
        RegisterEngineTypes();
        Engine::SetFixedFrameTime(1.0f / 60.0f);
        // Without this the last case would find the second case's pictures and pass without
        // writing its own.
        std::filesystem::remove_all(dir.path() / "frames");
    }
}

TEST_F(DrawOnDemand, ARequestedFrameIsDrawnAndWrittenAsItLooksThen) {
    ASSERT_TRUE(StartScreen(false));
    MakeCamera();
    auto* fader = GameObject::Create("Fader")->AddComponent<Fader>();
    fader->sprite = MakeDot();
    fader->shotFrame = 5;
    fader->shotPath = (dir.path() / "stuck.png").string();
    Engine::StepFrames(8);
    // Eight frames ran, but only the requested one was drawn.
    EXPECT_EQ(media::drawnFrameCount(), 1);
    auto shot = ReadPng(dir.path() / "stuck.png");
    ASSERT_NE(shot, nullptr);
    ExpectRed(shot->GetPixel32(150, 300), 128);  // frame 5 of 10: half red
    EXPECT_EQ(shot->GetPixel32(5, 5), Color32(0, 0, 0, 255));

    // A screenshot between frames draws the scene as it is now.
    ASSERT_TRUE(media::Screenshot((dir.path() / "now.png").string()));
    auto now = ReadPng(dir.path() / "now.png");
    ASSERT_NE(now, nullptr);
    // 8 / 10 * 255 = 204: the scene has not moved on since the last stepped frame.
    ExpectRed(now->GetPixel32(150, 300), 204);  // frame 8
    // Asked between frames, a picture is of the next frame.
    media::RequestFrameDraw((dir.path() / "next.png").string());
    Engine::StepFrames(1);
    auto next = ReadPng(dir.path() / "next.png");
    ASSERT_NE(next, nullptr);
    // 9 / 10 * 255 = 229.5, within the slack of 230.
    ExpectRed(next->GetPixel32(150, 300), 230);  // frame 9
}

TEST_F(DrawOnDemand, TheInterfaceLaysOutAndAnswersTapsWithoutBeingDrawn) {
    // The same run drawn on demand and drawn every frame: the same layout at
    // the end of each frame, the same taps reaching the same cards.
    struct Run {
        // Indexed by frame, then by card.
        std::vector<std::vector<Vector2>> layout;
        std::vector<int> clicks;
        int64_t drawn;
    };
    auto play = [&](bool everyFrame) {
        // EXPECT and not ASSERT, since a fatal assertion returns without a value and this lambda
        // returns a Run.
        EXPECT_TRUE(StartScreen(everyFrame));
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<GraphicRaycaster>();
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        GameObject* gridObject = GameObject::Create("Grid", canvas->transform());
        gridObject->AddComponent<RectTransform>()->SetSizeDelta({220, 220});
        auto* grid = gridObject->AddComponent<GridLayoutGroup>();
        grid->cellSize = {100, 100};
        grid->spacing = {20, 20};
        grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
        grid->constraintCount = 2;
        auto* watch = canvas->AddComponent<LayoutWatch>();
        watch->grid = grid;
        // Shared with the button listeners, which hold their own reference and so do not depend on
        // this local staying alive.
        auto clicks = std::make_shared<std::vector<int>>(4, 0);
        for (int i = 0; i < 4; ++i) {
            GameObject* card = GameObject::Create("Card", gridObject->transform());
            watch->cards.push_back(card->AddComponent<RectTransform>());
            card->AddComponent<Image>();
            card->AddComponent<Button>()->onClick.AddListener([clicks, i] { ++(*clicks)[i]; });
        }
        // Taps on the lower-right card (screen centre + (60, -60)), then the
        // upper-left one, as laid out by the grid and never drawn.
        InputScript script;
        // The grid covers x 40 to 260 and y 190 to 410, so with cells of 100 the lower-right card
        // is centred on (40 + 120 + 50, 410 - 120 - 50) = (210, 240). The second tap comes after
        // the cells shrink on frame 4 and still falls on the upper-left card.
        script.Tap(2, {210, 240}).Tap(6, {90, 360});
        Input::Play(script);
        Engine::StepFrames(10);
        // The results are copied out before the shutdown below, because `watch` belongs to the
        // scene.
        Run run{watch->seen, *clicks, media::drawnFrameCount()};
        media::Stop();
        Engine::Shutdown();
        RegisterEngineTypes();
        Engine::SetFixedFrameTime(1.0f / 60.0f);
        InputFeed::Reset();
        return run;
    };
    Run undrawn = play(false);
    Run drawn = play(true);
    EXPECT_EQ(undrawn.drawn, 0);
    EXPECT_EQ(drawn.drawn, 10);
    // Card 0 is the upper-left one and card 3 the lower-right one; each is hit once.
    EXPECT_EQ(undrawn.clicks, (std::vector<int>{1, 0, 0, 1}));
    EXPECT_EQ(undrawn.clicks, drawn.clicks);
    ASSERT_EQ(undrawn.layout.size(), drawn.layout.size());
    EXPECT_EQ(undrawn.layout, drawn.layout);
    // Guards the front() calls below, as two empty runs would also compare equal.
    ASSERT_FALSE(undrawn.layout.empty());
    // Had the grid done nothing, all cards would share one position and both runs would still
    // match.
    EXPECT_NE(undrawn.layout.front()[0], undrawn.layout.front()[3]);  // the grid did place them
}

TEST_F(DrawOnDemand, APhotoThroughACameraIsTakenOnAnUndrawnFrame) {
    ASSERT_TRUE(StartScreen(false));
    Camera* photo = MakeCamera();
    photo->backgroundColor = Color(0, 0, 1, 1);
    MakeDot()->color = Color(0, 1, 0, 1);
    Engine::StepFrames(2);
    auto rt = std::make_shared<RenderTexture>(300, 600, 0);
    photo->targetTexture = rt;
    // Draws this camera straight into its target, outside the frame loop.
    photo->Render();
    // ReadPixels takes its pixels from the active render texture, so this must be set before the
    // read.
    RenderTexture::active = rt;
    Texture2D picture(300, 600);
    picture.ReadPixels(Rect(0, 0, 300, 600), 0, 0);
    RenderTexture::active.reset();
    // The white dot tinted green covers the middle; the corner shows the camera's blue background.
    EXPECT_EQ(picture.GetPixel32(150, 300), Color32(0, 255, 0, 255));
    EXPECT_EQ(picture.GetPixel32(5, 5), Color32(0, 0, 255, 255));
    EXPECT_EQ(media::drawnFrameCount(), 0);  // the screen itself was never drawn
}

}  // namespace
}  // namespace engine

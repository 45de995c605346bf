// The bot's tool strategies on the game's own levels: each row opens a
// catalogue level on its face, brings in the tool of one step as the level
// does, and lets the strategy play it by touch alone (the finger goes
// through the scripted-input feed) until the tool says it is done.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/autoplay/BotContext.h"
#include "app/autoplay/ToolStrategy.h"
#include "app/autoplay/tools/PictureSweep.h"
#include "engine/core/Lifetime.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "game/core/LevelManager.h"
#include "game/tools/FacialMask.h"
#include "game/tools/Shaver.h"
#include "game/tools/SqueezeNeedle.h"
#include "game/tools/TextureProgress.h"
#include "game/tools/ToolTestSupport.h"
#include "game/tools/Tweezers.h"

namespace salon::testing {
namespace {

using autoplay::BotContext;
using autoplay::ToolStrategy;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Game seconds after which the bot calls a tool stuck.
constexpr float kStuckSeconds = 60.0f;

class AutoplayToolsTest : public ToolTest {
protected:
    void SetUp() override {
        ToolTest::SetUp();
        catalogue_ = GameObject::Create("Levels")->AddComponent<LevelManager>();
        ASSERT_TRUE(catalogue_->LoadCatalogue());
        strategies_ = autoplay::ToolStrategies();
    }
    void TearDown() override {
        CloseLevel();
        ToolTest::TearDown();
    }

    // The level on its face with its tools made, and the tool of `mode` and
    // `toolId` brought in at its step, the camera where the step puts it.
    ToolManager* OpenStep(int levelId, ToolMode mode, int toolId) {
        CloseLevel();
        const _levelData* record = catalogue_->FindLevel(levelId);
        EXPECT_NE(record, nullptr) << "level " << levelId;
        if (!record) return nullptr;
        auto prefab = engine::Resources::TryLoad<GameObject>("Prefab/Face/" +
                                                             std::string(engine::EnumName(record->faceType)));
        EXPECT_TRUE(prefab);
        if (!prefab) return nullptr;
        realFace_ = engine::Instantiate(prefab.get());
        rig = realFace_->GetComponent<FaceSpritePath>();
        LevelItem* played = realFace_->GetComponent<LevelItem>();
        EXPECT_NE(rig, nullptr);
        EXPECT_NE(played, nullptr);
        if (!rig || !played) return nullptr;
        rig->face = record->faceType;
        gm->faceType = record->faceType;
        played->faceSpritePath = rig;
        played->eyes = eyes;
        gm->currentLevel = played;
        played->InitTool(*record);

        for (const ToolInfo& info : played->_levelData.tools) {
            if (info.mode != mode || info.toolId != toolId) continue;
            GameObject* made = info.Prefabs.get();
            EXPECT_NE(made, nullptr) << engine::EnumName(mode);
            if (!made) return nullptr;
            // The camera glide's end point for the step.
            if (info._CameraOSize > 0.0f) camera->orthographicSize = info._CameraOSize;
            camera->transform()->SetPosition(info.CameraPos);
            played->_ToolNum = info.Number;
            played->StartCoroutine(played->UpdateTool(false));
            Frames(1);
            return made->GetComponentInChildren<ToolManager>(true);
        }
        ADD_FAILURE() << "level " << levelId << " has no " << engine::EnumName(mode) << " " << toolId;
        return nullptr;
    }

    void CloseLevel() {
        // The level object puts its shared pictures back as it goes.
        if (realFace_) engine::DestroyImmediate(realFace_);
        realFace_ = nullptr;
        gm->currentLevel = level;
    }

    ToolStrategy* StrategyFor(ToolMode mode) {
        ToolStrategy* found = nullptr;
        for (const auto& s : strategies_)
            if (s->Handles(mode)) found = s.get();
        return found;
    }

    // The picture a texture tool works, for the checks of where its tip is.
    static autoplay::PictureView PictureOf(const ToolManager* tool) {
        using autoplay::StampRule;
        if (const auto* s = dynamic_cast<const Shaver*>(tool))
            return {&s->allcolorOut, s->main_tex, s->Book.get(), &s->modelPos, StampRule::FadeOut};
        if (const auto* b = dynamic_cast<const Beard*>(tool))
            return {&b->allcolorOut, b->main_tex, b->Book.get(), &b->modelPos,
                    b->isOintment ? StampRule::FadeIn : StampRule::Wipe};
        if (const auto* m = dynamic_cast<const FacialMask*>(tool))
            return {&m->allcolorOut, m->main_tex, m->Book.get(), &m->modelPos, StampRule::Reveal};
        return {};
    }

    struct Run {
        bool finished = false;
        int frames = 0;
        float seconds = 0.0f;
        float longestStill = 0.0f;  // game seconds without progress
        int heldFrames = 0;
        int heldOffPicture = 0;     // held frames with the tip off the picture once it had been on
        std::string last;           // the strategy's account of its last frame
    };

    // Plays the tool as the bot's driver does: hands off while it comes in,
    // plays its intro or waits for a style (which the test picks, as the
    // style list would), the strategy's step otherwise, one frame at a time.
    Run Play(ToolManager* tool, ToolStrategy& strategy, BotContext& bot) {
        Run run;
        strategy.Begin(*tool);
        const int limit = static_cast<int>(kStuckSeconds * 2 / frameTime);
        float lastProgress = strategy.Progress(*tool);
        int lastGrowth = 0;
        bool wasOnPicture = false;
        const bool picture = PictureOf(tool).usable();
        for (; run.frames < limit; ++run.frames) {
            if (strategy.Finished(*tool)) {
                run.finished = true;
                break;
            }
            if (tool->ShowDressUpUI)
                if (auto* mask = dynamic_cast<FacialMask*>(tool)) mask->PickStyle(1, {});
            if (tool->EnableMove || tool->isPlayAni || tool->ShowDressUpUI)
                bot.finger().Release();
            else
                strategy.Step(*tool, bot);
            bot.finger().Flush();
            Frames(1);

            const float progress = strategy.Progress(*tool);
            if (progress > lastProgress) {
                lastProgress = progress;
                lastGrowth = run.frames;
            }
            run.longestStill = std::max(run.longestStill, (run.frames - lastGrowth) * frameTime);
            if (picture && engine::Input::GetMouseButton(0) && !tool->isPlayAni) {
                ++run.heldFrames;
                const bool on = TextureProgress::OnPicture(autoplay::TexelUnderTip(*tool, PictureOf(tool)));
                if (on) wasOnPicture = true;
                if (!on && wasOnPicture) ++run.heldOffPicture;
            }
        }
        run.seconds = run.frames * frameTime;
        run.last = strategy.Describe(*tool);
        bot.finger().Release();
        bot.finger().Flush();
        Frames(2);
        return run;
    }

    LevelManager* catalogue_ = nullptr;
    std::vector<std::unique_ptr<ToolStrategy>> strategies_;
    GameObject* realFace_ = nullptr;
};

struct Row {
    int level;
    ToolMode mode;
    int toolId;
};

std::string Name(const Row& r) {
    return "level " + std::to_string(r.level) + " " + engine::EnumName(r.mode) + " " + std::to_string(r.toolId);
}

// Every step of every level of the catalogue whose kind has a tool
// template: all the faces, with their book scales, mirrored books, shares
// and style choices.
TEST_F(AutoplayToolsTest, EveryToolOfTheCatalogueIsPlayedToItsOwnEndByTouch) {
    std::vector<Row> rows;
    std::set<ToolMode> kinds;
    for (int id = 1; id <= catalogue_->LevelCount(); ++id) {
        const _levelData* record = catalogue_->FindLevel(id);
        ASSERT_NE(record, nullptr) << id;
        for (const ToolInfo& info : record->tools)
            if (engine::Resources::TryLoad<GameObject>("Prefab/Tool/" + std::string(engine::EnumName(info.mode)))) {
                rows.push_back({id, info.mode, info.toolId});
                kinds.insert(info.mode);
            }
    }
    EXPECT_GE(kinds.size(), 16u);
    for (const Row& row : rows) {
        SCOPED_TRACE(Name(row));
        ToolManager* tool = OpenStep(row.level, row.mode, row.toolId);
        ASSERT_NE(tool, nullptr);
        ToolStrategy* strategy = StrategyFor(row.mode);
        ASSERT_NE(strategy, nullptr);
        ASSERT_FALSE(strategy->Finished(*tool));
        BotContext bot(1);
        const Run run = Play(tool, *strategy, bot);
        ASSERT_TRUE(run.finished) << run.last;
        std::printf("[ figures  ] %-32s %6.1f s game time, longest without progress %.1f s\n", Name(row).c_str(),
                    run.seconds, run.longestStill);

        // Done as the tool itself counts it.
        if (const auto* s = dynamic_cast<const Shaver*>(tool)) {
            EXPECT_TRUE(s->isComplete);
            EXPECT_GE(s->currentFilling / s->AllFilling, TextureProgress::ShaverTarget(s->CompleteSchedule) - 1e-4f);
        } else if (const auto* b = dynamic_cast<const Beard*>(tool)) {
            EXPECT_FALSE(b->isOintment);
            EXPECT_TRUE(b->isComplete);
        } else if (const auto* m = dynamic_cast<const FacialMask*>(tool)) {
            EXPECT_TRUE(m->isComplete);
        } else if (const auto* t = dynamic_cast<const tweezers*>(tool)) {
            EXPECT_TRUE(t->finished());
            if (row.mode == ToolMode::Tweezers) {
                EXPECT_TRUE(t->trans.empty());
            }
        } else if (const auto* n = dynamic_cast<const SqueezeNeedle*>(tool)) {
            EXPECT_TRUE(n->finished());
            for (const auto& spot : n->SqueezeTran) EXPECT_TRUE(spot && spot->isBeNeedle && spot->isBeShove);
        }
        // Well inside the bot's patience, and never still for long.
        EXPECT_LT(run.seconds, kStuckSeconds / 2);
        EXPECT_LT(run.longestStill, 10.0f) << run.last;
        // A picture tool stays on its picture once it is there.
        EXPECT_EQ(run.heldOffPicture, 0) << "of " << run.heldFrames << " held frames";
        EXPECT_GT(strategy->Progress(*tool), 0.0f);
    }
}

TEST_F(AutoplayToolsTest, EveryToolTemplatesKindHasExactlyOneStrategy) {
    int kinds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(SALON_TEST_CONTENT_DIR) + "/Prefab/Tool")) {
        if (entry.path().extension() != ".prefab") continue;
        const std::string name = entry.path().stem().string();
        SCOPED_TRACE(name);
        ToolMode mode{};
        ASSERT_TRUE(engine::EnumParse(name, mode));
        int handling = 0;
        for (const auto& s : strategies_) handling += s->Handles(mode) ? 1 : 0;
        EXPECT_EQ(handling, 1);
        ++kinds;
    }
    EXPECT_GE(kinds, 16);
}

// --- from a texel to the screen ---

TEST_F(AutoplayToolsTest, ATexelsScreenPointIsWhereTheGameReadsThatTexel) {
    auto texture = std::make_shared<engine::Texture2D>(40, 20);
    struct Case {
        const char* name;
        Vector3 scale;
        bool flipX;
        bool flipY;
    };
    const Case cases[] = {
        {"as drawn", {1, 1, 1}, false, false},
        {"scaled", {2.5f, 2.5f, 1}, false, false},
        {"mirrored by its scale", {-1.5f, 1.5f, 1}, false, false},
        {"mirrored by its display", {1, 1, 1}, true, false},
        {"upside down", {1, -1, 1}, false, false},
        {"flipped both ways", {1, 1, 1}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* book = GameObject::Create("Book");
        book->transform()->SetPosition({0.7f, -0.4f, 0.0f});
        book->transform()->SetLocalScale(c.scale);
        auto* display = book->AddComponent<engine::SpriteRenderer>();
        display->flipX = c.flipX;
        display->flipY = c.flipY;
        TextureProgress::ShowOnBook(book, texture, 0.0f);
        for (const Vector2 texel : {Vector2{0.5f, 0.5f}, Vector2{10.5f, 3.5f}, Vector2{39.5f, 19.5f}, Vector2{20, 10}}) {
            Vector2 screen;
            ASSERT_TRUE(autoplay::TexelToScreen(book, texture.get(), texel, &screen));
            const Vector2 read = TextureProgress::TexelUnderScreenPoint(camera, book, texture.get(), screen);
            EXPECT_NEAR(read.x, texel.x, 0.02f) << texel.x << "," << texel.y;
            EXPECT_NEAR(read.y, texel.y, 0.02f) << texel.x << "," << texel.y;
        }
        engine::DestroyImmediate(book);
    }
}

// A part of the picture that no stamp reaches (under a control, say) holds
// the sweep only a while: it leaves that cell, works the rest of the
// picture, and comes back to it later.
TEST_F(AutoplayToolsTest, ThePictureSweepLeavesACellItCannotWorkAndDoesTheRest) {
    ProbeTool* tool = MakeTool(ToolMode::FacialMask);
    tool->ToolTrans = tool->transform();
    ShowAndSettle(tool);

    auto texture = std::make_shared<engine::Texture2D>(60, 30);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 60; ++x) texture->SetPixel(x, y, engine::Color(1, 0, 0, 1));
    texture->Apply();
    GameObject* book = GameObject::Create("Book");
    book->AddComponent<engine::SpriteRenderer>();
    // The picture's right end, which the test never lets a stamp work, lies
    // right under the tool: the nearest cells are the ones that cannot be done.
    book->transform()->SetPosition({-0.8f, 0.1f, 0.0f});
    TextureProgress::ShowOnBook(book, texture, 4.0f);
    PixelGrid grid;
    TextureProgress::BuildGrid(grid, texture, GridStart::HidePicture, GridCount::ColouredPixels);
    std::vector<Vector2> footprint;
    for (int dy = -4; dy <= 4; ++dy)
        for (int dx = -4; dx <= 4; ++dx) footprint.emplace_back(float(dx), float(dy));
    const autoplay::PictureView view{&grid, texture, book, &footprint, autoplay::StampRule::Reveal};
    constexpr int kBlockedFrom = 52;
    auto reachableLeft = [&] {
        int n = 0;
        for (const PixelColor& r : grid.cells()) n += (!r.isFilling && r.PixelPos.x < kBlockedFrom) ? 1 : 0;
        return n;
    };

    autoplay::PictureSweep sweep;
    BotContext bot(3);
    int frames = 0;
    for (; frames < 5000 && reachableLeft() > 0; ++frames) {
        sweep.Step(*tool, view, bot);
        bot.finger().Flush();
        Frames(1);
        if (!engine::Input::GetMouseButton(0)) continue;
        const Vector2 t = autoplay::TexelUnderTip(*tool, view);
        if (!TextureProgress::OnPicture(t)) continue;
        for (const Vector2& o : footprint) {
            PixelColor* r = grid.At(int(t.x) + int(o.x), int(t.y) + int(o.y));
            if (r && r->PixelPos.x < kBlockedFrom) TextureProgress::Reveal(*r, *texture);
        }
    }
    EXPECT_EQ(reachableLeft(), 0) << sweep.Describe();
    // Each blocked cell (two columns of cells of the footprint's reach)
    // costs its wait for progress once; the picture itself takes a few
    // hundred frames.
    const int blockedCells = 2 * ((30 + 3) / 4);
    EXPECT_LT(frames, blockedCells * autoplay::PictureSweep::kStaleFrames + 600) << sweep.Describe();
    bot.finger().Release();
    bot.finger().Flush();
    Frames(2);
}

// What a texel still needs, rule by rule: the sweep moves on only once the
// tool would count the texel done.
TEST_F(AutoplayToolsTest, StampsLeftCountDownToTheStampThatCompletesTheTexel) {
    using autoplay::StampRule;
    auto texture = std::make_shared<engine::Texture2D>(1, 1);
    texture->SetPixel(0, 0, engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
    texture->Apply();
    struct Case {
        StampRule rule;
        GridStart start;
        int stamps;
    };
    for (const Case c : {Case{StampRule::FadeOut, GridStart::KeepPicture, 14}, Case{StampRule::FadeIn, GridStart::HidePicture, 10},
                         Case{StampRule::Wipe, GridStart::KeepPicture, 1}, Case{StampRule::Reveal, GridStart::HidePicture, 1}}) {
        SCOPED_TRACE(static_cast<int>(c.rule));
        PixelGrid grid;
        TextureProgress::BuildGrid(grid, texture, c.start, GridCount::EveryPixel);
        PixelColor& r = *grid.At(0, 0);
        for (int stamp = 0; stamp < c.stamps; ++stamp) {
            ASSERT_EQ(autoplay::StampsLeft(r, c.rule), c.stamps - stamp);
            switch (c.rule) {
                case StampRule::FadeOut: TextureProgress::FadeOut(r, *texture); break;
                case StampRule::FadeIn: TextureProgress::FadeIn(r, *texture); break;
                case StampRule::Wipe: TextureProgress::Paint(r, *texture, 0.0f); break;
                case StampRule::Reveal: TextureProgress::Reveal(r, *texture); break;
            }
        }
        EXPECT_TRUE(r.isFilling);
        EXPECT_EQ(autoplay::StampsLeft(r, c.rule), 0);
        TextureProgress::Restore(grid, texture.get());
    }
    // A clear texel does not count for the brushes.
    PixelColor clear;
    EXPECT_EQ(autoplay::StampsLeft(clear, StampRule::Reveal), 0);
    EXPECT_EQ(autoplay::StampsLeft(clear, StampRule::FadeOut), 1);
}

}  // namespace
}  // namespace salon::testing

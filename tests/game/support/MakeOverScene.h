#pragma once
// The game's scenes on a headless screen, with a content root of the test's
// own on top of the game's content: a small catalogue and plain face
// templates, so a test controls every level it plays.
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiFrame.h"
#include "game/core/GameManager.h"
#include "game/support/GameFixture.h"

class SceneTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        UseScreen(screenWidth, screenHeight);
        engine::ui::InstallFrameHooks();
        engine::Resources::AddRoot(content_.path());
        salon::GameManager::LevelId = 1;
    }
    void TearDown() override {
        engine::ui::RemoveFrameHooks();
        GameTest::TearDown();
        engine::RenderTexture::active.reset();
        device_.reset();
        engine::Screen::SetSize(720, 1280);
    }

    void UseScreen(int w, int h) {
        device_.reset();
        device_ = engine::RenderDevice::CreateHeadless(w, h);
        ASSERT_NE(device_, nullptr);
        engine::Screen::SetSize(w, h);
    }

    void WriteContent(const std::string& relative, const std::string& text) {
        auto file = content_.path() / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    // One level of the catalogue: its face, whether it is its face's first
    // or last level, whether it has an ambience, and its tool steps (JSON
    // objects, comma-separated).
    struct LevelEntry {
        std::string face;
        bool first = false;
        bool last = false;
        bool ambience = false;
        std::string tools = R"({"Number": 0, "mode": "Shaver"})";
    };
    // The level catalogue of these levels, numbered from 1.
    void WriteLevelCatalogue(const std::vector<LevelEntry>& levels) {
        std::string out;
        int id = 0;
        for (const LevelEntry& l : levels) {
            if (!out.empty()) out += ",";
            out += R"({"levelId": )" + std::to_string(++id) + R"(, "faceType": ")" + l.face + R"(", "isFrist": )" +
                   (l.first ? "true" : "false") + R"(, "isFinally": )" + (l.last ? "true" : "false") +
                   R"(, "isAmbience": )" + (l.ambience ? "true" : "false") + R"(, "tools": [)" + l.tools + "]}";
        }
        WriteContent("Data/LevelCatalogue.json", R"({"_LevelInfo": [)" + out + "]}");
    }
    // A catalogue of ambience levels with one shaver step, given as
    // (faceType, isFrist, isFinally) rows.
    struct Row {
        const char* face;
        bool first;
        bool last;
    };
    void WriteCatalogue(std::initializer_list<Row> rows) {
        std::vector<LevelEntry> levels;
        for (const Row& r : rows) levels.push_back({r.face, r.first, r.last, true});
        WriteLevelCatalogue(levels);
    }
    // A tool template of `mode`, its tool a `type` component, that a level's
    // tool steps put in hand.
    void WriteTool(const std::string& mode, const std::string& type = "ToolManager") {
        WriteContent("Prefab/Tool/" + mode + ".prefab", R"({"name": ")" + mode +
                                                            R"(", "active": false, "components": [{"type": ")" +
                                                            type + R"(", "mode": ")" + mode + R"("}]})");
    }
    // A face template with a level runtime and one visible part.
    void WriteFace(const std::string& face) {
        WriteContent("Prefab/Face/" + face + ".prefab",
                     R"({"name": ")" + face + R"(", "components": [{"type": "LevelItem", "faceType": ")" + face +
                         R"("}], "children": [{"name": "Skin"}]})");
    }

    // Opens the make-over scene and runs its first frame.
    salon::GameManager* OpenMakeOver() {
        engine::SceneManager::LoadScene(1);
        engine::SceneManager::ProcessPendingLoad();
        Frames(1);
        return salon::GameManager::instance.get();
    }
    // Runs frames until `seconds` of game time have passed.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / frameTime + 0.5f)); }

    // Makes the test's own content the only content (no game faces).
    void OnlyOwnContent() {
        engine::Resources::ClearRoots();
        engine::Resources::AddRoot(content_.path());
    }

    int screenWidth = 180;
    int screenHeight = 320;

private:
    std::unique_ptr<engine::RenderDevice> device_;
    TempDir content_{"salon-scene-content"};
};

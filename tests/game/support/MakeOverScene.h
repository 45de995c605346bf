#pragma once
// The game's scenes on a headless screen, with a content root of the test's
// own on top of the game's content: a small catalogue and plain face
// templates, so a test controls every level it plays.
#include <fstream>
#include <memory>
#include <string>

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
    // A catalogue of levels given as (faceType, isFrist, isFinally) rows.
    struct Row {
        const char* face;
        bool first;
        bool last;
    };
    void WriteCatalogue(std::initializer_list<Row> rows) {
        std::string levels;
        int id = 0;
        for (const Row& r : rows) {
            if (!levels.empty()) levels += ",";
            levels += R"({"levelId": )" + std::to_string(++id) + R"(, "faceType": ")" + r.face +
                      R"(", "isFrist": )" + (r.first ? "true" : "false") + R"(, "isFinally": )" +
                      (r.last ? "true" : "false") + R"(, "isAmbience": true, "tools": [{"Number": 0, "mode": "Shaver"}]})";
        }
        WriteContent("Data/LevelCatalogue.json", R"({"_LevelInfo": [)" + levels + "]}");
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

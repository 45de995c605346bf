/*
 * Gives motion tests a fixture that starts the engine, registers the types, loaders and systems
 * they need, and makes a temporary folder the only place resources come from. A derived fixture
 * calls this SetUp before its own steps, then writes files with WriteText or WritePng and loads
 * them through Resources by relative path. TearDown puts the earlier roots back, so later tests
 * find the resource paths as they were.
 */
#pragma once
// A clean engine with the motion systems plugged in and a throw-away content
// folder as the only resource root (clips, controllers, pictures).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/animation/MotionSetup.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/MediaLoaders.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiFrame.h"
#include "support/EngineFixture.h"

namespace engine::testing {

class MotionTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ui::RegisterTypes();
        RegisterMediaLoaders();
        RegisterMotionTypes();
        RegisterMotionSystems();
        Physics2D::ResetSettings();
        // The roots must be copied before ClearRoots empties them. Unloading as well keeps a test
        // from getting an asset that an earlier one loaded under the same path.
        savedRoots = Resources::Roots();
        Resources::UnloadAll();
        Resources::ClearRoots();
        Resources::AddRoot(content.path());
    }
    void TearDown() override {
        EngineTest::TearDown();
        Tween::KillAll();
        Resources::ClearRoots();
        for (const auto& r : savedRoots) Resources::AddRoot(r);
    }
    void WriteText(const std::string& relative, const std::string& text) {
        std::filesystem::path file = content.path() / relative;
        // An output stream does not create folders, so without this a path such as
        // Animation/Demo/Bob.anim could not be opened.
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    // A square PNG of one colour under the content folder.
    void WritePng(const std::string& relative, Color32 colour, int pixels = 10) {
        Texture2D tex(pixels, pixels);
        tex.Fill(colour);
        std::vector<uint8_t> bytes = tex.EncodeToPNG();
        std::filesystem::path file = content.path() / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
    }

    TempDir content{"salon-motion"};
    std::vector<std::filesystem::path> savedRoots;
};

}  // namespace engine::testing

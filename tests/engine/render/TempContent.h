/*
 * Saves the current resource roots, swaps in one fresh folder, and puts the saved roots back when
 * the test ends. The write helpers all go through WriteFile, which takes paths relative to that
 * folder. A derived fixture with its own SetUp or TearDown has to call these, or the roots leak
 * into the next test.
 */
#pragma once
// A throw-away content tree for loader tests: files written under a temp
// folder that is the only resource root while the test runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"

namespace engine::testing {

class TempContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedRoots = Resources::Roots();
        // Process id plus test name keeps test processes running side by side out of each other's
        // folders.
        root = std::filesystem::temp_directory_path() /
               ("salon-media-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what a crashed run with the same name left behind.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        Resources::UnloadAll();
        Resources::ClearRoots();
        Resources::AddRoot(root);
    }
    void TearDown() override {
        Resources::UnloadAll();
        Resources::ClearRoots();
        for (const auto& r : savedRoots) Resources::AddRoot(r);
        std::filesystem::remove_all(root);
    }
    void WriteFile(const std::string& relative, const std::vector<uint8_t>& bytes) {
        std::filesystem::path file = root / relative;
        std::filesystem::create_directories(file.parent_path());
        // Binary mode keeps bytes unchanged; leaving the scope closes the file, so a loader can
        // read it at once.
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    void WriteText(const std::string& relative, const std::string& text) {
        WriteFile(relative, std::vector<uint8_t>(text.begin(), text.end()));
    }
    // A PNG of one colour.
    void WritePng(const std::string& relative, int w, int h, Color32 colour) {
        Texture2D tex(w, h);
        tex.Fill(colour);
        WriteFile(relative, tex.EncodeToPNG());
    }

    std::filesystem::path root;
    std::vector<std::filesystem::path> savedRoots;
};

}  // namespace engine::testing

#pragma once
// A clean engine for each test: no objects, no routines, deterministic time.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/animation/MotionSetup.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineTypes.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Shutdown();
        engine::RegisterEngineTypes();
        engine::RegisterMotionSystems();
        engine::Engine::SetFixedFrameTime(frameTime);
    }
    void TearDown() override {
        engine::Engine::Shutdown();
        engine::Resources::UnloadAll();
    }
    // Runs n frames of `frameTime` seconds.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Step();
    }
    float frameTime = 0.1f;
};

// A fresh empty folder under the system's temp folder, removed afterwards.
class TempDir {
public:
    explicit TempDir(const std::string& tag = "salon-test");
    ~TempDir();
    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

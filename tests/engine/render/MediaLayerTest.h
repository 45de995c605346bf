#pragma once
// A clean engine for the media layer (window, sound and frame loop) to run:
// the engine's types and the media loaders registered, 60 fixed frames a
// second, and the media layer stopped and the engine shut down after the test.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/EngineTypes.h"
#include "engine/render/Media.h"
#include "engine/render/MediaLoaders.h"

namespace engine {

class MediaLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Shutdown();
        RegisterEngineTypes();
        RegisterMediaLoaders();
        Engine::SetFixedFrameTime(1.0f / 60.0f);
    }
    void TearDown() override {
        media::Stop();
        Engine::Shutdown();
    }
};

}  // namespace engine

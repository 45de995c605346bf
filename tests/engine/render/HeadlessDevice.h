#pragma once
// A headless render device for the length of one test.
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTexture.h"

namespace engine::testing {

class HeadlessDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        device = RenderDevice::CreateHeadless(width, height);
        ASSERT_NE(device, nullptr);
    }
    void TearDown() override {
        RenderTexture::active.reset();
        device.reset();
    }
    int width = 64;
    int height = 48;
    std::unique_ptr<RenderDevice> device;
};

}  // namespace engine::testing

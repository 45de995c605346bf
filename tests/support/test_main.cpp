// Test entry point: logs stay off stderr unless SALON_TEST_LOG is set, so a
// failing case's output is about the failure.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Debug.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (!std::getenv("SALON_TEST_LOG")) engine::Debug::SetQuiet(true);
    return RUN_ALL_TESTS();
}

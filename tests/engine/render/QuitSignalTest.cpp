// SIGTERM and SIGINT close the game as closing its window does: the frame
// that runs ends, the frame loop says so, and the game goes through its own
// closing (the store written). A second one while the first waits ends the
// process, as it would a game that no longer runs frames.
#include <gtest/gtest.h>

#include <csignal>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineTypes.h"
#include "engine/render/Media.h"
#include "engine/render/MediaLoaders.h"
#include "MediaLayerTest.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

class QuitSignal : public MediaLayerTest, public ::testing::WithParamInterface<int> {};

TEST_P(QuitSignal, EndsTheFrameLoopWithALogLineAndIsHandedBackOnStop) {
    const int signo = GetParam();
    struct sigaction before {};
    sigaction(signo, nullptr, &before);
    ASSERT_TRUE(media::Start(media::Options{}));
    EXPECT_TRUE(Engine::Step());
    Debug::Capture log;
    std::raise(signo);
    EXPECT_FALSE(Engine::Step());
    EXPECT_TRUE(log.Contains(signo == SIGTERM ? "Quit asked by SIGTERM" : "Quit asked by SIGINT")) << signo;
    media::Stop();
    struct sigaction after {};
    sigaction(signo, nullptr, &after);
    EXPECT_EQ(after.sa_handler, before.sa_handler);
}

TEST_P(QuitSignal, ASecondOneWhileTheFirstWaitsEndsTheProcess) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const int signo = GetParam();
    EXPECT_EXIT(
        {
            media::Start(media::Options{});
            std::raise(signo);  // a game stuck inside one frame never reads it
            std::raise(signo);
            std::_Exit(0);
        },
        testing::KilledBySignal(signo), "");
}

INSTANTIATE_TEST_SUITE_P(Signals, QuitSignal, testing::Values(SIGTERM, SIGINT),
                         [](const testing::TestParamInfo<int>& i) {
                             return std::string(i.param == SIGTERM ? "SIGTERM" : "SIGINT");
                         });

}  // namespace
}  // namespace engine

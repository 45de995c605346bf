// The salon executable's options: what is understood, and what is refused
// with a usage message (exit code 2).
#include <gtest/gtest.h>

#include "app/Options.h"

using salon::app::ParseOptions;

// Feeds argument lists to ParseOptions and judges each by the single result it returns. An empty
// error means the list was accepted and the options hold its values; any other text means it was
// refused. One test sends many options in a single call, the other sends one bad list per row.
TEST(OptionsTest, UnderstoodOptions) {
    auto r = ParseOptions({"--headless", "--frames", "30", "--seconds", "2.5", "--data", "/tmp/d", "--seed", "7",
                           "--fixed-dt", "0.02", "--size", "720x1280", "--screenshot", "out.png", "--input-script",
                           "taps.json"});
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.frames, 30);
    EXPECT_FLOAT_EQ(r.options.seconds, 2.5f);
    EXPECT_EQ(r.options.dataDir, "/tmp/d");
    EXPECT_EQ(*r.options.seed, 7u);
    EXPECT_FLOAT_EQ(r.options.fixedDt, 0.02f);
    EXPECT_EQ(r.options.width, 720);
    EXPECT_EQ(r.options.height, 1280);
    EXPECT_EQ(r.options.screenshot, "out.png");
    EXPECT_EQ(r.options.inputScript, "taps.json");
}

TEST(OptionsTest, RefusedArguments) {
    // The rows cover an unknown name, a value left off, text that is no number, negative numbers,
    // a malformed size and a zero frame time.
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"},          {"--frames"},           {"--frames", "ten"},     {"--frames", "-1"},
        {"--seconds", "x"},   {"--size", "720"},      {"--size", "0x10"},      {"--fixed-dt", "0"},
        {"--seed", "-3"},     {"--screenshot-every", "5"},  // needs a folder
        {"--data"},           {"--input-script"},
    };
    for (const auto& args : bad) {
        auto r = ParseOptions(args);
        EXPECT_NE(r.error, "") << args[0] << (args.size() > 1 ? " " + args[1] : "");
    }
}

#pragma once
// The bot for one test, its result lines going to a scratch file that is
// closed after the bot is gone, so they stay out of the test's output.
#include <cstdio>
#include <memory>

#include "app/autoplay/Autoplay.h"

namespace salon::testing {

struct QuietBot {
    struct Close {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    static autoplay::AutoplayOptions WritingTo(std::FILE* out) {
        autoplay::AutoplayOptions options;
        options.out = out;
        return options;
    }

    std::unique_ptr<std::FILE, Close> sink{std::tmpfile()};
    autoplay::Autoplay bot{WritingTo(sink.get())};
};

}  // namespace salon::testing

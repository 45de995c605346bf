#include "engine/io/Random.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace engine {
namespace {

struct State {
    std::uint32_t seed = 0;
    std::mt19937 engine;
    bool seeded = false;
};

State& TheState() {
    static State s;
    return s;
}

void EnsureSeeded() {
    State& s = TheState();
    if (s.seeded) return;
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    s.seed = static_cast<std::uint32_t>(ticks ^ (ticks >> 32));
    s.engine.seed(s.seed);
    s.seeded = true;
}

}  // namespace

void Random::InitState(std::uint32_t seed) {
    State& s = TheState();
    s.seed = seed;
    s.engine.seed(seed);
    s.seeded = true;
}

std::uint32_t Random::Seed() {
    EnsureSeeded();
    return TheState().seed;
}

std::mt19937& Random::Engine() {
    EnsureSeeded();
    return TheState().engine;
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // span fits in 32 bits even for the whole int range.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    // Draws at or above `limit` would favour the low results; draw again.
    const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
    std::uint64_t draw;
    do {
        draw = Engine()();
    } while (draw >= limit);
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(draw % span));
}

float Random::value() {
    // 24 bits, the precision of a float: k / (2^24 - 1) reaches 0 and 1 exactly.
    const std::uint32_t k = Engine()() >> 8;
    return static_cast<float>(static_cast<double>(k) / 16777215.0);
}

float Random::Range(float min, float maxInclusive) {
    const float t = value();
    // lerp answers maxInclusive itself at t = 1; the clamp keeps rounding
    // from stepping outside the bounds anywhere else.
    const float r = std::lerp(min, maxInclusive, t);
    return std::clamp(r, std::min(min, maxInclusive), std::max(min, maxInclusive));
}

Vector2 Random::insideUnitCircle() {
    // Rejection from the square [-1, 1]^2: even over the area, and only
    // Engine() draws, so it repeats for a seed.
    for (;;) {
        const float x = Range(-1.0f, 1.0f);
        const float y = Range(-1.0f, 1.0f);
        if (x * x + y * y <= 1.0f) return {x, y};
    }
}

}  // namespace engine

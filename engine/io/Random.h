#pragma once
// The game's one source of random numbers. Seeded once (the app passes
// --seed, otherwise the clock picks a seed), it repeats the same sequence for
// the same seed on every machine: the numbers come from std::mt19937, whose
// output the standard fixes, mapped to ranges by our own arithmetic rather
// than by std::uniform_*_distribution, which differs between libraries.
#include <cstdint>
#include <random>

#include "engine/core/Vector.h"

namespace engine {

class Random {
public:
    // Restarts the sequence from `seed`.
    static void InitState(std::uint32_t seed);
    // The seed of the running sequence (logged by the app, to replay a run).
    static std::uint32_t Seed();

    // A whole number in [min, maxExclusive); min itself when maxExclusive <= min.
    static int Range(int min, int maxExclusive);
    // A number between min and maxInclusive, both included (either order).
    static float Range(float min, float maxInclusive);
    // A number in [0, 1], both ends included.
    static float value();
    // A point inside (or on) the circle of radius 1, evenly spread over its area.
    static Vector2 insideUnitCircle();

private:
    static std::mt19937& Engine();
};

}  // namespace engine

#pragma once
// The picture and sound loaders and the game's component types, registered
// the first time a test asks: registrations last for the whole test program.
#include "engine/render/MediaLoaders.h"
#include "game/GameSetup.h"

inline void RegisterGameOnce() {
    static bool registered = false;
    if (!registered) {
        engine::RegisterMediaLoaders();
        salon::RegisterGame();
        registered = true;
    }
}

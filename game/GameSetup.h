#pragma once
namespace salon {
// Registers the game's component types, data assets and scenes.
void RegisterGame();
}  // namespace salon

#pragma once
// Teaches Resources::Load how to read pictures, sprites, sounds and fonts of
// the content tree. Called once at start-up.
namespace engine {

void RegisterMediaLoaders();

}  // namespace engine

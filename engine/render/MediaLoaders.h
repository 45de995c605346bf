#pragma once
// Teaches Resources::Load how to read pictures, sprites, sounds and fonts of
// the content tree, and registers the rendering, interface and sound
// component types by name (Camera, SpriteRenderer, Canvas, Image, Button,
// AudioSource...). Called once at start-up; calling it again is harmless.
namespace engine {

void RegisterMediaLoaders();

}  // namespace engine

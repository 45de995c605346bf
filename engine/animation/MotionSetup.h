#pragma once
// Start-up of the engine's moving parts: animation clips and state machines,
// clip animation, 2D physics, tweens, lines and particles.
namespace engine {

// Registers their component types by name and the loaders of ".anim" clips
// and ".controller" state machines (idempotent).
void RegisterMotionTypes();

// Plugs them into the frame loop: physics (and physics-timed animators) in
// the physics steps; tweens, animators, clip animations and particles in the
// animation phase. Call again after Engine::Shutdown (which drops systems);
// a second call replaces the first. Tweens left from before are dropped.
void RegisterMotionSystems();

}  // namespace engine

#pragma once
// The engine's part of the closed type table, and the start-up of the
// engine's services that need no window.
namespace engine {

// Registers every engine component type by name (idempotent).
void RegisterEngineTypes();

}  // namespace engine

#pragma once
namespace salon {
// The drag, click and place components, for prefabs and the type table.
void RegisterDragClickTypes();
}  // namespace salon

/*
 * Keeps each renderer in the registry from construction to destruction, which is where the
 * pipeline looks for things to draw.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Registry.h"
#include "engine/render/SortingLayer.h"

namespace engine {

Renderer::Renderer() : serial_(NextCreationSerial()) { Registry<Renderer>::Add(this); }

Renderer::Renderer(const Renderer& other)
    : Component(other), sortingLayerName(other.sortingLayerName), sortingOrder(other.sortingOrder),
      serial_(NextCreationSerial()) {
    // The copy registers itself, as registration goes by address.
    Registry<Renderer>::Add(this);
}

Renderer::~Renderer() { Registry<Renderer>::Remove(this); }

int Renderer::sortingLayerValue() const { return SortingLayer::GetLayerValueFromName(sortingLayerName); }

}  // namespace engine

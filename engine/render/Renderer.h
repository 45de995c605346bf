#pragma once
// Base of everything a camera draws in the world. Drawing is sorted by
// sorting layer (see SortingLayer), then sortingOrder, then distance from the
// camera (farther first), then creation order.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Rect.h"

namespace engine {

struct RenderView;
class Texture2D;

class Renderer : public Component {
public:
    Renderer();
    Renderer(const Renderer& other);
    ~Renderer() override;

    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    int sortingLayerValue() const;
    // World box of what is drawn.
    virtual Bounds bounds() const = 0;
    virtual void Draw(const RenderView& view) = 0;
    // The pictures the next Draw will show (decoded together before drawing).
    virtual void CollectPictures(std::vector<Texture2D*>& /*out*/) const {}
    uint64_t creationSerial() const { return serial_; }

    FIELDS(sortingLayerName, sortingOrder)

private:
    uint64_t serial_;
};

}  // namespace engine

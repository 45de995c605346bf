#pragma once
// The raster of the drawing canvas: Width x Height pixels in memory with a
// texture that shows them. Every drawing operation changes the pixels and
// sends only the changed rectangle to the texture.
//
// Pixels outside the raster are skipped. Drawing blends: each colour
// channel moves from the old value toward the new one by the new alpha
// / 255 (whole numbers) and alpha becomes the larger of the two. In eraser
// mode a pixel is simply replaced by the colour.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/render/Texture2D.h"

namespace salon {

class TextureDrawingAux {
public:
    TextureDrawingAux(int width, int height, float scale = 1.0f);

    int Width = 0;
    int Height = 0;
    float Scale = 1.0f;
    std::vector<engine::Color32> pixels;  // bottom row first
    std::shared_ptr<engine::Texture2D> texture;

    void Clear(engine::Color32 color);
    // A filled disc of `diameter` pixels centred on (x, y).
    void DrawCircleFill(int x, int y, int diameter, engine::Color32 color, bool eraserMode);
    // A stroke from `from` to `to` reaching `radius` pixels either side of
    // the line, with round ends of that radius: each pixel of it is drawn
    // once, however the ends and the band overlap.
    void DrawPencil(engine::Vector2 from, engine::Vector2 to, int radius, engine::Color32 color, bool eraserMode);
    // Stamps a picture with its lower-left corner at (x, y), blending by the
    // picture's own alpha.
    void DrawTexture(int x, int y, const engine::Texture2D& picture);
    // Writes the raster as a PNG named `file` in the data folder; false (and
    // a log line) when it cannot be written.
    bool SaveToFile(const std::string& file) const;

    engine::Color32 GetPixel(int x, int y) const { return pixels[static_cast<size_t>(y) * Width + x]; }

    static engine::Color32 Blend(engine::Color32 old, engine::Color32 color);

private:
    void Put(int x, int y, engine::Color32 color, bool eraserMode);
    // Copies the rectangle [x0, x1) x [y0, y1) to the texture and uploads it.
    void Show(int x0, int y0, int x1, int y1);
};

}  // namespace salon

/*
 * Keeps a pixel array in memory and mirrors it into a texture. The drawing methods write single
 * pixels through Put, which clips and blends, then hand the touched rectangle to Show, which clips
 * it again, copies it row by row and uploads it. Clear fills the array directly. Since each
 * operation ends in Show, array and texture agree between calls, and SaveToFile can encode the
 * texture.
 */
#include "game/special/DrawingCanvas/TextureDrawingAux.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/core/Debug.h"
#include "engine/io/Files.h"
#include "engine/render/RectInt.h"

namespace salon {

using engine::Color32;
using engine::Vector2;

TextureDrawingAux::TextureDrawingAux(int width, int height, float scale)
    : Width(std::max(width, 1)), Height(std::max(height, 1)), Scale(scale) {
    pixels.assign(static_cast<size_t>(Width) * Height, Color32{0, 0, 0, 0});
    texture = std::make_shared<engine::Texture2D>(Width, Height);
    Show(0, 0, Width, Height);
}

Color32 TextureDrawingAux::Blend(Color32 old, Color32 color) {
    // The difference is scaled as a signed int and truncated toward zero: from 200 to 100 at alpha
    // 128 gives -100 * 128 / 255 = -50, so 150.
    auto toward = [a = int(color.a)](uint8_t from, uint8_t to) {
        return static_cast<uint8_t>(int(from) + (int(to) - int(from)) * a / 255);
    };
    return {toward(old.r, color.r), toward(old.g, color.g), toward(old.b, color.b), std::max(old.a, color.a)};
}

void TextureDrawingAux::Put(int x, int y, Color32 color, bool eraserMode) {
    if (x < 0 || y < 0 || x >= Width || y >= Height) return;
    Color32& p = pixels[static_cast<size_t>(y) * Width + x];
    p = eraserMode ? color : Blend(p, color);
}

void TextureDrawingAux::Show(int x0, int y0, int x1, int y1) {
    x0 = std::clamp(x0, 0, Width);
    y0 = std::clamp(y0, 0, Height);
    x1 = std::clamp(x1, 0, Width);
    y1 = std::clamp(y1, 0, Height);
    // An empty rectangle must stop here, because x0 may now equal Width and index past the row.
    if (x1 <= x0 || y1 <= y0) return;
    Color32* out = texture->data();
    for (int y = y0; y < y1; ++y)
        std::copy_n(&pixels[static_cast<size_t>(y) * Width + x0], x1 - x0, out + static_cast<size_t>(y) * Width + x0);
    texture->MarkChanged(engine::RectInt{x0, y0, x1 - x0, y1 - y0});
    texture->Apply();
}

void TextureDrawingAux::Clear(Color32 color) {
    std::fill(pixels.begin(), pixels.end(), color);
    Show(0, 0, Width, Height);
}

void TextureDrawingAux::DrawCircleFill(int x, int y, int diameter, Color32 color, bool eraserMode) {
    if (diameter <= 0) return;
    const float r = diameter / 2.0f;
    // Rounded up so that the box covers the whole disc; the distance test trims it. Diameter 5
    // gives r = 2.5 and reach 3, yet offset 3 fails (9 > 6.25), leaving 5 pixels across.
    const int reach = static_cast<int>(std::ceil(r));
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            if (dx * dx + dy * dy <= r * r) Put(x + dx, y + dy, color, eraserMode);
    Show(x - reach, y - reach, x + reach + 1, y + reach + 1);
}

void TextureDrawingAux::DrawPencil(Vector2 from, Vector2 to, int radius, Color32 color, bool eraserMode) {
    if (radius <= 0) return;
    const float r = static_cast<float>(radius);
    const int x0 = static_cast<int>(std::floor(std::min(from.x, to.x) - r));
    const int x1 = static_cast<int>(std::ceil(std::max(from.x, to.x) + r));
    const int y0 = static_cast<int>(std::floor(std::min(from.y, to.y) - r));
    const int y1 = static_cast<int>(std::ceil(std::max(from.y, to.y) + r));
    const Vector2 d = to - from;
    const float length2 = d.x * d.x + d.y * d.y;
    // Every pixel within r of the segment: the two end discs and the band
    // between them, each pixel once.
    for (int y = std::max(y0, 0); y <= std::min(y1, Height - 1); ++y) {
        for (int x = std::max(x0, 0); x <= std::min(x1, Width - 1); ++x) {
            Vector2 p{static_cast<float>(x), static_cast<float>(y)};
            // t is the pixel's projection on the segment, and clamping it makes the round ends.
            // From (0, 0) to (10, 0) with r = 2, pixel (12, 0) has t = 1.2, becomes 1, lies 2 from
            // the end and is drawn; (12, 1) is not. A stroke of zero length keeps t = 0 and draws
            // a disc.
            float t = length2 > 0 ? ((p.x - from.x) * d.x + (p.y - from.y) * d.y) / length2 : 0.0f;
            t = std::clamp(t, 0.0f, 1.0f);
            Vector2 nearest{from.x + d.x * t, from.y + d.y * t};
            float dx = p.x - nearest.x, dy = p.y - nearest.y;
            if (dx * dx + dy * dy <= r * r) Put(x, y, color, eraserMode);
        }
    }
    Show(x0, y0, x1 + 1, y1 + 1);
}

void TextureDrawingAux::DrawTexture(int x, int y, const engine::Texture2D& picture) {
    const int w = picture.width(), h = picture.height();
    const Color32* src = picture.data();
    for (int py = 0; py < h; ++py)
        for (int px = 0; px < w; ++px) Put(x + px, y + py, src[static_cast<size_t>(py) * w + px], false);
    Show(x, y, x + w, y + h);
}

bool TextureDrawingAux::SaveToFile(const std::string& file) const {
    const std::filesystem::path path = std::filesystem::path(engine::Paths::DataDir()) / file;
    std::vector<uint8_t> png = texture->EncodeToPNG();
    // An empty encoding counts as a failure, so no empty file is written.
    if (png.empty() || !engine::File::WriteAllBytes(path, png)) {
        engine::Debug::LogError("Drawing could not be saved to " + path.string());
        return false;
    }
    return true;
}

}  // namespace salon

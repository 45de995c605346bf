/*
 * Sends triangles and quads to the current device's SDL renderer, or to the software compositor
 * where that accepts them. DrawQuad tries its routes from the narrowest to the most general: an
 * upright rectangle in one colour, then a textured quad in one colour through the compositor, then
 * two SDL triangles. The compositor is flushed before each direct SDL draw, so that what still
 * waits there lands underneath. Without a current device nothing is drawn.
 */
#include "engine/render/DrawQuad.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/RenderDevice.h"
#include "engine/render/SoftwareCompositor.h"

namespace engine {

void DrawTriangles(SDL_Texture* texture, const std::vector<DrawVertex>& vertices, const std::vector<int>& indices) {
    RenderDevice* device = RenderDevice::Current();
    if (!device || vertices.empty()) return;
    compositor::Flush();  // SDL draws after what waits to be laid
    std::vector<SDL_Vertex> sdl(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        const DrawVertex& v = vertices[i];
        sdl[i].position = {v.position.x, v.position.y};
        sdl[i].color = {v.color.r, v.color.g, v.color.b, v.color.a};
        sdl[i].tex_coord = {v.uv.x, v.uv.y};
    }
    // With no indices SDL takes the vertices in order, three to a triangle.
    SDL_RenderGeometry(device->renderer(), texture, sdl.data(), static_cast<int>(sdl.size()),
                       indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()));
}

namespace {

bool Near(float a, float b) { return std::fabs(a - b) < 1e-3f; }

// An upright rectangle in one colour goes through SDL's blitter: the fast
// path of the software renderer, and the one that honours mirrored texture
// rectangles (its triangle path would drop the mirroring).
bool DrawUprightQuad(SDL_Renderer* r, SDL_Texture* texture, const Vector2 c[4], const Rect& uv, Color32 color) {
    // The left and right corner pairs must each share an x, the bottom and top pairs a y; a
    // quarter turn fails this too. False hands the quad back to DrawQuad for another route. Each
    // later return is true, even when nothing is drawn, because the quad is then dealt with.
    if (!Near(c[0].x, c[1].x) || !Near(c[2].x, c[3].x) || !Near(c[0].y, c[3].y) || !Near(c[1].y, c[2].y))
        return false;
    const float x0 = std::min(c[0].x, c[3].x), x1 = std::max(c[0].x, c[3].x);
    const float y0 = std::min(c[0].y, c[1].y), y1 = std::max(c[0].y, c[1].y);
    // Whole pixels on every device (the headless screen lays pictures so),
    // so that a window shows what a headless screenshot shows.
    SDL_FRect dst{std::trunc(x0), std::trunc(y0), std::round(x1 - x0), std::round(y1 - y0)};
    // The position is cut and the size rounded: x from 10.7 to 20.9 becomes 10 with width 10. A
    // side under half a pixel rounds to 0 and is skipped.
    if (dst.w <= 0.0f || dst.h <= 0.0f) return true;
    if (!texture) {
        compositor::Flush();
        SDL_SetRenderDrawColor(r, color.r, color.g, color.b, color.a);
        SDL_RenderFillRectF(r, &dst);
        return true;
    }
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    const float u0 = std::min(uv.x, uv.xMax()), u1 = std::max(uv.x, uv.xMax());
    const float v0 = std::min(uv.y, uv.yMax()), v1 = std::max(uv.y, uv.yMax());
    // v counts up from the bottom while source rows count down from the top, so the top row comes
    // from v1. In a texture 64 high, v 0.25 to 0.5 gives rows 32 to 48. Edges are rounded first
    // and sizes taken from their difference, so regions that share an edge still meet exactly.
    SDL_Rect src{static_cast<int>(std::lround(u0 * tw)), static_cast<int>(std::lround((1.0f - v1) * th)), 0, 0};
    src.w = static_cast<int>(std::lround(u1 * tw)) - src.x;
    src.h = static_cast<int>(std::lround((1.0f - v0) * th)) - src.y;
    if (src.w <= 0 || src.h <= 0) return true;
    // Mirrored when the corners or the texture rectangle run backwards (not both).
    const bool mirrorX = (c[3].x < c[0].x) != (uv.width < 0.0f);
    // Target y grows downwards, so an unflipped quad has its bottom-left corner at the larger y. A
    // smaller one means it stands upside down, and a negative uv height turns it back.
    const bool mirrorY = (c[0].y < c[1].y) != (uv.height < 0.0f);
    if (compositor::DrawUpright(texture, {src.x, src.y, src.w, src.h}, dst.x, dst.y, dst.w, dst.h, mirrorX, mirrorY,
                                color))
        return true;
    compositor::Flush();
    int flip = (mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (mirrorY ? SDL_FLIP_VERTICAL : 0);
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    SDL_RenderCopyExF(r, texture, &src, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
    // The tint is stored on the texture itself; unless it is set back to neutral, it would carry
    // over to later copies of the same texture.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    return true;
}

}  // namespace

void DrawQuad(SDL_Texture* texture, const Vector2 corners[4], const Rect& uv, const Color32 colors[4]) {
    RenderDevice* device = RenderDevice::Current();
    if (!device) return;
    if (colors[0] == colors[1] && colors[0] == colors[2] && colors[0] == colors[3] &&
        DrawUprightQuad(device->renderer(), texture, corners, uv, colors[0]))
        return;
    // Texture v runs downwards on the device.
    const float u0 = uv.x, u1 = uv.xMax(), vBottom = 1.0f - uv.y, vTop = 1.0f - uv.yMax();
    const SDL_FPoint uvs[4] = {{u0, vBottom}, {u0, vTop}, {u1, vTop}, {u1, vBottom}};
    if (texture && colors[0] == colors[1] && colors[0] == colors[2] && colors[0] == colors[3] &&
        compositor::Active()) {
        int tw = 0, th = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
        Vector2 texCorners[4];
        // DrawAffine gets the texture corners in texels: 0.25 across a texture 64 wide becomes 16.
        // If it declines, the triangles below draw the quad.
        for (int i = 0; i < 4; ++i) texCorners[i] = {uvs[i].x * tw, uvs[i].y * th};
        if (compositor::DrawAffine(texture, corners, texCorners, colors[0])) return;
    }
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        v[i].position = {corners[i].x, corners[i].y};
        v[i].color = {colors[i].r, colors[i].g, colors[i].b, colors[i].a};
        v[i].tex_coord = uvs[i];
    }
    // Both triangles share the diagonal from bottom-left to top-right, and differing corner
    // colours are blended within each triangle separately.
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    compositor::Flush();
    SDL_RenderGeometry(device->renderer(), texture, v, 4, indices, 6);
}

}  // namespace engine

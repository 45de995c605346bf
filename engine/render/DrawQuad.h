#pragma once
// Textured, tinted triangles on the current render target, in target pixels
// counted from the top-left (SDL's way). Everything the game draws goes
// through here: sprites, interface images, text.
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector.h"

struct SDL_Texture;

namespace engine {

struct DrawVertex {
    Vector2 position;  // target pixels, top-left origin
    Color32 color;
    Vector2 uv;        // 0..1, top-left origin
};

// Draws indexed triangles; `texture` null fills with the vertex colours.
void DrawTriangles(SDL_Texture* texture, const std::vector<DrawVertex>& vertices, const std::vector<int>& indices);

// A quad from corners in order bottom-left, top-left, top-right, bottom-right.
// `uv` is the texture rectangle in normalised texture coordinates with the
// origin at the bottom-left (as textures count).
void DrawQuad(SDL_Texture* texture, const Vector2 corners[4], const Rect& uv, const Color32 colors[4]);

}  // namespace engine

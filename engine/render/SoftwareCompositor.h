#pragma once
// Drawing on the headless screen without SDL's software renderer, whose
// scaled, blended copies go through temporary surfaces at several times the
// cost of a plain copy. Every picture uploaded to the headless device keeps a
// premultiplied copy here (the screen's byte order, top row first); pixman
// lays it over the screen. A size a picture is drawn at in two draws running
// gets a copy scaled to that size, laid unscaled from then on; a change of
// the picture refreshes only the part of that copy it touches.
//
// What it cannot draw (render targets, per-corner colours, triangles) stays
// with SDL; both write the same screen in the order the draws come.
#include <cstddef>
#include <cstdint>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector.h"
#include "engine/render/RectInt.h"

struct SDL_Texture;

namespace engine::compositor {

// True when draws on the current target can go through the compositor: a
// headless device drawing on its screen.
bool Active();

// The pixels of `rect` (texture coordinates, bottom-left origin) of the
// picture behind `native`, straight alpha, bottom row first, `width` x
// `height` in all. Called by the texture on each upload to the device.
void UpdateSource(SDL_Texture* native, int width, int height, const Color32* bottomUpPixels, const RectInt& rect);
// The device texture is going: its copy goes too.
void ForgetSource(SDL_Texture* native);
// The device is going (or remade): every copy goes.
void ForgetAll();

// An upright copy of `src` (picture pixels, top-left origin) into `dst`
// (target pixels), mirrored as asked, tinted by `tint`. False when the
// compositor has no copy of the picture or is not active (then SDL draws).
bool DrawUpright(SDL_Texture* native, const RectInt& src, float dstX, float dstY, float dstW, float dstH, bool mirrorX,
                 bool mirrorY, Color32 tint);
// A quad of any orientation; `corners` bottom-left, top-left, top-right,
// bottom-right in target pixels, `texCorners` the matching picture pixels
// (top-left origin). The corners must make a parallelogram.
bool DrawAffine(SDL_Texture* native, const Vector2 corners[4], const Vector2 texCorners[4], Color32 tint);

// Copies are laid in batches: back to front, leaving out what a later opaque
// copy covers, on a few threads each taking a band of the screen. Flush lays
// what waits; it must come before anything else touches the screen (SDL's
// own drawing, reading the pixels, presenting).
void Flush();

// Start of a drawn frame: what waits is laid; copies scaled for sizes not
// drawn for a while go.
void BeginFrame();

// A straight-alpha pixel premultiplied as the copies keep it (the screen's
// byte order: red in the lowest byte), each channel rounded c * a / 255.
uint32_t Premultiplied(Color32 c);
// The same for `count` pixels running.
void PremultiplyRow(const Color32* in, uint32_t* out, size_t count);

struct Stats {
    long long draws = 0;          // copies laid by the compositor
    long long hidden = 0;         // copies left out, covered by later opaque ones
    long long scaledBuilt = 0;    // scaled copies made
    long long pixelsLaid = 0;     // target pixels written
    size_t sources = 0;           // pictures with a copy
    size_t bytes = 0;             // memory held by copies
};
Stats stats();

}  // namespace engine::compositor

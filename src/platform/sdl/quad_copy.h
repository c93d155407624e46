#pragma once
// A textured quad drawn as a copy of a rectangle of its texture (SDL_RenderCopy) instead of
// two triangles. SDL's software renderer blits a copy many times faster than it fills a
// triangle, and a copy of a texture texel for pixel comes out as its triangles do.
//
// A quad goes as a copy when it is one of the draw list's rectangles: four vertices of one
// colour over two triangles (0 1 2, 0 2 3), on whole pixels, upright (its texture's columns
// run left to right and its rows down the screen as the texture holds them), its texture
// coordinates a rectangle of whole texels whose corners follow the vertices' order, and as
// large as it is drawn. A stretched copy filters otherwise than the triangles, and the two
// would meet at a seam where part of the screen is drawn again; a turned or mirrored one goes
// through the software renderer's rotation, which turns quarter turns the other way round.
#include <optional>

#include <SDL_pixels.h>
#include <SDL_rect.h>

namespace eng {
struct DrawItem;
}

namespace eng::sdl {

struct QuadCopy {
    SDL_Rect source; // texels, rows as the texture holds them
    SDL_Rect target; // SDL's pixels (origin top-left)
    SDL_Color color{255, 255, 255, 255};
};

// The copy that draws `item` with a texture of `width` x `height` on a screen `screenHeight`
// pixels high; nothing when it is not such a rectangle. `topRowFirst`: the texture holds our
// rows top row first, as a picture is shown (else bottom row first, as we keep them).
std::optional<QuadCopy> quadCopy(const DrawItem& item, int width, int height, int screenHeight,
                                 bool topRowFirst);

} // namespace eng::sdl

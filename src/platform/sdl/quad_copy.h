#pragma once
// A textured quad drawn as a copy of a rectangle of its texture (SDL_RenderCopyEx) instead of
// two triangles. SDL's software renderer blits a copy many times faster than it fills a
// triangle, and a copy of a texture texel for pixel comes out as its triangles do.
//
// A quad goes as a copy when it is one of the draw list's rectangles: four vertices of one
// colour over two triangles (0 1 2, 0 2 3), on whole pixels, its sides along the screen's
// axes, its texture coordinates a rectangle of whole texels whose corners follow the vertices'
// order, as large as it is drawn (a stretched copy filters otherwise than the triangles, and
// the two would meet at a seam where part of the screen is drawn again). A turn by a quarter
// and mirror images come out as the copy's angle and flips.
#include <optional>

#include <SDL_rect.h>
#include <SDL_render.h>

namespace eng {
struct DrawItem;
}

namespace eng::sdl {

struct QuadCopy {
    SDL_Rect source;  // texels, rows as SDL counts them
    SDL_FRect target; // before the turn, SDL's pixels (origin top-left)
    double angle = 0; // clockwise, about the target's centre: 0 or 90
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    SDL_Color color{255, 255, 255, 255};
};

// The copy that draws `item` with a texture of `width` x `height` on a screen `screenHeight`
// pixels high; nothing when it is not such a rectangle.
std::optional<QuadCopy> quadCopy(const DrawItem& item, int width, int height, int screenHeight);

} // namespace eng::sdl

#pragma once
// The backdrops to choose from behind the board, in the order the backdrop button steps through
// them. Each is made when it is first shown and let go when another one takes its place.
#include <vector>

#include "catalogue/lazy_picture.h"

// At scale 1 a backdrop covers a view of camera size 6 (12 units high) with a little to spare;
// ScaleBgRend grows it with the board's camera. Only the part a window of the shape it is made
// at can show is kept (the centre, as wide as the view and a margin): made again after the
// window grows wider, it keeps more.
std::vector<LazyPicture> paintedBackdrops();

#pragma once
// The gallery structure that the picture set-up operations dress, built
// under the game controller's object (which must have no children yet):
//   child 0  "Splash": the imported set's title picture, with splashMat
//   child 1  "GalleryCanvas", whose child 1 "Scroll View" / child 0 "Viewport" /
//            child 0 "Content" is the interface list of thumbnails: items
//            "Item 0" .. "Item 39", each with a "Frame" and a hidden "Ribbon"
//   then     the tiles "0" .. "40": a sprite display for the thumbnail, its
//            child 0 the frame, whose child 0 is the lock symbol.
// None of it is drawn: the tiles are the sources that the gallery on the menu
// canvas shows (thumbnail, frame and lock symbol), and the list and the title
// picture are kept for the set-up operations of the other set layouts.
#include <memory>

namespace eng {
class SceneObject;
struct Material;
} // namespace eng

struct GalleryTiles {
    std::shared_ptr<eng::Material> splashMat;
    eng::SceneObject* list = nullptr;
};

GalleryTiles buildGalleryTiles(eng::SceneObject& controller);

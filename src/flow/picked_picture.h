#pragma once
// The picture the player picked in the gallery, of the one picture set the game plays: its index
// (also the suffix of every per-picture stored key; `selectedImage` in messages) and its full
// image, which is decoded only while something shows it.
#include <memory>
#include <vector>

#include "catalogue/set.h"
#include "platform/render/sprite.h"
#include "platform/scene/object.h"
#include "platform/ui/ui.h"

class PickedPicture {
  public:
    int index = 0;
    // The played set; set when the scene is built.
    Set* set = nullptr;

    // The full image of the picked picture; throws when there is none.
    std::shared_ptr<eng::Sprite> sprite() const { return spriteOf(index); }
    std::shared_ptr<eng::Sprite> spriteOf(int picture) const;
    // The picture a board of `pieces` is cut from: the set's big variant for boards of more than
    // 256 pieces where it ships one, else the full image.
    std::shared_ptr<eng::Sprite> spriteFor(std::size_t pieces) const;
    // Lets go of a picture's full image (the gallery shows thumbnails).
    void release(int picture) const;
    // Puts `picture` in place `at` of the set (the own photo, a quick start's picture).
    void replace(int at, std::shared_ptr<eng::Sprite> picture) const;

    // The menus' images that show the picked picture in full; set in the scene.
    std::vector<eng::Handle<eng::Image>> previews;
    // Only the picture on show stays decoded: the previews let go of it, and so does the set
    // unless a board still plays it.
    void letGo(bool played) const;
};

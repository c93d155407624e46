/*
 * Finds a set by its index in the set list and loads it with a painter callback bound to that
 * index; an unlisted index throws.
 */
#include "scenes/picture_sets.h"

#include <stdexcept>
#include <string>

#include "art/painter.h"
#include "catalogue/set_files.h"

Set loadPictureSet(int setIndex) {
    for (const SetEntry& entry : readSetList())
        if (entry.index == setIndex)
            return loadSet(entry, [setIndex](int pictureIndex, int size) {
                return art::paintPicture(setIndex, pictureIndex, size);
            });
    throw std::runtime_error("picture set " + std::to_string(setIndex) + " is not in the set list");
}

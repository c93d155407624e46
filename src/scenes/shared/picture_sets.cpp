/*
 * Looks a set up by its index in the set list and loads it either in one call or as a series of
 * load steps on a scene. Both ways hand over the same painter, bound to the set's index.
 */
#include "scenes/shared/picture_sets.h"

#include <stdexcept>
#include <string>

#include "art/painter.h"
#include "platform/scene/scene.h"

namespace {

// A bird of the garden, as no picture of the played set is.
constexpr int standBySet = 1, standByIndex = 0;

PicturePainter painterOf(int setIndex) {
    return [setIndex](int pictureIndex, int size) {
        return art::paintPicture(setIndex, pictureIndex, size);
    };
}

} // namespace

SetEntry pictureSetEntry(int setIndex) {
    for (SetEntry& entry : readSetList())
        if (entry.index == setIndex) return entry;
    throw std::runtime_error("picture set " + std::to_string(setIndex) + " is not in the set list");
}

Set loadPictureSet(int setIndex) {
    return loadSet(pictureSetEntry(setIndex), painterOf(setIndex));
}

void loadPictureSetInSteps(eng::Scene& scene, int setIndex, Set& into) {
    // The steps may run after this function has returned, so each holds its own copy of the entry,
    // while `into` is held by reference.
    const SetEntry entry = pictureSetEntry(setIndex);
    // This has to come first: the steps below fill places in `into`, and assigning the set later
    // would overwrite them.
    into = setWithoutDecoding(entry, painterOf(setIndex));
    scene.addLoadStep([entry, &into] { into.splash = decodeSetSplash(entry); });
    for (int index = 0; index < picturesPerSet; ++index)
        scene.addLoadStep([entry, index, &into] {
            *into.setIcons[size_t(index)] = *decodeSetIcon(entry, index);
        });
}

std::shared_ptr<eng::Texture> standByPicture() {
    auto picture = eng::Texture::painted(fullPictureSize, fullPictureSize, [](uint8_t* rgba) {
        rgbToRgba(art::paintPicture(standBySet, standByIndex, fullPictureSize), fullPictureSize,
                  rgba);
    });
    picture->name = "standByPicture";
    return picture;
}

std::string setTitleKey(const SetEntry& set) {
    return "SET " + set.setName;
}

#pragma once
// The picture sets of the generated assets. Pictures that a set does not ship
// as files are painted by the game's own painter when they are first played.
#include <memory>
#include <string>

#include "catalogue/set.h"

#include "catalogue/set_files.h"

namespace eng {
class Scene;
}

// The set the game plays.
inline constexpr int playedPictureSet = 0;

// Throws std::runtime_error when the set is not listed or its files are missing.
Set loadPictureSet(int setIndex);
// The same set filled in by load steps of `scene`, one picture decoded a step
// (a failing decode is logged by the load and leaves its place empty). `into`
// must live as long as the scene: a field of one of its components.
void loadPictureSetInSteps(eng::Scene& scene, int setIndex, Set& into);
// Throws as loadPictureSet.
SetEntry pictureSetEntry(int setIndex);
// The picture played instead of a photo of the player's where no host can pick one: a picture
// of another set, 1024 x 1024, painted when first played.
std::shared_ptr<eng::Texture> standByPicture();
// The catalogue key of the set's title, in the player's language ("SET Classics").
std::string setTitleKey(const SetEntry& set);

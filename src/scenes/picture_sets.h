#pragma once
// The picture sets of the generated assets. Pictures that a set does not ship
// as files are painted by the game's own painter when they are first played.
#include "catalogue/set.h"

// Throws std::runtime_error when the set is not listed or its files are missing.
Set loadPictureSet(int setIndex);

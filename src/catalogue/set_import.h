#pragma once
// The set-up operations of the picture sets: make one set the imported set
// and dress the gallery with its thumbnails and title picture. They prepare
// the gallery scene; nothing in the running game calls them.
//
// Everything they touch is looked up before anything changes, so a gallery
// that lacks a tile, a list item or the title material is reported with a
// clear error and left as it was.
#include <memory>

#include "catalogue/set.h"
#include "platform/render/renderers.h"

// Dresses the controller's tiles "0", "1", ... (their sprite displays), one
// per thumbnail; tiles past the last thumbnail keep what they show.
void importSet(const Set& set, const std::shared_ptr<eng::Material>& splashMat);

// The same, but the thumbnails go into the interface list that lies at child
// 1 / child 1 / child 0 / child 0 of the controller's object; items from 26 on
// also show their second child.
void importSetIntoList(const Set& set, const std::shared_ptr<eng::Material>& splashMat);

// Renames the first 40 children of the controller's contentPuzzle "0" to "39".
void renumberGalleryContent();

#pragma once
// The scene "GalleryPage": the gallery's texts on a page of 3D labels (menu,
// settings, levels, the locked-picture question, the tutorial, loading), filled
// from the XML language file, and the language choice's board.
#include "platform/scene/scene.h"

void buildGalleryPage(eng::Scene& scene);

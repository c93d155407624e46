#pragma once
// The scene "GamePage": the play screen's texts on a page of 3D labels (menu,
// settings, play tools, the completion banner, the tutorial, the unlock
// question), filled from the XML language file.
#include "platform/scene/scene.h"

void buildGamePage(eng::Scene& scene);

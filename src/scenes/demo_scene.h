#pragma once
// A small scene of our own that shows every kind of thing the engine draws
// and every way it takes input: a picture mesh to drag and turn, a spinning
// sprite, a button that counts taps and a slider that scales the picture.
#include "platform/scene.h"

void buildDemoScene(eng::Scene& scene);

#pragma once
// The main scene "HomeWork": the game controller with the difficulty panel on
// the menu canvas (the picture and its chooser, the piece-count slider, the
// rotation toggle, the two piece styles and the start button), the play
// screen with its clock and back button, the played picture set, sound, the
// host bridge and the text catalogue.
#include "platform/scene.h"

// Throws std::runtime_error when the picture set or the slider's pictures are missing.
void buildHomeWork(eng::Scene& scene);

#include "board/jigsaw/piece.h"
// The mistake: the board calls into the controller, above it.
#include "flow/controller.h"

// The mistake: game code reaching a desktop backend.
#include "platform/sdl/window.h"

#pragma once
#include "board/jigsaw/piece.h"

#pragma once
#include "app/options.h"

// Runs the game as the options say; the process's exit code.
int runGame(const Options& options);

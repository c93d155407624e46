#pragma once
// Straight onto a puzzle's code: `jigsaw --code CODE`.
#include <optional>
#include <string>

#include "platform/scene/engine.h"

// Opens the main scene and, once its controller has started, enters the code on the code panel
// as a player would: its puzzle starts, or a locked picture offers its unlock first, or a saved
// puzzle of its picture is left for the player to replace with Start. The code must have been
// read as one already (a code refused is the command line's error).
void startFromCode(eng::Engine& engine, const std::string& code);

// Why `text` is no puzzle code, in English, or nothing when it is one.
std::optional<std::string> whyNoCode(const std::string& text);

#pragma once
// The two companion entries of a saved puzzle, and the stored times read back.
#include <chrono>
#include <optional>
#include <string>

#include "progress/stored_keys.h"

// "savedData": placed pieces "/" total pieces, both in decimal ("12/49").
std::string savedDataText(int placed, int total);

// "savedTime": the clock's total seconds to the nearest whole second, halves to even.
int savedTimeSeconds(std::chrono::duration<double> clock);

// The whole seconds of a clock, as it shows them: a second counts once it has passed (a clock
// that added up frame times a hair short of it counts it too).
int wholeSecondsOf(std::chrono::duration<double> clock);

// A stored time in seconds (a saved clock, a best time) as the game reads it: none below 0.
// Another value is none this game wrote: it is logged and read as no entry at all.
std::optional<int> storedSeconds(const StoredValue& stored);

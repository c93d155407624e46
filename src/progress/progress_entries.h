#pragma once
// The two companion entries of a saved puzzle.
#include <chrono>
#include <string>

// "savedData": placed pieces "/" total pieces, both in decimal ("12/49").
std::string savedDataText(int placed, int total);

// "savedTime": the clock's total seconds to the nearest whole second, halves to even.
int savedTimeSeconds(std::chrono::duration<double> clock);

// The whole seconds of a clock, as it shows them: a second counts once it has passed (a clock
// that added up frame times a hair short of it counts it too).
int wholeSecondsOf(std::chrono::duration<double> clock);

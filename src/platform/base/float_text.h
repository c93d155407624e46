#pragma once
// Floats to and from decimal text through the C library's exact conversions, with "." as the
// point whatever locale the process is in. The number texts of format.h and json.h are built
// on these, so they need no floating-point <charconv>, which not every standard library has.
#include <string>
#include <string_view>

namespace eng {

// A finite, non-zero float's exact value in decimal: every significant digit (at most 112;
// the first is not 0, the last may be) and the power of ten of the first.
struct ExactDecimal {
    std::string digits;
    int exponent = 0;
};
ExactDecimal exactDecimal(float value);

// A finite float of at least 2^23 in magnitude is a whole number: its digits in full.
std::string wholeNumberText(float value);

// The fewest significant digits that read back as the same float, in the C library's %g form
// ("0.1", "1e+20"); for a finite float.
std::string shortestText(float value);
// That text read as a double: the double whose own shortest text has the same digits, so a
// writer of doubles writes the float as it reads.
double shortestAsDouble(float value);

// One decimal number, the whole text, as std::from_chars reads one: an optional "-", digits
// with an optional point and an optional exponent, or "inf", "infinity" or "nan" in any letter
// case; no spaces, "+" or hexadecimal. A value beyond the float's range, or one that would
// vanish to zero, fails.
bool readFloat(std::string_view text, float& out);

} // namespace eng

#pragma once
// Number and time texts of the game, the same on every machine: "." as the
// decimal point, no digit grouping, and no dependence on the C locale. The
// saved puzzle record is written and read with these.
#include "platform/base/math.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace eng {

// To the nearest tenth with one decimal ("2.5", "-1.0"); a value that rounds
// to zero is "0.0", never "-0.0". Rounding follows the float's exact value,
// and an exact half goes away from zero.
std::string formatFixed1(float value);
// The same with 1 to maxFixedDecimals decimals ("2.4600" with 4).
inline constexpr int maxFixedDecimals = 6;
std::string formatFixed(float value, int decimals);

// "(x, y, z)", each number as formatFixed1.
std::string formatVec3(Vec3 v);

// Up to 7 significant digits without trailing zeros ("90", "89.99999");
// scientific from 1E+07 up and below 1E-04 ("1.001791E-05", "1E+07").
std::string formatGeneral(float value);

// "hh:mm:ss", with whole days and "." in front from one day on ("1.00:00:05"),
// and "-" in front of a negative span.
std::string formatTimeSpan(int64_t totalSeconds);

// "True" or "False", as the game shows and stores booleans.
inline std::string formatBool(bool value) {
    return value ? "True" : "False";
}

// The whole text must be one number, apart from spaces around it. On failure
// `out` keeps its value. Numbers outside the type's range fail.
bool parseFloat(std::string_view text, float& out);
bool parseInt(std::string_view text, int& out);
// "true" or "false" in any letter case.
bool parseBool(std::string_view text, bool& out);

// To the nearest integer, an exact half to the even neighbour (2.5 -> 2,
// 3.5 -> 4); clamped to the int range, NaN gives 0.
int roundToInt(float value);

} // namespace eng

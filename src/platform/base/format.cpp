/*
 * Builds number and time texts from integer arithmetic and exact decimal digits, and parses them
 * back. The formatters round by themselves and place the point by hand, so the C locale has no
 * say. The parsers share one path: trim, check the sign, convert, then write the result only if
 * the whole text was used.
 */
#include "platform/base/format.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "platform/base/float_text.h"

namespace eng {

namespace {

// Also the exponent at which formatGeneral turns to scientific form.
constexpr int generalDigits = 7;

// Spelled out in full; parseFloat reads them back.
const char* nonFinite(float value) {
    if (std::isnan(value)) return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

bool isSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// Drops one leading "+"; a sign must be followed by a digit or a point, so
// "+-1" and "--1" are refused.
bool stripPlus(std::string_view& text) {
    if (text.empty()) return false;
    std::size_t signLength = text[0] == '+' || text[0] == '-' ? 1 : 0;
    // Needed because the "+" is dropped: "+-1" would otherwise reach the number readers as a valid
    // "-1".
    if (signLength && (text.size() == 1 || text[1] == '+' || text[1] == '-')) return false;
    if (text[0] == '+') text.remove_prefix(1);
    return true;
}

void appendTwoDigits(std::string& out, uint64_t n) {
    out += static_cast<char>('0' + n / 10);
    out += static_cast<char>('0' + n % 10);
}

} // namespace

// Scales to a whole number, rounds once, then splits it with integer division. 2.25 with one
// decimal becomes 22.5, then 23, then "2.3".
std::string formatFixed(float value, int decimals) {
    if (!std::isfinite(value)) return nonFinite(value);
    // At least one decimal, since the padding below subtracts the length of a fraction that has at
    // least one digit.
    decimals = std::clamp(decimals, 1, maxFixedDecimals);
    // From 2^23 up a float has no fractional part.
    if (std::fabs(value) >= 8388608.0f)
        return wholeNumberText(value) + "." + std::string(std::size_t(decimals), '0');
    // Exact: a float times 10^6 fits a double's mantissa. std::round takes halves away from zero.
    uint64_t unit = 1;
    for (int i = 0; i < decimals; ++i)
        unit *= 10;
    const auto scaled = static_cast<int64_t>(std::round(static_cast<double>(value) * double(unit)));
    const uint64_t magnitude = static_cast<uint64_t>(std::llabs(scaled));
    // The sign comes from the rounded number: -0.04 with one decimal scales to -0.4, rounds to 0
    // and gets no "-".
    std::string out = scaled < 0 ? "-" : "";
    out += std::to_string(magnitude / unit);
    out += '.';
    const std::string fraction = std::to_string(magnitude % unit);
    // Puts back the zeros the remainder lost: 205 with unit 100 leaves 5, which must read "05".
    out.append(std::size_t(decimals) - fraction.size(), '0');
    out += fraction;
    return out;
}

std::string formatFixed1(float value) {
    return formatFixed(value, 1);
}

std::string formatVec3(Vec3 v) {
    return "(" + formatFixed1(v.x) + ", " + formatFixed1(v.y) + ", " + formatFixed1(v.z) + ")";
}

std::string formatGeneral(float value) {
    if (!std::isfinite(value)) return nonFinite(value);
    // Zero has no first significant digit, so it cannot go through exactDecimal.
    if (value == 0) return "0";

    // Every digit of the float's exact value.
    auto [digits, exponent] = exactDecimal(value);

    // The digits are exact, so the eighth alone decides, with a half going away from zero.
    const bool roundUp = digits[generalDigits] >= '5';
    digits.resize(generalDigits);
    if (roundUp) {
        int i = generalDigits - 1;
        while (i >= 0 && digits[i] == '9')
            digits[i--] = '0';
        if (i >= 0) {
            ++digits[i];
        } else {
            // All seven were 9 and are now 0. The float nearest 0.0001 is 9.9999997...E-05: it
            // becomes 1000000 with exponent -4, and so prints as "0.0001". The exponent must be
            // final before the form is chosen below.
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++exponent;
        }
    }
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string out = value < 0 ? "-" : "";
    if (exponent < -4 || exponent >= generalDigits) {
        out += digits[0];
        if (digits.size() > 1) out.append(".").append(digits, 1);
        out += exponent < 0 ? "E-" : "E+";
        const int e = std::abs(exponent);
        if (e < 10) out += '0';
        out += std::to_string(e);
    } else if (exponent < 0) {
        // 0.05 has digit 5 and exponent -2, so one zero goes between the point and the digit.
        out.append("0.").append(static_cast<std::size_t>(-exponent - 1), '0').append(digits);
    } else {
        const auto wholeDigits = static_cast<std::size_t>(exponent + 1);
        // The trimmed zeros may belong to the whole part: 90 is digit 9 with exponent 1 and needs
        // one zero back.
        if (digits.size() <= wholeDigits) {
            out.append(digits).append(wholeDigits - digits.size(), '0');
        } else {
            out.append(digits, 0, wholeDigits).append(".").append(digits, wholeDigits);
        }
    }
    return out;
}

// Each unit is the remainder of the next larger one: 90061 seconds is one day and 3661 seconds,
// "1.01:01:01".
std::string formatTimeSpan(int64_t totalSeconds) {
    // Unsigned, so the most negative span has a magnitude too.
    const uint64_t magnitude = totalSeconds < 0 ? 0 - static_cast<uint64_t>(totalSeconds)
                                                : static_cast<uint64_t>(totalSeconds);
    const uint64_t days = magnitude / 86400;
    std::string out = totalSeconds < 0 ? "-" : "";
    if (days > 0) out += std::to_string(days) + ".";
    appendTwoDigits(out, magnitude % 86400 / 3600);
    out += ':';
    appendTwoDigits(out, magnitude % 3600 / 60);
    out += ':';
    appendTwoDigits(out, magnitude % 60);
    return out;
}

bool parseFloat(std::string_view text, float& out) {
    text = trimmed(text);
    if (!stripPlus(text)) return false;
    return readFloat(text, out);
}

bool parseInt(std::string_view text, int& out) {
    text = trimmed(text);
    if (!stripPlus(text)) return false;
    int value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so "12a" converts to 12 but fails the
    // end check.
    if (ec != std::errc{} || ptr != text.data() + text.size()) return false;
    out = value;
    return true;
}

bool parseBool(std::string_view text, bool& out) {
    text = trimmed(text);
    auto equalsIgnoringCase = [text](std::string_view word) {
        if (text.size() != word.size()) return false;
        for (std::size_t i = 0; i < word.size(); ++i)
            if ((text[i] | 0x20) != word[i]) return false;
        return true;
    };
    if (equalsIgnoringCase("true")) {
        out = true;
        return true;
    }
    if (equalsIgnoringCase("false")) {
        out = false;
        return true;
    }
    return false;
}

// Works in double, where the fraction of a float is exact. For -2.5 the floor is -3 with fraction
// 0.5; -3 is odd, so the result is -2.
int roundToInt(float value) {
    if (std::isnan(value)) return 0;
    const double v = value;
    const double below = std::floor(v);
    const double fraction = v - below;
    double rounded = below;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0)) rounded = below + 1;
    // Clamped before the cast, which is undefined for a value outside int. Infinities end here
    // too: their fraction is NaN, so neither comparison above holds.
    if (rounded <= INT_MIN) return INT_MIN;
    if (rounded >= INT_MAX) return INT_MAX;
    return static_cast<int>(rounded);
}

} // namespace eng

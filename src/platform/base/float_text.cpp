#include "platform/base/float_text.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace eng {

namespace {

// The C locale for the calling thread while it lives: printf and strtof then write and read
// "." as the point, even when the process took a locale that uses ",".
class InCLocale {
  public:
    InCLocale() : before(uselocale(cLocale())) {}
    ~InCLocale() { uselocale(before); }
    InCLocale(const InCLocale&) = delete;
    InCLocale& operator=(const InCLocale&) = delete;

  private:
    static locale_t cLocale() {
        static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
        return c;
    }
    locale_t before;
};

bool equalsIgnoringCase(std::string_view text, std::string_view word) {
    if (text.size() != word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) return false;
    return true;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Digits, an optional point among them (with a digit on one side at least), and an optional
// exponent with digits.
bool isDecimal(std::string_view text) {
    std::size_t i = 0, digits = 0;
    while (i < text.size() && isDigit(text[i]))
        ++i, ++digits;
    if (i < text.size() && text[i] == '.')
        for (++i; i < text.size() && isDigit(text[i]); ++i)
            ++digits;
    if (digits == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        const std::size_t exponentStart = i;
        while (i < text.size() && isDigit(text[i]))
            ++i;
        if (i == exponentStart) return false;
    }
    return i == text.size();
}

} // namespace

ExactDecimal exactDecimal(float value) {
    // A float's exact value has at most 112 significant digits; a double holds it exactly.
    char buffer[160];
    {
        InCLocale c;
        std::snprintf(buffer, sizeof buffer, "%.120e", std::fabs(static_cast<double>(value)));
    }
    ExactDecimal out;
    const char* p = buffer;
    for (; *p && *p != 'e'; ++p)
        if (isDigit(*p)) out.digits += *p;
    if (*p == 'e') out.exponent = std::atoi(p + 1);
    return out;
}

std::string wholeNumberText(float value) {
    char buffer[64];
    InCLocale c;
    std::snprintf(buffer, sizeof buffer, "%.0f", static_cast<double>(value));
    return buffer;
}

std::string shortestText(float value) {
    // Nine significant digits always read back as the same float.
    constexpr int mostDigits = 9;
    char buffer[32];
    InCLocale c;
    for (int digits = 1; digits < mostDigits; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(buffer, nullptr) == value) return buffer;
    }
    std::snprintf(buffer, sizeof buffer, "%.*g", mostDigits, static_cast<double>(value));
    return buffer;
}

double shortestAsDouble(float value) {
    const std::string text = shortestText(value);
    InCLocale c;
    return std::strtod(text.c_str(), nullptr);
}

bool readFloat(std::string_view text, float& out) {
    std::string_view magnitude = text;
    if (!magnitude.empty() && magnitude.front() == '-') magnitude.remove_prefix(1);
    if (!isDecimal(magnitude) && !equalsIgnoringCase(magnitude, "inf") &&
        !equalsIgnoringCase(magnitude, "infinity") && !equalsIgnoringCase(magnitude, "nan"))
        return false;
    const std::string copy(text);
    char* end = nullptr;
    float value = 0;
    {
        InCLocale c;
        errno = 0;
        value = std::strtof(copy.c_str(), &end);
    }
    if (end != copy.c_str() + copy.size()) return false;
    // Out of range: too large, or so small it is gone. A subnormal result is still a number.
    if (errno == ERANGE && (std::isinf(value) || value == 0)) return false;
    out = value;
    return true;
}

} // namespace eng

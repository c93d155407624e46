/*
 * Pins down the texts the eng formatters produce and the texts the parsers accept, mostly through
 * tables of input and expected result. Rounding differs by function: formatFixed1 takes an exact
 * half away from zero, roundToInt takes it to the even neighbour. A refused text must leave the
 * output of parseFloat and parseInt as it was. The last test switches the locale of the whole
 * process and puts the old one back at its end.
 */
#include "platform/base/format.h"

#include <climits>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

#include <gtest/gtest.h>

#include "platform/system/opener.h"
#include "temp_folder.h"

using namespace eng;

namespace {

struct FloatText {
    float value;
    const char* text;
};

} // namespace

TEST(Format, Fixed1RoundsToTheNearestTenth) {
    // The value the float really holds decides: 0.95f is about 0.94999999, below the half, and
    // gives "0.9", while 0.05f lies just above 0.05 and gives "0.1". 0.25f is an exact half and
    // goes away from zero. A result of zero has no minus sign, as -0.04f shows.
    const FloatText cases[] = {
        {2.46f, "2.5"},
        {-2.46f, "-2.5"},
        {-1.0f, "-1.0"},
        {3.0f, "3.0"},
        {-0.04f, "0.0"},
        {-0.0f, "0.0"},
        {0.05f, "0.1"},
        {0.25f, "0.3"},
        {-0.25f, "-0.3"},
        {0.95f, "0.9"},
        {99.96f, "100.0"},
        {1e10f, "10000000000.0"},
        {-8388609.0f, "-8388609.0"},
        {std::nanf(""), "NaN"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatFixed1(c.value), c.text) << c.value;
    EXPECT_EQ(formatVec3({-2.46f, 3.0f, -1.0f}), "(-2.5, 3.0, -1.0)");
}

TEST(Format, FixedKeepsTheDecimalsAskedFor) {
    const FloatText cases[] = {
        {2.46f, "2.4600"},           {-1.0f, "-1.0000"},   {-1.003f, "-1.0030"},
        {-0.00004f, "0.0000"},       {0.00006f, "0.0001"}, {12.34567f, "12.3457"},
        {1e10f, "10000000000.0000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatFixed(c.value, 4), c.text) << c.value;
}

TEST(Format, GeneralUsesSevenSignificantDigits) {
    // Seven digits is also where plain notation ends: 1234567 is written out, 1e7 would need eight
    // digits and gets an exponent. On the small side 0.0001 is still plain and 1.001791e-05 is
    // not.
    const FloatText cases[] = {
        {0.0f, "0"},
        {-0.0f, "0"},
        {90.0f, "90"},
        {270.0f, "270"},
        {89.99999f, "89.99999"},
        {1.001791e-05f, "1.001791E-05"},
        {0.0001f, "0.0001"},
        {0.1f, "0.1"},
        {1e7f, "1E+07"},
        {1234567.0f, "1234567"},
        {1234567.5f, "1234568"}, // an exact half goes up
        {9999999.5f, "1E+07"},   // rounding carries into a new digit
        {123456.7f, "123456.7"},
        {-5.5f, "-5.5"},
        {359.9999f, "359.9999"},
        {3.4028235e38f, "3.402823E+38"},
        {1.4e-45f, "1.401298E-45"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatGeneral(c.value), c.text) << c.value;
}

TEST(Format, TimeSpanShowsDaysFromOneDayOn) {
    // The days appear only when there are some: 86399 s is one second short. INT64_MIN has no
    // positive counterpart in int64_t, so plain negation would overflow; its size is
    // 106751991167300 days and 55808 s, which is 15:30:08.
    const struct {
        int64_t seconds;
        const char* text;
    } cases[] = {
        {0, "00:00:00"},
        {65, "00:01:05"},
        {86399, "23:59:59"},
        {86405, "1.00:00:05"},
        {100 * 86400 + 3661, "100.01:01:01"},
        {-65, "-00:01:05"},
        {-86405, "-1.00:00:05"},
        {INT64_MIN, "-106751991167300.15:30:08"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatTimeSpan(c.seconds), c.text) << c.seconds;
}

TEST(Format, ParseFloatTakesTheWholeText) {
    const FloatText good[] = {
        {1.5f, " 1.5 "}, {2.0f, "+2"}, {-0.5f, "-0.5"},  {1.001791e-05f, "1.001791E-05"},
        {0.5f, ".5"},    {5.0f, "5."}, {1000.0f, "1e3"}, {-2.5f, "\t-2.5\n"},
    };
    for (const auto& c : good) {
        float out = 0;
        EXPECT_TRUE(parseFloat(c.text, out)) << c.text;
        EXPECT_EQ(out, c.value) << c.text;
    }
    for (const char* bad :
         {"", " ", "1,5", "1.5x", "+-1", "--1", "-", "1e", "0x10", "1 2", "1e50"}) {
        float out = 7;
        EXPECT_FALSE(parseFloat(bad, out)) << bad;
        EXPECT_EQ(out, 7) << bad;
    }
    // What the writer produces, the reader takes back.
    for (float v : {89.99999f, 1.001791e-05f, 270.0f, 123456.7f}) {
        float out = 0;
        ASSERT_TRUE(parseFloat(formatGeneral(v), out));
        // Seven digits do not identify every float, some need nine, so the comparison allows a few
        // units in the last place.
        EXPECT_FLOAT_EQ(out, v);
    }
}

TEST(Format, ParseIntAndBool) {
    const struct {
        const char* text;
        int value;
    } ints[] = {
        {"42", 42}, {" -7 ", -7}, {"+3", 3}, {"2147483647", INT_MAX}, {"-2147483648", INT_MIN}};
    // INT_MIN is in the table because its magnitude does not fit an int; one past INT_MAX is
    // refused below and not wrapped.
    for (const auto& c : ints) {
        int out = 0;
        EXPECT_TRUE(parseInt(c.text, out)) << c.text;
        EXPECT_EQ(out, c.value) << c.text;
    }
    for (const char* bad : {"2147483648", "1.0", "", "+", "12a", "+-1", "0x1"}) {
        int out = 9;
        EXPECT_FALSE(parseInt(bad, out)) << bad;
        EXPECT_EQ(out, 9) << bad;
    }

    const struct {
        const char* text;
        bool value;
    } bools[] = {{"true", true}, {"False", false}, {"TRUE", true}, {" true ", true}};
    for (const auto& c : bools) {
        // Starts from the opposite value, so a parseBool that returned true without writing would
        // be caught.
        bool out = !c.value;
        EXPECT_TRUE(parseBool(c.text, out)) << c.text;
        EXPECT_EQ(out, c.value) << c.text;
    }
    for (const char* bad : {"yes", "1", "", "truee", "tru"}) {
        bool out = true;
        EXPECT_FALSE(parseBool(bad, out)) << bad;
    }
}

TEST(Format, RoundToIntTakesHalvesToEven) {
    // Values beyond the range of int stop at its ends and NaN gives 0; a plain cast of either
    // would be undefined behaviour.
    const struct {
        float value;
        int rounded;
    } cases[] = {
        {2.5f, 2},   {3.5f, 4},        {-2.5f, -2},       {-3.5f, -4},
        {0.5f, 0},   {-0.5f, 0},       {2.4999f, 2},      {2.5001f, 3},
        {-1.2f, -1}, {1e20f, INT_MAX}, {-1e20f, INT_MIN}, {std::nanf(""), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(roundToInt(c.value), c.rounded) << c.value;
}

// The texts must not follow the process locale: a German locale writes "2,5".
TEST(Format, ACommaDecimalLocaleChangesNothing) {
    TempFolder folder;
    // Compiles the German locale into the temporary folder, so none has to be installed.
    auto made = eng::runProgram(
        {"localedef", "-i", "de_DE", "-f", "UTF-8", (folder / "de_DE.UTF-8").string()});
    if (!made.started || made.exitCode != 0) GTEST_SKIP() << "no locale sources to build de_DE";
    // glibc looks here when a locale is loaded by name, so this has to come before the setlocale
    // call that asks for it.
    ScopedEnv locpath("LOCPATH", folder.path.c_str());
    const char* old = std::setlocale(LC_ALL, nullptr);
    // Copied because a later setlocale call may overwrite the string that `old` points to.
    std::string saved = old ? old : "C";
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "de_DE could not be loaded";
    char printed[16];
    // Without this control the checks below could pass merely because the C locale was still
    // active.
    std::snprintf(printed, sizeof printed, "%.1f", 2.5);
    EXPECT_STREQ(printed, "2,5") << "the locale is really in force";

    EXPECT_EQ(eng::formatFixed1(2.46f), "2.5");
    EXPECT_EQ(eng::formatVec3({-2.46f, 3, -1}), "(-2.5, 3.0, -1.0)");
    EXPECT_EQ(eng::formatGeneral(89.99999f), "89.99999");
    float f = 0;
    EXPECT_TRUE(eng::parseFloat(" 2.5", f));
    EXPECT_EQ(f, 2.5f);
    EXPECT_FALSE(eng::parseFloat("2,5", f));
    EXPECT_EQ(eng::formatBool(true), "True");
    // Use only EXPECT checks between the switch and this line: a failing ASSERT would return early
    // and leave later tests with the comma.
    std::setlocale(LC_ALL, saved.c_str());
}

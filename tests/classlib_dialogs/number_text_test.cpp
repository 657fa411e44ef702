/*
 * Tests the conversions between numbers and edit-box text. Floats print in a short form without
 * trailing zeros and switch to exponent notation for large values. Doubles print with up to
 * fifteen significant digits, and ints print plainly. Parsing accepts surrounding spaces and a
 * sign but rejects leftover characters, out-of-range values and non-finite words, and a failed
 * parse leaves the output variable untouched.
 */
#include <gtest/gtest.h>

#include <cfloat>

#include "classlib/dialogs/number_text.h"

TEST(NumberText, FloatsShowInTheirShortForm)
{
    struct Case {
        float value;
        const char* text;
    };
    // 1e7f is the only value here expected in exponent form, while 15000 still prints in full.
    const Case cases[] = {{53.0f, "53"}, {6.5f, "6.5"}, {6.51f, "6.51"}, {1234.5f, "1234.5"},
                          {0.1f, "0.1"}, {0.0f, "0"},   {-4.01f, "-4.01"}, {15000.0f, "15000"},
                          {1e7f, "1e+07"}};
    for (const Case& c : cases) EXPECT_EQ(FormatFloatText(c.value), c.text) << c.value;
}

TEST(NumberText, DoublesAndIntsShowInFull)
{
    EXPECT_EQ(FormatDoubleText(0.1), "0.1");
    EXPECT_EQ(FormatDoubleText(1.0 / 3.0), "0.333333333333333");
    EXPECT_EQ(FormatDoubleText(2500.0), "2500");
    EXPECT_EQ(FormatIntText(-7), "-7");
    EXPECT_EQ(FormatIntText(148), "148");
}

TEST(NumberText, IntegerParsing)
{
    struct Case {
        const char* text;
        bool ok;
        int value;
    };
    // " 32 " shows that spaces on both sides are allowed, while "1 5" shows that an inner space is
    // not. 2147483647 is the largest accepted value, and one more fails rather than wrapping.
    const Case cases[] = {{"15", true, 15},      {" 32 ", true, 32},         {"-3", true, -3},
                          {"+4", true, 4},       {"", false, 0},            {"  ", false, 0},
                          {"15x", false, 0},     {"1.5", false, 0},         {"1e3", false, 0},
                          {"abc", false, 0},     {"2147483647", true, 2147483647},
                          {"2147483648", false, 0}, {"-", false, 0},        {"1 5", false, 0}};
    for (const Case& c : cases) {
        // -99 is a sentinel: on failure it must survive unchanged, which shows the parser writes
        // only on success.
        int value = -99;
        EXPECT_EQ(ParseIntText(c.text, value), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(value, c.ok ? c.value : -99) << '"' << c.text << '"';
    }
}

TEST(NumberText, FloatParsing)
{
    struct Case {
        const char* text;
        bool ok;
        float value;
    };
    const Case cases[] = {{"1234.5", true, 1234.5f}, {" 6.5", true, 6.5f}, {"-2", true, -2.0f},
                          {"1e3", true, 1000.0f},    {".5", true, 0.5f},   {"", false, 0},
                          {"abc", false, 0},         {"6,5", false, 0},    {"nan", false, 0},
                          {"inf", false, 0},         {"1e39", false, 0},   {"0x10", false, 0},
                          {"1.5.2", false, 0}};
    for (const Case& c : cases) {
        float value = -99.0f;
        EXPECT_EQ(ParseFloatText(c.text, value), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(value, c.ok ? c.value : -99.0f) << '"' << c.text << '"';
    }
    // 1e39 overflows a float but fits a double, so the same text that failed ParseFloatText above
    // succeeds here. 1e999 overflows both.
    double d = 0.0;
    EXPECT_TRUE(ParseDoubleText("1e39", d));
    EXPECT_EQ(d, 1e39);
    EXPECT_FALSE(ParseDoubleText("1e999", d));
}

/*
 * Pins down how numbers become text and text becomes numbers, mostly with tables of input and
 * expected result. Formatting has two forms, one returning the text and one filling a string, and
 * both must agree. Reading also has two forms: TryReadReal and TryReadInt report success, while
 * StrToRealOr0 and StrToIntOr0 turn a refused text into 0. The last test repeats a few cases under
 * a locale with a decimal comma.
 */
#include "model/NumberText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <limits>
#include <string>

#include "support/TestSupport.h"

namespace {

TEST(NumberText, SignOfZeroIsZero) {
    EXPECT_EQ(Sign(-0.0), 0);
    EXPECT_EQ(Sign(0.0), 0);
    // There is no tolerance around zero: even 1e-300 counts as positive.
    EXPECT_EQ(Sign(1e-300), 1);
    EXPECT_EQ(Sign(-7), -1);
}

TEST(NumberText, SafeRoundHalvesToEvenAndClamps) {
    const struct {
        double x;
        int32_t expected;
    } cases[] = {
        {2.5, 2},
        {3.5, 4},
        {-2.5, -2},
        {-3.5, -4},
        {0.5, 0},
        {1.4999, 1},
        {-0.6, -1},
        {2147483646.4, 2147483646},
        {-2147483646.0, -2147483646},
        {2147483646.6, 2147483647}, // beyond the limit: clamped
        {3.0e9, 2147483647},
        {-3.0e9, -2147483647},
        {std::numeric_limits<double>::infinity(), 2147483647},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(SafeRound(c.x), c.expected);
    }
}

TEST(NumberText, FormatFixedRightAlignsAndNeverCuts) {
    const struct {
        int32_t width, decimals;
        double x;
        const char* expected;
    } cases[] = {
        {8, 3, 1.5, "   1.500"},
        {8, 3, -1.5, "  -1.500"},
        {3, 2, 1234.5, "1234.50"},
        {5, 1, 123456, "123456.0"},
        {6, 0, 12.7, "    13"},
        {0, 2, 0.125, "0.12"},   // the binary value of 0.125 is exact: ties to even
        {6, 2, 2.675, "  2.67"}, // 2.675 is stored just below: rounded, not cut upwards
        {6, 2, 0.996, "  1.00"},
        {7, 2, -0.001, "   0.00"}, // no "-0.00"
        {7, 2, -0.0, "   0.00"},
        {12, 1, 1e10, "10000000000.0"},
        {8, -1, 3.7, "       4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(FormatFixed(c.width, c.decimals, c.x), c.expected);
        // The old content shows that the filling form replaces the string and does not append to
        // it. The width is a minimum, and a negative number of decimals works as 0.
        std::string s = "old";
        FormatFixed(c.width, c.decimals, s, c.x);
        EXPECT_EQ(s, c.expected);
    }
}

// Leading blanks are accepted, trailing blanks are not. A value too small for a double reads as 0,
// but one too large is refused, as are the words for infinity and NaN and hexadecimal forms.
// Refused rows carry value 0, because StrToRealOr0 is checked against the same column.
TEST(NumberText, RealReadingGrammar) {
    const struct {
        const char* text;
        bool ok;
        double value;
    } cases[] = {
        {"12.5", true, 12.5},    {"  12.5", true, 12.5}, {"-12.5", true, -12.5},
        {"+3", true, 3},         {"1e3", true, 1000},    {"1E+3", true, 1000},
        {"2.5e-2", true, 0.025}, {".5", true, 0.5},      {"5.", true, 5},
        {"007", true, 7},        {".", true, 0},  // a lone point reads as 0
        {"-.", true, 0},         {"e5", true, 0}, // an empty mantissa too
        {"1e-400", true, 0},     {"12.5 ", false, 0},    {"1,5", false, 0},
        {"", false, 0},          {"   ", false, 0},      {"-", false, 0},
        {"+", false, 0},         {"1e", false, 0},       {"1e+", false, 0},
        {"1e400", false, 0},     {"inf", false, 0},      {"-infinity", false, 0},
        {"nan", false, 0},       {"0x1p3", false, 0},    {"0x10", false, 0},
        {"$1F", false, 0},       {"1.2.3", false, 0},    {"--1", false, 0},
        {"- 1", false, 0},       {"1 000", false, 0},    {"12a", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        // Several accepted texts read as 0, so the start value -99 reveals a success that left the
        // variable unset.
        double v = -99;
        EXPECT_EQ(TryReadReal(c.text, v), c.ok);
        if (c.ok) {
            EXPECT_TRUE(Near(c.value, v, 1e-15));
        }
        EXPECT_TRUE(Near(c.value, StrToRealOr0(c.text), 1e-15));
    }
}

TEST(NumberText, RealReadingIsExactForDecimalTexts) {
    double v = 0;
    ASSERT_TRUE(TryReadReal("0.1", v));
    EXPECT_EQ(v, 0.1);
    ASSERT_TRUE(TryReadReal("-1.7976931348623157e308", v));
    EXPECT_EQ(v, -std::numeric_limits<double>::max());
    // A negative zero loses its sign on reading. Comparing with == would not show this, because
    // -0.0 == 0.0.
    ASSERT_TRUE(TryReadReal("-0", v));
    EXPECT_FALSE(std::signbit(v));
}

// The prefixes $, x and 0x mark hexadecimal, in either case, and a sign comes before the prefix:
// -$1F is -(16 + 15) = -31. Texts beyond the int32_t range are refused, so $80000000 does not wrap
// round to a negative number.
TEST(NumberText, IntegerReadingGrammar) {
    const struct {
        const char* text;
        bool ok;
        int32_t value;
    } cases[] = {
        {"7", true, 7},
        {"  -12", true, -12},
        {"+0", true, 0},
        {"$1F", true, 31},
        {"$1f", true, 31},
        {"x1F", true, 31},
        {"X10", true, 16},
        {"0x1F", true, 31},
        {"0X7fffffff", true, 2147483647},
        {"-$1F", true, -31},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1},
        {"2147483648", false, 0},
        {"$80000000", false, 0},
        {"99999999999999999999", false, 0},
        {"7a", false, 0},
        {"7 ", false, 0},
        {"", false, 0},
        {" ", false, 0},
        {"-", false, 0},
        {"$", false, 0},
        {"0x", false, 0},
        {"1.0", false, 0},
        {"1e3", false, 0},
        {"$G", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        int32_t v = -99;
        EXPECT_EQ(TryReadInt(c.text, v), c.ok);
        if (c.ok) {
            EXPECT_EQ(v, c.value);
        }
        EXPECT_EQ(StrToIntOr0(c.text), c.value);
    }
}

TEST(NumberText, LocaleWithDecimalCommaChangesNothing) {
    const char* previous = std::setlocale(LC_ALL, nullptr);
    // Copied, because a later setlocale call may overwrite the text that the returned pointer
    // refers to.
    const std::string saved = previous ? previous : "C";
    bool switched = false;
    for (const char* name : {"de_DE.UTF-8", "nl_NL.UTF-8", "fr_FR.UTF-8", "de_DE", "nl_NL"})
        if (std::setlocale(LC_ALL, name)) {
            switched = true;
            break;
        }
    EXPECT_EQ(FormatFixed(8, 3, -1.5), "  -1.500");
    EXPECT_EQ(StrToRealOr0("1.5"), 1.5);
    EXPECT_EQ(StrToRealOr0("1,5"), 0.0);
    // The locale belongs to the whole process, so it is put back before GTEST_SKIP leaves the
    // test.
    std::setlocale(LC_ALL, saved.c_str());
    if (!switched)
        GTEST_SKIP() << "no locale with a decimal comma installed";
}

} // namespace

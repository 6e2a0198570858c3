#include "runtime/text/NumberText.h"

#include <gtest/gtest.h>

using namespace Orvalo;

TEST(NumberText, RoundsHalfAwayFromZeroBeforePrinting)
{
    const struct {
        double value;
        int32_t decimals;
        const char *fixed, *shortest, *trimmed;
    } cases[] = {
        {2.5, 0, "3", "3", "3"},
        {-2.5, 0, "-3", "-3", "-3"},
        {0.125, 2, "0.13", "0.13", "0.13"},
        {1.5, 3, "1.500", "1.5", "1.5"},
        {-0.004, 2, "0.00", "0", "0"},
        {100, 2, "100.00", "100", "100"},
        {1e15, 0, "1000000000000000", "1e+15", "1000000000000000"},
        {-0.00001, 5, "-0.00001", "-1e-05", "-0.00001"},
        {1.0 / 3, 15, "0.333333333333333", "0.3333333333333", "0.333333333333333"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RealToStringUnlocalized(c.value, c.decimals, RealFormat::kFixed), c.fixed);
        EXPECT_EQ(RealToStringUnlocalized(c.value, c.decimals, RealFormat::kShortest), c.shortest);
        EXPECT_EQ(RealToStringUnlocalized(c.value, c.decimals, RealFormat::kTrimmed), c.trimmed);
    }
    EXPECT_EQ(RealToStringUnlocalized(-1e308, 2, RealFormat::kFixed).GetLength(), 313u);
    EXPECT_EQ(IntegerToString(INT32_MIN), "-2147483648");
    EXPECT_EQ(UnsignedToString(UINT32_MAX), "4294967295");
}

TEST(NumberText, ReadsAsFarAsTheTextIsANumber)
{
    const struct {
        const char* text;
        int32_t integer;
        double real;
    } cases[] = {
        {"  -12.5px", -12, -12.5},
        {"+7", 7, 7},
        {"1e3", 1, 1000},
        {"", 0, 0},
        {"nan", 0, 0},
        {"-inf", 0, 0},
        {"0x10", 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringToInteger(c.text), c.integer) << c.text;
        EXPECT_EQ(StringToReal(c.text, '.'), c.real) << c.text;
    }
}

TEST(NumberText, UsesTheDecimalSeparatorBothWays)
{
    CString text = "1.25";
    LocalizeDecimalPoint(text, ',');
    EXPECT_EQ(text, "1,25");
    EXPECT_EQ(StringToReal(text, ','), 1.25);
    EXPECT_EQ(StringToReal("1.25", ','), 1.25);

    EXPECT_EQ(StringToReal(RealToString(-0.75, 2, RealFormat::kFixed)), -0.75);
}

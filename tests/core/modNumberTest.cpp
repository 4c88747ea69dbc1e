/*
 * Checks how numbers are rounded, written as text, read back and clamped to 16 bits.
 */
#include "core/modNumber.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace modNumber;

TEST(modNumber, HalvesRoundToTheEvenNeighbour)
{
    // Exact halves go to the even side: 2.5 to 2, but 3.5 to 4.
    const std::pair<double, long long> cases[] = {{2.5, 2}, {3.5, 4}, {97.5, 98}, {-2.5, -2}, {0.5, 0}, {1.4999, 1}, {1.5001, 2}, {1440 * 2.625, 3780}};
    for (const auto& [value, rounded] : cases)
        EXPECT_EQ(RoundHalfEven(value), rounded) << value;
}

TEST(modNumber, TextIsShortestWithAFullStopWhateverTheLocale)
{
    // German writes a decimal comma, so a helper that followed the default locale would fail here.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(NumberText(8.5), "8.5");
    EXPECT_EQ(NumberText(11), "11");
    EXPECT_EQ(NumberText(2.625), "2.625");
    // The double sum is not exactly 0.3, and this many digits are needed to read the same value
    // back.
    EXPECT_EQ(NumberText(0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(NumberText(1234567), "1234567");
    EXPECT_EQ(ParseNumber("8.5").value(), 8.5);
    EXPECT_EQ(ParseNumber(" 11 ").value(), 11);
    EXPECT_FALSE(ParseNumber("8,5").has_value());
    EXPECT_FALSE(ParseNumber("1,000").has_value());
    EXPECT_FALSE(ParseNumber("").has_value());
    EXPECT_FALSE(ParseNumber("abc").has_value());
    // The default locale is global to the process and must not stay German for later tests.
    QLocale::setDefault(QLocale::c());
}

TEST(modNumber, LeadingNumberReadsTheNumericStart)
{
    // Reading stops at the first character that cannot belong to the number; without any digits
    // the result is 0.
    EXPECT_EQ(LeadingNumber("12.5 pt"), 12.5);
    EXPECT_EQ(LeadingNumber("abc"), 0);
    EXPECT_EQ(LeadingNumber("  -3x"), -3);
    EXPECT_EQ(LeadingNumber("7."), 7);
    EXPECT_EQ(LeadingNumber(""), 0);
}

TEST(modNumber, SixteenBitNumbersAreClampedNotWrapped)
{
    EXPECT_EQ(ClampInt16(32767), 32767);
    EXPECT_EQ(ClampInt16(32768), 32767);
    EXPECT_EQ(ClampInt16(-40000), -32768);
}

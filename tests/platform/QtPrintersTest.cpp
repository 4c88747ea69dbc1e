// A failed comparison of Qt's values shows them as text: a test's failure says what differs.
#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QMap>
#include <QStringList>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

TEST(QtPrinters, AFailedComparisonOfTextsShowsWhereTheirLineBreaksDiffer)
{
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(QStringLiteral("12 Oak Street\r\nSpringfield"), QStringLiteral("12 Oak Street\nSpringfield")),
                            R"(Which is: "12 Oak Street\r\nSpringfield")");
}

TEST(QtPrinters, TextsShowWhatDoesNotShowAsItself)
{
    // A quote, a backslash, a tab, a non-breaking space, a zero-width space, a character beyond
    // the first 65536 and half of a pair.
    const QString text = QStringLiteral("L\u00e9a \"Cole\"\\\t\u00a0\u200b\U0001F600") + QChar(0xD800);
    EXPECT_EQ(testing::PrintToString(text), R"("Léa \"Cole\"\\\t\u00A0\u200B😀\uD800")");
    EXPECT_EQ(testing::PrintToString(QChar(u'\r')), R"('\r' (U+000D))");
    EXPECT_EQ(testing::PrintToString(QByteArray("{\\rtf1\r\n\xC3\xA9\"}")), R"("{\\rtf1\r\n\xC3\xA9\"}")");
}

TEST(QtPrinters, ListsShowEveryEntryAndMapsTheirKeysInOrder)
{
    QStringList many;
    for (int i = 1; i <= 40; ++i)
        many << QString::number(i);
    EXPECT_TRUE(testing::PrintToString(many).ends_with(R"("32", "33", "34", "35", "36", "37", "38", "39", "40" })"))
        << testing::PrintToString(many);
    EXPECT_EQ(testing::PrintToString(QList<QStringList>{{"Ann"}, {}}), R"({ { "Ann" }, {} })");
    EXPECT_EQ(testing::PrintToString(QMap<QString, QByteArray>{{"Reports/b.rtf", "{"}, {"Reports/a.rtf", ""}}),
              R"({ "Reports/a.rtf": "", "Reports/b.rtf": "{" })");
    EXPECT_EQ(testing::PrintToString(QHash<QString, int>{{"Zoe", 2}, {"Ann", 1}, {"Max", 3}}), R"({ "Ann": 1, "Max": 3, "Zoe": 2 })");
}

TEST(QtPrinters, ColoursShowTheirRedGreenAndBlueAndAnyTransparency)
{
    EXPECT_EQ(testing::PrintToString(QColor(0x31, 0x82, 0xAF)), "#3182af");
    EXPECT_EQ(testing::PrintToString(QColor(255, 0, 0, 128)), "#80ff0000");
    EXPECT_EQ(testing::PrintToString(QColor()), "invalid colour");
}

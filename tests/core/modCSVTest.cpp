#include "core/modCSV.h"

#include <gtest/gtest.h>

TEST(modCSV, QuotedFieldsKeepDelimitersQuotesAndLineBreaks)
{
    const auto records = modCSV::Records("NAME,ZIP\r\n\"O'Neil, Ann\",02134\r\n\"say \"\"hi\"\"\",\"a\r\nb\"\r\n\r\n,x\n");
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[1], QStringList({"O'Neil, Ann", "02134"}));
    EXPECT_EQ(records[2], QStringList({"say \"hi\"", "a\r\nb"}));
    EXPECT_TRUE(records[3][0].isNull());
    EXPECT_EQ(records[3][1], "x");
}

TEST(modCSV, AnotherDelimiterAndFieldsThatReadBackUnchanged)
{
    const QStringList texts = {"plain", "with, comma", "with \"quotes\"", "two\r\nlines", "€"};
    QString line;
    for (const QString& t : texts)
        line += (line.isEmpty() ? "" : ";") + modCSV::Field(t);
    const auto records = modCSV::Records(line, ";");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0], texts);
}

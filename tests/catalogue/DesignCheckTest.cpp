// What the design editors accept in a box, and how a refusal names the box.
#include "catalogue/clsDesignCheck.h"

#include <gtest/gtest.h>

using K = clsDesignCheck::Kind;

TEST(DesignCheck, EachKindOfBoxAcceptsOnlyNumbersWithinItsBounds)
{
    struct Case {
        K kind;
        const char* text;
        const char* stored; // "" when refused
    };
    const Case cases[] = {
        {K::PageSide, "8.5", "8.5"},   {K::PageSide, "08.50", "8.5"}, {K::PageSide, "100", "100"},
        {K::PageSide, "100.01", ""},   {K::PageSide, "0", ""},        {K::PageSide, "abc", ""},
        {K::PageSide, "8,5", ""},      {K::PageSide, ".", ""},        {K::PageSide, "", ""},
        {K::PageSide, "-1", ""},       {K::PageSide, "1e308", ""},    {K::Size, "0", ""},
        {K::Size, "2.625", "2.625"},   {K::Length, "0", "0"},         {K::Length, "-0.1", ""},
        {K::Length, "101", ""},        {K::Count, "2.5", "2"},        {K::Count, "3.5", "4"},
        {K::Count, "100", "100"},      {K::Count, "101", ""},         {K::Count, "0.4", ""},
        {K::Count, "1000000", ""},     {K::PositionX, "0", "0"},      {K::PositionY, "-2", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " as kind " + std::to_string(static_cast<int>(c.kind)));
        EXPECT_EQ(clsDesignCheck::StoredText(c.kind, QString::fromLatin1(c.text)), QString::fromLatin1(c.stored));
        EXPECT_EQ(clsDesignCheck::Value(c.kind, QString::fromLatin1(c.text)).has_value(), *c.stored != '\0');
    }
}

TEST(DesignCheck, ARefusalNamesTheFirstBoxThatIsWrong)
{
    const auto boxes = [](const QString& top, const QString& x, const QString& y) {
        return std::vector<clsDesignCheck::Box>{{"Width", "Envelope", K::PageSide, "9.5"},
                                                {"Height", "Envelope", K::PageSide, "4.125"},
                                                {"Top", "Margins", K::Length, top},
                                                {"Left", "Delivery Address", K::PositionX, x},
                                                {"Top", "Delivery Address", K::PositionY, y}};
    };
    struct Case {
        QString top, x, y;
        int failing;
        QString words;
    };
    const Case cases[] = {
        {"0.25", "4", "2", -1, ""},
        {"abc", "4", "2", 2, "\"Top\" under \"Margins\" is not a number"},
        {"8,5", "4", "2", 2, "\"Top\" under \"Margins\" is not a number"},
        {"0.25", "9.5", "2", 3, "\"Left\" under \"Delivery Address\" must be 0 or more and less than the envelope's width"},
        {"0.25", "4", "5", 4, "\"Top\" under \"Delivery Address\" must be 0 or more and less than the envelope's height"},
        {"200", "9.5", "2", 2, "\"Top\" under \"Margins\" must be 0 or more and at most 100 inches"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words.toStdString());
        int failing = -1;
        const QString problem = clsDesignCheck::Problem(boxes(c.top, c.x, c.y), &failing);
        EXPECT_EQ(problem.isEmpty(), c.words.isEmpty()) << problem.toStdString();
        if (!c.words.isEmpty()) {
            EXPECT_TRUE(problem.startsWith(c.words)) << problem.toStdString();
            EXPECT_EQ(failing, c.failing);
        }
    }
}

TEST(DesignCheck, AProductNumberOfBlanksIsRefused)
{
    EXPECT_TRUE(clsDesignCheck::ProductNumberProblem("Product", "5160").isEmpty());
    EXPECT_TRUE(clsDesignCheck::ProductNumberProblem("Product", "  ").startsWith("\"Product\" holds only blanks"));
}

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

TEST(DesignCheck, ASheetWhoseGridPassesThePageIsRefusedNamingItsBoxes)
{
    // A sheet of 5160 labels: three columns of 2.625 in and ten rows of 1 in fill 8.5 x 11 exactly.
    struct Case {
        const char* what;
        std::vector<const char*> changes; // box index (as text) and value, in pairs
        int failing;                      // -1 when the sheet fits
        const char* words;
    };
    const Case cases[] = {
        {"an exact fit", {}, -1, ""},
        {"three columns a few twips over", {"10", "2.626"}, -1, ""},
        {"three columns six twips over", {"10", "2.6265"}, clsDesignCheck::Columns,
         "The columns do not fit the page: \"Left\" under \"Margins\" and \"Right\" under \"Margins\" with \"Columns\" "
         "under \"Design\", \"Column Width\" under \"Design\" and \"Column Buffer\" under \"Design\" come to 8.504 inches, "
         "more than the 8.5 inches of \"Width\" under \"Page\"."},
        {"four columns of 2.5 in with gaps", {"7", "4", "10", "2.5"}, clsDesignCheck::Columns, "The columns do not fit"},
        {"twelve rows", {"6", "12"}, clsDesignCheck::Rows, "The rows do not fit the page"},
        {"thirty rows", {"6", "30"}, clsDesignCheck::Rows, "The rows do not fit"},
        {"a top margin of 50 in", {"2", "50"}, clsDesignCheck::Rows, "The rows do not fit"},
        {"a wide right margin", {"5", "1"}, clsDesignCheck::Columns, "The columns do not fit"},
        {"one row taller than the page", {"6", "1", "8", "10.5"}, clsDesignCheck::Rows, "The rows do not fit"},
        {"one row of a page's height without margins", {"6", "1", "8", "11", "2", "0", "3", "0"}, -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<clsDesignCheck::Box> boxes = {
            {"Width", "Page", K::PageSide, "8.5"},       {"Height", "Page", K::PageSide, "11"},
            {"Top", "Margins", K::Length, "0.5"},        {"Bottom", "Margins", K::Length, "0.5"},
            {"Left", "Margins", K::Length, "0.1875"},    {"Right", "Margins", K::Length, "0.1875"},
            {"Rows", "Design", K::Count, "10"},          {"Columns", "Design", K::Count, "3"},
            {"Row Height", "Design", K::Size, "1"},      {"Row Buffer", "Design", K::Length, "0"},
            {"Column Width", "Design", K::Size, "2.625"}, {"Column Buffer", "Design", K::Length, "0.125"}};
        for (std::size_t i = 0; i + 1 < c.changes.size(); i += 2)
            boxes[QString::fromLatin1(c.changes[i]).toInt()].text = QString::fromLatin1(c.changes[i + 1]);
        ASSERT_TRUE(clsDesignCheck::Problem(boxes).isEmpty());
        int failing = -1;
        const QString problem = clsDesignCheck::SheetFitProblem(boxes, &failing);
        EXPECT_EQ(failing, c.failing) << problem.toStdString();
        EXPECT_EQ(problem.isEmpty(), *c.words == '\0') << problem.toStdString();
        if (*c.words) {
            EXPECT_TRUE(problem.startsWith(QString::fromLatin1(c.words))) << problem.toStdString();
        }
    }
}

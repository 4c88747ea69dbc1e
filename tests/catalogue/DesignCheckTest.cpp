// What the design editors accept in a box, and how a refusal names the box.
#include "catalogue/clsDesignCheck.h"

#include "designs/modDesignGeometry.h"
#include "rtf/clsRTFLabel.h"
#include "tests/rtf/DocumentTestSupport.h"
#include "tests/support/TestSupport.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using K = clsDesignCheck::Kind;

TEST(DesignCheck, EachKindOfBoxAcceptsOnlyNumbersWithinItsBounds)
{
    struct Case {
        K kind;
        const char* text;
        const char* stored; // "" when refused
    };
    // An accepted text is stored in its plain form, "08.50" as "8.5". A count is rounded to a
    // whole number, a half going to the even neighbour: 2.5 gives 2 and 3.5 gives 4, while 0.4
    // would give 0 and is refused. Zero is refused for a page side or a size but accepted for a
    // length or a position. A comma is not taken as a decimal point.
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
        // Both functions must give the same verdict: Value is empty exactly where StoredText
        // returns "".
        EXPECT_EQ(clsDesignCheck::Value(c.kind, QString::fromLatin1(c.text)).has_value(), *c.stored != '\0');
    }
}

TEST(DesignCheck, ARefusalNamesTheFirstBoxThatIsWrong)
{
    // The envelope is fixed at 9.5 by 4.125 inches, and the three boxes that vary stand at indexes
    // 2, 3 and 4, the numbers that failing reports. All five go in together because a position is
    // measured against the envelope's own sides.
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
    // A position must be less than the side, so 9.5 on a width of 9.5 is already refused. In the
    // last case both the top margin and the left position are wrong, and only the margin, which
    // comes first, is named.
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
        // With no problem expected, only the empty answer is checked, not failing.
        if (!c.words.isEmpty()) {
            EXPECT_TRUE(problem.startsWith(c.words)) << problem.toStdString();
            EXPECT_EQ(failing, c.failing);
        }
    }
}

TEST(DesignCheck, AProductNumberOfBlanksIsRefused)
{
    EXPECT_TRUE(clsDesignCheck::ProductNumberProblem("Product", "5160").isEmpty());
    // The text is two blanks, not an empty one, and the refusal says so.
    EXPECT_TRUE(clsDesignCheck::ProductNumberProblem("Product", "  ").startsWith("\"Product\" holds only blanks"));
}

TEST(DesignCheck, ASheetWhoseGridPassesThePageIsRefusedNamingItsBoxes)
{
    // A sheet of 5160 labels: three columns of 2.625 in and ten rows of 1 in fill 8.5 x 11 exactly.
    struct Case {
        const char* what;
        // The indexes follow the list of boxes below: 0 and 1 the page, 2 to 5 the margins, 6 and
        // 7 the rows and columns, 8 and 9 the row height and buffer, 10 and 11 the column width
        // and buffer. So "10", "2.626" sets the column width.
        std::vector<const char*> changes; // box index (as text) and value, in pairs
        int failing;                      // -1 when the sheet fits
        const char* words;
    };
    // The buffer counts only between columns: 2 x 0.1875 + 3 x 2.625 + 2 x 0.125 = 8.5. A width of
    // 2.626 comes to 8.503, about 4 twips over, which the tolerance lets pass; 2.6265 comes to
    // 8.5045, about 6 twips over, which it does not. Twelve rows need 12 + 1 = 13 inches of the
    // page's 11.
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
        // The order is part of the check: the changes address these boxes by index, and failing is
        // compared with the index of Rows or Columns.
        std::vector<clsDesignCheck::Box> boxes = {
            {"Width", "Page", K::PageSide, "8.5"},       {"Height", "Page", K::PageSide, "11"},
            {"Top", "Margins", K::Length, "0.5"},        {"Bottom", "Margins", K::Length, "0.5"},
            {"Left", "Margins", K::Length, "0.1875"},    {"Right", "Margins", K::Length, "0.1875"},
            {"Rows", "Design", K::Count, "10"},          {"Columns", "Design", K::Count, "3"},
            {"Row Height", "Design", K::Size, "1"},      {"Row Buffer", "Design", K::Length, "0"},
            {"Column Width", "Design", K::Size, "2.625"}, {"Column Buffer", "Design", K::Length, "0.125"}};
        // Writing i + 1 < size() rather than i < size() - 1 matters for a case without changes,
        // where the unsigned size() - 1 would wrap round to a huge number.
        for (std::size_t i = 0; i + 1 < c.changes.size(); i += 2)
            boxes[QString::fromLatin1(c.changes[i]).toInt()].text = QString::fromLatin1(c.changes[i + 1]);
        // Every box is within its own bounds, even the top margin of 50 inches, so a refusal below
        // can only come from the sum.
        ASSERT_TRUE(clsDesignCheck::Problem(boxes).isEmpty());
        int failing = -1;
        const QString problem = clsDesignCheck::SheetFitProblem(boxes, &failing);
        // For a sheet that fits, failing must be left at -1.
        EXPECT_EQ(failing, c.failing) << problem.toStdString();
        EXPECT_EQ(problem.isEmpty(), *c.words == '\0') << problem.toStdString();
        if (*c.words) {
            EXPECT_TRUE(problem.startsWith(QString::fromLatin1(c.words))) << problem.toStdString();
        }
    }
}

// The same expected verdict is held against the editor's check and against the document built from
// the same measures, so neither can change its rounding or tolerance without the other.
TEST(DesignCheck, TheEditorsAcceptExactlyTheSheetsWhoseDocumentHoldsThemInPlaceOnTheirPage)
{
    TempProgramFolder folder(true);
    // Changes to the 5160 sheet (three columns of 2.625 in and ten rows of 1 in fill 8.5 x 11 in).
    struct Case {
        const char* what;
        std::vector<const char*> changes; // box index (as text) and value, in pairs
        bool accepted;
    };
    // These cases turn on rounding to twips. A row of 0.29225 in is 420.84 twips; 40 rows rounded
    // to 421 would take 16840, more than the page's 16834, though the inches fill it exactly.
    // Seven rows of 1.4657 in with their margins come to 10.9999 in, yet rounded one by one they
    // take 7 x 2111 + 2 x 533 = 15843 twips on a page of 15840.
    const Case cases[] = {
        {"an exact fit", {}, true},
        {"20 rows of 0.5003 in between margins of 0.5 in, 0.006 in over", {"6", "20", "8", "0.5003"}, false},
        {"40 rows of 0.29225 in filling 11.69 in without margins",
         {"1", "11.69", "2", "0", "3", "0", "6", "40", "8", "0.29225"}, true},
        {"7 rows of 1.4657 in between margins of 0.37 in, 3 twips over",
         {"2", "0.37", "3", "0.37", "6", "7", "8", "1.4657"}, true},
        {"three columns of 2.626 in, 4 twips over", {"10", "2.626"}, true},
        {"three columns of 2.6265 in, 6 twips over", {"10", "2.6265"}, false},
        {"four columns of 2.5 in", {"7", "4", "10", "2.5"}, false},
    };
    // The members stand in the order of the boxes, so that index i means the same measure in both.
    // A change to one order must be made in the other.
    QString clsLABEL_DESIGN::*const fields[] = {
        &clsLABEL_DESIGN::PAPER_WIDTH_NB, &clsLABEL_DESIGN::PAPER_HEIGHT_NB, &clsLABEL_DESIGN::MARGIN_TOP_NB,
        &clsLABEL_DESIGN::MARGIN_BOTTOM_NB, &clsLABEL_DESIGN::MARGIN_LEFT_NB, &clsLABEL_DESIGN::MARGIN_RIGHT_NB,
        &clsLABEL_DESIGN::ROWS_NB, &clsLABEL_DESIGN::COLUMNS_NB, &clsLABEL_DESIGN::ROW_HEIGHT_NB,
        &clsLABEL_DESIGN::ROW_BUFFER_HEIGHT_NB, &clsLABEL_DESIGN::COLUMN_WIDTH_NB, &clsLABEL_DESIGN::COLUMN_BUFFER_WIDTH_NB};
    // Reads the number behind the first use of a control word, such as 15840 from \pghsxn15840 for
    // a page of 11 inches. A word that is missing gives 0, as toInt does for an empty capture.
    const auto twips = [](const QString& text, const char* word) {
        return QRegularExpression(QStringLiteral("\\\\%1(\\d+)").arg(QLatin1String(word))).match(text).captured(1).toInt();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<clsDesignCheck::Box> boxes;
        const QStringList texts = {"8.5", "11", "0.5", "0.5", "0.1875", "0.1875", "10", "3", "1", "0", "2.625", "0.125"};
        // The captions stay empty, as only whether there is a problem is looked at here, not its
        // words.
        for (int i = 0; i < clsDesignCheck::SheetBoxes; ++i)
            boxes.push_back({"", "", clsDesignCheck::SheetDesignBoxes().measures[i].kind, texts[i]});
        for (std::size_t i = 0; i + 1 < c.changes.size(); i += 2)
            boxes[QString::fromLatin1(c.changes[i]).toInt()].text = QString::fromLatin1(c.changes[i + 1]);
        // Again each measure must pass alone, so that the verdict rests on how they add up.
        ASSERT_TRUE(clsDesignCheck::Problem(boxes).isEmpty());
        EXPECT_EQ(clsDesignCheck::SheetFitProblem(boxes).isEmpty(), c.accepted);

        // The test page of the same measures, one sheet: its rows, the last a twip short for the
        // closing paragraph, between its margins, and its last column against the design's width.
        clsRTFLabel builder;
        // The stored design supplies the fields not set here; its twelve measures are then
        // overwritten with those of the case.
        ASSERT_TRUE(builder.goLABEL_DESIGN.OpenRecord("1"));
        for (int i = 0; i < clsDesignCheck::SheetBoxes; ++i)
            builder.goLABEL_DESIGN.*fields[i] = boxes[i].text;
        builder.TEST = true;
        ASSERT_TRUE(builder.Build());
        const Document document = ReadDocument(builder.FULL_FILE_NAME());
        // Counting from 1 gives back the twip the last row is short of. Ten rows of 1440 then make
        // 14400, and with margins of 720 each the sum is 15840, exactly the page.
        int rows = 1;
        for (int height : Heights(document))
            rows += height;
        const bool rowsFit = twips(document.head, "margtsxn") + rows + twips(document.head, "margbsxn") <=
                             twips(document.head, "pghsxn");
        const std::vector<int>& edges = document.rows.front().edges;
        // The edges are positions across the page, so a column's width is the difference of two
        // neighbours; the row must have at least two.
        const int lastColumn = edges.back() - edges[edges.size() - 2];
        // The last column is where a lack of width shows: for a design width of 2.625 in, 3780
        // twips, it may be narrower only by the tolerance.
        const bool columnsFit = lastColumn >= modDesignGeometry::Twips(boxes[clsDesignCheck::ColumnWidth].text.toDouble()) -
                                                  modDesignGeometry::kPageFitToleranceTwips;
        EXPECT_EQ(rowsFit && columnsFit, c.accepted) << rows << " twips of rows, the last column " << lastColumn;
    }
}

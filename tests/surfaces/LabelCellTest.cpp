// One label cell: how a name becomes lines in the two fonts and where the lines sit.
#include "surfaces/usrLabel.h"

#include "core/Globals.h"
#include "core/modNumber.h"

#include <gtest/gtest.h>

namespace {
clsFONT_STYLE Style(const QString& size1, const QString& size2, const QString& spacing)
{
    clsFONT_STYLE style;
    style.FONT_STYLE_NM = "Test";
    style.FONT1_NM = "DejaVu Sans";
    style.FONT1_SIZE = size1;
    style.FONT1_BOLD = "Y";
    style.FONT2_NM = "DejaVu Serif";
    style.FONT2_SIZE = size2;
    style.FONT2_COLOR = "255";
    style.SPACING = spacing;
    return style;
}

class LabelCell : public ::testing::Test {
protected:
    void SetUp() override
    {
        gTwipsPerPixelX = gTwipsPerPixelY = 15;
        cell.SetTwipsGeometry({0, 0, 3000, 1500});
    }
    QStringList Tags() const
    {
        QStringList tags;
        for (int i = 1; i <= cell.Lines().Count(); ++i)
            tags << QString::number(cell.Lines().Line(i).tag);
        return tags;
    }
    usrLabel cell;
};
} // namespace

TEST_F(LabelCell, ANameBecomesTopLinesInFont1ThenBottomLinesInFont2)
{
    cell.ApplyFontStyle(Style("10", "8", ""));
    cell.ApplyZoom(1);
    cell.SetLABEL_TOP_TX(" Ann Lee \r\n Mrs & Mr \r\n");
    cell.SetLABEL_BOTTOM_TX("1 Elm St\nApt 4");
    EXPECT_EQ(cell.LABEL_TOP_TX(), "Ann Lee \r\n Mrs & Mr");
    EXPECT_EQ(Tags(), QStringList({"1", "1", "2"}));
    EXPECT_EQ(cell.Lines().Line(2).text, " Mrs & Mr");
    EXPECT_EQ(cell.Lines().Line(3).text, "1 Elm St\nApt 4"); // a lone LF starts no line
    EXPECT_TRUE(cell.Lines().Line(1).font.bold());
    EXPECT_EQ(cell.Lines().Line(3).font.pointSizeF(), 8);
    EXPECT_EQ(cell.Lines().Line(3).color, QColor(255, 0, 0));
    EXPECT_EQ(cell.FillColor(), QColor(255, 255, 235));
    EXPECT_TRUE(cell.IsNotEmpty());

    cell.SetLABEL_TOP_TX("Bob");
    EXPECT_EQ(Tags(), QStringList({"1"}));
}

TEST_F(LabelCell, ABottomTextAloneLeavesAnEmptyFirstLineOnWhite)
{
    cell.SetLABEL_TOP_TX("");
    cell.SetLABEL_BOTTOM_TX("1 Elm St");
    EXPECT_EQ(Tags(), QStringList({"1", "2"}));
    EXPECT_EQ(cell.Lines().Line(1).text, "");
    EXPECT_FALSE(cell.IsNotEmpty());
    EXPECT_EQ(cell.FillColor(), QColor(255, 255, 255));
}

TEST_F(LabelCell, LinesSitByTheAlignmentWithTheStylesGapAndIndent)
{
    cell.ApplyFontStyle(Style("10", "8", "1.5"));
    cell.ApplyZoom(1);
    cell.SetLABEL_TOP_TX("Ann Lee");
    cell.SetLABEL_BOTTOM_TX("1 Elm St\r\nSpringfield");
    const clsTextLines& lines = cell.Lines();
    // Gap round(1.5 / 0.75 x 2) = 4 pixels, indent 6 pixels: line 1 at 30 + 90 twips.
    EXPECT_EQ(lines.Line(1).top, 120);
    EXPECT_EQ(lines.Line(1).left, 90);
    EXPECT_EQ(lines.Line(2).top, 120 + lines.Height(1) + 60);

    cell.CELL_HORIZONTAL_ALIGNMENT = 2;
    cell.CELL_VERTICAL_ALIGNMENT = 2;
    cell.ApplyAlignmentAndSpacing();
    EXPECT_EQ(lines.Line(2).left, 3000 - lines.Width(2) - 90);
    EXPECT_EQ(lines.Line(3).top + lines.Height(3), 1500 - 90 - 30);

    cell.CELL_HORIZONTAL_ALIGNMENT = 3;
    cell.CELL_VERTICAL_ALIGNMENT = 3;
    const int left = lines.Line(2).left;
    const int top = lines.Line(1).top;
    cell.ApplyAlignmentAndSpacing();
    EXPECT_EQ(lines.Line(2).left, left);
    EXPECT_EQ(lines.Line(1).top, top);

    // A block taller than the cell starts at the indent when centred.
    cell.SetTwipsGeometry({0, 0, 3000, 300});
    cell.CELL_VERTICAL_ALIGNMENT = 1;
    cell.ApplyAlignmentAndSpacing();
    EXPECT_EQ(lines.Line(1).top, 90);
}

TEST_F(LabelCell, AFontSizeThatIsNoNumberStillLetsTheCellDraw)
{
    cell.ApplyFontStyle(Style("large", "8", ""));
    cell.SetLABEL_TOP_TX("Ann Lee");
    cell.SetLABEL_BOTTOM_TX("1 Elm St");
    const double firstSize = cell.Lines().Line(1).font.pointSizeF();
    cell.CELL_HORIZONTAL_ALIGNMENT = 1;
    ASSERT_NO_THROW(cell.ApplyZoom(0.5));
    EXPECT_EQ(cell.Lines().Line(1).font.pointSizeF(), firstSize);
    EXPECT_EQ(cell.Lines().Line(2).font.pointSizeF(), 4);
    EXPECT_EQ(cell.Lines().Line(2).left, modNumber::RoundInt((3000 - cell.Lines().Width(2)) / 2.0));

    // No style at all: sizes and places stay as they are.
    usrLabel plain;
    plain.SetLABEL_TOP_TX("Ann");
    const int top = plain.Lines().Line(1).top;
    plain.CELL_VERTICAL_ALIGNMENT = 2;
    plain.ApplyZoom(2);
    EXPECT_EQ(plain.Lines().Line(1).top, top);
    EXPECT_EQ(plain.Lines().Line(1).font.pointSizeF(), 6.75);
}

#pragma once
// What a label's text prints as in its table cell on the page: each line of the text is a
// paragraph, wrapped where the reader may break a line (Unicode's line-breaking rules) to the
// cell's width inside its insets, with the style's spacing before and after it, each row as high
// as the reader (LibreOffice Writer) makes a line of its font. The row has an exact height, so
// the reader prints the rows of text that start above the cell's bottom inset (the last of them
// cut off there, at the inset, when it reaches past it: the reader clips a cell's text to the
// room inside its insets) and drops the rest; text taller than its
// cell starts at the cell's top inset, whatever its alignment. The label cell on the screen shows
// those same rows and that cut, so the user sees it before printing; so do the envelope's
// addresses. Measures are twips of the page.
#include "surfaces/clsTextLines.h"

#include <QStringList>
#include <optional>
#include <vector>

class clsPrintedCell {
public:
    int width = 0;
    int height = 0;
    int insetLeft = 0;
    int insetTop = 0;
    int insetRight = 0;
    int insetBottom = 0;
    // Before and after every paragraph.
    int spacing = 0;
    // Where the text lies in the cell from top to bottom: 0 top, 1 middle, 2 bottom.
    int vertical = 0;

    // The cell of a label of that size for an alignment (0 left/top, 1 centre/middle, 2 right/
    // bottom), inset by the label's inner margin as the document has it.
    static clsPrintedCell ForLabel(int width, int height, int horizontal, int vertical, int spacing);

    // Gives each line of the text the rows it prints as, their height and its place from the
    // cell's top as the page has them, at the screen's zoom: a line the page drops is hidden,
    // except line 1, which stays empty so that an empty text still has its first line.
    void Fit(clsTextLines& lines, double zoom) const;
    // What one line of the text prints as: its rows (none when the page drops it), and how far
    // below its last row's top the cell's bottom inset cuts that row off (0: not cut).
    struct PrintedLine {
        QStringList rows;
        int cutAt = 0;
    };
    // Line by line. The lines' fonts are taken at their size divided by zoom, the size they
    // print at.
    std::vector<PrintedLine> Rows(const clsTextLines& lines, double zoom) const;
    // Where the printed text lies in the cell, in twips from the cell's top left corner, for an
    // alignment (0 left/top, 1 centre/middle, 2 right/bottom): across, its widest printed row where
    // the reader aligns it; down, its paragraphs with the spacing around them where the reader
    // places them (from the top inset when they are taller than the room), down to the cell's
    // bottom inset at most. Nothing for a text that prints no more than blanks.
    struct TextBox {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
    };
    std::optional<TextBox> PrintedBox(const clsTextLines& lines, double zoom, int horizontal, int vertical) const;
    // The height the reader gives a line of text in this font at its size, taken to the whole
    // points the document writes, in twips: the font's ascent, descent and line gap.
    static int LineTwips(const QFont& font);
    // The height of a row of that text in the font: where the text holds script the reader sets in
    // its own font, the reach of both fonts above and below the baseline.
    static int LineTwips(const QFont& font, const QString& text);
    // The text broken into rows that fit the width in twips, each row measured as the page sets it
    // (its runs in the fonts the reader sets them in, by their design advances at the whole points
    // the document writes, kerned, fitted in the reader's pixels, never a screen's): where the
    // Unicode line-breaking rules allow a break (after a blank or a hyphen, between CJK
    // characters, between Thai words), and a piece wider than the width between its characters;
    // an empty text is one empty row.
    static QStringList Wrap(const QString& text, const QFont& font, int width);

private:
    // Where the reader may end a row of the text: the index after each piece, the last the text's
    // end.
    static std::vector<qsizetype> LineBreaks(const QString& text);
    // How far a font's line reaches above its baseline (its ascent and line gap) and below it, per
    // point of its size.
    struct LineReach {
        double above = 0;
        double below = 0;
    };
    static LineReach Reach(const QFont& font);
    // One line of the text wrapped to the cell: its font at the size it prints at, the height of
    // one of its rows and all its rows, printed or not.
    struct WrappedLine {
        QFont font;
        int rowHeight = 0;
        QStringList rows;
    };
    std::vector<WrappedLine> WrapLines(const clsTextLines& lines, double zoom) const;
    // Where a block of text that high starts below the cell's top for an alignment.
    double BlockTop(double block, int alignment) const;
    // The rows of each line that the cell prints.
    std::vector<PrintedLine> Printed(const std::vector<WrappedLine>& wrapped) const;
};

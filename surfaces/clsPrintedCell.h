#pragma once
// What a label's text prints as in its table cell on the page: each line of the text is a
// paragraph, wrapped at spaces to the cell's width inside its insets, with the style's spacing
// before and after it. The row has an exact height, so the reader prints the rows of text that
// start above the cell's bottom inset (the last of them cut off at the cell's edge when it
// reaches past it) and drops the rest. The label cell on the screen shows those same rows, so
// the user sees a cut before printing; so do the envelope's addresses. Measures are twips of the page.
#include "surfaces/clsTextLines.h"

#include <QStringList>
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

    // The cell of a label of that size for an alignment (0 left/top, 1 centre/middle, 2 right/
    // bottom), inset by the label's inner margin as the document has it.
    static clsPrintedCell ForLabel(int width, int height, int horizontal, int vertical, int spacing);

    // Gives each line of the text the rows it prints as: a line the page drops is hidden, except
    // line 1, which stays empty so that an empty text still has its first line.
    void Fit(clsTextLines& lines, double zoom) const;
    // The rows each line prints as, line by line; a line the page drops has none. The lines'
    // fonts are taken at their size divided by zoom, the size they print at.
    std::vector<QStringList> Rows(const clsTextLines& lines, double zoom) const;
    // The text broken at spaces (a word wider than the width at its letters) into rows that
    // fit the width in twips, as measured in the font; an empty text is one empty row.
    static QStringList Wrap(const QString& text, const QFont& font, int width);
};

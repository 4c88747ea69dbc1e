#pragma once
// One cell of the row that the RTF writer is building: its geometry, borders, inner margins,
// spacing and text, and the cell's control words as the row definition needs them.
#include <QString>

class clsRTFCell {
public:
    // Right edge in twips, measured from the left margin.
    int CELLX = 0;
    // Text that may already hold the builders' control words and CR LF pairs.
    QString CELL_TX;
    // 0 left, 1 centre, 2 right.
    int CELL_HORIZONTAL_ALIGNMENT = 0;
    // 0 top, 1 middle, 2 bottom.
    int CELL_VERTICAL_ALIGNMENT = 0;
    // 0 none, 1 to 4 one side, 5 to 8 three sides, 9 box, 10 to 12 styled top line.
    int CELL_BORDER = 9;
    // Colour-table index of the background; 0 leaves the cell unshaded.
    int CELL_SHADING_COLOR = 0;
    int CELL_MARGIN_LEFT = 0;
    int CELL_MARGIN_TOP = 0;
    int CELL_MARGIN_BOTTOM = 0;
    int CELL_MARGIN_RIGHT = 0;
    bool BOLD = false;
    bool ITALIC = false;
    bool UNDERLINE = false;
    int SPACE_BEFORE = 30;
    int SPACE_AFTER = 30;

    QString RTF_CELL_BORDER() const;
    QString RTF_CELL_SHADING_COLOR() const;
    QString RTF_CELL_HORIZONTAL_ALIGNMENT() const;
    QString RTF_CELL_VERTICAL_ALIGNMENT() const;

private:
    // The four control words of one bordered side ("t", "b", "l" or "r") in the given line style.
    static QString BorderSide(const char* side, const char* style = "\\brdrs");
};

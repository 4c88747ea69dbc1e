#pragma once
// What the label, tent-card and envelope builders share: one writer for one document, and the
// rule that a document reaches the user's reader only when its build completed.
#include "designs/clsFONT_STYLE.h"
#include "rtf/clsRTFMaster.h"
#include "surfaces/clsPrintedCell.h"

#include <functional>

class clsRTFDocument {
public:
    clsRTFDocument() = default;
    clsRTFDocument(const clsRTFDocument&) = delete;
    clsRTFDocument& operator=(const clsRTFDocument&) = delete;

    // Opens the finished document with the desktop's reader. After a build that failed (its
    // error already shown) nothing is opened.
    void Show();
    // The document's path once built.
    QString FULL_FILE_NAME() const { return mRTF.FULL_FILE_NAME(); }

protected:
    ~clsRTFDocument() = default;
    // Runs one build: an error is shown in the program's message box and gives false, and the
    // writer leaves no document behind.
    bool Attempt(const std::function<void()>& build);
    // A user's text as it enters a cell, so that a "\" stays a backslash on the page (the
    // writer escapes braces and line breaks itself).
    static QString UserText(const QString& text) { return clsRTFMaster::Slashes(text); }
    // The text of a cell of a name or address, its top and bottom text as they are stored: what
    // prints of each (modGeneral::PrintedText), the lines the sheet, the tent cards and the
    // envelope show and no more, made UserText and styled as the style's two fonts ask. The top
    // text follows font1Prefix, also when it prints nothing; the bottom text, when it prints
    // anything, is a paragraph of its own after what font2Prefix gives (asked for only then).
    static QString NameCellText(const QString& font1Prefix, const QString& top,
                                const std::function<QString()>& font2Prefix, const QString& bottom,
                                const clsFONT_STYLE& style);
    // What selects font table entry f, colour entry f + 1 and the size in points, for complex text
    // too: "\rtlch\afs18\ltrch\f0\cf1\fs18 ".
    static QString FontPrefix(int font, const QString& size);
    // Words that set how complex text prints (Arabic, Hebrew, Thai, the Indic scripts): the reader
    // keeps a size, weight and slant of its own for it, which only words after \rtlch change, and
    // left alone prints it at 12 points, upright and not bold, whatever the style says. \ltrch
    // returns to the words for all other text.
    static QString ForComplexText(const QString& words);
    // The exact height of a document's last row. LibreOffice needs a little room after a table
    // that fills the page to its bottom margin for the paragraph that closes the document, and
    // otherwise puts that paragraph on a blank extra sheet; one twip is room enough and changes
    // nothing on the printed label.
    static int LastRowHeight(int height) { return height > 1 ? height - 1 : height; }
    // What a nudged grid loses beyond the paper's edges, in twips: a nudge larger than the margin
    // opposite it takes the rest from the grid's far side (bottom, right), and one larger than the
    // margin it moves into runs the grid past the paper's top or left edge.
    struct PaperCuts {
        int top = 0;
        int bottom = 0;
        int left = 0;
        int right = 0;
    };
    // Sets the page's margins from the design's (in inches) moved by the printer's nudges. A nudge
    // moves the printed grid on the paper without changing what fits on a page: what one margin
    // gains the opposite one gives up. Neither margin goes below 0; what a grid reaching both
    // margins loses beyond an edge is returned.
    PaperCuts SetNudgedMargins(double top, double bottom, double left, double right, double nudgeTop,
                               double nudgeLeft);
    // The insets of a cell that a nudge cut by cutStart twips on its top or left side and by
    // cutEnd on the opposite one, along one axis of a cell size twips long with the text aligned
    // 0 to the start, 1 centred, 2 to the end: the text keeps the place it has in the whole cell
    // (a centred text by an inset on the side opposite the cut), except where that place lies
    // beyond the paper's edge, where it stops at the edge.
    static void KeepTextInPlace(int alignment, int cutStart, int cutEnd, int size, int& insetStart, int& insetEnd);
    // The room a cell leaves around its printed text (a user's top and bottom text in the style's
    // two fonts, aligned 0 left/top, 1 centre/middle, 2 right/bottom), in twips: how far the
    // paper's edge may cut into the cell on each side before it cuts the text or moves it from its
    // place. A cell that prints no more than blanks keeps only a twip of itself on the paper.
    struct TextRoom {
        int top = 0;
        int bottom = 0;
        int left = 0;
        int right = 0;
    };
    static TextRoom RoomAround(const QString& top, const QString& bottom, const clsFONT_STYLE& style,
                               const clsPrintedCell& cell, int horizontal, int vertical);
    // Refuses a printer nudge (the setting named, in inches) that would cut text at the paper's
    // edge or move it from its place: one below 0 may move the document up to towardsStart twips
    // towards the paper's top or left edge, one above 0 up to towardsEnd twips towards its bottom
    // or right edge. Raises QbError with the message (an interface text taking the setting, the
    // nudge and the two limits in inches, looked up only then), so that nothing is written.
    static void RefuseNudge(const std::function<QString()>& message, const QString& setting, float nudge,
                            int towardsStart, int towardsEnd);
    // A design measure in inches, or QbError "Type mismatch".
    static double Inches(const QString& text);
    // A whole number of twips from inches, a half to the even neighbour.
    static int Twips(double inches);

    clsRTFMaster mRTF;

private:
    // A user's text (made UserText) styled bold, italic and underlined as asked, also when it is
    // empty, complex text (see ForComplexText) as well: "\rtlch\ab\ltrch\b Name \b0\rtlch\ab0\ltrch".
    static QString Styled(const QString& text, bool bold, bool italic, bool underline);

    bool mBuilt = false;
};

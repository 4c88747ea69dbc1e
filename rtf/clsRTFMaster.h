#pragma once
// Writes one RTF document into the Reports folder: page and section, font and colour tables,
// then table rows of cells, and opens the finished document with the desktop's reader.
//
// The document is 7-bit: every character outside ASCII goes out as a Unicode escape. The
// builders' own control words pass unchanged, so a user's text must enter a cell through
// Slashes (backslashes doubled); braces, line breaks and the characters that print nothing
// (modGeneral::IsUnprinted) in a cell are dealt with by the writer.
// The file is written under a hidden working name and gets its real name only when RTFClose
// completes, so a build that fails leaves no half-written document behind and Show opens only
// a finished one.
#include "core/Collection.h"
#include "platform/FileHelper.h"
#include "rtf/clsRTFCell.h"

#include <QString>

class clsRTFMaster {
public:
    clsRTFMaster() = default;
    ~clsRTFMaster();
    clsRTFMaster(const clsRTFMaster&) = delete;
    clsRTFMaster& operator=(const clsRTFMaster&) = delete;

    bool LANDSCAPE = false;
    // Page measures in inches.
    float PAPER_WIDTH = 0;
    float PAPER_HEIGHT = 0;
    float MARGIN_TOP = 0;
    float MARGIN_LEFT = 0;
    float MARGIN_RIGHT = 0;
    float MARGIN_BOTTOM = 0;
    float MARGIN_HEADER = 0;
    float MARGIN_FOOTER = 0;
    // Without folder or extension. RTFOpen adds "_2", "_3" ... when a document of this name
    // exists already, so that nothing is overwritten; it then holds the name actually used.
    QString FILE_NAME;
    // Kept for the caller; not written into the document.
    QString TITLE;
    QString FONT1_NAME = QStringLiteral("Verdana");
    // Sizes in points; FONT1_SIZE is the document's default size, the others are the callers'.
    QString FONT1_SIZE = QStringLiteral("9");
    QString FONT2_NAME = QStringLiteral("Verdana");
    QString FONT2_SIZE = QStringLiteral("9");
    QString FONT3_NAME;
    QString FONT3_SIZE;
    QString FONT4_NAME;
    QString FONT4_SIZE;
    // The current row, in the order the cells were added.
    Collection<clsRTFCell> RTFCells;

    // The cell most recently added.
    clsRTFCell& RTFCell();

    QString FILE_NAME_WITH_EXTENSION() const;
    // The Reports folder, "/" and FILE_NAME_WITH_EXTENSION.
    QString FULL_FILE_NAME() const;
    // The colour-table entries after its leading ";" ("\red0\green0\blue0;" each); four black
    // entries while none (or an empty text) is assigned.
    QString RTF_COLOR_TABLE() const;
    void SetRTF_COLOR_TABLE(const QString& entries);
    // The width between the left and right margins in twips.
    int TABLE_WIDTH() const;

    void AddCell(int CELLX, const QString& CELL_TX, int CELL_HORIZONTAL_ALIGNMENT, int CELL_VERTICAL_ALIGNMENT,
                 int CELL_BORDER, int CELL_SHADING_COLOR, int CELL_MARGIN_LEFT, int CELL_MARGIN_TOP,
                 int CELL_MARGIN_BOTTOM, int CELL_MARGIN_RIGHT, bool BOLD, bool ITALIC, bool UNDERLINE,
                 int SPACE_BEFORE, int SPACE_AFTER);
    static QString BOLD(const QString& text);
    static QString ITALIC(const QString& text);
    static QString UNDERLINE(const QString& text);
    // Writes "\fs" and the size's HalfPoints; a blank size is first set to "9".
    void FontSize(QString& size);
    // Twice the size in points taken to a whole number (a half to the even neighbour), as "\fs"
    // takes it: "10.5" gives 20. A size that is no number raises "Type mismatch", one beyond
    // 16383 points "Overflow".
    static int HalfPoints(const QString& points);
    // Prints the current row emptied (no text, border, shading or styles), as a spacer row.
    void PrintBlankCells(int height);
    // Writes the current row; a height above 0 is the exact row height in twips, 0 or below
    // leaves it to the reader. The row stays for printing again.
    void PrintCells(bool RowHeader, int RTF_HEIGHT);
    void ResetCells();
    // The next row starts at the top of a new page, whatever room this page has left.
    void PageBreak();
    // Ends the document, its closing paragraph hidden so that rows filling the page leave no
    // blank page after them, and gives it its real name.
    void RTFClose();
    // Starts the document (replacing nothing: see FILE_NAME) and writes its head.
    void RTFOpen();
    // Opens the finished document with the desktop's reader; raises an error when RTFClose has
    // not completed it.
    void Show();
    void PrintRaw(const QString& text);
    void SetCellsBOLD(bool value);
    void SetCellsCELL_BORDER(int code);
    void SetCellsCELL_SHADING_COLOR(int index);
    // The text with each backslash doubled: how a user's text enters a cell, so that a "\" in a
    // name reaches the page as itself.
    static QString Slashes(const QString& text);

private:
    // The hidden name the document is written under until RTFClose completes it.
    QString WorkingFileName() const;
    void WriteHeader();
    // Appends the cell's text as the document carries it, styled as the cell asks.
    void CellTextToRTF(clsRTFCell& cell, QString& out);
    // Adds a piece to the document, with a line break after it for flag 0.
    void Write(const QString& piece, int flag);
    // Hands what Write gathered to the file.
    void Flush();
    void Discard();

    QString mColorTable;
    // Pieces written since the last Flush, escaped.
    QString mPending;
    FileHelper mFile;
    bool mWriting = false;
    bool mFailed = false;
    bool mComplete = false;
    qint64 mBytesWritten = 0;
};

#include "rtf/clsRTFMaster.h"

#include "core/clsApp.h"
#include "core/clsLANG_TEXT_TO_LANG.h"
#include "core/modGeneral.h"
#include "core/modNumber.h"
#include "platform/QbError.h"
#include "platform/UiRunner.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

int Twips(float inches)
{
    return modNumber::RoundInt(static_cast<double>(inches) * 1440.0);
}

QString Number(long long value)
{
    return QString::number(value);
}

// The escape of a character outside ASCII: the signed 16-bit unit, then the "?" that a reader
// without Unicode shows; a surrogate pair becomes two escapes.
void AppendEscape(QString& out, QChar c)
{
    char digits[8];
    const auto end = std::to_chars(digits, digits + sizeof digits, static_cast<qint16>(c.unicode())).ptr;
    out.append(QLatin1String("\\u"));
    out.append(QLatin1String(digits, end));
    out.append(QLatin1Char('?'));
}

// RTF is 7-bit: a reader that met raw UTF-8 bytes under \ansi would print them as code-page
// characters ("JosÃ©"). Appends the text to out with every character outside ASCII escaped.
void AppendUnicodeEscaped(QString& out, const QString& text)
{
    const QChar* begin = text.constData();
    const QChar* end = begin + text.size();
    const QChar* run = begin;
    for (const QChar* c = begin; c != end; ++c) {
        if (c->unicode() < 0x80)
            continue;
        out.append(run, c - run);
        AppendEscape(out, *c);
        run = c + 1;
    }
    out.append(run, end - run);
}

// Appends a cell's text: braces escaped, each line break (CR LF as one) a new paragraph, a tab as
// RTF's own, the characters that print nothing left out (a reader would take them raw as part of
// the document) and every character outside ASCII escaped. One pass that copies the text in runs:
// it is every address of every document.
void AppendCellText(QString& out, const QString& text)
{
    const QChar* const begin = text.constData();
    const QChar* const end = begin + text.size();
    const QChar* run = begin;
    for (const QChar* c = begin; c != end; ++c) {
        const char16_t u = c->unicode();
        if (u >= 0x20 && u < 0x7f && u != u'{' && u != u'}')
            continue;
        out.append(run, c - run);
        run = c + 1;
        if (u == u'{' || u == u'}') {
            out.append(QLatin1Char('\\'));
            out.append(*c);
        } else if (modGeneral::IsLineBreak(*c)) {
            out.append(QLatin1String(" \\par "));
            if (u == u'\r' && run != end && run->unicode() == u'\n') {
                ++c;
                ++run;
            }
        } else if (u == u'\t') {
            out.append(QLatin1String("\\tab "));
        } else if (!modGeneral::IsUnprinted(*c)) {
            AppendEscape(out, *c);
        }
    }
    out.append(run, end - run);
}

// The document is handed to the file in pieces of about this many characters.
constexpr qsizetype kFlushAt = 1 << 16;

} // namespace

clsRTFMaster::~clsRTFMaster()
{
    Discard();
}

clsRTFCell& clsRTFMaster::RTFCell()
{
    return RTFCells.Item(RTFCells.Count());
}

QString clsRTFMaster::FILE_NAME_WITH_EXTENSION() const
{
    return FILE_NAME + QStringLiteral(".rtf");
}

QString clsRTFMaster::FULL_FILE_NAME() const
{
    return gApp().ReportPath() + QLatin1Char('/') + FILE_NAME_WITH_EXTENSION();
}

QString clsRTFMaster::WorkingFileName() const
{
    return gApp().ReportPath() + QStringLiteral("/.") + FILE_NAME_WITH_EXTENSION() + QStringLiteral(".part");
}

QString clsRTFMaster::RTF_COLOR_TABLE() const
{
    if (mColorTable.isEmpty())
        return QStringLiteral("\\red0\\green0\\blue0;").repeated(4);
    return mColorTable;
}

void clsRTFMaster::SetRTF_COLOR_TABLE(const QString& entries)
{
    mColorTable = entries;
}

int clsRTFMaster::TABLE_WIDTH() const
{
    const auto inchTwips = [](float inches) { return static_cast<double>(inches) * 1440.0; };
    return modNumber::RoundInt(inchTwips(PAPER_WIDTH) - (inchTwips(MARGIN_RIGHT) + inchTwips(MARGIN_LEFT)));
}

void clsRTFMaster::AddCell(int CELLX, const QString& CELL_TX, int CELL_HORIZONTAL_ALIGNMENT, int CELL_VERTICAL_ALIGNMENT,
                           int CELL_BORDER, int CELL_SHADING_COLOR, int CELL_MARGIN_LEFT, int CELL_MARGIN_TOP,
                           int CELL_MARGIN_BOTTOM, int CELL_MARGIN_RIGHT, bool BOLD, bool ITALIC, bool UNDERLINE,
                           int SPACE_BEFORE, int SPACE_AFTER)
{
    clsRTFCell cell;
    cell.CELLX = CELLX;
    cell.CELL_TX = CELL_TX;
    cell.CELL_HORIZONTAL_ALIGNMENT = CELL_HORIZONTAL_ALIGNMENT;
    cell.CELL_VERTICAL_ALIGNMENT = CELL_VERTICAL_ALIGNMENT;
    cell.CELL_BORDER = CELL_BORDER;
    cell.CELL_SHADING_COLOR = CELL_SHADING_COLOR;
    cell.CELL_MARGIN_LEFT = CELL_MARGIN_LEFT;
    cell.CELL_MARGIN_TOP = CELL_MARGIN_TOP;
    cell.CELL_MARGIN_BOTTOM = CELL_MARGIN_BOTTOM;
    cell.CELL_MARGIN_RIGHT = CELL_MARGIN_RIGHT;
    cell.BOLD = BOLD;
    cell.ITALIC = ITALIC;
    cell.UNDERLINE = UNDERLINE;
    cell.SPACE_BEFORE = SPACE_BEFORE;
    cell.SPACE_AFTER = SPACE_AFTER;
    RTFCells.Add(std::move(cell));
}

QString clsRTFMaster::BOLD(const QString& text)
{
    return QStringLiteral("\\b ") + text + QStringLiteral(" \\b0");
}

QString clsRTFMaster::ITALIC(const QString& text)
{
    return QStringLiteral("\\i ") + text + QStringLiteral(" \\i0");
}

QString clsRTFMaster::UNDERLINE(const QString& text)
{
    return QStringLiteral("\\ul ") + text + QStringLiteral(" \\ul0");
}

void clsRTFMaster::FontSize(QString& size)
{
    if (size.trimmed().isEmpty())
        size = QStringLiteral("9");
    Write(QStringLiteral("\\fs") + Number(HalfPoints(size)), 0);
}

int clsRTFMaster::HalfPoints(const QString& points)
{
    const std::optional<double> value = modNumber::ParseNumber(points);
    if (!value)
        throw QbError(QStringLiteral("Type mismatch"));
    // The half-point value is a 16-bit number in the format.
    if (std::fabs(*value) > 16383.0)
        throw QbError(QStringLiteral("Overflow"));
    return 2 * modNumber::RoundInt(*value);
}

void clsRTFMaster::PrintBlankCells(int height)
{
    for (clsRTFCell& cell : RTFCells) {
        cell.CELL_TX.clear();
        cell.CELL_BORDER = 0;
        cell.CELL_SHADING_COLOR = 0;
        cell.BOLD = false;
        cell.ITALIC = false;
        cell.UNDERLINE = false;
    }
    PrintCells(false, height);
}

void clsRTFMaster::PrintCells(bool RowHeader, int RTF_HEIGHT)
{
    // The row's control words are ASCII and go straight into the pending text; only the cells'
    // texts need escaping. Line breaks fall where the pieces of the format always had them.
    QString& out = mPending;
    const auto word = [&out](QLatin1String text) { out.append(text); };
    const auto number = [&out](int value) {
        char digits[16];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        out.append(QLatin1String(digits, end));
    };
    const auto lineEnd = [&out] { out.append(QLatin1String("\r\n")); };
    // A negative \trrh is an exact height: the rows must reproduce the sheet, not grow with text.
    word(QLatin1String("\\trowd\\trkeep"));
    if (RTF_HEIGHT > 0) {
        word(QLatin1String("\\trrh-"));
        number(RTF_HEIGHT);
    }
    if (RowHeader)
        word(QLatin1String("\\trhdr"));
    word(QLatin1String("\\trgaph0\\trleft0\\trql"));
    lineEnd();
    for (const clsRTFCell& cell : RTFCells) {
        out.append(cell.RTF_CELL_SHADING_COLOR());
        out.append(cell.RTF_CELL_BORDER());
        out.append(cell.RTF_CELL_VERTICAL_ALIGNMENT());
        lineEnd();
        // The top margin goes with \clpadl and the left with \clpadt: Word reads the two words
        // this way round, and LibreOffice follows it.
        word(QLatin1String("\\cltxlrtb\\clpadl"));
        number(cell.CELL_MARGIN_TOP);
        word(QLatin1String("\\clpadt"));
        number(cell.CELL_MARGIN_LEFT);
        word(QLatin1String("\\clpadb"));
        number(cell.CELL_MARGIN_BOTTOM);
        word(QLatin1String("\\clpadr"));
        number(cell.CELL_MARGIN_RIGHT);
        word(QLatin1String("\\clpadfl3\\clpadft3\\clpadfb3\\clpadfr3"));
        lineEnd();
        word(QLatin1String("\\cellx"));
        number(cell.CELLX);
        lineEnd();
    }
    word(QLatin1String("\\pard"));
    for (clsRTFCell& cell : RTFCells) {
        word(QLatin1String("\\intbl"));
        out.append(cell.RTF_CELL_HORIZONTAL_ALIGNMENT());
        word(QLatin1String("\\sb"));
        number(cell.SPACE_BEFORE);
        word(QLatin1String("\\sa"));
        number(cell.SPACE_AFTER);
        out.append(QLatin1Char(' '));
        CellTextToRTF(cell, out);
        word(QLatin1String("\\cell\\pard"));
        lineEnd();
    }
    word(QLatin1String("\\intbl\\row\\pard"));
    if (out.size() >= kFlushAt)
        Flush();
}

void clsRTFMaster::ResetCells()
{
    RTFCells.Clear();
}

void clsRTFMaster::PageBreak()
{
    // A paragraph between two tables that opens with the break character and holds nothing else
    // but hidden text. LibreOffice makes a break at a paragraph's start the paragraph's own, so the
    // paragraph starts the new page, where its hidden text takes no room; it ignores a break asked
    // for inside a table's first cell. AbiWord ignores a paragraph's break-before (\pagebb) but
    // honours the character, and drops the text of the table's last cell when the paragraph after
    // the table opens with hidden text, so the break comes first. A section of its own for each
    // sheet does not serve: AbiWord runs the tables of all sections together on one page. The
    // group keeps the rows' formatting as it was.
    Write(QStringLiteral("{\\pard\\plain\\fs2\\page\\v\\~\\par}"), 0);
}

void clsRTFMaster::RTFClose()
{
    // A document must end with a paragraph after its last table row. Where the rows fill the
    // page to its bottom margin, as a full sheet of labels does, LibreOffice moves that empty
    // paragraph onto a blank extra page; holding only hidden text, it takes no room at all.
    Write(QStringLiteral("\\pard\\plain\\v\\fs2\\~"), 0);
    Write(QStringLiteral("}"), 0);
    Flush();
    mFile.CloseFile();
    mWriting = false;
    const QString working = WorkingFileName();
    // A piece that failed to reach the file (a builder may go on after one label's error), or
    // bytes lost when the file was flushed on closing (a full disk), leave a document that is
    // not what was built.
    if (mFailed || QFileInfo(working).size() != mBytesWritten) {
        QFile::remove(working);
        throw QbError(gLangText().GetText(236).arg(FULL_FILE_NAME()));
    }
    if (!QFile::rename(working, FULL_FILE_NAME())) {
        QFile::remove(working);
        throw QbError(gLangText().GetText(237).arg(FULL_FILE_NAME()));
    }
    mComplete = true;
}

void clsRTFMaster::RTFOpen()
{
    // Two documents of one kind in the same second share their time stamp; the second gets
    // a name of its own rather than replacing the first.
    const QString base = FILE_NAME;
    for (int n = 2; QFileInfo::exists(FULL_FILE_NAME()) || QFileInfo::exists(WorkingFileName()); ++n)
        FILE_NAME = base + QLatin1Char('_') + QString::number(n);
    mFailed = false;
    mComplete = false;
    mBytesWritten = 0;
    mPending.clear();
    mPending.reserve(kFlushAt + 4096);
    mFile.OpenFile(WorkingFileName(), FileHelper::ForWriting);
    mWriting = true;
    WriteHeader();
    FontSize(FONT1_SIZE);
}

void clsRTFMaster::Show()
{
    if (!mComplete)
        throw QbError(gLangText().GetText(238).arg(FULL_FILE_NAME()));
    // The document stays where it was written, and the user is told where, to open it themselves.
    // Nothing on the computer opening RTF documents is said only where that is so: a word processor
    // that opened the document may end in failure long after the user printed it.
    mFile.ShellOpen(FULL_FILE_NAME(), 0, [](const QString& path, FileHelper::NotShown why) {
        const int text = why == FileHelper::NotShown::NoApplication ? 400 : 460;
        modGeneral::ShowMessage(gLangText().GetText(text).arg(path), vb::OKOnly | vb::Exclamation);
    });
}

void clsRTFMaster::PrintRaw(const QString& text)
{
    Write(text, 0);
}

void clsRTFMaster::SetCellsBOLD(bool value)
{
    for (clsRTFCell& cell : RTFCells)
        cell.BOLD = value;
}

void clsRTFMaster::SetCellsCELL_BORDER(int code)
{
    for (clsRTFCell& cell : RTFCells)
        cell.CELL_BORDER = code;
}

void clsRTFMaster::SetCellsCELL_SHADING_COLOR(int index)
{
    for (clsRTFCell& cell : RTFCells)
        cell.CELL_SHADING_COLOR = index;
}

QString clsRTFMaster::Slashes(const QString& text)
{
    if (!text.contains(QLatin1Char('\\')))
        return text;
    QString out = text;
    return out.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
}

void clsRTFMaster::WriteHeader()
{
    Write(QStringLiteral("{\\rtf1\\ansi\\deff0\\deflang1033\\viewkind1"), 0);
    if (FONT1_NAME.isEmpty())
        FONT1_NAME = QStringLiteral("Verdana");
    const auto entry = [](int number, const QString& name) {
        return QStringLiteral("{\\f") + Number(number) + QStringLiteral("\\ ") + name + QStringLiteral(";}");
    };
    Write(QStringLiteral("{\\fonttbl") + entry(0, FONT1_NAME) + entry(1, FONT2_NAME) +
              (FONT3_NAME.isEmpty() ? QString() : entry(2, FONT3_NAME)) +
              (FONT4_NAME.isEmpty() ? QString() : entry(3, FONT4_NAME)) + QLatin1Char('}'),
          0);
    Write(QStringLiteral("{\\colortbl;") + RTF_COLOR_TABLE() + QLatin1Char('}'), 1);
    // The paper's size for the whole document as well as for its section: AbiWord reads only the
    // former and would print every page on Letter paper, LibreOffice takes the section's.
    Write(QStringLiteral("\\paperw") + Number(Twips(PAPER_WIDTH)) + QStringLiteral("\\paperh") + Number(Twips(PAPER_HEIGHT)) +
              QStringLiteral("\\pghsxn") + Number(Twips(PAPER_HEIGHT)) + QStringLiteral("\\pgwsxn") + Number(Twips(PAPER_WIDTH)) +
              QStringLiteral("\\margtsxn") + Number(Twips(MARGIN_TOP)) + QStringLiteral("\\margbsxn") +
              Number(Twips(MARGIN_BOTTOM)) + QStringLiteral("\\marglsxn") + Number(Twips(MARGIN_LEFT)) +
              QStringLiteral("\\margrsxn") + Number(Twips(MARGIN_RIGHT)) +
              (LANDSCAPE ? QStringLiteral("\\lndscpsxn") : QString()) + QStringLiteral("\\headery") +
              Number(Twips(MARGIN_HEADER)) + QStringLiteral("\\footery") + Number(Twips(MARGIN_FOOTER)),
          1);
}

void clsRTFMaster::CellTextToRTF(clsRTFCell& cell, QString& out)
{
    if (!cell.BOLD && !cell.ITALIC && !cell.UNDERLINE) {
        AppendCellText(out, cell.CELL_TX);
        return;
    }
    QString text;
    AppendCellText(text, cell.CELL_TX);
    // Cleared once applied, so the same cells printed again are plain.
    if (cell.BOLD) {
        text = BOLD(text);
        cell.BOLD = false;
    }
    if (cell.ITALIC) {
        text = ITALIC(text);
        cell.ITALIC = false;
    }
    if (cell.UNDERLINE) {
        text = UNDERLINE(text);
        cell.UNDERLINE = false;
    }
    out.append(text);
}

void clsRTFMaster::Write(const QString& piece, int flag)
{
    AppendUnicodeEscaped(mPending, piece);
    // Flag 0 ends the piece with a line break.
    if (flag == 0)
        mPending.append(QLatin1String("\r\n"));
    if (mPending.size() >= kFlushAt)
        Flush();
}

void clsRTFMaster::Flush()
{
    if (mPending.isEmpty())
        return;
    try {
        mFile.WriteText(mPending, 1, 0);
        // The text is ASCII: one byte a character.
        mBytesWritten += mPending.size();
        mPending.clear();
    } catch (...) {
        mFailed = true;
        mPending.clear();
        throw;
    }
}

void clsRTFMaster::Discard()
{
    // A document that RTFClose did not complete is never left for anyone to open.
    mPending.clear();
    if (mWriting) {
        mFile.CloseFile();
        QFile::remove(WorkingFileName());
        mWriting = false;
    }
}

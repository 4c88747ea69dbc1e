// Times what the user waits for with a large label run: the label sheet taking 3,000 dropped names
// and turning its pages, each page's labels fitted to what they print, and Preview writing the
// label-sheet document of those names (100 sheets of 30 labels); and the sheet taking one name of
// a single word of thousands of letters in Arabic, Hebrew and Latin letters, which its label
// breaks between its letters. In a temporary program folder with a settings store and a copy of
// the program database of its own. Not a test: it prints the times and checks nothing.
//
// "bench_labels word SCRIPT LETTERS" (SCRIPT arabic, hebrew or latin) drops one such word only,
// once: run under callgrind with --toggle-collect='*DropWord*', it counts what the drop costs.
#include "core/clsApp.h"
#include "core/clsDB.h"
#include "core/clsLANG_TEXT_TO_LANG.h"
#include "platform/UiRunner.h"
#include "surfaces/usrLabel.h"
#include "surfaces/usrLabelDesign.h"
#include "tools/ToolSupport.h"
#include "rtf/clsRTFLabel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

constexpr int kLabels = 3000;

// A message the build shows goes to the terminal instead of a window nobody answers.
// The Letter sheet of 3 x 10 address labels, 2.625 x 1 in, in Arial 10 bold over Arial 9.
void LetterSheet(clsLABEL_DESIGN& design)
{
    design.PAPER_WIDTH_NB = "8.5";
    design.PAPER_HEIGHT_NB = "11";
    design.MARGIN_TOP_NB = "0.5";
    design.MARGIN_BOTTOM_NB = "0.5";
    design.MARGIN_LEFT_NB = "0.1875";
    design.MARGIN_RIGHT_NB = "0.1875";
    design.ROWS_NB = "10";
    design.COLUMNS_NB = "3";
    design.ROW_HEIGHT_NB = "1";
    design.ROW_BUFFER_HEIGHT_NB = "0";
    design.COLUMN_WIDTH_NB = "2.625";
    design.COLUMN_BUFFER_WIDTH_NB = "0.125";
    clsFONT_STYLE& style = design.FONT_STYLE;
    style.FONT1_NM = "Arial";
    style.FONT1_SIZE = "10";
    style.FONT1_BOLD = "Y";
    style.FONT2_NM = "Arial";
    style.FONT2_SIZE = "9";
    style.SPACING = "0";
}

std::vector<NameTexts> Guests()
{
    std::vector<NameTexts> names;
    for (int i = 1; i <= kLabels; ++i) {
        const QString n = QString::number(i);
        names.push_back({"Guest Name " + n, n + " Main Street\r\nSpringfield, IL 62701"});
    }
    return names;
}

// The sheet of a design, as large as in the main window: the names dropped on its first label,
// then every page shown in turn, each label fitting its name to what it prints.
void TimeSheet(const QString& design)
{
    Timing drop;
    Timing pages;
    int pageCount = 0;
    for (int run = 1; run <= 5; ++run) {
        usrLabelDesign sheet;
        sheet.resize(900, 1100);
        sheet.LoadLabelDesign(design);
        const QPoint first = sheet.Cell(1)->geometry().center();
        QElapsedTimer timer;
        timer.start();
        sheet.DragDropX(NamesSelection(Guests()), first.x() * 15.0, first.y() * 15.0);
        drop.Add(timer);
        pageCount = sheet.PageCount();
        if (sheet.CurrentPage() != 1)
            std::fprintf(stderr, "The sheet shows page %d after the drop\n", sheet.CurrentPage());
        timer.restart();
        for (int page = 2; page <= pageCount; ++page) {
            QKeyEvent next(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
            QApplication::sendEvent(&sheet, &next);
        }
        pages.Add(timer);
        if (sheet.CurrentPage() != pageCount)
            std::fprintf(stderr, "The sheet shows page %d of %d\n", sheet.CurrentPage(), pageCount);
    }
    std::printf("Sheet of design %s: dropping %d names: first %.1f ms, best of 5 %.1f ms; showing its other %d pages one "
                "by one: first %.1f ms, best %.1f ms\n",
                qPrintable(design), kLabels, drop.first, drop.best, pageCount - 1, pages.first, pages.best);
}

// A word of that many letters without a blank, the letters of a name of the script over and over.
QString LongWord(const QString& script, int letters)
{
    QString name = QStringLiteral("Anastasiaalexandrovnaromanovaskaya");
    if (script == QLatin1String("arabic"))
        name = QString::fromUtf8("محمدبنعبداللهالهاشمي");
    else if (script == QLatin1String("hebrew"))
        name = QString::fromUtf8("משפחתכהןלויוהילדים");
    QString word;
    while (word.size() < letters)
        word += name;
    word.truncate(letters);
    return word;
}

// The sheet of design 1 (Arial 10 bold, labels of 2.625 in) taking a name of one word on its first
// label, which breaks the word between its letters row after row; the time of the drop.
double DropWord(const QString& word)
{
    usrLabelDesign sheet;
    sheet.resize(900, 1100);
    sheet.LoadLabelDesign(QStringLiteral("1"));
    const QPoint first = sheet.Cell(1)->geometry().center();
    QElapsedTimer timer;
    timer.start();
    sheet.DragDropX(NamesSelection({{word, QString()}}), first.x() * 15.0, first.y() * 15.0);
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    if (sheet.Cell(1)->Lines().Line(1).rows.size() < 2)
        std::fprintf(stderr, "The label shows the word on one row\n");
    return ms;
}

// A right-to-left word costs the sheet what a Latin word of as many letters costs.
void TimeWords()
{
    for (const int letters : {500, 2000}) {
        for (const char* script : {"latin", "arabic", "hebrew"}) {
            Timing drop;
            for (int run = 1; run <= 3; ++run)
                drop.Add(DropWord(LongWord(QLatin1String(script), letters)));
            std::printf("Sheet of design 1: dropping one word of %d %s letters: first %.1f ms, best of 3 %.1f ms\n",
                        letters, script, drop.first, drop.best);
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir folder;
    qputenv("QUENBROOK_REGISTRY", (folder.path() + "/registry.json").toLocal8Bit());
    // The documents go into the throw-away folder, never the user's documents.
    qputenv("QUENBROOK_DATA", folder.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    SetUiRunner(std::make_unique<ConsoleUi>());
    clsApp::SetProgramFolder(folder.path());
    const QString database = folder.filePath(QStringLiteral("quenbrook.orudata"));
    if (!QFile::copy(QStringLiteral(QB_PROGRAM_DATABASE), database))
        return 1;
    QFile::setPermissions(database, QFile::ReadOwner | QFile::WriteOwner);
    gDB().Database = database;
    gLangText().LoadLanguage(QStringLiteral("1"));
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() == 4 && arguments[1] == QLatin1String("word")) {
        std::printf("Dropping one word of %s %s letters: %.1f ms\n", qPrintable(arguments[3]), qPrintable(arguments[2]),
                    DropWord(LongWord(arguments[2], arguments[3].toInt())));
        return 0;
    }
    TimeWords();
    // 30 labels in Arial 10 and 9; 80 in Arial 8 and 7.
    TimeSheet(QStringLiteral("1"));
    TimeSheet(QStringLiteral("5"));

    Timing build;
    qint64 bytes = 0;
    QString written;
    for (int run = 1; run <= 5; ++run) {
        // A builder writes one document.
        clsRTFLabel builder;
        LetterSheet(builder.goLABEL_DESIGN);
        int i = 0;
        for (const NameTexts& guest : Guests()) {
            const QString n = QString::number(++i);
            builder.Labels.Add({n, guest.top, guest.bottom}, n + " ID");
        }
        QElapsedTimer timer;
        timer.start();
        if (!builder.Build())
            return 1;
        build.Add(timer);
        bytes = QFileInfo(builder.FULL_FILE_NAME()).size();
        written = builder.FULL_FILE_NAME();
    }
    // The floor: the same bytes written to a file of their own, line by line as the document's
    // pieces come, best of five.
    QFile document(written);
    if (!document.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray content = document.readAll();
    Timing floor;
    for (int run = 1; run <= 5; ++run) {
        QElapsedTimer timer;
        timer.start();
        QFile copy(folder.filePath(QStringLiteral("copy%1.rtf").arg(run)));
        if (!copy.open(QIODevice::WriteOnly))
            return 1;
        for (qsizetype from = 0; from < content.size();) {
            const qsizetype end = content.indexOf("\r\n", from);
            const qsizetype to = end < 0 ? content.size() : end + 2;
            if (copy.write(content.constData() + from, to - from) != to - from)
                return 1;
            from = to;
        }
        copy.close();
        floor.Add(timer);
    }
    std::printf("Writing the label-sheet document of %d names (%lld bytes): first %.1f ms, best of 5 %.1f ms\n", kLabels,
                static_cast<long long>(bytes), build.first, build.best);
    std::printf("... writing the same bytes to a file: best of 5 %.1f ms (the builder takes %.1f times that)\n", floor.best,
                floor.best > 0 ? build.best / floor.best : 0.0);
    return 0;
}

// Times what the user waits for with a long My List: choosing a CSV file in the import wizard and
// reading its rows, importing them, from Next on its last step to the list's count in the source
// tree, and loading the entries into the names list; and the process's peak memory. Not a test:
// it works on a copy of the program database in a temporary folder, prints the figures and checks
// nothing.
// Without arguments it measures each of its own files in a process of its own, so that each peak
// is the file's: 10,000 guests; 2,000,000 guests, of which the wizard reads the first 10,000;
// two files chosen by mistake, a header and one field of 40 MB, and 40 MB without a line break;
// and 300 MB of guests with a stray quote on line 3, which never closes or which another closes on
// the last line, so that the wizard reads the whole file to tell which.
// With a CSV file as its argument (its fields First and Last) it measures that file alone;
// with --write and a folder it writes its files there, for another build's tool to measure.
#include "app/clsLineChoices.h"
#include "app/clsNamesList.h"
#include "app/clsSourcePanes.h"
#include "app/clsSourceTree.h"
#include "app/frmImport.h"
#include "core/clsDB.h"
#include "core/clsLANG_TEXT_TO_LANG.h"
#include "core/controls/usrHyperlink.h"
#include "platform/RegistryHelper.h"
#include "platform/UiRunner.h"
#include "tools/ToolSupport.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <cstdio>
#include <sys/resource.h>

namespace {

constexpr int kRows = 10000;

// The file chooser answers with the benchmark's file; nothing else may ask the user anything.
class BenchUi : public UiRunner {
public:
    explicit BenchUi(QString file) : mFile(std::move(file)) {}
    QString OpenFileName(QWidget*, const QString&, const QString&, const QString&) override { return mFile; }
    int MessageBox(const QString& prompt, int, const QString&) override
    {
        std::fprintf(stderr, "message: %s\n", qPrintable(prompt));
        return vb::OK;
    }

private:
    QString mFile;
};

// Guests with their addresses, one a line, under a header.
bool WriteGuests(const QString& path, int rows)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write("First,Last,Street,City,Zip\r\n");
    QByteArray block;
    for (int i = 1; i <= rows; ++i) {
        const QByteArray n = QByteArray::number(i);
        block += "Guest" + n + ",\"Family " + n + "\"," + n + " Long Street,Springfield,0" + n.right(4) + "\r\n";
        if (block.size() > (1 << 20) || i == rows) {
            file.write(block);
            block.clear();
        }
    }
    return true;
}

constexpr qint64 kMistakeSize = 40 * 1000 * 1000;

// What a user picks by mistake: an export or a log whose lines do not end, after a header or not.
bool WriteOneLongLine(const QString& path, const QByteArray& header)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(header);
    const QByteArray line = QByteArray("2024-01-15 12:34:56 guest list exported; ").repeated(25000);
    for (qint64 written = 0; written < kMistakeSize; written += line.size())
        file.write(line);
    return true;
}

constexpr qint64 kStraySize = 300 * 1000 * 1000;

// A guest list with a stray quote on line 3, in rows of one, two and three fields; closed: a
// second stray quote on the last line closes the first.
bool WriteStrayQuote(const QString& path, bool closed)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write("First,Last\r\nAnn,Lee\r\n\"Bob,Jones\r\n");
    QByteArray block;
    for (qint64 i = 1, written = 0; written < kStraySize; ++i) {
        const QByteArray n = QByteArray::number(i);
        block += "Guest" + n;
        if (i % 3 > 0)
            block += ",Family " + n;
        if (i % 3 > 1)
            block += ",Springfield";
        block += "\r\n";
        if (block.size() > (1 << 20)) {
            written += file.write(block);
            block.clear();
        }
    }
    file.write(block);
    if (closed)
        file.write("\"Cy,Day\r\n");
    return true;
}

QStringList WriteFiles(const QDir& dir)
{
    const QStringList files = {dir.filePath(QStringLiteral("guests.csv")),      dir.filePath(QStringLiteral("guests_2000000.csv")),
                               dir.filePath(QStringLiteral("long_field.csv")),  dir.filePath(QStringLiteral("no_line_break.csv")),
                               dir.filePath(QStringLiteral("stray_quote.csv")), dir.filePath(QStringLiteral("closed_quote.csv"))};
    if (!WriteGuests(files[0], kRows) || !WriteGuests(files[1], 2000000) || !WriteOneLongLine(files[2], "First,Last\r\nAnn,")
        || !WriteOneLongLine(files[3], QByteArray()) || !WriteStrayQuote(files[4], false) || !WriteStrayQuote(files[5], true))
        return {};
    return files;
}

double PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The figures of one file, on a copy of the program database in dir.
int Measure(const QTemporaryDir& dir, const QString& csv)
{
    const QString database = dir.filePath(QStringLiteral("quenbrook.orudata"));
    if (!QFile::copy(QStringLiteral(QB_PROGRAM_DATABASE), database)) {
        std::fprintf(stderr, "could not prepare the database copy\n");
        return 1;
    }
    ResetRegistry(dir.filePath(QStringLiteral("registry.json")));
    gDB().Database = database;
    gDB().OpenConnection(true);
    gLangText().LoadLanguage(QStringLiteral("1"));
    gDB().Execute(QStringLiteral("INSERT INTO MY_LIST_DICT (MY_LIST_ID, MY_LIST_TX) VALUES (1, 'Wedding')"));
    SetUiRunner(std::make_unique<BenchUi>(csv));

    frmImport wizard;
    wizard.MY_LIST_ID = QStringLiteral("1");
    wizard.show();
    QElapsedTimer choosing;
    choosing.start();
    emit wizard.linkCSV->Click();
    const qint64 chosen = choosing.nsecsElapsed();
    std::printf("Choosing %s (%lld bytes), to the wizard's next step: %.1f ms%s\n", qPrintable(QFileInfo(csv).fileName()),
                static_cast<long long>(QFileInfo(csv).size()), chosen / 1e6, wizard.Step() == 0 ? " (refused)" : "");
    if (wizard.Step() == 0) {
        std::printf("Peak memory: %.1f MB\n", PeakMegabytes());
        return 0;
    }
    wizard.txtLine1->setText(QStringLiteral("<First> <Last>"));
    QElapsedTimer reading;
    reading.start();
    wizard.cmdNext->click();
    const qint64 read = reading.nsecsElapsed();
    std::printf("Reading its rows into the wizard (%d shown): %.1f ms\n", wizard.lvwItems->topLevelItemCount(), read / 1e6);
    std::printf("Peak memory of the wizard: %.1f MB\n", PeakMegabytes());
    emit wizard.linkSelect[0]->Click();

    clsSourceTree tree;
    tree.Text = [](int number) { return gLangText().GetText(number); };
    QElapsedTimer saving;
    saving.start();
    wizard.cmdNext->click();
    const qint64 imported = saving.nsecsElapsed();
    tree.LoadMyListNodes();
    const qint64 saved = saving.nsecsElapsed();
    const SourceNode* node = tree.Find(QStringLiteral("1 My_Lists"));
    std::printf("Importing them, from Next on the last step to the list's count in the tree (%d): %.1f ms "
                "(saving %.1f ms)\n",
                node != nullptr && node->count ? *node->count : -1, saved / 1e6, imported / 1e6);

    clsLineChoices choices;
    choices.Text = [](int number) { return QString::number(number); };
    clsNamesList list;
    QTreeWidget names;
    names.setColumnCount(6);
    Timing shown;
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer timer;
        timer.start();
        list.LoadNames(QStringLiteral("1 My_Lists"), false, choices);
        clsSourcePanes::ShowNames(&names, list, QIcon());
        shown.Add(timer);
    }
    std::printf("Loading the %d entries of the list into the names list: first %.1f ms, best of 5 %.1f ms\n",
                names.topLevelItemCount(), shown.first, shown.best);
    std::printf("Peak memory: %.1f MB\n", PeakMegabytes());
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() == 3 && arguments[1] == QStringLiteral("--write"))
        return WriteFiles(QDir(arguments[2])).isEmpty() ? 1 : 0;
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "could not make a temporary folder\n");
        return 1;
    }
    if (arguments.size() == 2)
        return Measure(dir, arguments[1]);
    const QStringList files = WriteFiles(QDir(dir.path()));
    if (files.isEmpty()) {
        std::fprintf(stderr, "could not write the CSV files\n");
        return 1;
    }
    int result = 0;
    for (const QString& file : files) {
        std::fflush(stdout);
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(), {file});
        if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
            result = 1;
        std::printf("\n");
    }
    return result;
}

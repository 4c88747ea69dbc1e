// Times what the user waits for with a long My List: importing a 10,000-row CSV file through the
// wizard, from Next on its last step to the list's count in the source tree, and loading the
// 10,000 entries into the names list. Not a test: it works on a copy of the program database in a
// temporary folder, prints the times and checks nothing. Another CSV file with the fields First
// and Last can be given as its argument (a file of millions of rows, say: the wizard reads only
// its first 10,000).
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
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <cstdio>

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

bool WriteGuests(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write("First,Last,Street,City,Zip\r\n");
    for (int i = 1; i <= kRows; ++i) {
        const QByteArray n = QByteArray::number(i);
        file.write("Guest" + n + ",\"Family " + n + "\"," + n + " Long Street,Springfield,0" + n.right(4) + "\r\n");
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString database = dir.filePath(QStringLiteral("quenbrook.orudata"));
    const QString csv = argc > 1 ? QString::fromLocal8Bit(argv[1]) : dir.filePath(QStringLiteral("guests.csv"));
    if (!dir.isValid() || !QFile::copy(QStringLiteral(QB_PROGRAM_DATABASE), database) || (argc <= 1 && !WriteGuests(csv))) {
        std::fprintf(stderr, "could not prepare the database copy and the CSV file\n");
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
    wizard.txtLine1->setText(QStringLiteral("<First> <Last>"));
    QElapsedTimer reading;
    reading.start();
    wizard.cmdNext->click();
    const qint64 read = reading.nsecsElapsed();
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
    std::printf("Choosing %s (%lld bytes), to the wizard's next step: %.1f ms\n", qPrintable(QFileInfo(csv).fileName()),
                static_cast<long long>(QFileInfo(csv).size()), chosen / 1e6);
    std::printf("Reading its rows into the wizard (%d shown): %.1f ms\n", wizard.lvwItems->topLevelItemCount(), read / 1e6);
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
    return 0;
}

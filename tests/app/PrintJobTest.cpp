// The whole road of a print job, from the planner's command line to the opened document, through
// the program's own start-up: the databases are found as an installed planner leaves them.
#include "app/clsSourcePanes.h"
#include "app/frmMain.h"
#include "app/frmSplash.h"
#include "app/mdiMain.h"
#include "app/modSubMain.h"
#include "core/Globals.h"
#include "platform/RegistryHelper.h"
#include "sources/modCommand.h"
#include "surfaces/usrLabel.h"
#include "surfaces/usrLabelDesign.h"
#include "tests/surfaces/SurfaceTestSupport.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QDrag>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// A planner installed in its own folder, with its program file and its database.
class InstalledPlanner {
public:
    InstalledPlanner()
    {
        QDir(mDir.path()).mkpath(QStringLiteral("Database"));
        QFile exe(mDir.filePath(QStringLiteral("Avu.exe")));
        EXPECT_TRUE(exe.open(QIODevice::WriteOnly));
        EXPECT_TRUE(QFile::copy(FixtureDatabase(QStringLiteral("hearth")), mDir.filePath(QStringLiteral("Database/Avu.orudata"))));
        gRegistry().SaveValue(kAvuKey, QStringLiteral("AppPath"), mDir.path());
    }
    ~InstalledPlanner()
    {
        gDBAvuHRT().CloseConnection();
        gDBAvuHRT().Database.clear();
        gCmdAvuHRT = gCmdAvuGLD = false;
        gCmdType = gCmdRecordID = gCmdOccasionID = -1;
    }
    InstalledPlanner(const InstalledPlanner&) = delete;
    InstalledPlanner& operator=(const InstalledPlanner&) = delete;

private:
    QTemporaryDir mDir;
};

void CloseEverything()
{
    if (frmSplash::Exists())
        frmSplash::Instance().close();
    if (mdiMain::Exists())
        mdiMain::Instance().close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

TEST(PrintJob, FromThePlannersCommandLineToTheOpenedLabelSheet)
{
    TempProgramFolder folder(true);
    InstalledPlanner planner;
    // The planner hands over "all invitations" of the Hearth edition.
    ASSERT_TRUE(modSubMain::Main({QStringLiteral("quenbrook"), QStringLiteral("1,2,0")}));
    ASSERT_TRUE(QTest::qWaitFor([] { return mdiMain::Exists() && mdiMain::Instance().MainWindow() != nullptr; }, kHangBackstopMs));
    frmMain* main = mdiMain::Instance().MainWindow();
    ASSERT_NE(main, nullptr);
    // The frame is up on the screen (a real one in DisplaySessions).
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mdiMain::Instance(), 60000));

    // The start node is the planner's list, with its households in the names list.
    EXPECT_EQ(main->sourcePanes->SelectedKey(), QStringLiteral("0 InvitationsHRT"));
    ASSERT_GT(main->lvw->topLevelItemCount(), 1);
    const QString firstName = main->lvw->topLevelItem(0)->text(1);
    EXPECT_FALSE(firstName.isEmpty());
    EXPECT_EQ(main->cmdPreview->text(), QStringLiteral("Preview (0 Labels)"));

    // The user selects two rows and drags them onto the first label of the stored sheet.
    main->lvw->topLevelItem(0)->setSelected(true);
    main->lvw->topLevelItem(1)->setSelected(true);
    usrLabelDesign* sheet = main->usrLabelDesign1;
    ASSERT_TRUE(sheet->isVisibleTo(main));
    Ui().onDrag = [sheet](QDrag* drag) {
        DragAndDrop(sheet, drag->mimeData(), sheet->Cell(1)->geometry().center());
        return int(Qt::CopyAction);
    };
    QWidget* rows = main->lvw->viewport();
    const QPoint from = main->lvw->visualItemRect(main->lvw->topLevelItem(0)).center();
    QTest::mousePress(rows, Qt::LeftButton, Qt::NoModifier, from);
    QMouseEvent move(QEvent::MouseMove, from + QPoint(6, 0), rows->mapToGlobal(from + QPoint(6, 0)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(rows, &move);
    ASSERT_EQ(sheet->Labels().Count(), 2);
    EXPECT_FALSE(sheet->Cell(1)->LABEL_TOP_TX().isEmpty());
    EXPECT_EQ(main->cmdPreview->text(), QStringLiteral("Preview (2 Labels)"));

    // Preview writes one document into the Reports folder and opens it once.
    QTest::mouseClick(main->cmdPreview, Qt::LeftButton);
    ASSERT_EQ(OpenedTargets().size(), 1);
    const QFileInfo document(OpenedTargets().first());
    EXPECT_EQ(document.absolutePath(), folder.Path() + QStringLiteral("/Reports"));
    EXPECT_TRUE(document.fileName().startsWith(QStringLiteral("Labels_")));
    QFile file(document.filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray rtf = file.readAll();
    EXPECT_TRUE(rtf.startsWith("{\\rtf1"));
    EXPECT_TRUE(rtf.trimmed().endsWith("}"));
    // Every line of the two dragged names is in it.
    for (int label = 1; label <= 2; ++label) {
        const usrLabel* cell = sheet->Cell(label);
        const QString name = cell->LABEL_TOP_TX() + QStringLiteral("\r\n") + cell->LABEL_BOTTOM_TX();
        for (const QString& line : name.split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts))
            EXPECT_TRUE(rtf.contains(line.trimmed().toLatin1())) << line.toStdString();
    }
    EXPECT_TRUE(Ui().shown.empty());
    CloseEverything();
}

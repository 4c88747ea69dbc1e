#include "app/modSubMain.h"

#include "app/frmSplash.h"
#include "core/Globals.h"
#include "core/clsApp.h"
#include "core/clsDB.h"
#include "core/clsUserDatabase.h"
#include "core/clsJetImport.h"
#include "core/modGeneral.h"
#include "core/modNumber.h"
#include "core/modStrings.h"
#include "platform/QbApplication.h"
#include "platform/RegistryHelper.h"
#include "platform/UiRunner.h"
#include "sources/modCommand.h"

#include <QGuiApplication>
#include <QScreen>

namespace modSubMain {

namespace {

const QString kSupportAddress = QStringLiteral("support@orusoftware.com");

bool OpenProgramDatabase(bool readOnly)
{
    gDB().Database = gApp().DatabasePath();
    gDB().ReadOnly = readOnly;
    try {
        // A database from the Windows version is brought over once, before anything opens it.
        const QString imported = clsJetImport::ImportInPlace(gDB().Database, gApp().SeedDatabasePath());
        if (!imported.isEmpty())
            gUi().MessageBox(imported, vb::OKOnly | vb::Information, kDatabaseFailureTitle);
        return gDB().OpenConnection(true);
    } catch (const std::exception&) {
        // A missing, foreign or damaged file is the same failure to the user as a refused open.
        return false;
    }
}

} // namespace

int TwipsPerPixel(double dotsPerInch)
{
    if (dotsPerInch <= 0)
        return 15;
    return modNumber::RoundInt(1440.0 / dotsPerInch);
}

QString DatabaseFailurePrompt(const QString& path)
{
    return QStringLiteral("Unable to connect to database: ") + path + QStringLiteral("\r\n\r\nPlease e-mail: ")
        + kSupportAddress;
}

bool Main(const QStringList& arguments)
{
    modCommand::ReadCommandLine(arguments.mid(1).join(QLatin1Char(' ')));
    gReleaseKey = kSettingsKey + QLatin1Char('\\') + gApp().Release();
    gRegistry().SaveValue(kSettingsKey, QStringLiteral("Release"), gApp().MajorMinorRevision());
    gRegistry().SaveValue(kSettingsKey, QStringLiteral("AppPath"), gApp().ProgramFolder());

    const QScreen* screen = QGuiApplication::primaryScreen();
    gTwipsPerPixelX = TwipsPerPixel(screen ? screen->logicalDotsPerInchX() : 96.0);
    gTwipsPerPixelY = TwipsPerPixel(screen ? screen->logicalDotsPerInchY() : 96.0);

    // The user's database comes from the shipped seed at the first start and is brought up to
    // date after an update; what could not be done is said once, before it opens.
    const clsUserDatabase::Result prepared = clsUserDatabase::PrepareProgramDatabase();
    if (!prepared.message.isEmpty())
        gUi().MessageBox(prepared.message, vb::OKOnly | vb::Exclamation, kDatabaseFailureTitle);
    if (!OpenProgramDatabase(prepared.readOnly)) {
        gUi().MessageBox(DatabaseFailurePrompt(gApp().DatabasePath()), vb::OKOnly | vb::Exclamation,
                         kDatabaseFailureTitle);
        return false;
    }
    modStrings::LoadStrings();
    // From here on an error that escapes a handler is shown in the program's own message box.
    SetErrorReporter([](const QString& description) { modGeneral::ShowMessage(description, vb::OKOnly | vb::Exclamation); });
    frmSplash::Instance().show();
    return true;
}

} // namespace modSubMain

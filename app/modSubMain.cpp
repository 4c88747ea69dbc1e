#include "app/modSubMain.h"

#include "app/frmSplash.h"
#include "core/Globals.h"
#include "core/clsApp.h"
#include "core/clsDB.h"
#include "core/clsJetImport.h"
#include "core/clsLANG_TEXT_TO_LANG.h"
#include "core/clsUserDatabase.h"
#include "core/modGeneral.h"
#include "core/modNumber.h"
#include "core/modStrings.h"
#include "platform/QbApplication.h"
#include "platform/QbError.h"
#include "platform/RegistryHelper.h"
#include "platform/UiRunner.h"
#include "sources/modCommand.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace modSubMain {

namespace {

const QString kSupportAddress = QStringLiteral("support@orusoftware.com");

const QString kNotOurs = QStringLiteral("It is not a Quenbrook database.");

struct OpenFailure {
    QString path;
    QString reason;
};

// What start-up has to tell before the interface texts are loaded: the settings store's notices,
// how the user's database was made ready, what came over from the Windows version and why a
// planner's Jet file could not be read. They are told once the texts are loaded, in the user's
// language; when the program database cannot be opened, the store's notices are told in English
// before the failure box.
class HeldNotices {
public:
    HeldNotices()
    {
        gRegistry().SetTeller([notices = mStore](RegistryHelper::Notice notice, const QStringList& paths) {
            notices->push_back({notice, paths});
        });
    }
    HeldNotices(const HeldNotices&) = delete;
    HeldNotices& operator=(const HeldNotices&) = delete;
    // Whatever is still held when start-up ends early is told in English.
    ~HeldNotices()
    {
        if (mTold)
            return;
        try {
            TellInEnglish();
        } catch (...) {
        }
    }

    clsUserDatabase::Result prepared;
    QString jetDatabase;
    std::optional<clsJetImport::Result> jetImport;

    void TellInEnglish()
    {
        mTold = true;
        gRegistry().SetTeller(nullptr);
        for (const auto& [notice, paths] : std::exchange(*mStore, {}))
            gUi().MessageBox(RegistryHelper::EnglishNotice(notice, paths), vb::OKOnly | vb::Exclamation, kDatabaseFailureTitle);
    }

    void TellInUsersLanguage()
    {
        mTold = true;
        gRegistry().SetTeller(&TellStoreNotice);
        for (const auto& [notice, paths] : std::exchange(*mStore, {}))
            TellStoreNotice(notice, paths);
        if (prepared.notice != clsUserDatabase::Result::Notice::None)
            modGeneral::ShowMessage(prepared.Message(), vb::OKOnly | (prepared.readOnly ? vb::Exclamation : vb::Information));
        if (jetImport)
            modGeneral::ShowMessage(clsJetImport::Summary(jetDatabase, *jetImport), vb::OKOnly | vb::Information);
        for (const QString& message : modCommand::StoppedReadMessages())
            modGeneral::ShowMessage(message, vb::OKOnly | vb::Exclamation);
    }

private:
    static void TellStoreNotice(RegistryHelper::Notice notice, const QStringList& paths)
    {
        using N = RegistryHelper::Notice;
        QString text;
        switch (notice) {
        case N::NotKept: text = gLangText().GetText(224).arg(paths.value(0)); break;
        case N::MovedAside: text = gLangText().GetText(225).arg(paths.value(0), paths.value(1)); break;
        case N::UnreadableKept: text = gLangText().GetText(226).arg(paths.value(0)); break;
        case N::Unreadable: text = gLangText().GetText(227).arg(paths.value(0)); break;
        }
        modGeneral::ShowMessage(text, vb::OKOnly | vb::Exclamation);
    }

    using StoreNotices = std::vector<std::pair<RegistryHelper::Notice, QStringList>>;
    bool mTold = false;
    // Shared with the teller, which the store may still hold after start-up has ended.
    std::shared_ptr<StoreNotices> mStore = std::make_shared<StoreNotices>();
};

// Why the program database at path could not be opened, in the user's words. What the user has
// to do before the file can be opened at all is said in their language, from the shipped
// database's texts, where that database can be read.
QString FailureReason(DbError::Failure kind, const QString& error, const QString& path)
{
    switch (kind) {
    case DbError::Failure::Missing: return QStringLiteral("The file does not exist.");
    case DbError::Failure::Damaged: return QStringLiteral("The file is damaged or is not a database.");
    case DbError::Failure::Locked: return QStringLiteral("The database is in use by another program.");
    case DbError::Failure::CutShort: return clsLANG_TEXT_TO_LANG::ShippedTexts(gApp().Lang()).value(470, error);
    case DbError::Failure::JournalNotWritable: {
        const QHash<int, QString> texts = clsLANG_TEXT_TO_LANG::ShippedTexts(gApp().Lang());
        return texts.contains(510) ? texts.value(510).arg(clsDB::JournalPath(path)) : error;
    }
    default: return error;
    }
}

// Opens the program database at path; on failure, the path to name and why.
std::optional<OpenFailure> OpenNamedDatabase(const QString& path, bool readOnly, HeldNotices& held)
{
    gDB().Database = path;
    gDB().ReadOnly = readOnly;
    try {
        // A database from the Windows version is brought over once, before anything opens it.
        held.jetImport = clsJetImport::ImportInPlace(path, gApp().SeedDatabasePath(), clsUserDatabase::ProgramTables());
        held.jetDatabase = path;
    } catch (const clsJetImport::ForeignFile&) {
        gDB().CloseConnection();
        return OpenFailure{path, kNotOurs};
    } catch (const DbError& e) {
        gDB().CloseConnection();
        return OpenFailure{path, FailureReason(e.Kind(), e.Description(), path)};
    } catch (const std::exception& e) {
        gDB().CloseConnection();
        return OpenFailure{path, ErrorDescription(e)};
    }
    const clsDB::Opening opening = gDB().OpenWithTables(clsUserDatabase::ProgramTables());
    switch (opening.result) {
    case clsDB::Opening::Result::Opened: return std::nullopt;
    case clsDB::Opening::Result::NotOpened: return OpenFailure{path, QString()};
    case clsDB::Opening::Result::LacksTables: return OpenFailure{path, kNotOurs};
    case clsDB::Opening::Result::Failed: break;
    }
    return OpenFailure{path, FailureReason(opening.failure, opening.error, path)};
}

// Opens the program database, read-only when asked; on failure, the path to name and why, in the
// user's words.
std::optional<OpenFailure> OpenProgramDatabase(bool readOnly, HeldNotices& held)
{
    QString path;
    try {
        path = gApp().DatabasePath();
    } catch (const std::exception&) {
        return OpenFailure{gApp().ConnectFilePath(),
                           QStringLiteral("This file, which names the database, is empty or cannot be read.")};
    }
    // A path that the redirect file gave: when it leads nowhere, the user must see which file named
    // it and what that file's first line holds.
    const QString connect = gApp().ConnectFilePath();
    const bool redirected = path != gApp().OwnDatabasePath();
    const QString namedBy = redirected ? QStringLiteral("\r\n\r\nIt is named by the first line of %1, which holds \"%2\".").arg(connect, path)
                                       : QString();
    if (redirected && path.trimmed().isEmpty())
        return OpenFailure{connect, QStringLiteral("Its first line, which should name the database, is blank.")};
    if (redirected && QFileInfo(path).isDir())
        return OpenFailure{path, QStringLiteral("It is a folder, not a database file.") + namedBy};
    const auto failure = OpenNamedDatabase(path, readOnly, held);
    if (failure && redirected)
        return OpenFailure{failure->path, failure->reason + namedBy};
    return failure;
}

} // namespace

int TwipsPerPixel(double dotsPerInch)
{
    if (dotsPerInch <= 0)
        return 15;
    return modNumber::RoundInt(1440.0 / dotsPerInch);
}

QString DatabaseFailurePrompt(const QString& path, const QString& reason)
{
    const QString crlf = QStringLiteral("\r\n");
    return QStringLiteral("Unable to connect to database: ") + path + crlf + crlf
           + (reason.isEmpty() ? QString() : reason + crlf + crlf) + QStringLiteral("Please e-mail: ") + kSupportAddress;
}

namespace {

bool Start(const QStringList& arguments)
{
    HeldNotices held;
    modCommand::ReadCommandLine(arguments.mid(1).join(QLatin1Char(' ')));
    gReleaseKey = kSettingsKey + QLatin1Char('\\') + gApp().Release();
    gRegistry().SaveValue(kSettingsKey, QStringLiteral("Release"), gApp().MajorMinorRevision());
    gRegistry().SaveValue(kSettingsKey, QStringLiteral("AppPath"), gApp().ProgramFolder());

    const QScreen* screen = QGuiApplication::primaryScreen();
    gTwipsPerPixelX = TwipsPerPixel(screen ? screen->logicalDotsPerInchX() : 96.0);
    gTwipsPerPixelY = TwipsPerPixel(screen ? screen->logicalDotsPerInchY() : 96.0);

    // The user's database comes from the shipped seed at the first start and is brought up to
    // date after an update; what could not be done is said once the texts are loaded.
    held.prepared = clsUserDatabase::PrepareProgramDatabase();
    if (const auto failure = OpenProgramDatabase(held.prepared.readOnly, held)) {
        held.TellInEnglish();
        gUi().MessageBox(DatabaseFailurePrompt(failure->path, failure->reason), vb::OKOnly | vb::Exclamation,
                         kDatabaseFailureTitle);
        return false;
    }
    modStrings::LoadStrings();
    held.TellInUsersLanguage();
    // From here on an error that escapes a handler is shown in the program's own message box.
    SetErrorReporter([](const QString& description) { modGeneral::ShowMessage(description, vb::OKOnly | vb::Exclamation); });
    frmSplash::Instance().show();
    return true;
}

} // namespace

bool Main(const QStringList& arguments)
{
    // Nothing may end the program unseen before its first window: whatever fails is told in a plain
    // box (the interface texts may not be there) and the program ends with a failure code.
    try {
        return Start(arguments);
    } catch (const std::exception& e) {
        gDB().CloseConnection();
        gUi().MessageBox(ErrorDescription(e), vb::OKOnly | vb::Exclamation, kDatabaseFailureTitle);
    } catch (...) {
        gDB().CloseConnection();
        gUi().MessageBox(QStringLiteral("An unexpected error occurred."), vb::OKOnly | vb::Exclamation, kDatabaseFailureTitle);
    }
    return false;
}

} // namespace modSubMain

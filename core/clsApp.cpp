/*
 * Turns stored settings and a few environment facts into the values the rest of the program asks
 * for. Setting and SaveSetting pass text to and from gRegistry() under one key, and the typed
 * readers turn that text into a flag, number or language id, with a fallback for text they cannot
 * use. Paths are built in layers: ShippedFolder rests on ProgramFolder, while the database paths
 * rest on UserFolder. The object itself holds no data; the only state kept here is the program
 * folder override, shared by the whole process, so SetProgramFolder has to run before a path is
 * asked for.
 */
#include "core/clsApp.h"

#include "core/Globals.h"
#include "core/modGeneral.h"
#include "core/modNumber.h"
#include "platform/FileHelper.h"
#include "platform/RegistryHelper.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
// The reference lets SetProgramFolder assign to the same string that ProgramFolder reads. An empty
// string means no override.
QString& ProgramFolderOverride()
{
    static QString folder;
    return folder;
}

// Points the whole user folder (database and documents) elsewhere: the demo run and the tests.
QString DataOverride()
{
    QString folder = qEnvironmentVariable("QUENBROOK_DATA");
    // Callers append "/Database/..." or "/Reports", so closing slashes go: "/tmp/demo//" becomes
    // "/tmp/demo". The size test keeps a bare "/" from becoming empty, which would read as no
    // override.
    while (folder.size() > 1 && folder.endsWith('/'))
        folder.chop(1);
    return folder;
}

} // namespace

bool FlagFromText(const QString& text, bool defaultValue)
{
    const QString t = text.trimmed();
    if (t.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0)
        return false;
    // Numbers are tried only after the two words, and the default is reached only when neither
    // fits: " true " gives true, while "maybe" gives defaultValue.
    if (const auto number = modNumber::ParseNumber(t))
        return *number != 0;
    return defaultValue;
}

void clsApp::SetProgramFolder(const QString& folder)
{
    ProgramFolderOverride() = folder;
}

QString clsApp::ProgramFolder() const
{
    QString folder = ProgramFolderOverride();
    // Qt can tell the executable's folder only once an application object exists; before that the
    // current folder stands in.
    if (folder.isEmpty())
        folder = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    while (folder.size() > 1 && folder.endsWith('/'))
        folder.chop(1);
    return folder;
}

QString clsApp::Setting(const QString& name, const QString& defaultValue) const
{
    return gRegistry().GetValue(kSettingsKey, name, defaultValue);
}

void clsApp::SaveSetting(const QString& name, const QString& value)
{
    gRegistry().SaveValue(kSettingsKey, name, value);
}

QString clsApp::ShippedFolder() const
{
    // From "/usr/bin" this gives "/usr/share/quenbrook". Both the folder name "bin" and an
    // existing share folder are required, so a build folder that happens to be called bin still
    // uses its own files. The name test relies on ProgramFolder having dropped closing slashes,
    // since fileName() of "/usr/bin/" is empty.
    const QString installed = QDir::cleanPath(ProgramFolder() + QStringLiteral("/../share/quenbrook"));
    if (QFileInfo(ProgramFolder()).fileName() == QStringLiteral("bin") && QFileInfo(installed).isDir())
        return installed;
    return ProgramFolder();
}

QString clsApp::SeedDatabasePath() const
{
    return ShippedFolder() + QStringLiteral("/Database/quenbrook.orudata");
}

QString clsApp::UserFolder() const
{
    const QString folder = DataOverride();
    if (!folder.isEmpty())
        return folder;
    // The same folder whatever organisation name the application object carries.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Quenbrook");
}

QString clsApp::OwnDatabasePath() const
{
    return UserFolder() + QStringLiteral("/Database/quenbrook.orudata");
}

QString clsApp::ConnectFilePath() const
{
    return UserFolder() + QStringLiteral("/Database/quenbrook.connect");
}

QString clsApp::DatabasePath() const
{
    // The user's own file wins whenever it exists, and the redirect is then not even read. With
    // neither file present the own path is still returned, so a caller can get a path to a file
    // that does not exist.
    const QString path = OwnDatabasePath();
    if (modGeneral::FileExists(path))
        return path;
    const QString redirect = ConnectFilePath();
    if (!modGeneral::FileExists(redirect))
        return path;
    FileHelper file;
    file.OpenFile(redirect, FileHelper::ForReading);
    const QStringList lines = file.ReadAllLines();
    if (lines.isEmpty())
        throw QbError(QStringLiteral("Subscript out of range"));
    // Only the first line counts, and it is returned without trimming or a check that the file it
    // names exists.
    return lines.first();
}

QString clsApp::Delimiter() const { return Setting(QStringLiteral("Delimiter"), QStringLiteral(",")); }
void clsApp::SetDelimiter(const QString& value) { SaveSetting(QStringLiteral("Delimiter"), value); }
QString clsApp::Lang() const
{
    // Only a whole number is a language id; anything else in the store reads as the base
    // language, so it can neither stop the texts from loading nor reach a statement.
    bool ok = false;
    // toInt sets ok to false for text such as "2.5" or a number too large for an int, so both give
    // "1", as do "0" and "-3". A stored " 007 " comes back as "7", because the number is written
    // out afresh.
    const int id = Setting(QStringLiteral("Lang"), QStringLiteral("1")).trimmed().toInt(&ok);
    return ok && id > 0 ? QString::number(id) : QStringLiteral("1");
}
void clsApp::SetLang(const QString& value) { SaveSetting(QStringLiteral("Lang"), value); }

QString clsApp::MajorMinor() const
{
    return QStringLiteral("%1.%2").arg(kMajor).arg(kMinor);
}

QString clsApp::MajorMinorRevision() const
{
    return QStringLiteral("%1.%2").arg(MajorMinor()).arg(kRevision);
}

float clsApp::Nudge(const QString& name) const
{
    // A nudge that holds no number must not stop printing for good: it counts as no nudge.
    return static_cast<float>(modNumber::NumberOr(Setting(name, QStringLiteral("0")), 0));
}

float clsApp::NudgeTopLabel() const { return Nudge(QStringLiteral("NudgeTopLabel")); }
float clsApp::NudgeLeftLabel() const { return Nudge(QStringLiteral("NudgeLeftLabel")); }
float clsApp::NudgeTopEnvelope() const { return Nudge(QStringLiteral("NudgeTopEnvelope")); }
float clsApp::NudgeLeftEnvelope() const { return Nudge(QStringLiteral("NudgeLeftEnvelope")); }
float clsApp::NudgeTopTentcard() const { return Nudge(QStringLiteral("NudgeTopTentcard")); }
float clsApp::NudgeLeftTentcard() const { return Nudge(QStringLiteral("NudgeLeftTentcard")); }

QString clsApp::OCCASION_ID() const
{
    // This value is read under kAvuGldKey, not the key that Setting uses, so SaveSetting would not
    // change it.
    return gRegistry().GetValue(kAvuGldKey, QStringLiteral("OCCASION_ID"), QString());
}

QString clsApp::Release() const
{
    return QStringLiteral("Release ") + MajorMinor();
}

QString clsApp::ReportPath() const
{
    const QString data = DataOverride();
    const QString path = data.isEmpty()
        ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/Quenbrook")
        : data + QStringLiteral("/Reports");
    // Asking for the path also creates the folder, with any missing parents; mkpath accepts one
    // that already exists, so repeated calls do no harm.
    QDir().mkpath(path);
    return path;
}

QString clsApp::ReturnAddressTop() const { return Setting(QStringLiteral("ReturnAddressTop"), QString()); }
void clsApp::SetReturnAddressTop(const QString& value) { SaveSetting(QStringLiteral("ReturnAddressTop"), value); }
QString clsApp::ReturnAddressBottom() const { return Setting(QStringLiteral("ReturnAddressBottom"), QString()); }
void clsApp::SetReturnAddressBottom(const QString& value) { SaveSetting(QStringLiteral("ReturnAddressBottom"), value); }

// The key is a parameter because the two flags live under different keys; each setter must write
// to the key its reader uses.
bool clsApp::Flag(const QString& key, const QString& name) const
{
    // A flag holding garbage reads as not set, so the offer is made again rather than failing.
    return FlagFromText(gRegistry().GetValue(key, name, QStringLiteral("0")), false);
}

bool clsApp::ShownFeatureTour() const { return Flag(kSettingsKey, QStringLiteral("ShownFeatureTour")); }

void clsApp::SetShownFeatureTour(bool value)
{
    SaveSetting(QStringLiteral("ShownFeatureTour"), value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool clsApp::ShownForums() const { return Flag(kAvuKey, QStringLiteral("ShownForums")); }

void clsApp::SetShownForums(bool value)
{
    // Stored as "1" or "0", which FlagFromText reads back as a number.
    gRegistry().SaveValue(kAvuKey, QStringLiteral("ShownForums"), value ? QStringLiteral("1") : QStringLiteral("0"));
}

QString clsApp::SupportPath() const
{
    return ShippedFolder() + QStringLiteral("/Support/");
}

QString clsApp::DatabasePassword() const
{
    return Setting(QStringLiteral("DatabasePassword"), QString());
}

clsApp& gApp()
{
    static clsApp instance;
    return instance;
}

#include "sources/modCommand.h"

#include "core/Globals.h"
#include "core/clsJetFile.h"
#include "core/modGeneral.h"
#include "platform/FileHelper.h"
#include "platform/QbError.h"
#include "platform/RegistryHelper.h"
#include "sources/clsAVU.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <optional>

bool gCmdAvuHRT = false;
bool gCmdAvuGLD = false;
int gCmdType = -1;
int gCmdRecordID = -1;
int gCmdOccasionID = -1;

clsDB& gDBAvuHRT()
{
    static clsDB db;
    return db;
}

clsDB& gDBAvuGLD()
{
    static clsDB db;
    return db;
}

namespace {

// A redirect may name another folder that redirects again; a chain longer than this is broken.
constexpr int kMaxRedirects = 16;

// The line comes from another program: a number part is taken only when it is a decimal whole
// number in range, so nothing else ever reaches a statement.
std::optional<int> WholeNumber(const QStringList& parts, int index)
{
    if (index >= parts.size())
        return std::nullopt;
    static const QRegularExpression digits(QStringLiteral("^[+-]?[0-9]+$"));
    const QString text = modGeneral::TrimBlanks(parts.at(index));
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok);
    if (!ok || value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return static_cast<int>(value);
}

// Sets the list type, leaf and extra id only when every number the form needs is sound; a line
// with a faulty number selects nothing.
void ReadNumbers(const QStringList& parts)
{
    const bool hearth = parts.at(0) == QLatin1String("1");
    const auto type = WholeNumber(parts, 1);
    const auto record = WholeNumber(parts, hearth ? 2 : 3);
    std::optional<int> occasion;
    const bool wantsOccasion = hearth ? parts.size() == 4 : true;
    if (wantsOccasion)
        occasion = WholeNumber(parts, hearth ? 3 : 2);
    if (!type || !record || (wantsOccasion && !occasion))
        return;
    gCmdType = *type;
    gCmdRecordID = *record;
    if (occasion)
        gCmdOccasionID = *occasion;
}

// Tables that every release of each edition has, some of which the other edition lacks (tent cards
// and widgets came later): a file without them is not that edition's database.
const QStringList kHearthTables = {QStringLiteral("CONTACT"), QStringLiteral("INVITE"), QStringLiteral("EVENT"),
                                   QStringLiteral("GIFT")};
const QStringList kGildedTables = {QStringLiteral("CLIENT"), QStringLiteral("OCCASION"), QStringLiteral("CONTACT"),
                                   QStringLiteral("INVITE"), QStringLiteral("OCCASION_TO_CONTACT"), QStringLiteral("GIFT")};

// Why an edition found on this machine has no database open: how its opening went, with the
// file. The words are made when they are asked for, in the language of that moment: the
// databases are opened at start-up, before the interface texts are loaded.
struct Problem {
    std::optional<clsDB::Opening> opening;
    QString edition;
    QString path;
};

Problem& HearthProblemState()
{
    static Problem problem;
    return problem;
}

Problem& GildedProblemState()
{
    static Problem problem;
    return problem;
}

// Opens a sibling database read-only. One that cannot be opened counts as absent; how its opening
// went is kept, for the tree to show the reason beside the edition's name.
Problem OpenSiblingDatabase(clsDB& db, const QString& path, const QStringList& tables, const QString& edition)
{
    db.CloseConnection();
    db.ReadOnly = true;
    db.Database = path;
    if (path.isEmpty())
        return Problem{};
    const clsDB::Opening opening = db.OpenWithTables(tables);
    if (opening.result == clsDB::Opening::Result::Opened)
        return Problem{};
    db.Database.clear();
    return Problem{opening, edition, path};
}

QString ProblemText(const Problem& problem)
{
    if (!problem.opening)
        return QString();
    if (problem.opening->result == clsDB::Opening::Result::LacksTables)
        return QStringLiteral("not an %1 database").arg(problem.edition);
    if (clsJetFile::IsStoppedRead(problem.opening->failure))
        return clsJetFile::StoppedReadTag(problem.opening->failure);
    switch (problem.opening->failure) {
    case DbError::Failure::Missing: return QStringLiteral("database not found");
    case DbError::Failure::Damaged: return QStringLiteral("database damaged");
    case DbError::Failure::Locked: return QStringLiteral("database in use by another program");
    default: return QStringLiteral("database cannot be opened");
    }
}

QString FolderIdentity(const QString& folder)
{
    const QFileInfo info(folder);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

} // namespace

namespace modCommand {

void ReadCommandLine()
{
    QStringList arguments = QCoreApplication::arguments();
    if (!arguments.isEmpty())
        arguments.removeFirst();
    ReadCommandLine(arguments.join(QLatin1Char(' ')));
}

void ReadCommandLine(const QString& commandLine)
{
    gCmdType = -1;
    gCmdOccasionID = -1;
    gCmdRecordID = -1;

    if (!commandLine.isEmpty()) {
        const QStringList parts = commandLine.split(QLatin1Char(','));
        if (parts.at(0) == QLatin1String("1")) {
            gCmdAvuHRT = true;
            ReadNumbers(parts);
        } else if (parts.at(0) == QLatin1String("2")) {
            gCmdAvuGLD = true;
            ReadNumbers(parts);
        }
    }

    const QString appPath = gAvu().AppPath();
    QString hearthPath;
    if (!modGeneral::TrimBlanks(appPath).isEmpty() && modGeneral::FileExists(appPath + QStringLiteral("/Avu.exe")))
        hearthPath = AvuDatabasePath(appPath);
    HearthProblemState() = OpenSiblingDatabase(gDBAvuHRT(), hearthPath, kHearthTables, QStringLiteral("Avu Hearth Edition"));

    const QString gildedPath =
        modGeneral::TrimBlanks(gRegistry().GetValue(kAvuGldKey, QStringLiteral("DatabasePath"), QString()));
    GildedProblemState() = OpenSiblingDatabase(gDBAvuGLD(), gildedPath, kGildedTables, QStringLiteral("Avu Gilded Edition"));
}

QString HearthProblem()
{
    return ProblemText(HearthProblemState());
}

QString GildedProblem()
{
    return ProblemText(GildedProblemState());
}

QStringList StoppedReadMessages()
{
    QStringList messages;
    for (const Problem* problem : {&HearthProblemState(), &GildedProblemState()}) {
        if (problem->opening && clsJetFile::IsStoppedRead(problem->opening->failure))
            messages.append(clsJetFile::StoppedReadMessage(problem->opening->failure, problem->edition, problem->path));
    }
    return messages;
}

QString AvuDatabasePath(const QString& folder)
{
    QString current = folder;
    QSet<QString> searched;
    for (int hop = 0;; ++hop) {
        const QString candidate = modGeneral::TrimBlanks(current + QStringLiteral("/Database/Avu.orudata"));
        if (modGeneral::FileExists(candidate))
            return candidate;
        const QString redirect = current + QStringLiteral("/Database/Avu.connect");
        if (!modGeneral::FileExists(redirect))
            return candidate;
        // A chain that comes back to a folder already searched, or never ends, finds nothing.
        searched.insert(FolderIdentity(current));
        if (hop >= kMaxRedirects)
            return candidate;
        QStringList lines;
        try {
            FileHelper file;
            file.OpenFile(redirect, FileHelper::ForReading);
            lines = file.ReadAllLines();
        } catch (const std::exception&) {
            return candidate;
        }
        if (lines.isEmpty() || lines.first().isEmpty() || searched.contains(FolderIdentity(lines.first())))
            return candidate;
        current = lines.first();
    }
}

} // namespace modCommand

// Writes the documents a print check needs: for every label, tent-card and envelope design of the
// program database, two full sheets of numbered labels or cards in the design's alignment (or three
// envelopes), into a folder, with the printer nudges given on the command line. A design or a nudge
// that the program refuses to print gets its refusal on the console instead. Each document is
// named after its kind, design and the number of labels a page holds; for each, the tool prints
// the arguments scripts/check-pages.sh checks it with (the document, its pages, the labels and the
// rows a page holds), one document a line:
//
//     sample_documents FOLDER NudgeTopLabel=0.05 | sed '1!s/^/-- /' | xargs bash scripts/check-pages.sh
//
// Designs of one's own are checked beside the seeded ones with --designs and an SQL script that
// adds them to the tool's copy of the program database (tests/fixtures/odd_designs.sql).
//
// Usage: sample_documents FOLDER [--designs SCRIPT.sql] [NudgeTopLabel=0.05 ...]
#include "core/clsApp.h"
#include "core/Globals.h"
#include "core/clsDB.h"
#include "core/clsLANG_TEXT_TO_LANG.h"
#include "core/modSQLite.h"
#include "catalogue/modTestPrint.h"
#include "platform/RegistryHelper.h"
#include "platform/UiRunner.h"
#include "tools/ToolSupport.h"
#include "rtf/clsRTFEnvelope.h"
#include "rtf/clsRTFLabel.h"
#include "rtf/clsRTFTentCard.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <sqlite3.h>

namespace {

// Runs the statements of an SQL script on the database file; false after the first that fails.
bool RunScript(const QString& database, const QString& script)
{
    QFile file(script);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "Cannot read %s\n", qPrintable(script));
        return false;
    }
    sqlite3* db = nullptr;
    bool ok = sqlite3_open_v2(QFile::encodeName(database).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
    try {
        if (ok)
            modSQLite::Exec(db, QString::fromUtf8(file.readAll()));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(script), error.what());
        ok = false;
    }
    sqlite3_close(db);
    return ok;
}

// Follows the program's refusal of a design or a nudge, shown just before.
void NotPrinted(const QString& kind, const QString& id)
{
    std::fprintf(stderr, "(%s design %s is not printed)\n", qPrintable(kind), qPrintable(id));
}

bool Keep(const QString& built, const QString& folder, const QString& name, const QString& check)
{
    const QString target = folder + QLatin1Char('/') + name + QStringLiteral(".rtf");
    QFile::remove(target);
    if (!QFile::copy(built, target))
        return false;
    std::printf("%s %s\n", qPrintable(target), qPrintable(check));
    return true;
}

template <class Builder, class Design>
bool WriteSheets(Builder& builder, const Design& design, const QString& folder, const QString& kind, const QString& id)
{
    if (!modTestPrint::Printable(design)) {
        NotPrinted(kind, id);
        return false;
    }
    const int rows = design.ROWS_NB.toInt();
    const int perPage = rows * design.COLUMNS_NB.toInt();
    // Alignment code: vertical = code mod 3, horizontal = code div 3.
    const int alignment = design.LABEL_ALIGNMENT_ID.toInt();
    builder.CELL_HORIZONTAL_ALIGNMENT = alignment / 3;
    builder.CELL_VERTICAL_ALIGNMENT = alignment % 3;
    for (int i = 1; i <= 2 * perPage; ++i)
        builder.Labels.Add({QString::number(i), QString::number(i), QString()}, QString::number(i) + QStringLiteral(" ID"));
    if (!builder.Build()) {
        NotPrinted(kind, id);
        return false;
    }
    return Keep(builder.FULL_FILE_NAME(), folder, kind + QLatin1Char('-') + id + QLatin1Char('-') + QString::number(perPage),
                QStringLiteral("2 %1 --rows %2").arg(perPage).arg(rows));
}

QStringList Ids(const QString& sql)
{
    QStringList ids;
    for (Recordset rs = gDB().Execute(sql); !rs.AtEnd(); rs.MoveNext())
        ids << rs.Text(0);
    return ids;
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir programFolder;
    qputenv("QUENBROOK_REGISTRY", (programFolder.path() + "/registry.json").toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "Usage: sample_documents FOLDER [--designs SCRIPT.sql] [NudgeTopLabel=0.05 ...]\n");
        return 2;
    }
    SetUiRunner(std::make_unique<ConsoleUi>());
    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    QDir().mkpath(folder);
    QDir root(programFolder.path());
    root.mkpath(QStringLiteral("Database"));
    root.mkpath(QStringLiteral("Reports"));
    const QString database = root.filePath(QStringLiteral("Database/quenbrook.orudata"));
    if (!QFile::copy(QStringLiteral(QB_PROGRAM_DATABASE), database)) {
        std::fprintf(stderr, "Cannot copy the program database %s\n", QB_PROGRAM_DATABASE);
        return 1;
    }
    QFile::setPermissions(database, QFile::ReadOwner | QFile::WriteOwner);
    clsApp::SetProgramFolder(programFolder.path());
    gDB().Database = database;
    for (int i = 2; i < argc; ++i) {
        if (qstrcmp(argv[i], "--designs") == 0 && i + 1 < argc) {
            if (!RunScript(database, QString::fromLocal8Bit(argv[++i])))
                return 1;
            continue;
        }
        const QStringList setting = QString::fromLocal8Bit(argv[i]).split(QLatin1Char('='));
        if (setting.size() == 2)
            gRegistry().SaveValue(kSettingsKey, setting[0], setting[1]);
    }
    // English: the refusals name the editors' boxes.
    gLangText().LoadLanguage(QStringLiteral("1"));

    bool ok = true;
    for (const QString& id : Ids(QStringLiteral("SELECT LABEL_DESIGN_ID FROM LABEL_DESIGN ORDER BY LABEL_DESIGN_ID"))) {
        clsRTFLabel builder;
        ok = builder.goLABEL_DESIGN.OpenRecord(id) && WriteSheets(builder, builder.goLABEL_DESIGN, folder, "label", id) && ok;
    }
    for (const QString& id :
         Ids(QStringLiteral("SELECT TENT_CARD_DESIGN_ID FROM TENT_CARD_DESIGN ORDER BY TENT_CARD_DESIGN_ID"))) {
        clsRTFTentCard builder;
        ok = builder.goTENT_CARD_DESIGN.OpenRecord(id) &&
             WriteSheets(builder, builder.goTENT_CARD_DESIGN, folder, "tentcard", id) && ok;
    }
    for (const QString& id :
         Ids(QStringLiteral("SELECT ENVELOPE_DESIGN_ID FROM ENVELOPE_DESIGN ORDER BY ENVELOPE_DESIGN_ID"))) {
        clsRTFEnvelope builder;
        for (int i = 1; i <= 3; ++i)
            builder.Envelopes.Add({QString::number(i), QStringLiteral("12 Any Street")}, QString::number(i) + QStringLiteral(" ID"));
        const bool built = builder.goENVELOPE_DESIGN.OpenRecord(id) && modTestPrint::Printable(builder.goENVELOPE_DESIGN) &&
                           builder.Build();
        if (!built)
            NotPrinted("envelope", id);
        ok = built && Keep(builder.FULL_FILE_NAME(), folder, QStringLiteral("envelope-") + id + QStringLiteral("-1"),
                           QStringLiteral("3")) &&
             ok;
    }
    return ok ? 0 : 1;
}

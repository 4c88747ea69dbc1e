// Writes the documents a print check needs: for every label, tent-card and envelope design of the
// program database, two full sheets of numbered labels or cards in the design's alignment (or three
// envelopes), into a folder, with the printer nudges given on the command line. Each document is
// named after its kind, design and the number of labels a page holds; for each, the tool prints
// the arguments scripts/check-pages.sh checks it with (the document, its pages, the labels and the
// rows a page holds), one document a line:
//
//     sample_documents FOLDER NudgeTopLabel=0.05 | xargs -L1 bash scripts/check-pages.sh
//
// Usage: sample_documents FOLDER [NudgeTopLabel=0.05 ...]
#include "core/clsApp.h"
#include "core/Globals.h"
#include "core/clsDB.h"
#include "core/clsLANG_TEXT_TO_LANG.h"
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

namespace {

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
    const int rows = design.ROWS_NB.toInt();
    const int perPage = rows * design.COLUMNS_NB.toInt();
    // Alignment code: vertical = code mod 3, horizontal = code div 3.
    const int alignment = design.LABEL_ALIGNMENT_ID.toInt();
    builder.CELL_HORIZONTAL_ALIGNMENT = alignment / 3;
    builder.CELL_VERTICAL_ALIGNMENT = alignment % 3;
    for (int i = 1; i <= 2 * perPage; ++i)
        builder.Labels.Add({QString::number(i), QString::number(i), QString()}, QString::number(i) + QStringLiteral(" ID"));
    return builder.Build() &&
           Keep(builder.FULL_FILE_NAME(), folder, kind + QLatin1Char('-') + id + QLatin1Char('-') + QString::number(perPage),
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
        std::fprintf(stderr, "Usage: sample_documents FOLDER [NudgeTopLabel=0.05 ...]\n");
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
        const QStringList setting = QString::fromLocal8Bit(argv[i]).split(QLatin1Char('='));
        if (setting.size() == 2)
            gRegistry().SaveValue(kSettingsKey, setting[0], setting[1]);
    }
    gLangText().SetTexts({{10, QStringLiteral("Mr. and Mrs. Sample")}, {11, QStringLiteral("12 Any Street\r\nAnytown")}});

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
        if (!builder.goENVELOPE_DESIGN.OpenRecord(id)) {
            ok = false;
            continue;
        }
        for (int i = 1; i <= 3; ++i)
            builder.Envelopes.Add({QString::number(i), QStringLiteral("12 Any Street")}, QString::number(i) + QStringLiteral(" ID"));
        ok = builder.Build() && Keep(builder.FULL_FILE_NAME(), folder, QStringLiteral("envelope-") + id + QStringLiteral("-1"),
                  QStringLiteral("3")) &&
             ok;
    }
    return ok ? 0 : 1;
}

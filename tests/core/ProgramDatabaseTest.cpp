// The program database as the build delivers it: its tables, its texts in every language, the
// rules it enforces, and a starter catalogue whose stationery prints on real sheets.
#include "core/modGeneral.h"
#include "core/modNumber.h"
#include "tests/core/ProgramDatabaseFile.h"
#include "tests/support/TestSupport.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

QString BuiltDatabase()
{
    return QStringLiteral(QB_PROGRAM_DATABASE);
}

// Texts compared as std::string, so that a failure prints them readably.
std::string Join(const QStringList& values)
{
    return values.join(QStringLiteral(", ")).toStdString();
}

std::string Str(const QString& text)
{
    return text.toStdString();
}

double Inches(const QString& text)
{
    const auto value = modNumber::ParseNumber(text);
    EXPECT_TRUE(value.has_value()) << "not a measure: '" << text.toStdString() << "'";
    return value.value_or(0);
}

int Twips(const QString& inches)
{
    return modNumber::RoundInt(Inches(inches) * 1440);
}

} // namespace

TEST(ProgramDatabase, EveryTableHoldsItsColumnsInTheirOrder)
{
    const QStringList measures = {"PAPER_WIDTH_NB", "PAPER_HEIGHT_NB", "MARGIN_TOP_NB", "MARGIN_BOTTOM_NB",
        "MARGIN_LEFT_NB", "MARGIN_RIGHT_NB"};
    const QStringList grid = {"ROWS_NB", "COLUMNS_NB", "ROW_HEIGHT_NB", "ROW_BUFFER_HEIGHT_NB", "COLUMN_WIDTH_NB",
        "COLUMN_BUFFER_WIDTH_NB"};
    const QList<QPair<QString, QStringList>> tables = {
        {"LANG_DICT", {"LANG_ID", "LANG_NM"}},
        {"LANG_TEXT", {"LANG_TEXT_ID", "LANG_CONSTANT_TX", "LANG_TEXT_TX"}},
        {"LANG_TEXT_TO_LANG", {"LANG_TEXT_ID", "LANG_ID", "TRANSLATED_TX"}},
        {"LABEL_DESIGN_CATEGORY_DICT", {"LABEL_DESIGN_CATEGORY_ID", "LABEL_DESIGN_CATEGORY_TX"}},
        {"ENVELOPE_DESIGN_CATEGORY_DICT", {"ENVELOPE_DESIGN_CATEGORY_ID", "ENVELOPE_DESIGN_CATEGORY_TX"}},
        {"TENT_CARD_DESIGN_CATEGORY_DICT", {"TENT_CARD_DESIGN_CATEGORY_ID", "TENT_CARD_DESIGN_CATEGORY_TX"}},
        {"MY_LIST_DICT", {"MY_LIST_ID", "MY_LIST_TX"}},
        {"MY_LIST_ITEM", {"MY_LIST_ITEM_ID", "MY_LIST_ITEM_LINE1", "MY_LIST_ITEM_LINE2", "MY_LIST_ID"}},
        {"IMPORT_FIELD", {"IMPORT_FIELD_ID", "IMPORT_FIELD_NM"}},
        {"FONT_STYLE", {"FONT_STYLE_ID", "FONT_STYLE_NM", "FONT1_NM", "FONT1_SIZE", "FONT1_BOLD", "FONT1_ITALIC",
                           "FONT1_UNDERLINE", "FONT1_COLOR", "FONT2_NM", "FONT2_SIZE", "FONT2_BOLD", "FONT2_ITALIC",
                           "FONT2_UNDERLINE", "FONT2_COLOR", "SPACING"}},
        {"LABEL_DESIGN", QStringList{"LABEL_DESIGN_ID", "LABEL_DESIGN_NB", "LABEL_DESIGN_DESC"} + measures + grid
                + QStringList{"LABEL_DESIGN_CATEGORY_ID", "FAVORITE_FG", "LABEL_ALIGNMENT_ID", "FONT_STYLE_ID"}},
        {"TENT_CARD_DESIGN",
            QStringList{"TENT_CARD_DESIGN_ID", "TENT_CARD_DESIGN_NB", "TENT_CARD_DESIGN_DESC"} + measures + grid
                + QStringList{"TENT_CARD_DESIGN_CATEGORY_ID", "FAVORITE_FG", "LABEL_ALIGNMENT_ID", "FONT_STYLE_ID",
                    "LANDSCAPE_FG"}},
        {"ENVELOPE_DESIGN",
            QStringList{"ENVELOPE_DESIGN_ID", "ENVELOPE_DESIGN_NB", "ENVELOPE_DESIGN_DESC"} + measures
                + QStringList{"ADDRESS_POSITION_X", "ADDRESS_POSITION_Y", "ENVELOPE_DESIGN_CATEGORY_ID", "FAVORITE_FG",
                    "ALIGNMENT_ID", "RA_FONT_STYLE_ID", "TA_FONT_STYLE_ID"}},
    };
    ProgramDatabaseFile db(BuiltDatabase());
    ASSERT_TRUE(db.IsOpen()) << db.OpenError().toStdString();
    for (const auto& [table, columns] : tables) {
        EXPECT_EQ(Join(db.Column("SELECT name FROM pragma_table_info('" + table + "') ORDER BY cid")), Join(columns))
            << table.toStdString();
    }
}

TEST(ProgramDatabase, KeysFindTheirRowUnquotedAndMeasuresReadBackAsWritten)
{
    TempProgramFolder folder(true);
    ProgramDatabaseFile db(folder.DatabasePath(), true);
    ASSERT_TRUE(db.IsOpen()) << db.OpenError().toStdString();
    // Every value arrives as a quoted text literal, the way the record classes write it.
    ASSERT_EQ(Str(db.Execute("INSERT INTO LABEL_DESIGN (LABEL_DESIGN_ID, LABEL_DESIGN_NB, PAPER_WIDTH_NB, PAPER_HEIGHT_NB, "
                         "ROWS_NB, LABEL_DESIGN_CATEGORY_ID, FAVORITE_FG, LABEL_ALIGNMENT_ID, FONT_STYLE_ID) "
                         "VALUES ('99', '007', '8.50', '11', '10', '1', 'N', '1', '1')")),
        "");
    EXPECT_EQ(Join(db.Rows("SELECT LABEL_DESIGN_NB, PAPER_WIDTH_NB, PAPER_HEIGHT_NB, ROWS_NB, FONT_STYLE_ID "
                           "FROM LABEL_DESIGN WHERE LABEL_DESIGN_ID = 99")
                  .value(0)),
        "007, 8.50, 11, 10, 1");
    EXPECT_EQ(Str(db.Value("SELECT Max(LABEL_DESIGN_ID) + 1 FROM LABEL_DESIGN")), "100");
    // Texts compare the way the program's lists sort them: ignoring case.
    EXPECT_EQ(Str(db.Value("SELECT LABEL_DESIGN_CATEGORY_ID FROM LABEL_DESIGN_CATEGORY_DICT "
                       "WHERE LABEL_DESIGN_CATEGORY_TX = 'address labels (letter)'")),
        "1");
}

TEST(ProgramDatabase, EveryLanguageOfTheFlagsTranslatesEveryBaseText)
{
    ProgramDatabaseFile db(BuiltDatabase());
    ASSERT_TRUE(db.IsOpen());
    EXPECT_EQ(Join(db.Column("SELECT LANG_ID || ' ' || LANG_NM FROM LANG_DICT ORDER BY LANG_ID")),
        "1 English, 2 Deutsch, 3 Español, 4 Français");
    EXPECT_EQ(Join(db.Column("SELECT LANG_TEXT_ID FROM LANG_TEXT WHERE Coalesce(Trim(LANG_TEXT_TX), '') = '' "
                             "OR Coalesce(LANG_CONSTANT_TX, '') = ''")),
        "");
    for (const QString& language : db.Column("SELECT LANG_ID FROM LANG_DICT WHERE LANG_ID <> 1")) {
        const QStringList untranslated = db.Column(
            "SELECT LANG_TEXT.LANG_TEXT_ID FROM LANG_TEXT LEFT JOIN LANG_TEXT_TO_LANG "
            "ON LANG_TEXT.LANG_TEXT_ID = LANG_TEXT_TO_LANG.LANG_TEXT_ID AND LANG_TEXT_TO_LANG.LANG_ID = "
            + language + " WHERE Coalesce(Trim(TRANSLATED_TX), '') = '' ORDER BY 1");
        EXPECT_EQ(Join(untranslated), "") << "language " << language.toStdString();
    }
    EXPECT_EQ(Str(db.Value("SELECT COUNT(*) FROM LANG_TEXT_TO_LANG WHERE LANG_ID NOT IN (SELECT LANG_ID FROM LANG_DICT) "
                       "OR LANG_ID = 1")),
        "0");
}

// A translation fills the same places of its message as the base text (%1, %2 ...), in whatever
// order its language puts them: a place lost or added would drop a path or a box name, or show "%2".
TEST(ProgramDatabase, EveryTranslationTakesTheValuesItsBaseTextTakes)
{
    ProgramDatabaseFile db(BuiltDatabase());
    ASSERT_TRUE(db.IsOpen());
    static const QRegularExpression place(QStringLiteral("%\\d"));
    const auto places = [](const QString& text) {
        QStringList found;
        for (auto it = place.globalMatch(text); it.hasNext();)
            found.append(it.next().captured());
        found.sort();
        return found.join(QLatin1Char(' ')).toStdString();
    };
    const QStringList rows = db.Column("SELECT LANG_TEXT.LANG_TEXT_ID || char(1) || LANG_ID || char(1) || LANG_TEXT_TX || char(1) "
                                       "|| TRANSLATED_TX FROM LANG_TEXT JOIN LANG_TEXT_TO_LANG "
                                       "ON LANG_TEXT.LANG_TEXT_ID = LANG_TEXT_TO_LANG.LANG_TEXT_ID");
    ASSERT_FALSE(rows.isEmpty());
    for (const QString& row : rows) {
        const QStringList parts = row.split(QChar(1));
        ASSERT_EQ(parts.size(), 4);
        EXPECT_EQ(places(parts[3]), places(parts[2])) << "text " << Str(parts[0]) << " in language " << Str(parts[1]);
    }
}

TEST(ProgramDatabase, TextsThatTheProgramReliesOnReadAsItNeedsThem)
{
    ProgramDatabaseFile db(BuiltDatabase());
    ASSERT_TRUE(db.IsOpen());
    const auto base = [&](int number) {
        return db.Value(QStringLiteral("SELECT LANG_TEXT_TX FROM LANG_TEXT WHERE LANG_TEXT_ID = %1").arg(number));
    };
    // The splash window rewrites these two whenever they read otherwise.
    EXPECT_EQ(base(41), "Top Lines");
    EXPECT_EQ(base(42), "Bottom Lines");
    EXPECT_EQ(base(1), "Quenbrook");
    EXPECT_EQ(base(7), "Delete");
    // Delete questions begin with the word, so the message box titles them with text 7.
    for (int question : {21, 61, 140, 176})
        EXPECT_TRUE(base(question).startsWith("Delete ") && base(question).endsWith("?")) << question;
}

TEST(ProgramDatabase, AFontStyleThatADesignUsesCannotBeDeletedAndTheMessageSaysWhy)
{
    TempProgramFolder folder(true);
    ProgramDatabaseFile db(folder.DatabasePath(), true);
    ASSERT_TRUE(db.IsOpen());
    struct Case {
        int style;
        const char* prompt;
    };
    // Style 1 dresses the label sheets, 5 the tent cards and 6 only the envelopes' addresses.
    for (const Case& c : {Case{1, "Cannot delete.  Label designs are associated with this style."},
             Case{5, "Cannot delete.  Tent card designs are associated with this style."},
             Case{6, "Cannot delete.  Envelope designs are associated with this style."}}) {
        const QString error = db.Execute(QStringLiteral("DELETE FROM FONT_STYLE WHERE FONT_STYLE_ID = %1").arg(c.style));
        EXPECT_EQ(Str(modGeneral::DatabaseErrorPrompt(error)), c.prompt) << error.toStdString();
        EXPECT_EQ(Str(db.Value(QStringLiteral("SELECT COUNT(*) FROM FONT_STYLE WHERE FONT_STYLE_ID = %1").arg(c.style))),
            "1");
    }
    // Once no envelope uses style 6 any more, it goes.
    EXPECT_EQ(Str(db.Execute("UPDATE ENVELOPE_DESIGN SET TA_FONT_STYLE_ID = '1'")), "");
    EXPECT_EQ(Str(db.Execute("DELETE FROM FONT_STYLE WHERE FONT_STYLE_ID = 6")), "");
    EXPECT_EQ(Str(db.Value("SELECT COUNT(*) FROM FONT_STYLE WHERE FONT_STYLE_ID = 6")), "0");
    // A design cannot name a style that does not exist.
    EXPECT_NE(Str(db.Execute("UPDATE LABEL_DESIGN SET FONT_STYLE_ID = '99' WHERE LABEL_DESIGN_ID = 1")), "");
    EXPECT_EQ(Str(db.Value("SELECT FONT_STYLE_ID FROM LABEL_DESIGN WHERE LABEL_DESIGN_ID = 1")), "1");
}

TEST(ProgramDatabase, ACategoryInUseStaysWithAMessageAboutTheCategory)
{
    TempProgramFolder folder(true);
    ProgramDatabaseFile db(folder.DatabasePath(), true);
    ASSERT_TRUE(db.IsOpen());
    for (const QString table :
        {"LABEL_DESIGN_CATEGORY_DICT", "ENVELOPE_DESIGN_CATEGORY_DICT", "TENT_CARD_DESIGN_CATEGORY_DICT"}) {
        const QString key = QString(table).replace("_DICT", "_ID");
        const QString error = db.Execute("DELETE FROM " + table + " WHERE " + key + " = 1");
        EXPECT_TRUE(error.contains("category")) << error.toStdString();
        // The style texts of the message box would be wrong words for a category.
        EXPECT_EQ(Str(modGeneral::DatabaseErrorPrompt(error)), Str(error));
        EXPECT_EQ(Str(db.Value("SELECT COUNT(*) FROM " + table + " WHERE " + key + " = 1")), "1");
        EXPECT_EQ(Str(db.Execute("INSERT INTO " + table + " VALUES ('77', 'Unused')")), "");
        EXPECT_EQ(Str(db.Execute("DELETE FROM " + table + " WHERE " + key + " = 77")), "");
    }
}

TEST(ProgramDatabase, DeletingAMyListTakesItsEntriesWithIt)
{
    TempProgramFolder folder(true);
    ProgramDatabaseFile db(folder.DatabasePath(), true);
    ASSERT_TRUE(db.IsOpen());
    ASSERT_EQ(Str(db.Execute("INSERT INTO MY_LIST_DICT VALUES ('1', 'Wedding'), ('2', 'Party')")), "");
    ASSERT_EQ(Str(db.Execute("INSERT INTO MY_LIST_ITEM VALUES ('1', 'Ann Lee', NULL, '1'), ('2', 'Bo O''Neil', "
                         "'1 Oak St' || char(13, 10) || 'Leeds', '1'), ('3', 'Cy Moor', NULL, '2')")),
        "");
    EXPECT_EQ(Str(db.Execute("DELETE FROM MY_LIST_DICT WHERE MY_LIST_ID = 1")), "");
    EXPECT_EQ(Join(db.Column("SELECT MY_LIST_ITEM_LINE1 FROM MY_LIST_ITEM ORDER BY 1")), "Cy Moor");
    // The next new list takes the freed id and starts empty.
    ASSERT_EQ(Str(db.Execute("INSERT INTO MY_LIST_DICT VALUES ('1', 'Brunch')")), "");
    EXPECT_EQ(Str(db.Value("SELECT COUNT(*) FROM MY_LIST_ITEM WHERE MY_LIST_ID = 1")), "0");
}

TEST(ProgramDatabase, TheDefaultsThatTheProgramOpensFirstExist)
{
    ProgramDatabaseFile db(BuiltDatabase());
    ASSERT_TRUE(db.IsOpen());
    EXPECT_EQ(Str(db.Value("SELECT COUNT(*) FROM FONT_STYLE WHERE FONT_STYLE_ID = 1")), "1");
    // The product window's stored choice defaults to design 1 of each kind. The lists join each
    // design with its category, so a design without one would never be offered; and no row names
    // a style, category or list that is missing.
    for (const QString kind : {"LABEL_DESIGN", "TENT_CARD_DESIGN", "ENVELOPE_DESIGN"}) {
        EXPECT_EQ(Str(db.Value("SELECT COUNT(*) FROM " + kind + " WHERE " + kind + "_ID = 1")), "1") << kind.toStdString();
        EXPECT_EQ(Str(db.Value("SELECT COUNT(*) FROM " + kind + " INNER JOIN " + kind + "_CATEGORY_DICT ON " + kind
                      + "." + kind + "_CATEGORY_ID = " + kind + "_CATEGORY_DICT." + kind + "_CATEGORY_ID")),
            Str(db.Value("SELECT COUNT(*) FROM " + kind)))
            << kind.toStdString();
    }
    EXPECT_EQ(Str(db.Value("PRAGMA foreign_key_check")), "");
}

namespace {

// One sheet design's page and grid, as the documents lay it out.
struct Sheet {
    QString name;
    QStringList measures; // width, height, top, bottom, left, right, rows, columns, row height,
                          // row gap, column width, column gap
};

QVector<Sheet> Sheets(const ProgramDatabaseFile& db, const QString& table)
{
    QVector<Sheet> sheets;
    for (const QStringList& row :
        db.Rows("SELECT " + table + "_NB || ' ' || " + table + "_DESC, PAPER_WIDTH_NB, PAPER_HEIGHT_NB, "
                "MARGIN_TOP_NB, MARGIN_BOTTOM_NB, MARGIN_LEFT_NB, MARGIN_RIGHT_NB, ROWS_NB, COLUMNS_NB, "
                "ROW_HEIGHT_NB, ROW_BUFFER_HEIGHT_NB, COLUMN_WIDTH_NB, COLUMN_BUFFER_WIDTH_NB FROM " + table))
        sheets.append({row.value(0), row.mid(1)});
    return sheets;
}

// Margins plus the grid stay within the page in inches, and, with every measure rounded to whole
// twips as the document writes its rows, the rows stay within the page's height. Label sheets
// follow every row with its gap, the last included; tent-card sheets leave it off the last row.
void ExpectFits(const Sheet& sheet, bool gapAfterLastRow)
{
    const QStringList& m = sheet.measures;
    ASSERT_EQ(m.size(), 12);
    for (const QString& measure : m)
        EXPECT_EQ(Str(modNumber::NumberText(Inches(measure))), Str(measure)) << "not in shortest form";
    const int rows = m[6].toInt();
    const int columns = m[7].toInt();
    ASSERT_GT(rows, 0);
    ASSERT_GT(columns, 0);
    const double height = Inches(m[2]) + Inches(m[3]) + rows * Inches(m[8]) + (rows - 1) * Inches(m[9]);
    const double width = Inches(m[4]) + Inches(m[5]) + columns * Inches(m[10]) + (columns - 1) * Inches(m[11]);
    EXPECT_LE(height, Inches(m[1]) + 1e-9) << "too tall";
    EXPECT_LE(width, Inches(m[0]) + 1e-9) << "too wide";
    const int gapRows = Inches(m[9]) == 0 ? 0 : (gapAfterLastRow ? rows : rows - 1);
    EXPECT_LE(Twips(m[2]) + Twips(m[3]) + rows * Twips(m[8]) + gapRows * Twips(m[9]), Twips(m[1]))
        << "rows spill onto a second page";
}

} // namespace

TEST(StarterCatalogue, EveryLabelSheetsGridFitsItsPage)
{
    ProgramDatabaseFile db(BuiltDatabase());
    ASSERT_TRUE(db.IsOpen());
    for (const Sheet& sheet : Sheets(db, "LABEL_DESIGN")) {
        SCOPED_TRACE(sheet.name.toStdString());
        ExpectFits(sheet, true);
    }
}

TEST(StarterCatalogue, EveryTentCardSheetsGridFitsItsPage)
{
    ProgramDatabaseFile db(BuiltDatabase());
    ASSERT_TRUE(db.IsOpen());
    for (const Sheet& sheet : Sheets(db, "TENT_CARD_DESIGN")) {
        SCOPED_TRACE(sheet.name.toStdString());
        ExpectFits(sheet, false);
    }
}

TEST(StarterCatalogue, EveryEnvelopeHasRoomForBothAddresses)
{
    ProgramDatabaseFile db(BuiltDatabase());
    ASSERT_TRUE(db.IsOpen());
    for (const QStringList& e : db.Rows("SELECT ENVELOPE_DESIGN_NB, PAPER_WIDTH_NB, PAPER_HEIGHT_NB, MARGIN_TOP_NB, "
                                        "MARGIN_BOTTOM_NB, MARGIN_LEFT_NB, MARGIN_RIGHT_NB, ADDRESS_POSITION_X, "
                                        "ADDRESS_POSITION_Y FROM ENVELOPE_DESIGN")) {
        SCOPED_TRACE(e.value(0).toStdString());
        const double width = Inches(e[1]), height = Inches(e[2]), top = Inches(e[3]), bottom = Inches(e[4]);
        const double x = Inches(e[7]), y = Inches(e[8]);
        EXPECT_GT(width, height) << "printed along the long edge";
        // The document gives the delivery address the room from its position down to half an inch
        // above the edge; that only stays on one page while the bottom margin is within that half inch.
        EXPECT_LE(bottom, 0.5);
        EXPECT_GE(y - top, 1.0) << "room for the return address";
        EXPECT_GE(height - y - 0.5, 1.25) << "room for the delivery address";
        EXPECT_GE(width - Inches(e[6]) - x, 2.5) << "width of the delivery address";
        EXPECT_GT(x, Inches(e[5]));
    }
}

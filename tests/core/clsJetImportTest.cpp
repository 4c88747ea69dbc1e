// Moving from the Windows version: the old program database's rows brought into a new one made
// from the schema. The old database is an SQLite stand-in (nothing here writes Jet files) or, for
// the Jet reading itself, the public sample nwind.mdb.
#include "core/clsDB.h"
#include "core/clsJetImport.h"
#include "core/clsLANG_TEXT_TO_LANG.h"
#include "platform/QbError.h"
#include "tests/support/TestSupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString Column(clsDB& db, const QString& sql)
{
    QStringList values;
    for (Recordset rs = db.Execute(sql); !rs.AtEnd(); rs.MoveNext())
        values.append(rs.IsNull(0) ? QStringLiteral("<Null>") : rs.Text(0));
    return values.join(QLatin1Char('|'));
}

QByteArray Checksum(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// A new program database of this version: a copy of the shipped one.
QString NewProgramDatabase(const QTemporaryDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("quenbrook.orudata"));
    EXPECT_TRUE(QFile::copy(QStringLiteral(QB_PROGRAM_DATABASE), path));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return path;
}

} // namespace

TEST(WindowsDatabaseImport, TheUsersRowsComeOverAndWinOverShippedRowsWithTheSameKey)
{
    QTemporaryDir dir;
    clsDB old;
    old.Database = FixtureDatabase(QStringLiteral("old_program"));
    old.ReadOnly = true;
    clsDB target;
    target.Database = NewProgramDatabase(dir);
    const QString shippedStyles = Column(target, "SELECT COUNT(*) FROM FONT_STYLE");

    const clsJetImport::Result result = clsJetImport::Import(old, target);

    // The changed shipped style and the user's own; decimals stay as written.
    EXPECT_EQ(Column(target, "SELECT FONT1_NM & ' ' & FONT1_SIZE & ' ' & SPACING FROM FONT_STYLE WHERE FONT_STYLE_ID = 1"), "Verdana 11 8.50");
    EXPECT_EQ(Column(target, "SELECT FONT_STYLE_NM FROM FONT_STYLE WHERE FONT_STYLE_ID = 40"), "Wedding Script");
    EXPECT_EQ(Column(target, "SELECT COUNT(*) FROM FONT_STYLE"), QString::number(shippedStyles.toInt() + 1));
    // A design whose style and category come later in the old file, with its references whole.
    EXPECT_EQ(Column(target, "SELECT LABEL_DESIGN_DESC & ' ' & MARGIN_TOP_NB FROM LABEL_DESIGN WHERE LABEL_DESIGN_ID = 500"), "Jar lids 0.50");
    EXPECT_EQ(Column(target, "PRAGMA foreign_key_check"), "");
    // Lists with their entries: quotes, accents, line breaks and Nulls as they were.
    EXPECT_EQ(Column(target, "SELECT MY_LIST_TX FROM MY_LIST_DICT ORDER BY MY_LIST_ID"), "Christmas cards|Neighbours");
    EXPECT_EQ(Column(target, "SELECT MY_LIST_ITEM_LINE1 FROM MY_LIST_ITEM WHERE MY_LIST_ID = 1 ORDER BY MY_LIST_ITEM_ID"), "Ann O'Neil|Jürgen Groß");
    EXPECT_EQ(Column(target, "SELECT MY_LIST_ITEM_LINE2 FROM MY_LIST_ITEM ORDER BY MY_LIST_ITEM_ID"), "12 Oak St\r\nSpringfield|<Null>|3 Elm Rd");
    // The shipped texts the old file does not hold are still there.
    EXPECT_NE(Column(target, "SELECT COUNT(*) FROM LANG_TEXT"), "0");

    EXPECT_EQ(result.unknownColumns, QStringList{"FONT_STYLE.PREVIEW_BACK_COLOR"});
    EXPECT_EQ(result.refusedRows.size(), 1);
    EXPECT_TRUE(result.refusedRows.value(0).startsWith("LANG_TEXT_TO_LANG: 1 (")) << result.refusedRows.value(0).toStdString();
    QStringList counts;
    for (const auto& table : result.tables)
        counts.append(table.table + QLatin1Char('=') + QString::number(table.rows));
    EXPECT_EQ(counts.join(QLatin1Char(' ')).toStdString(),
              "LANG_TEXT_TO_LANG=0 LABEL_DESIGN_CATEGORY_DICT=1 MY_LIST_DICT=2 MY_LIST_ITEM=3 FONT_STYLE=2 LABEL_DESIGN=1");
    // The connection checks references again afterwards.
    EXPECT_EQ(Column(target, "PRAGMA foreign_keys"), "1");
}

TEST(WindowsDatabaseImport, AJetFileIsImportedOnceAndKeptUnchangedBesideTheNewDatabase)
{
    QTemporaryDir dir;
    const QString oldPath = dir.filePath(QStringLiteral("old.orudata"));
    ASSERT_TRUE(QFile::copy(JetSample(QStringLiteral("nwind.mdb")), oldPath));
    const QByteArray original = Checksum(oldPath);
    const QString newPath = CreateDatabase(dir.filePath(QStringLiteral("new.orudata")), R"(
        CREATE TABLE Shippers (ShipperID INTEGER PRIMARY KEY, CompanyName TEXT COLLATE NOCASE);
        INSERT INTO Shippers VALUES (1, 'Shipped Row'), (7, 'Kept Row');
        CREATE TABLE CATEGORIES (CategoryID INTEGER PRIMARY KEY, CategoryName TEXT COLLATE NOCASE);)");

    const clsJetImport::Result result = clsJetImport::ImportFile(oldPath, newPath);

    clsDB imported;
    imported.Database = newPath;
    EXPECT_EQ(Column(imported, "SELECT ShipperID & ' ' & CompanyName FROM Shippers ORDER BY ShipperID"),
              "1 Speedy Express|2 United Package|3 Federal Shipping|7 Kept Row");
    EXPECT_EQ(Column(imported, "SELECT CategoryName FROM CATEGORIES WHERE CategoryID = 2"), "Condiments");
    EXPECT_EQ(result.unknownColumns, (QStringList{"Shippers.Phone", "CATEGORIES.Description", "CATEGORIES.Picture"}));
    EXPECT_EQ(result.keptAs, oldPath + ".jet-imported");
    EXPECT_FALSE(QFileInfo::exists(oldPath));
    EXPECT_EQ(Checksum(result.keptAs), original);

    gLangText().SetTexts(ProgramTexts());
    const QString message = clsJetImport::Summary(oldPath, result);
    EXPECT_TRUE(message.startsWith("Your lists and designs were imported from the database of the Windows version (" + oldPath
                                   + "):\r\n\r\nShippers: 3 rows\r\nCATEGORIES: 8 rows\r\n\r\n"))
        << message.toStdString();
    EXPECT_TRUE(message.contains("Left out, as this version has no place for them: Shippers.Phone, CATEGORIES.Description, CATEGORIES.Picture."));
    EXPECT_TRUE(message.endsWith("The old database is kept, unchanged, as " + oldPath + ".jet-imported."));
}

TEST(WindowsDatabaseImport, AFileThatCannotBeReadIsLeftWhereItWasAndTheNewDatabaseUntouched)
{
    QTemporaryDir dir;
    const QString oldPath = dir.filePath(QStringLiteral("old.orudata"));
    QFile sample(JetSample(QStringLiteral("nwind.mdb")));
    ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
    QFile cut(oldPath);
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    cut.write(sample.read(1000000));
    cut.close();
    const QString newPath = NewProgramDatabase(dir);
    const QByteArray before = Checksum(newPath);

    EXPECT_THROW(clsJetImport::ImportFile(oldPath, newPath), DbError);
    EXPECT_TRUE(QFileInfo::exists(oldPath));
    EXPECT_FALSE(QFileInfo::exists(oldPath + ".jet-imported"));
    EXPECT_EQ(Checksum(newPath), before);
}

TEST(WindowsDatabaseImport, OnlyAJetFileWithTheProgramsTablesIsImportedInPlace)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("quenbrook.orudata"));
    ASSERT_TRUE(QFile::copy(JetSample(QStringLiteral("nwind.mdb")), path));
    const QByteArray original = Checksum(path);

    // Some other program's Jet file (the planner's, say) is refused and left as it is.
    EXPECT_THROW(clsJetImport::ImportInPlace(path, QStringLiteral(QB_PROGRAM_DATABASE), {QStringLiteral("Shippers"), QStringLiteral("LANG_TEXT")}),
                 clsJetImport::ForeignFile);
    EXPECT_EQ(Checksum(path), original);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("quenbrook.orudata")});

    // One that holds the tables asked for is imported, kept renamed, and the new database takes its place.
    const auto result = clsJetImport::ImportInPlace(path, QStringLiteral(QB_PROGRAM_DATABASE), {QStringLiteral("Shippers")});
    ASSERT_TRUE(result.has_value());
    gLangText().SetTexts(ProgramTexts());
    EXPECT_EQ(clsJetImport::Summary(path, *result).section(QStringLiteral("\r\n"), 0, 0),
              QStringLiteral("The database of the Windows version (%1) held nothing for this version.").arg(path));
    EXPECT_EQ(Checksum(path + clsJetImport::kKeptSuffix), original);
    EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral(".new")));
    clsDB imported;
    imported.Database = path;
    EXPECT_NE(Column(imported, "SELECT COUNT(*) FROM LANG_TEXT"), "0");
}

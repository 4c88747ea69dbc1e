/*
 * Keeps the interface texts that windows look up by number, and moves the translations between the
 * database and a delimited text file. A lookup tries three layers in turn: the loaded language in
 * mTable, then mBase, which holds the base texts and, for numbers found in neither, the shipped
 * database's texts. LoadLanguage fills those layers in that order, and SetTexts replaces them with
 * a given set. Export and import work on objects of their own, so the texts loaded in gLangText()
 * stay as they were until a language is loaded again. Every id that enters a statement first
 * passes through WholeNumber, mostly by way of KeyText.
 */
#include "core/clsLANG_TEXT_TO_LANG.h"

#include "core/modCSV.h"

#include "core/clsApp.h"
#include "core/clsLANG_TEXT.h"
#include "platform/FileHelper.h"
#include "platform/QbError.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace {

const QString kFileName = QStringLiteral("quenbrook_lang.csv");

// The translation joined to its base text and language. The condition on LANG_DICT keeps only
// the texts that have a row in the language asked for.
const QString kJoinedSelect = QStringLiteral(
    "SELECT LANG_DICT.LANG_ID, LANG_DICT.LANG_NM, "
    "LANG_TEXT.LANG_TEXT_ID, LANG_TEXT.LANG_CONSTANT_TX, LANG_TEXT.LANG_TEXT_TX, "
    "LANG_TEXT_TO_LANG.TRANSLATED_TX "
    "FROM LANG_DICT RIGHT JOIN (LANG_TEXT LEFT JOIN LANG_TEXT_TO_LANG ON LANG_TEXT.LANG_TEXT_ID = "
    "LANG_TEXT_TO_LANG.LANG_TEXT_ID) ON LANG_DICT.LANG_ID = LANG_TEXT_TO_LANG.LANG_ID ");

// A language or text number as it may enter a statement: only a whole number does, whatever a
// setting or an imported file holds.
int WholeNumber(const QString& text)
{
    // Empty text, "2.5" and a number too large for an int all give -1, while " 07 " gives 7. A
    // negative number comes back as it is, so callers test for less than 0 and not for -1 alone.
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : -1;
}

// Returns the number written afresh, not the text it was given: "007" becomes "7". Statements
// therefore receive digits only, and two spellings of one number compare equal afterwards.
QString KeyText(const QString& value, const char* what)
{
    const int number = WholeNumber(value);
    if (number < 0)
        throw QbError(QStringLiteral("'%1' is not a %2.").arg(value, QLatin1String(what)));
    return QString::number(number);
}


} // namespace

// The final 2 makes LANG_TEXT_ID and LANG_ID together the key. Key columns are counted among the
// stored fields alone, so the joined LANG_TEXT_TX between them does not count, but a stored column
// placed before LANG_ID would become part of the key by mistake.
const RecordLayout<clsLANG_TEXT_TO_LANG>& clsLANG_TEXT_TO_LANG::Layout() const
{
    static const RecordLayout<clsLANG_TEXT_TO_LANG> layout{
        "LANG_TEXT_TO_LANG",
        {Column("LANG_TEXT_ID", &clsLANG_TEXT_TO_LANG::LANG_TEXT_ID),
         Joined("LANG_TEXT_TX", &clsLANG_TEXT_TO_LANG::LANG_TEXT_TX),
         Column("LANG_ID", &clsLANG_TEXT_TO_LANG::LANG_ID),
         Joined("LANG_NM", &clsLANG_TEXT_TO_LANG::LANG_NM),
         Column("TRANSLATED_TX", &clsLANG_TEXT_TO_LANG::TRANSLATED_TX),
         Joined("LANG_CONSTANT_TX", &clsLANG_TEXT_TO_LANG::LANG_CONSTANT_TX)},
        kJoinedSelect,
        "ORDER BY LANG_TEXT.LANG_TEXT_ID",
        2};
    return layout;
}

bool clsLANG_TEXT_TO_LANG::Delete(const QString& rsLANG_TEXT_ID, const QString& rsLANG_ID)
{
    try {
        // Run shows its own database errors; the catch below is for KeyText, which throws before
        // any statement is run.
        return Run(QStringLiteral("DELETE * FROM LANG_TEXT_TO_LANG WHERE LANG_TEXT_ID = ") + KeyText(rsLANG_TEXT_ID, "text number")
                   + QStringLiteral(" AND LANG_ID = ") + KeyText(rsLANG_ID, "language"));
    } catch (const std::exception& e) {
        modGeneral::ShowError(e);
        return false;
    }
}

QString clsLANG_TEXT_TO_LANG::GetText(int eLANG_TEXT_ID) const
{
    // The key is built from the plain number, the same way ReadTable and SetTexts build it, so 228
    // is looked up as "228 KEY".
    const QString key = CollectionKey(QString::number(eLANG_TEXT_ID));
    if (mTable.Contains(key))
        return mTable.Item(key).TRANSLATED_TX;
    const auto base = mBase.constFind(eLANG_TEXT_ID);
    if (base != mBase.constEnd())
        return base.value();
    throw QbError(QStringLiteral("Interface text %1 is not loaded.").arg(eLANG_TEXT_ID));
}

QString clsLANG_TEXT_TO_LANG::CollectionKey(const QString& rsLANG_TEXT_ID)
{
    return rsLANG_TEXT_ID + QStringLiteral(" KEY");
}

bool clsLANG_TEXT_TO_LANG::OpenRecord(const QString& rsLANG_TEXT_ID, const QString& rsLANG_ID)
{
    try {
        // The condition on LANG_DICT also drops a text that has no row in this language, so such a
        // pair returns false without a message.
        return OpenRecordFrom(kJoinedSelect + QStringLiteral("WHERE LANG_TEXT.LANG_TEXT_ID = ")
                              + KeyText(rsLANG_TEXT_ID, "text number") + QStringLiteral(" AND LANG_DICT.LANG_ID = ")
                              + KeyText(rsLANG_ID, "language"));
    } catch (const std::exception& e) {
        modGeneral::ShowError(e);
        return false;
    }
}

void clsLANG_TEXT_TO_LANG::ReadTable(const QString& rsLANG_ID)
{
    // Cleared before the language is checked: a value that is no number leaves an empty table, not
    // the texts of the language loaded before.
    mTable.Clear();
    const QString language = KeyText(rsLANG_ID, "language");
    // Language 1 is read from LANG_TEXT itself and needs no translation rows. Its words are put
    // into TRANSLATED_TX as well, so that GetText and PrintCSV can treat every language alike.
    if (language == QLatin1String("1")) {
        Recordset rs = DB().Execute(QStringLiteral("SELECT LANG_TEXT.* FROM LANG_TEXT ORDER BY LANG_TEXT.LANG_TEXT_ID"));
        for (; !rs.AtEnd(); rs.MoveNext()) {
            clsLANG_TEXT_TO_LANG text;
            text.LANG_ID = QStringLiteral("1");
            text.LANG_NM = QStringLiteral("English");
            text.LANG_TEXT_ID = rs.Text(QStringLiteral("LANG_TEXT_ID"));
            text.LANG_TEXT_TX = rs.Text(QStringLiteral("LANG_TEXT_TX"));
            text.LANG_CONSTANT_TX = rs.Text(QStringLiteral("LANG_CONSTANT_TX"));
            text.TRANSLATED_TX = text.LANG_TEXT_TX;
            // Taken before the Add, because the move may empty text, its number included.
            const QString key = CollectionKey(text.LANG_TEXT_ID);
            mTable.Add(std::move(text), key);
        }
        return;
    }
    Recordset rs = DB().Execute(kJoinedSelect + QStringLiteral("WHERE LANG_DICT.LANG_ID = ") + language
                                + QStringLiteral(" ORDER BY LANG_TEXT.LANG_TEXT_ID"));
    for (; !rs.AtEnd(); rs.MoveNext()) {
        clsLANG_TEXT_TO_LANG text;
        text.ReadRow(rs);
        const QString key = CollectionKey(text.LANG_TEXT_ID);
        mTable.Add(std::move(text), key);
    }
}

Collection<clsLANG_TEXT_TO_LANG> clsLANG_TEXT_TO_LANG::OpenRecords(const QString& rsLANG_ID)
{
    try {
        ReadTable(rsLANG_ID);
        // The caller gets the collection, and mTable stays filled too; LoadLanguage relies on the
        // second and ignores the first.
        return mTable;
    } catch (const std::exception& e) {
        modGeneral::ShowError(e);
        return {};
    }
}

void clsLANG_TEXT_TO_LANG::LoadLanguage(const QString& rsLANG_ID)
{
    const int language = WholeNumber(rsLANG_ID);
    // Covers 1 itself, 0, and the negative result for text that is no number. mBase is emptied
    // because the base texts now sit in mTable, and those of an earlier language must not linger
    // behind them.
    if (language <= 1) {
        mBase.clear();
        OpenRecords(QStringLiteral("1"));
        AddShippedTexts(1);
        return;
    }
    // The base texts stand behind the language, so a text it lacks, or a load that fails half
    // way, shows in English instead of stopping the window that asks for it.
    clsLANG_TEXT_TO_LANG base;
    // A second object reads the base texts, since reading them here would fill the mTable that the
    // language itself needs.
    base.OpenRecords(QStringLiteral("1"));
    mBase.clear();
    for (const clsLANG_TEXT_TO_LANG& text : base.mTable)
        mBase.insert(text.LANG_TEXT_ID.toInt(), text.TRANSLATED_TX);
    OpenRecords(QString::number(language));
    // Comes last because it adds only numbers that neither mTable nor mBase holds by now.
    AddShippedTexts(language);
}

void clsLANG_TEXT_TO_LANG::AddShippedTexts(int language)
{
    const QFileInfo shipped(gApp().SeedDatabasePath());
    // When the user's database is the shipped file itself there is nothing to add. Canonical paths
    // are compared so that a link or a relative path to the same file is recognised.
    if (!shipped.isFile() || shipped.canonicalFilePath() == QFileInfo(DB().Database).canonicalFilePath())
        return;
    // The shipped texts only fill gaps: without them the user's own texts are all there is.
    const QHash<int, QString> texts = ShippedTexts(QString::number(language));
    for (auto text = texts.cbegin(); text != texts.cend(); ++text) {
        // Both layers are asked: for language 1 the loaded texts are in mTable alone. A number the
        // user's database has only in English keeps that English text, even where the shipped
        // database has a translation.
        if (!mTable.Contains(CollectionKey(QString::number(text.key()))) && !mBase.contains(text.key()))
            mBase.insert(text.key(), text.value());
    }
}

QHash<int, QString> clsLANG_TEXT_TO_LANG::ShippedTexts(const QString& rsLANG_ID)
{
    QHash<int, QString> texts;
    const QString shipped = gApp().SeedDatabasePath();
    if (!QFileInfo(shipped).isFile())
        return texts;
    try {
        clsDB seed;
        seed.Database = shipped;
        seed.ReadOnly = true;
        // The language is tested in the join and not in a WHERE, so a text without a translation
        // still gives a row, with TRANSLATED_TX Null. In a WHERE those rows would vanish, and the
        // fallback to the base text with them.
        Recordset rs = seed.Execute(QStringLiteral("SELECT LANG_TEXT.LANG_TEXT_ID, LANG_TEXT.LANG_TEXT_TX, LANG_TEXT_TO_LANG.TRANSLATED_TX "
                                                   "FROM LANG_TEXT LEFT JOIN LANG_TEXT_TO_LANG ON LANG_TEXT.LANG_TEXT_ID = "
                                                   "LANG_TEXT_TO_LANG.LANG_TEXT_ID AND LANG_TEXT_TO_LANG.LANG_ID = ")
                                    + QString::number(WholeNumber(rsLANG_ID)));
        for (; !rs.AtEnd(); rs.MoveNext()) {
            const QString translated = rs.Text(QStringLiteral("TRANSLATED_TX"));
            texts.insert(rs.Text(QStringLiteral("LANG_TEXT_ID")).toInt(),
                         translated.isEmpty() ? rs.Text(QStringLiteral("LANG_TEXT_TX")) : translated);
        }
    } catch (const std::exception&) {
        // Rows read before the error are dropped, so the caller gets the whole set or nothing. No
        // message is shown, as these texts are only a fallback.
        texts.clear();
    }
    return texts;
}

QString clsLANG_TEXT_TO_LANG::CSVPath()
{
    return gApp().ReportPath() + QLatin1Char('/') + kFileName;
}

void clsLANG_TEXT_TO_LANG::PrintCSV()
{
    // The delimiter setting that the import reads with, so an exported file reads back unchanged.
    const QString delimiter = gApp().Delimiter();
    FileHelper file;
    file.OpenFile(CSVPath(), FileHelper::ForWriting);
    for (const int language : kFileLanguages) {
        clsLANG_TEXT_TO_LANG texts;
        // ReadTable is used and not OpenRecords, so that a failed read reaches the caller instead
        // of being shown and leaving a file that lacks a language.
        texts.ReadTable(QString::number(language));
        for (const clsLANG_TEXT_TO_LANG& text : texts.mTable)
            file.WriteText(QString::number(language) + delimiter + text.LANG_TEXT_ID + delimiter
                               + modCSV::Field(text.TRANSLATED_TX),
                           0);
    }
    file.ShellOpen(QString());
}

std::vector<clsLANG_TEXT_TO_LANG> clsLANG_TEXT_TO_LANG::ReadCSV(const QString& path, const QString& delimiter)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw QbError(QStringLiteral("Unable to open file %1: %2").arg(path, file.errorString()));
    std::vector<clsLANG_TEXT_TO_LANG> texts;
    for (const QStringList& record : modCSV::Records(FileHelper::DecodeText(file.readAll()), delimiter)) {
        // Fields after the third are ignored. The two ids are kept as written; ImportCSV checks
        // that they are numbers.
        if (record.size() < 3)
            throw QbError(gLangText().GetText(235).arg(record.join(delimiter)));
        clsLANG_TEXT_TO_LANG text;
        text.LANG_ID = record.at(0);
        text.LANG_TEXT_ID = record.at(1);
        text.TRANSLATED_TX = record.at(2);
        texts.push_back(std::move(text));
    }
    return texts;
}

bool clsLANG_TEXT_TO_LANG::ImportCSV(const QString& path, const QString& delimiter, QString* refusal)
{
    const std::vector<clsLANG_TEXT_TO_LANG> records = ReadCSV(path, delimiter);
    // With 300 base texts and 850 translation rows the file must hold exactly 1150 records. Total
    // gives 0 after a database error without showing it, so a failed count normally ends as a
    // refusal here.
    const int baseCount = clsLANG_TEXT().Total();
    const int translations = clsLANG_TEXT_TO_LANG().Total();
    if (records.size() != size_t(baseCount + translations)) {
        if (refusal)
            *refusal = gLangText().GetText(228).arg(QString::number(records.size()), QString::number(baseCount + translations),
                                                    QString::number(baseCount), QString::number(translations));
        return false;
    }
    clsLANG_TEXT_TO_LANG reader;
    QHash<QString, QString> baseTexts;
    for (const clsLANG_TEXT_TO_LANG& text : reader.OpenRecords(QStringLiteral("1")))
        baseTexts.insert(text.LANG_TEXT_ID, text.LANG_TEXT_TX);

    // Covers all updates below: any throw leaves the loop before Commit, so the records already
    // applied are not kept.
    DbTransaction transaction(reader.DB());
    for (size_t i = 0; i < records.size(); ++i) {
        clsLANG_TEXT_TO_LANG record = records[i];
        // Records are counted from 1 for the user, so index 0 is reported as 1. This is not the
        // line in the file, since a quoted text may span several lines.
        const auto fail = [i](const QString& reason) {
            return QbError(gLangText().GetText(229).arg(QString::number(i + 1), reason));
        };
        // Tested before KeyText so that the message carries the record's number and both values as
        // the file has them; the two KeyText calls that follow can then no longer throw.
        if (WholeNumber(record.LANG_ID) < 0 || WholeNumber(record.LANG_TEXT_ID) < 0)
            throw fail(gLangText().GetText(230).arg(record.LANG_ID, record.LANG_TEXT_ID));
        // Rewritten in plain form before the comparisons: "01" must count as language 1, and the
        // lookup in baseTexts needs the number as the database gives it.
        record.LANG_ID = KeyText(record.LANG_ID, "language");
        record.LANG_TEXT_ID = KeyText(record.LANG_TEXT_ID, "text number");
        if (record.LANG_ID == QLatin1String("1")) {
            // The base texts are the program's own: the file repeats them for the translator's eyes.
            if (!baseTexts.contains(record.LANG_TEXT_ID))
                throw fail(gLangText().GetText(231).arg(record.LANG_ID, record.LANG_TEXT_ID));
            if (baseTexts.value(record.LANG_TEXT_ID) != record.TRANSLATED_TX)
                throw fail(gLangText().GetText(232).arg(record.LANG_ID, record.LANG_TEXT_ID));
            continue;
        }
        int changed = 0;
        try {
            changed = record.UpdateTranslation();
        } catch (const std::exception& e) {
            throw fail(gLangText().GetText(233).arg(record.LANG_ID, record.LANG_TEXT_ID, QString::fromUtf8(e.what())));
        }
        // The import only updates. A pair without a row counts as an error here, although Save
        // lets the same case pass.
        if (changed == 0)
            throw fail(gLangText().GetText(234).arg(record.LANG_ID, record.LANG_TEXT_ID));
    }
    transaction.Commit();
    return true;
}

// Shared by Save, which ignores the count, and ImportCSV, which needs both the count and the
// exception.
int clsLANG_TEXT_TO_LANG::UpdateTranslation() const
{
    DB().Execute(QStringLiteral("UPDATE LANG_TEXT_TO_LANG SET TRANSLATED_TX = ")
                 + modGeneral::SQLQuote(TRANSLATED_TX, QStringLiteral("NULL")) + QStringLiteral(" WHERE LANG_TEXT_ID = ")
                 + KeyText(LANG_TEXT_ID, "text number") + QStringLiteral(" AND LANG_ID = ") + KeyText(LANG_ID, "language"));
    // Must directly follow the UPDATE on the same connection, because another statement in between
    // would replace the count.
    return DB().RowsAffected();
}

bool clsLANG_TEXT_TO_LANG::Save(bool AddRecord)
{
    try {
        // Both parts of the key come from the caller, so no id is numbered as the base class does
        // for a one-column key.
        if (AddRecord)
            DB().Execute(QStringLiteral("INSERT INTO LANG_TEXT_TO_LANG (LANG_TEXT_ID, LANG_ID, TRANSLATED_TX) VALUES (")
                         + modGeneral::SQLQuote(KeyText(LANG_TEXT_ID, "text number")) + QStringLiteral(", ")
                         + modGeneral::SQLQuote(KeyText(LANG_ID, "language")) + QStringLiteral(", ")
                         + modGeneral::SQLQuote(TRANSLATED_TX, QStringLiteral("NULL")) + QLatin1Char(')'));
        else
            UpdateTranslation();
        return true;
    } catch (const std::exception& e) {
        modGeneral::ShowError(e);
        return false;
    }
}

void clsLANG_TEXT_TO_LANG::SetTexts(const QHash<int, QString>& texts)
{
    mTable.Clear();
    mBase.clear();
    // A QHash has no fixed order; sorting the numbers gives the table the text order that
    // ReadTable produces.
    QList<int> numbers = texts.keys();
    std::sort(numbers.begin(), numbers.end());
    for (const int number : numbers) {
        clsLANG_TEXT_TO_LANG text;
        text.LANG_TEXT_ID = QString::number(number);
        text.TRANSLATED_TX = texts.value(number);
        mTable.Add(std::move(text), CollectionKey(QString::number(number)));
    }
}

clsLANG_TEXT_TO_LANG& gLangText()
{
    // Created at the first call and empty until LoadLanguage or SetTexts fills it; before that,
    // GetText throws for every number.
    static clsLANG_TEXT_TO_LANG instance;
    return instance;
}

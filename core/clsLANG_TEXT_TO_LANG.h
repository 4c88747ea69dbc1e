#pragma once
// One interface text in one language and, as gLangText(), the loaded texts of the interface
// language that every window looks up by number.
#include "core/clsRecord.h"

#include <QHash>
#include <QString>
#include <vector>

class clsLANG_TEXT_TO_LANG : public clsRecord<clsLANG_TEXT_TO_LANG> {
public:
    QString LANG_TEXT_ID;
    QString LANG_TEXT_TX;
    QString LANG_ID;
    QString LANG_NM;
    // The words shown to the user; for language 1 the base text itself.
    QString TRANSLATED_TX;
    QString LANG_CONSTANT_TX;

    // Every language the language file holds, in the order it holds them.
    static constexpr int kFileLanguages[] = {1, 2, 3, 4};

    const RecordLayout<clsLANG_TEXT_TO_LANG>& Layout() const;

    // Deletes the translation of one text into one language.
    bool Delete(const QString& rsLANG_TEXT_ID, const QString& rsLANG_ID);

    // The text of that number in the loaded language. A text the language lacks gives its base
    // text, so a missing translation never stops a window; a number without a base text raises
    // an error.
    QString GetText(int eLANG_TEXT_ID) const;

    // Fills the six fields from one text in one language other than 1; without a row nothing
    // changes.
    bool OpenRecord(const QString& rsLANG_TEXT_ID, const QString& rsLANG_ID);

    // Loads the texts of a language into this object's table and returns them in text order,
    // each keyed by its number followed by " KEY": for language 1 every base text, for another
    // only the texts translated into it. After an error (shown) it returns nothing and the table
    // keeps what was read.
    Collection<clsLANG_TEXT_TO_LANG> OpenRecords(const QString& rsLANG_ID);
    // The key of a text in those collections: its number followed by " KEY".
    static QString CollectionKey(const QString& rsLANG_TEXT_ID);

    // Makes the texts of a language the loaded ones, with the base texts behind them for what
    // the language lacks, and the shipped database's texts behind those for numbers the user's
    // database lacks (one that could not be brought up to date for this version). A value that
    // is no language id loads language 1, and so does a language whose texts cannot be read
    // (after its error was shown).
    void LoadLanguage(const QString& rsLANG_ID);

    // Writes the texts of the file's languages into "quenbrook_lang.csv" in the Reports folder
    // and opens it with the shell. Each line holds the language, the text number and the quoted
    // text (quotes doubled, line breaks kept inside the quotes), so it reads back unchanged.
    // Errors reach the caller.
    void PrintCSV();
    // The path PrintCSV writes.
    static QString CSVPath();
    // The texts of a language file as written by PrintCSV: one record per text with LANG_ID,
    // LANG_TEXT_ID and TRANSLATED_TX set, fields split at the delimiter. A record of fewer than
    // three fields, or a file that cannot be read, raises an error.
    static std::vector<clsLANG_TEXT_TO_LANG> ReadCSV(const QString& path, const QString& delimiter);
    // Imports a language file in one transaction: every translation it holds replaces the stored
    // one, and base-language records that repeat the base text are passed over. Returns false,
    // changing nothing, when the file holds another number of records than the database holds
    // texts and translations; refusal then says so with both counts. A record that cannot be
    // applied (not numbers, a changed base text, a pair without a translation row, a database
    // error) raises an error that names it; nothing has changed then either.
    static bool ImportCSV(const QString& path, const QString& delimiter, QString* refusal = nullptr);

    // Updates the translation of the pair (LANG_TEXT_ID, LANG_ID); a pair without a row changes
    // nothing and still succeeds, so importing a file's base-text lines is harmless. Adding
    // inserts the pair's row.
    bool Save(bool AddRecord);
    // Total() is the pattern's: the translation rows of every language.

    // Replaces the loaded texts by these, with no base texts behind them.
    void SetTexts(const QHash<int, QString>& texts);

    // Every text of the shipped database (the one beside the program) in a language, its base text
    // where the language lacks it: the words for what is said before the user's database is open,
    // or where it lacks a text. Empty where the shipped database cannot be read.
    static QHash<int, QString> ShippedTexts(const QString& rsLANG_ID);

private:
    // Reads a language into the table; errors reach the caller.
    void ReadTable(const QString& rsLANG_ID);
    // Adds to the base texts, in that language where the shipped database has it, every text of
    // the shipped database whose number is not loaded.
    void AddShippedTexts(int language);
    // Sets the stored translation of the pair; returns the rows changed. Errors reach the caller.
    int UpdateTranslation() const;

    Collection<clsLANG_TEXT_TO_LANG> mTable;
    // The base texts behind a loaded language other than 1.
    QHash<int, QString> mBase;
};

clsLANG_TEXT_TO_LANG& gLangText();

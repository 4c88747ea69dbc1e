#pragma once
// The interface texts of one language, looked up by number.
#include <QHash>
#include <QString>

class clsLANG_TEXT_TO_LANG {
public:
    QString LANG_ID;
    QString LANG_NM;
    QString LANG_TEXT_ID;
    QString LANG_CONSTANT_TX;
    QString LANG_TEXT_TX;
    QString TRANSLATED_TX;

    // The text of that number in the loaded language; a number not loaded raises an error.
    QString GetText(int eLANG_TEXT_ID) const;

    // Replaces the loaded texts.
    void SetTexts(QHash<int, QString> texts);
    bool IsLoaded() const { return !mTexts.isEmpty(); }

private:
    QHash<int, QString> mTexts;
};

clsLANG_TEXT_TO_LANG& gLangText();

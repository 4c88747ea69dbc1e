#include "rtf/clsRTFLang.h"

#include "core/clsApp.h"
#include "core/clsLANG_TEXT_TO_LANG.h"
#include "core/modGeneral.h"

void clsRTFLang::Build()
{
    Attempt([this] {
        mRTF.FONT1_NAME = QStringLiteral("Verdana");
        mRTF.FONT2_NAME = QStringLiteral("Verdana");
        mRTF.FONT1_SIZE = QStringLiteral("9");
        mRTF.FONT2_SIZE = QStringLiteral("9");
        mRTF.FILE_NAME = QStringLiteral("Lang_") + modGeneral::TimeStamp();
        mRTF.TITLE = QStringLiteral("Quenbrook Strings - ") + gLangText().LANG_NM;
        mRTF.LANDSCAPE = true;
        mRTF.PAPER_WIDTH = 11;
        mRTF.PAPER_HEIGHT = 8.5f;
        mRTF.MARGIN_TOP = 0.5f;
        mRTF.MARGIN_LEFT = 0.5f;
        mRTF.MARGIN_RIGHT = 0.5f;
        mRTF.MARGIN_BOTTOM = 0.5f;
        mRTF.MARGIN_HEADER = 0.5f;
        mRTF.MARGIN_FOOTER = 0.5f;
        mRTF.RTFOpen();
        PrintHeaderRow();
        PrintTextRows();
        mRTF.RTFClose();
    });
}

void clsRTFLang::PrintHeaderRow()
{
    const auto addColumn = [this](int right, const QString& header, int alignment) {
        mRTF.AddCell(right, header, alignment, 0, 9, 0, 0, 0, 0, 0, true, false, false, 0, 0);
    };
    addColumn(1100, QStringLiteral("#"), 1);
    addColumn(4500, QStringLiteral("Code"), 0);
    addColumn(7500, QStringLiteral("Original"), 0);
    addColumn(mRTF.TABLE_WIDTH(), QStringLiteral("Translated"), 0);
    // A header row is repeated at the top of every page; printing it clears the bold, so the
    // same cells serve the plain text rows.
    mRTF.PrintCells(true, 0);
}

void clsRTFLang::PrintTextRows()
{
    // Every base text gets its row, so a text that still has no translation shows with an empty
    // fourth cell: that is what the translator looks for.
    clsLANG_TEXT_TO_LANG baseReader;
    const Collection<clsLANG_TEXT_TO_LANG> baseTexts = baseReader.OpenRecords(QStringLiteral("1"));
    clsLANG_TEXT_TO_LANG reader;
    const Collection<clsLANG_TEXT_TO_LANG> translated = reader.OpenRecords(gApp().Lang());
    for (const clsLANG_TEXT_TO_LANG& text : baseTexts) {
        const QString key = clsLANG_TEXT_TO_LANG::CollectionKey(text.LANG_TEXT_ID);
        // Translators' texts are a user's text: a backslash in one is printed, not obeyed.
        mRTF.RTFCells.Item(1).CELL_TX = UserText(text.LANG_TEXT_ID);
        mRTF.RTFCells.Item(2).CELL_TX = UserText(text.LANG_CONSTANT_TX);
        mRTF.RTFCells.Item(3).CELL_TX = UserText(text.LANG_TEXT_TX);
        mRTF.RTFCells.Item(4).CELL_TX = translated.Contains(key) ? UserText(translated.Item(key).TRANSLATED_TX) : QString();
        mRTF.PrintCells(false, 0);
    }
}

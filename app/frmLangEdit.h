#pragma once
// Edits one translation: the base text above, read-only, and the translation below; Save is
// enabled only while the translation differs from the stored one.
#include "core/clsLANG_TEXT_TO_LANG.h"

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

class frmLangEdit : public QDialog {
    Q_OBJECT
public:
    explicit frmLangEdit(QWidget* parent = nullptr);

    // Set by the opener before the dialog is shown.
    QString LANG_ID;
    QString LANG_TEXT_ID;

    QPlainTextEdit* txtOriginal;
    QPlainTextEdit* txt;
    QPushButton* cmdSave;
    QPushButton* cmdCancel;

signals:
    void TextChanged(const clsLANG_TEXT_TO_LANG& record);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void gxStrings();
    void Load();
    // The translation as it would be stored: line breaks as CR LF.
    QString TypedText() const;
    void cmdSave_Click();

    clsLANG_TEXT_TO_LANG mRecord;
    bool mLoaded = false;
};

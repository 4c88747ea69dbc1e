#pragma once
// The translation editor: every interface text of one language beside its base text, with the
// translation of a text edited in its own dialog, the language file exported and imported, and
// the table of texts printed from the count label.
#include <QDialog>
#include <memory>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class clsLANG_TEXT_TO_LANG;
class frmLangEdit;
class vbalGrid;

class frmLang : public QDialog {
    Q_OBJECT
public:
    explicit frmLang(QWidget* parent = nullptr);
    ~frmLang() override;

    QLabel* lblLang;
    QComboBox* cboLang;
    QPushButton* cmdImport;
    QPushButton* cmdExport;
    vbalGrid* grid;
    QLabel* lblCount;

    // The editor opened last.
    frmLangEdit* EditWindow() const { return mfrmLangEdit.get(); }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void gxStrings();
    void LoadLanguages();
    void LoadTexts();
    void SetTextRow(const clsLANG_TEXT_TO_LANG& record, int row);
    // The language chosen in the combo box, as its id text.
    QString ChosenLanguage() const;
    void cboLang_Click();
    void grid_DblClick();
    void cmdExport_Click();
    void cmdImport_Click();
    void ImportLanguageFile(const QString& path);
    void PrintTexts();

    QFrame* shp;
    bool mLoaded = false;
    std::unique_ptr<frmLangEdit> mfrmLangEdit;
};

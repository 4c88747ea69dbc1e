#pragma once
// The font-style editor: adds a style or edits one (its name, the two fonts and the line spacing)
// with a live preview of three sample lines, saves it through the record and reports each save.
#include "designs/clsFONT_STYLE.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class usrColor;

class frmFontStyle : public QDialog {
    Q_OBJECT
public:
    explicit frmFontStyle(QWidget* parent = nullptr);
    ~frmFontStyle() override;

    // Set by the opener before the window is shown.
    QString FONT_STYLE_ID;
    bool Adding = false;
    bool ShowLines2 = false;

    // The controls, for tests; index 1 is font 1 (tab Line 1), index 2 font 2 (tab Lines 2).
    QLineEdit* txtFontStyle() const { return mName; }
    QComboBox* cboSpacing() const { return mSpacing; }
    QTabWidget* tabs() const { return mTabs; }
    QComboBox* cboFont(int n) const { return mFont[n - 1]; }
    QComboBox* cboFontSize(int n) const { return mSize[n - 1]; }
    QCheckBox* chkBold(int n) const { return mBold[n - 1]; }
    QCheckBox* chkItalic(int n) const { return mItalic[n - 1]; }
    QCheckBox* chkUnderline(int n) const { return mUnderline[n - 1]; }
    usrColor* Color(int n) const { return mColor[n - 1]; }
    QLabel* lblExample(int i) const { return mExample[i - 1]; }
    QPushButton* cmdSave() const { return mSave; }
    QPushButton* cmdCancel() const { return mCancel; }
    // The family chosen in a font list (a family listed as not installed included).
    QString FontName(int n) const;

signals:
    void Refresh(const clsFONT_STYLE& roFONT_STYLE);

public slots:
    // Escape, Cancel and the close button: unsaved complete changes are asked about first.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Load();
    void gxStrings();
    void FillLists();
    void SelectFont(int n, const QString& family);
    void SelectSpacing(const QString& spacing);
    // The sample lines of font n take the font's name, size and styles as the boxes show them.
    void ApplyFont(int n);
    void ColorChanged(int n, long color);
    void CheckDirty();
    bool Differs() const;
    bool Complete() const;
    bool SizesCanBeSaved();
    bool SaveStyle();
    void cmdSave_Click();
    QString SpacingText() const;

    clsFONT_STYLE mRecord;
    bool mLoading = false;
    bool mCanSave = false;
    bool mLoaded = false;
    QString mQuestion;

    QLabel* mHeader;
    QLabel* mExample[3];
    QWidget* mPanel;
    QLabel* mNameCaption;
    QLineEdit* mName;
    QLabel* mSpacingCaption;
    QComboBox* mSpacing;
    QTabWidget* mTabs;
    QWidget* mPage[2];
    QLabel* mFontCaption[2];
    QComboBox* mFont[2];
    QLabel* mSizeCaption[2];
    QComboBox* mSize[2];
    QCheckBox* mBold[2];
    QCheckBox* mItalic[2];
    QCheckBox* mUnderline[2];
    usrColor* mColor[2];
    QPushButton* mSave;
    QPushButton* mCancel;
};

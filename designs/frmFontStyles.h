#pragma once
// The font-style chooser: lists every font style, previews the selected one as three sample
// lines with a summary of its spacing and fonts, adds, edits and deletes styles through the
// editor, and reports the style the user applies. The opener stores the choice.
#include <QDialog>
#include <QPointer>

class QFrame;
class QLabel;
class QPushButton;
class clsFONT_STYLE;
class frmFontStyle;
class usrHyperlink;
class vbalGrid;

class frmFontStyles : public QDialog {
    Q_OBJECT
public:
    explicit frmFontStyles(QWidget* parent = nullptr);
    ~frmFontStyles() override;

    // Set by the opener before the window is shown: the style to select, and what the choice
    // will be applied to (shown in the caption when given).
    QString FONT_STYLE_ID;
    QString APPLY_TO;

    // The controls, for tests.
    vbalGrid* grid() const { return mGrid; }
    usrHyperlink* link(int index) const { return mLink[index]; }
    usrHyperlink* linkSpacing() const { return mSummary[0]; }
    usrHyperlink* linkLine1() const { return mSummary[1]; }
    usrHyperlink* linkLines2() const { return mSummary[2]; }
    usrHyperlink* linkDownload() const { return mDownload; }
    QLabel* lblHeader() const { return mHeader; }
    QLabel* lblExample(int index) const { return mExample[index]; }
    QPushButton* cmdApply() const { return mApply; }

signals:
    void FontStyleSelected(const QString& FONT_STYLE_ID);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Load();
    void gxStrings();
    void LoadStyles();
    void PreviewSelected();
    void PreviewStyle(const clsFONT_STYLE& style);
    void ShowStyleSummary(const clsFONT_STYLE& style);
    void EnableLinks();
    void link_Click(int index);
    void OpenEditor(bool adding);
    void StyleSaved(const clsFONT_STYLE& roFONT_STYLE);
    void DeleteStyle();
    void cmdApply_Click();
    void OpenFontsPage();
    long SelectedId() const;

    bool mShowLines2 = false;
    bool mLoaded = false;
    QString mDefaultNotDeleted;
    QString mDeleteQuestion;
    QString mNameHeading;
    QPointer<frmFontStyle> mfrmFontStyle;

    QWidget* mTop;
    QLabel* mHeader;
    QLabel* mDropShadow;
    usrHyperlink* mLink[3];
    QFrame* mLine[2];
    vbalGrid* mGrid;
    QFrame* mGridFrame;
    QLabel* mFontsPicture;
    usrHyperlink* mDownload;
    QLabel* mPreviewBack;
    QLabel* mPreviewHeading;
    QFrame* mPanel;
    QLabel* mSummaryCaption[3];
    usrHyperlink* mSummary[3];
    QLabel* mExample[3];
    QPushButton* mApply;
};

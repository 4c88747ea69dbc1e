#pragma once
// The application frame: the one top-level window, holding the main window maximised inside it,
// with the bottom bar of language, help, about, forum, updates and the maker's logo; it keeps its
// placement, switches the interface language while the program runs and holds the shared icons.
#include <QMainWindow>
#include <QPointer>
#include <memory>

class ImageList;
class PopupMenu;
class QLabel;
class frmMain;
class frmMain_99_Forums;
class usrHyperlink;

class mdiMain : public QMainWindow {
    Q_OBJECT
public:
    // The one frame, created on first use; closing it ends the program and deletes it.
    static mdiMain& Instance();
    static bool Exists();
    ~mdiMain() override;

    // The shared icons that grids, menus and panels of every window address by index.
    const ImageList& AvuImages() const;
    // The flags of the languages: picture id - 1 is the flag of language id.
    const ImageList& imgListFlags() const;

    // True shows the main window, each time a new one; false the forum page.
    void ShowChild(bool rbShowMain);
    // True restores the stored placement, false stores the current one.
    void WindowPlacement(bool rbRestore);
    void OpenCloseFrame(bool rbOpen);
    // Applies the frame's interface texts.
    void gxStrings();

    // The main window while it is the child shown, else null.
    frmMain* MainWindow() const;
    // The forum page while it is the child shown, else null.
    frmMain_99_Forums* ForumPage() const;

    QWidget* picBottom;
    usrHyperlink* linkLang;
    usrHyperlink* linkHelp;
    usrHyperlink* linkAbout;
    usrHyperlink* linkUpdates;
    QLabel* imgForums;
    QLabel* imgOruSoftware;

    // Opens the language menu, as a click on the flag does.
    void linkLang_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    mdiMain();
    void LayoutBottomBar();
    void mPopMenuLang_Click(int ItemNumber);
    void ShowForumPage();
    void ShowAbout();
    void ShowTranslations();
    // Closes and deletes whichever child is shown.
    void UnloadChild();

    QWidget* mdiClient;
    QPointer<frmMain> mfrmMain;
    QPointer<frmMain_99_Forums> mfrmMain_99_Forums;
    std::unique_ptr<PopupMenu> mPopMenuLang;
    bool mMainShown = false;
    // Text 119, the last item of the language menu.
    QString msTranslations;
};

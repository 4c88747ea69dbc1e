#pragma once
// The forum page that the frame shows in place of the main window: a header with the forum
// site's link, two boxes where the user keeps a forum user name and password, a link back to
// the main window, and a page area. Web pages open in the desktop's browser; the page area shows
// only the program's own local page.
#include <QUrl>
#include <QWidget>

class QLabel;
class QLineEdit;
class QTextBrowser;
class usrHyperlink;

class frmMain_99_Forums : public QWidget {
    Q_OBJECT
public:
    explicit frmMain_99_Forums(QWidget* parent = nullptr);
    ~frmMain_99_Forums() override;

    QWidget* picTop;
    usrHyperlink* linkForums;
    QLineEdit* txtName;
    QLineEdit* txtPassword;
    usrHyperlink* linkQuenbrook;
    QTextBrowser* web;

    // The forum site's root page.
    static QUrl ForumAddress();
    // Hands an address to the desktop's browser when it is a web address (http or https with a
    // host); any other address is refused. Returns whether it was handed on.
    static bool OpenInBrowser(const QUrl& address);

    // The address of the page the page area stands for.
    QUrl LocationURL() const { return mLocation; }

signals:
    void ShowQuenbrook();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Navigate(const QUrl& address);
    // True fills the two boxes, false keeps what they hold.
    void ForumLogin(bool rbLoad);

    QUrl mLocation;
};

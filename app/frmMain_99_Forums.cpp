/*
 * Shows the forum page: a fixed column with the user's name, password and links on the left, and a
 * short text page filling the rest. Navigate remembers the address and writes the page, and its
 * links as well as the forum link in the left column go through OpenInBrowser, which accepts web
 * addresses alone. ForumLogin fills the two boxes when the page is built and keeps their contents
 * when it is destroyed, the name in the settings store and the password in memory.
 */
#include "app/frmMain_99_Forums.h"

#include "core/modWindowParts.h"
#include "core/Globals.h"
#include "core/controls/modGradient.h"
#include "core/controls/usrHyperlink.h"
#include "core/modGeneral.h"
#include "platform/FileHelper.h"
#include "platform/QbApplication.h"
#include "surfaces/SurfaceFrame.h"
#include "platform/RegistryHelper.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTextBrowser>

namespace {

const QString kLoginName = QStringLiteral("ForumLoginName");
const QString kLoginPassword = QStringLiteral("ForumLoginPassword");

// The forum password lives only in memory while the program runs: the settings store is a plain
// text file, so it is never written there.
QString& RememberedPassword()
{
    // A static inside the function outlives each page object, so a page built later in the same
    // run finds the password again. Returning a reference lets ForumLogin assign to it.
    static QString password;
    return password;
}

// The rectangle holds twips, although QRect usually carries pixels; the conversion happens here,
// so callers must not convert first.
QLineEdit* NewBox(QWidget* parent, const QRect& twips)
{
    auto* box = new QLineEdit(parent);
    box->setGeometry(modGeneral::TwipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    return box;
}

} // namespace

frmMain_99_Forums::frmMain_99_Forums(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmMain_99_Forums"));
    QPalette back = palette();
    back.setColor(QPalette::Window, QColor(244, 244, 244));
    setPalette(back);
    setAutoFillBackground(true);
    QFont font = modGeneral::PointFont(QStringLiteral("Verdana"), 8.25);
    setFont(font);

    picTop = new QWidget(this);
    picTop->setObjectName(QStringLiteral("picTop"));
    picTop->setGeometry(modGeneral::TwipsRect(0, 0, 2910, 1515));
    // The filter paints the gradient behind the heading and the link.
    picTop->installEventFilter(this);
    modWindowParts::NewLabel(picTop, QStringLiteral("Vote, Talk, Share"), QRect(225, 270, 0, 0), 14.25, Qt::white);
    linkForums = new usrHyperlink(picTop);
    linkForums->setObjectName(QStringLiteral("linkForums"));
    linkForums->SetFont(modGeneral::PointFont(QStringLiteral("Verdana"), 9));
    linkForums->SetForeColor(0xFFFFFF);
    // Shows the host name alone, without the scheme or the path.
    linkForums->SetCaption(ForumAddress().host());
    linkForums->move(modGeneral::TwipsRect(270, 1050, 0, 0).topLeft());

    modWindowParts::NewLabel(this, QStringLiteral("Forum Info"), QRect(165, 1875, 0, 0), 11.25, QColor(0, 128, 0));
    auto* rule = new QFrame(this);
    rule->setGeometry(modGeneral::TwipsRect(150, 2190, 2580, 15));
    rule->setStyleSheet(QStringLiteral("background: rgb(192, 192, 192);"));
    modWindowParts::NewLabel(this, QStringLiteral("Username"), QRect(165, 2340, 0, 0), 8.25);
    txtName = NewBox(this, QRect(1260, 2295, 1455, 315));
    txtName->setObjectName(QStringLiteral("txtName"));
    modWindowParts::NewLabel(this, QStringLiteral("Password"), QRect(165, 2730, 0, 0), 8.25);
    txtPassword = NewBox(this, QRect(1260, 2685, 1455, 315));
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);

    linkQuenbrook = new usrHyperlink(this);
    linkQuenbrook->setObjectName(QStringLiteral("linkQuenbrook"));
    linkQuenbrook->SetFont(font);
    linkQuenbrook->SetForeColor(0x000000);
    linkQuenbrook->SetAutosize(false);
    linkQuenbrook->setGeometry(modGeneral::TwipsRect(225, 3465, 2220, 480));
    // TwipsRect serves here just to convert one number: x is read and the rest of the rectangle is
    // ignored. The line below does the same with y.
    linkQuenbrook->SetIndentCaptionLeft(modGeneral::TwipsRect(40, 0, 0, 0).x());
    linkQuenbrook->SetIndentCaptionTop(modGeneral::TwipsRect(0, 8, 0, 0).y());
    linkQuenbrook->SetCaption(QStringLiteral("Return to Quenbrook"));

    web = new QTextBrowser(this);
    web->setObjectName(QStringLiteral("web"));
    web->setGeometry(modGeneral::TwipsRect(2910, 0, 10545, 11595));
    // Links never load inside the page area: every one goes through the address rules.
    web->setOpenLinks(false);
    web->setOpenExternalLinks(false);

    // mLocation is read when the link is clicked, not when it is connected, so the link follows
    // the latest Navigate.
    connect(linkForums, &usrHyperlink::Click, this, [this] { Guard([&] { OpenInBrowser(mLocation); }); });
    connect(linkQuenbrook, &usrHyperlink::Click, this, &frmMain_99_Forums::ShowQuenbrook);
    // QTextBrowser sends anchorClicked even with its own link handling switched off, and that is
    // how a click in the page gets here.
    connect(web, &QTextBrowser::anchorClicked, this, [](const QUrl& address) { Guard([&] { OpenInBrowser(address); }); });

    // Both calls need the widgets above: Navigate writes into the page area and ForumLogin into
    // the two boxes.
    Navigate(ForumAddress());
    ForumLogin(true);
}

// The boxes can still be read here, because Qt deletes child widgets in the base class destructor,
// which runs after this body.
frmMain_99_Forums::~frmMain_99_Forums()
{
    ForumLogin(false);
}

QUrl frmMain_99_Forums::ForumAddress()
{
    return QUrl(QStringLiteral("https://forums.orusoftware.com/"));
}

// Returns false without opening anything for an invalid address, one without a host, or a scheme
// other than http and https. A mailto address fails for want of a host, an ftp address by its
// scheme. True means the address was handed to the desktop, not that a page appeared.
bool frmMain_99_Forums::OpenInBrowser(const QUrl& address)
{
    const QString scheme = address.scheme().toLower();
    if (!address.isValid() || address.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return false;
    // The fully encoded form leaves no spaces or non-ASCII letters in the address: a space in the
    // path goes out as %20.
    gFileHelper().ShellOpen(address.toString(QUrl::FullyEncoded), 0);
    return true;
}

void frmMain_99_Forums::Navigate(const QUrl& address)
{
    // There is no browser engine here: the page area shows a short page of the program's own that
    // names the site, and the desktop's browser opens it when the user follows the link.
    mLocation = address;
    // Escaped because the address becomes part of the HTML: an ampersand between two query values
    // would otherwise be read as the start of an entity.
    const QString shown = address.toString().toHtmlEscaped();
    // Both values are filled in by a single arg call on purpose. The encoded address can contain
    // sequences such as %20, which a second, chained call would take for a place marker and
    // replace.
    web->setHtml(QStringLiteral("<html><body style=\"font-family: Verdana; font-size: 9pt;\">"
                                "<h2 style=\"color: rgb(0, 128, 0);\">Oru Software Forums</h2>"
                                "<p>Share ideas, tips, and advice with customers, and post questions and feedback "
                                "concerning Quenbrook and other Oru Software products.</p>"
                                "<p>The forums open in your web browser:</p>"
                                "<p><a href=\"%1\">%2</a></p>"
                                "<p style=\"color: rgb(128, 128, 128);\">Note: This requires an active internet "
                                "connection.</p></body></html>")
                     .arg(QString::fromLatin1(address.toEncoded()).toHtmlEscaped(), shown));
}

// With true it fills the boxes, with false it keeps what they hold. The store steps ignore errors,
// so a store that fails does not stop the password from being shown or remembered.
void frmMain_99_Forums::ForumLogin(bool rbLoad)
{
    if (rbLoad) {
        IgnoringErrors([&] { txtName->setText(gRegistry().GetValue(kAvuKey, kLoginName, QString())); });
        IgnoringErrors([&] {
            // A password kept in the store by an earlier version moves into memory and leaves the file.
            const QString stored = gRegistry().GetValue(kAvuKey, kLoginPassword, QString());
            // A password already in memory wins over the stored one, which is then deleted unused.
            if (!stored.isEmpty() && RememberedPassword().isEmpty())
                RememberedPassword() = stored;
            gRegistry().DeleteValue(kAvuKey, kLoginPassword);
        });
        // Comes after the block above, so that a password just moved out of the store is shown at
        // once.
        txtPassword->setText(RememberedPassword());
        return;
    }
    IgnoringErrors([&] { gRegistry().SaveValue(kAvuKey, kLoginName, txtName->text()); });
    // An emptied box clears the remembered password too.
    RememberedPassword() = txtPassword->text();
}

// The left column keeps its size and the page area takes what remains. With the area starting at x
// 194, a page 150 wide would give -44, which becomes 0.
void frmMain_99_Forums::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A page narrower than the page area's left edge keeps the area at no size rather than a
    // negative one.
    web->resize(std::max(0, width() - web->x()), std::max(0, height() - web->y()));
}

// Returning true replaces the top panel's own painting with the gradient; the label and link on it
// are separate widgets and still draw themselves above it.
bool frmMain_99_Forums::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == picTop && event->type() == QEvent::Paint) {
        modGradient::PaintGradient(picTop, 7);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

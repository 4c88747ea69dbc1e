#include "app/mdiMain.h"

#include "app/frmAbout.h"
#include "app/frmLang.h"
#include "app/frmMain.h"
#include "app/frmMain_99_Forums.h"
#include "app/modPictures.h"
#include "app/modPlacement.h"
#include "core/Globals.h"
#include "core/clsApp.h"
#include "core/clsDICT.h"
#include "core/clsLANG_TEXT_TO_LANG.h"
#include "core/controls/ImageList.h"
#include "core/controls/modGradient.h"
#include "core/controls/usrHyperlink.h"
#include "core/modGeneral.h"
#include "core/modNumber.h"
#include "core/modStrings.h"
#include "platform/FileHelper.h"
#include "platform/QbApplication.h"
#include "platform/RegistryHelper.h"
#include "platform/UiRunner.h"
#include "surfaces/PopupMenu.h"
#include "surfaces/SurfaceFrame.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>

namespace {

QPointer<mdiMain>& TheFrame()
{
    static QPointer<mdiMain> frame;
    return frame;
}

const QString kFormName = QStringLiteral("mdiMain");

QRect ScreenFor(const QRect& window)
{
    const QScreen* screen = QGuiApplication::screenAt(window.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

usrHyperlink* NewLink(QWidget* parent, int left, int top, const QString& caption)
{
    auto* link = new usrHyperlink(parent);
    link->SetFont(modGeneral::PointFont(QStringLiteral("Verdana"), 8.25));
    link->SetCaption(caption);
    link->move(modGeneral::TwipsToPixelsX(left), modGeneral::TwipsToPixelsY(top));
    return link;
}

} // namespace

mdiMain& mdiMain::Instance()
{
    if (!TheFrame())
        TheFrame() = new mdiMain;
    return *TheFrame();
}

bool mdiMain::Exists()
{
    return !TheFrame().isNull();
}

mdiMain::mdiMain()
{
    setObjectName(kFormName);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Quenbrook by Oru Software"));
    setMinimumSize(modGeneral::TwipsToPixelsX(6600), modGeneral::TwipsToPixelsY(6600));
    resize(modGeneral::TwipsToPixelsX(9540), modGeneral::TwipsToPixelsY(6840));

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    mdiClient = new QWidget(central);
    mdiClient->setObjectName(QStringLiteral("mdiClient"));
    // The workspace colour behind the child; set as its window colour, not as its background
    // role, which the child's texts would inherit a contrasting (light) colour from.
    mdiClient->setAutoFillBackground(true);
    {
        QPalette workspace = mdiClient->palette();
        workspace.setColor(QPalette::Window, workspace.color(QPalette::Dark));
        mdiClient->setPalette(workspace);
    }
    auto* clientLayout = new QVBoxLayout(mdiClient);
    clientLayout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mdiClient, 1);

    picBottom = new QWidget(central);
    picBottom->setObjectName(QStringLiteral("picBottom"));
    picBottom->setFixedHeight(modGeneral::TwipsToPixelsY(375));
    picBottom->installEventFilter(this);
    layout->addWidget(picBottom);
    setCentralWidget(central);

    linkLang = NewLink(picBottom, 90, 60, QString());
    linkLang->setFont(modGeneral::PointFont(QStringLiteral("Sans Serif"), 8.25));
    // The flag alone: the link keeps its designed size instead of fitting an empty caption.
    linkLang->SetAutosize(false);
    linkLang->resize(modGeneral::TwipsToPixelsX(270), modGeneral::TwipsToPixelsY(195));
    linkLang->IconLabel()->resize(imgListFlags().Picture(0).size());
    linkHelp = NewLink(picBottom, 1050, 60, QStringLiteral("Help"));
    linkHelp->SetPicture(modPictures::HelpIcon());
    linkHelp->SetIndentCaptionLeft(25);
    linkHelp->SetIndentCaptionTop(1);
    linkAbout = NewLink(picBottom, 2835, 75, QStringLiteral("About"));
    linkUpdates = NewLink(picBottom, 6000, 75, QStringLiteral("Check for updates"));

    imgForums = new QLabel(picBottom);
    imgForums->setObjectName(QStringLiteral("imgForums"));
    imgForums->setGeometry(modGeneral::TwipsToPixelsX(4200), 0, modGeneral::TwipsToPixelsX(1620), modGeneral::TwipsToPixelsY(375));
    imgForums->setPixmap(modPictures::ForumButton(imgForums->size()));
    imgForums->setToolTip(QStringLiteral("Oru Software Forums"));
    imgForums->installEventFilter(this);
    imgOruSoftware = new QLabel(picBottom);
    imgOruSoftware->setObjectName(QStringLiteral("imgOruSoftware"));
    imgOruSoftware->setGeometry(modGeneral::TwipsToPixelsX(8055), 0, modGeneral::TwipsToPixelsX(1275), modGeneral::TwipsToPixelsY(375));
    imgOruSoftware->setPixmap(modPictures::MakerLogo(imgOruSoftware->size()));
    imgOruSoftware->setToolTip(modGeneral::WebAddress(QString()));
    imgOruSoftware->installEventFilter(this);

    connect(linkLang, &usrHyperlink::Click, this, &mdiMain::linkLang_Click);
    connect(linkHelp, &usrHyperlink::Click, this, [] { modGeneral::ShowHelpTopic(14); });
    connect(linkAbout, &usrHyperlink::Click, this, &mdiMain::ShowAbout);
    connect(linkUpdates, &usrHyperlink::Click, this,
            [] { gFileHelper().ShellOpen(modGeneral::WebAddress(QStringLiteral("/quenbrook/updates")), 0); });

    // Load.
    modGeneral::SetHandCursor(imgOruSoftware);
    modGeneral::SetHandCursor(imgForums);
    gxStrings();
    linkLang->SetPicture(imgListFlags().Picture(modNumber::RoundInt(modNumber::LeadingNumber(gApp().Lang())) - 1));
    OpenCloseFrame(true);
}

mdiMain::~mdiMain() = default;

const ImageList& mdiMain::AvuImages() const
{
    return ::AvuImages();
}

const ImageList& mdiMain::imgListFlags() const
{
    return modPictures::LanguageFlags();
}

frmMain* mdiMain::MainWindow() const
{
    return mMainShown ? mfrmMain.data() : nullptr;
}

frmMain_99_Forums* mdiMain::ForumPage() const
{
    return mfrmMain_99_Forums.data();
}

void mdiMain::gxStrings()
{
    linkHelp->SetCaption(gLangText().GetText(131));
    linkAbout->SetCaption(gLangText().GetText(132));
    linkUpdates->SetCaption(gLangText().GetText(133));
    msTranslations = gLangText().GetText(119);
}

void mdiMain::OpenCloseFrame(bool rbOpen)
{
    if (rbOpen) {
        WindowPlacement(true);
        ShowChild(true);
    } else {
        WindowPlacement(false);
    }
}

void mdiMain::WindowPlacement(bool rbRestore)
{
    const QString key = modGeneral::FormRegistryKey(kFormName);
    if (!rbRestore) {
        IgnoringErrors([&] {
            const QRect placed = isMaximized() || isMinimized() ? normalGeometry() : geometry();
            gRegistry().SaveValue(key, QStringLiteral("Left"), QString::number(placed.left() * gTwipsPerPixelX));
            gRegistry().SaveValue(key, QStringLiteral("Top"), QString::number(placed.top() * gTwipsPerPixelY));
            gRegistry().SaveValue(key, QStringLiteral("Width"), QString::number(placed.width() * gTwipsPerPixelX));
            gRegistry().SaveValue(key, QStringLiteral("Height"), QString::number(placed.height() * gTwipsPerPixelY));
            gRegistry().SaveValue(key, QStringLiteral("WindowState"), isMaximized() ? QStringLiteral("2") : QStringLiteral("0"));
        });
        return;
    }
    IgnoringErrors([&] {
        const auto stored = modPlacement::StoredRectTwips(
            gRegistry().GetValue(key, QStringLiteral("Left"), QString()),
            gRegistry().GetValue(key, QStringLiteral("Top"), QString()),
            gRegistry().GetValue(key, QStringLiteral("Width"), QString()),
            gRegistry().GetValue(key, QStringLiteral("Height"), QString()));
        if (stored) {
            const QRect pixels(modGeneral::TwipsToPixelsX(stored->left()), modGeneral::TwipsToPixelsY(stored->top()),
                               std::max(modGeneral::TwipsToPixelsX(stored->width()), minimumWidth()),
                               std::max(modGeneral::TwipsToPixelsY(stored->height()), minimumHeight()));
            // A placement stored on a larger or a second screen would open the frame where the
            // user cannot reach it.
            setGeometry(modPlacement::BringIntoView(pixels, ScreenFor(pixels)));
            const QString state = gRegistry().GetValue(key, QStringLiteral("WindowState"), QString()).trimmed();
            setWindowState(state == QStringLiteral("2") ? Qt::WindowMaximized : Qt::WindowNoState);
        } else {
            const QRect screen = ScreenFor(QRect(0, 0, 1, 1));
            setGeometry(modGeneral::TwipsToPixelsX(500), modGeneral::TwipsToPixelsY(500), screen.width() - modGeneral::TwipsToPixelsX(1000), screen.height() - modGeneral::TwipsToPixelsY(1000));
            setWindowState(Qt::WindowMaximized);
        }
    });
}

void mdiMain::ShowChild(bool rbShowMain)
{
    if (!rbShowMain) {
        ShowForumPage();
        return;
    }
    UnloadChild();
    mfrmMain = new frmMain(mdiClient);
    // Queued: the main window that asks for the forum page is deleted by the switch.
    connect(mfrmMain, &frmMain::ShowForum, this, [this] { Guard([&] { ShowChild(false); }); }, Qt::QueuedConnection);
    mdiClient->layout()->addWidget(mfrmMain);
    mMainShown = true;
    mfrmMain->show();
}

void mdiMain::UnloadChild()
{
    if (mfrmMain) {
        mfrmMain->close();
        delete mfrmMain;
    }
    // The forum page keeps its login fields as it goes.
    delete mfrmMain_99_Forums;
    mMainShown = false;
}

void mdiMain::ShowForumPage()
{
    UnloadChild();
    mfrmMain_99_Forums = new frmMain_99_Forums(mdiClient);
    connect(mfrmMain_99_Forums, &frmMain_99_Forums::ShowQuenbrook, this, [this] { Guard([&] { ShowChild(true); }); },
            Qt::QueuedConnection);
    mdiClient->layout()->addWidget(mfrmMain_99_Forums);
    mfrmMain_99_Forums->show();
}

void mdiMain::ShowAbout()
{
    frmAbout about(this);
    gUi().ExecDialog(&about);
}

void mdiMain::ShowTranslations()
{
    frmLang translations(this);
    gUi().ExecDialog(&translations);
}

void mdiMain::linkLang_Click()
{
    mPopMenuLang = std::make_unique<PopupMenu>(this);
    mPopMenuLang->Images = &imgListFlags();
    mPopMenuLang->MenuStyle = 1;
    const Collection<clsDICT> languages = gDict().OpenRecords(LANG_DICT, QStringLiteral("2"));
    for (const clsDICT& language : languages) {
        const long id = modNumber::RoundInt(modNumber::LeadingNumber(language.ID));
        const int item = mPopMenuLang->AddItem(PopupMenu::DataText(language.TX), QString(), id, 0, int(id) - 1, 0, true);
        mPopMenuLang->SetItemChecked(item, language.ID == gApp().Lang());
    }
    mPopMenuLang->AddItem(QStringLiteral("-"));
    mPopMenuLang->AddItem(msTranslations);
    connect(mPopMenuLang.get(), &PopupMenu::Click, this, &mdiMain::mPopMenuLang_Click);
    mPopMenuLang->ShowFlag = true;
    mPopMenuLang->ShowAt(linkLang->x() * gTwipsPerPixelX, (picBottom->y() + linkLang->y()) * gTwipsPerPixelY);
}

void mdiMain::mPopMenuLang_Click(int ItemNumber)
{
    const long language = mPopMenuLang->ItemData(ItemNumber);
    if (language == 0) {
        ShowTranslations();
        return;
    }
    linkLang->SetPicture(imgListFlags().Picture(int(language) - 1));
    gApp().SetLang(QString::number(language));
    modStrings::LoadStrings();
    gxStrings();
    if (frmMain* main = MainWindow())
        main->gxStrings();
}

void mdiMain::LayoutBottomBar()
{
    const int w = picBottom->width();
    imgOruSoftware->move(w - imgOruSoftware->width(), imgOruSoftware->y());
    linkLang->move(imgOruSoftware->x() - linkLang->width(), linkLang->y());
    linkAbout->move(w / 4 - linkAbout->width() / 2, linkAbout->y());
    imgForums->move((w - imgForums->width()) / 2, imgForums->y());
    linkUpdates->move(w / 4 * 3 - linkUpdates->width() / 2, linkUpdates->y());
}

void mdiMain::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    IgnoringErrors([&] { LayoutBottomBar(); });
}

void mdiMain::closeEvent(QCloseEvent* event)
{
    UnloadChild();
    OpenCloseFrame(false);
    event->accept();
}

bool mdiMain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == picBottom && event->type() == QEvent::Paint) {
        modGradient::PaintGradient(picBottom, 4);
        return true;
    }
    if (watched == picBottom && event->type() == QEvent::Resize)
        IgnoringErrors([&] { LayoutBottomBar(); });
    if (event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == imgForums)
            ShowChild(false);
        else if (watched == imgOruSoftware)
            gFileHelper().ShellOpen(modGeneral::WebAddress(QString()), 0);
    }
    return QMainWindow::eventFilter(watched, event);
}

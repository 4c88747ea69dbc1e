#include "app/frmSplash.h"

#include "app/mdiMain.h"
#include "app/modPictures.h"
#include "core/Globals.h"
#include "core/clsDB.h"
#include "core/clsLANG_TEXT.h"
#include "core/modGeneral.h"

#include <QFileInfo>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <sqlite3.h>

namespace {

QPointer<frmSplash>& TheSplash()
{
    static QPointer<frmSplash> splash;
    return splash;
}

// A write to the program database would be refused: the file or its folder (where the journal
// goes) is read-only.
bool ProgramDatabaseIsWritable()
{
    if (!gDB().IsOpen() || gDB().IsText() || sqlite3_db_readonly(gDB().Connection(), "main") != 0)
        return false;
    return QFileInfo(QFileInfo(gDB().Database).absolutePath()).isWritable();
}

void CorrectBaseText(const QString& id, const QString& text)
{
    clsLANG_TEXT record;
    if (!record.OpenRecord(id) || record.LANG_TEXT_TX == text)
        return;
    if (!ProgramDatabaseIsWritable())
        return;
    record.LANG_TEXT_TX = text;
    record.Save(false);
}

} // namespace

frmSplash& frmSplash::Instance()
{
    if (!TheSplash())
        TheSplash() = new frmSplash;
    return *TheSplash();
}

bool frmSplash::Exists()
{
    return !TheSplash().isNull();
}

frmSplash::frmSplash()
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(6000 / gTwipsPerPixelX, 4095 / gTwipsPerPixelY);
    modGeneral::CenterOnScreen(this);
    timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setInterval(kShowMilliseconds);
    connect(timer, &QTimer::timeout, this, &frmSplash::timer_Timer);
}

void frmSplash::CorrectBaseTexts()
{
    CorrectBaseText(QStringLiteral("41"), QStringLiteral("Top Lines"));
    CorrectBaseText(QStringLiteral("42"), QStringLiteral("Bottom Lines"));
}

void frmSplash::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, modPictures::SplashPicture(size()));
}

void frmSplash::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The splash is the active window from its showing until it goes, so this is its activation.
    CorrectBaseTexts();
    timer->start();
}

void frmSplash::timer_Timer()
{
    mdiMain::Instance().show();
    close();
}

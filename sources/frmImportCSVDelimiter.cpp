#include "sources/frmImportCSVDelimiter.h"

#include "core/clsApp.h"
#include "core/clsLANG_TEXT_TO_LANG.h"
#include "core/controls/modGradient.h"
#include "core/modGeneral.h"
#include "core/modWindowParts.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace {
// The window's measures, in pixels at 15 twips per pixel.
constexpr QSize kWindowSize(203, 125);     // 3045 x 1875
constexpr QRect kWhite(4, 4, 195, 117);
constexpr QRect kButtonStrip(4, 82, 195, 39);
constexpr QSize kButtonSize(70, 25);
} // namespace

frmImportCSVDelimiter::frmImportCSVDelimiter(QWidget* parent)
    : QDialog(parent), mHeader(new QLabel(this)), mTxt(new QLineEdit(this)), mSave(new QPushButton(this)),
      mCancel(new QPushButton(this))
{
    setObjectName(QStringLiteral("frmImportCSVDelimiter"));
    modWindowParts::FramelessDialog(this, kWindowSize);
    modGeneral::DragForm(this);
    modWindowParts::PaintWindow(this, [](QPainter& p, const QRect& window) {
        modGradient::PaintGradient(p, window, 4);
        p.fillRect(kWhite, Qt::white);
        p.fillRect(kButtonStrip, QColor(0xEE, 0xEE, 0xEE));
        p.setPen(QColor(0x82, 0x86, 0x87));
        p.drawRect(window.adjusted(0, 0, -1, -1));
    });

    modWindowParts::DialogHeading(mHeader);
    mHeader->setText(QStringLiteral("CSV Delimiter"));
    mHeader->move(14, 30);

    mTxt->setMaxLength(1);
    mTxt->setAlignment(Qt::AlignCenter);
    mTxt->setGeometry(150, 28, 34, 22);
    connect(mTxt, &QLineEdit::textChanged, this, [this] { mSave->setEnabled(!mTxt->text().isEmpty()); });

    mSave->setDefault(true);
    mCancel->setAutoDefault(false);
    mSave->setGeometry(kButtonStrip.right() - 2 * kButtonSize.width() - 12, kButtonStrip.top() + 7, kButtonSize.width(),
                       kButtonSize.height());
    mCancel->setGeometry(kButtonStrip.right() - kButtonSize.width() - 6, kButtonStrip.top() + 7, kButtonSize.width(),
                         kButtonSize.height());
    connect(mSave, &QPushButton::clicked, this, &frmImportCSVDelimiter::SaveDelimiter);
    connect(mCancel, &QPushButton::clicked, this, &frmImportCSVDelimiter::reject);
}

void frmImportCSVDelimiter::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!modWindowParts::FirstShow(this, mLoaded))
        return;
    mHeader->setText(gLangText().GetText(155));
    mHeader->adjustSize();
    mSave->setText(gLangText().GetText(3));
    mCancel->setText(gLangText().GetText(4));
    mTxt->setText(gApp().Delimiter());
    mSave->setEnabled(!mTxt->text().isEmpty());
    modGeneral::SelectAllText(mTxt);
}

void frmImportCSVDelimiter::SaveDelimiter()
{
    const QString delimiter = mTxt->text();
    if (delimiter.isEmpty())
        return;
    gApp().SetDelimiter(delimiter);
    emit Refresh(delimiter);
    accept();
}


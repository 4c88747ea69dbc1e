#include "app/frmLangEdit.h"

#include "core/modWindowParts.h"
#include "core/modGeneral.h"

#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

QPlainTextEdit* NewTextBox(QWidget* parent, const QRect& twips)
{
    auto* box = new QPlainTextEdit(parent);
    box->setGeometry(modGeneral::TwipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setTabChangesFocus(true);
    return box;
}

} // namespace

frmLangEdit::frmLangEdit(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmLangEdit"));
    modWindowParts::FixedDialog(this, 6585, 4275, QColor(244, 244, 244));
    modGeneral::DragForm(this);

    txtOriginal = NewTextBox(this, QRect(90, 105, 6345, 1695));
    txtOriginal->setReadOnly(true);
    QPalette grey = txtOriginal->palette();
    grey.setColor(QPalette::Base, QColor(224, 224, 224));
    txtOriginal->setPalette(grey);
    txt = NewTextBox(this, QRect(90, 1950, 6345, 1695));
    cmdSave = new QPushButton(this);
    cmdSave->setGeometry(modGeneral::TwipsRect(4020, 3765, 1170, 375));
    cmdSave->setAutoDefault(false);
    cmdCancel = new QPushButton(this);
    cmdCancel->setGeometry(modGeneral::TwipsRect(5295, 3765, 1170, 375));
    cmdCancel->setAutoDefault(false);

    connect(txt, &QPlainTextEdit::textChanged, this, [this] {
        // Compared as stored, case and all, so typing and then restoring the text disables Save.
        cmdSave->setEnabled(TypedText() != mRecord.TRANSLATED_TX);
    });
    connect(cmdSave, &QPushButton::clicked, this, &frmLangEdit::cmdSave_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmLangEdit::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!modWindowParts::FirstShow(this, mLoaded))
        return;
    Load();
}

void frmLangEdit::gxStrings()
{
    cmdSave->setText(gLangText().GetText(3));
    cmdCancel->setText(gLangText().GetText(4));
}

void frmLangEdit::Load()
{
    gxStrings();
    mRecord.OpenRecord(LANG_TEXT_ID, LANG_ID);
    setWindowTitle(mRecord.LANG_TEXT_ID + gLangText().GetText(18) + QLatin1Char(' ') + mRecord.LANG_CONSTANT_TX);
    txtOriginal->setPlainText(QString(mRecord.LANG_TEXT_TX).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    txt->setPlainText(QString(mRecord.TRANSLATED_TX).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    cmdSave->setEnabled(false);
    txt->setFocus();
}

QString frmLangEdit::TypedText() const
{
    return txt->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

void frmLangEdit::cmdSave_Click()
{
    mRecord.TRANSLATED_TX = TypedText();
    if (!mRecord.Save(false))
        return;
    emit TextChanged(mRecord);
    accept();
}

#include "surfaces/frmLabelEdit.h"

#include "core/clsLANG_TEXT_TO_LANG.h"
#include "core/controls/modGradient.h"
#include "core/modGeneral.h"
#include "core/modWindowParts.h"
#include "surfaces/modSurfaceGeometry.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {
const QString kCrLf = QStringLiteral("\r\n");

// A rectangle given in twips, as the window's layout is measured.
QRect Twips(int left, int top, int width, int height)
{
    return modSurfaceGeometry::ToPixels({left, top, width, height});
}

QLabel* Caption(QWidget* parent, int left, int top)
{
    auto* label = new QLabel(parent);
    label->setFont(modGeneral::PointFont(QStringLiteral("Verdana"), 6.75));
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setTextFormat(Qt::PlainText);
    label->move(Twips(left, top, 0, 0).topLeft());
    return label;
}
} // namespace

frmLabelEdit::frmLabelEdit(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmLabelEdit"));
    modWindowParts::FramelessDialog(this, Twips(0, 0, 5040, 3345).size());
    modGeneral::DragForm(this);
    modWindowParts::PaintWindow(this, [](QPainter& painter, const QRect& window) {
        modGradient::PaintGradient(painter, window, 5);
        painter.setPen(QColor(128, 128, 128));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(window.adjusted(0, 0, -1, -1));
    });

    lblLABEL_TOP_TX = Caption(this, 150, 45);
    txtLABEL_TOP_TX = new QPlainTextEdit(this);
    txtLABEL_TOP_TX->setGeometry(Twips(120, 225, 4785, 900));
    lblLABEL_BOTTOM_TX = Caption(this, 150, 1110);
    lblLABEL_BOTTOM_TX->installEventFilter(this);
    txtLABEL_BOTTOM_TX = new QPlainTextEdit(this);
    txtLABEL_BOTTOM_TX->setGeometry(Twips(120, 1305, 4785, 1470));
    for (QPlainTextEdit* box : {txtLABEL_TOP_TX, txtLABEL_BOTTOM_TX}) {
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        box->setTabChangesFocus(true);
        connect(box, &QPlainTextEdit::textChanged, this, &frmLabelEdit::EnableCommands);
    }

    cmdApply = new QPushButton(this);
    cmdApply->setGeometry(Twips(2190, 2865, 1320, 375));
    cmdCancel = new QPushButton(this);
    cmdCancel->setGeometry(Twips(3615, 2865, 1320, 375));
    // Enter belongs to the text boxes: it starts a new line and presses no button.
    for (QPushButton* button : {cmdApply, cmdCancel}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    connect(cmdApply, &QPushButton::clicked, this, &frmLabelEdit::Apply);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    gxStrings();
    cmdApply->setEnabled(false);
}

void frmLabelEdit::gxStrings()
{
    lblLABEL_TOP_TX->setText(gLangText().GetText(41));
    lblLABEL_TOP_TX->adjustSize();
    lblLABEL_BOTTOM_TX->setText(gLangText().GetText(42));
    lblLABEL_BOTTOM_TX->adjustSize();
    cmdApply->setText(gLangText().GetText(13));
    cmdCancel->setText(gLangText().GetText(4));
}

void frmLabelEdit::SetOriginalText(const QString& rsLABEL_TOP_TX, const QString& rsLABEL_BOTTOM_TX)
{
    modGeneral::SetTypedText(txtLABEL_TOP_TX, rsLABEL_TOP_TX);
    modGeneral::SetTypedText(txtLABEL_BOTTOM_TX, rsLABEL_BOTTOM_TX);
    // Compared as the boxes hold them, so that opening never counts as a change.
    mInitialTop = modGeneral::TypedText(txtLABEL_TOP_TX);
    mInitialBottom = modGeneral::TypedText(txtLABEL_BOTTOM_TX);
    EnableCommands();
}

void frmLabelEdit::EnableCommands()
{
    cmdApply->setEnabled(modGeneral::TypedText(txtLABEL_TOP_TX) != mInitialTop
                         || modGeneral::TypedText(txtLABEL_BOTTOM_TX) != mInitialBottom);
}

void frmLabelEdit::Apply()
{
    emit LabelChanged(modGeneral::TrimCrLf(modGeneral::TypedText(txtLABEL_TOP_TX)),
                      modGeneral::TrimCrLf(modGeneral::TypedText(txtLABEL_BOTTOM_TX)));
    accept();
}

void frmLabelEdit::ReformatRecordBlock()
{
    static const QString kFirstName = QStringLiteral("First Name           :");
    const QString bottom = modGeneral::TypedText(txtLABEL_BOTTOM_TX);
    if (!bottom.contains(kFirstName))
        return;
    QStringList lines = modGeneral::Lines(bottom);
    // A marked block shorter than its seven record lines is left as it is.
    if (lines.size() < 7)
        return;
    const QString labels[] = {kFirstName,
                              QStringLiteral("Address1    :"),
                              QStringLiteral("Address2    :"),
                              QStringLiteral("City        :"),
                              QStringLiteral("State                :"),
                              QStringLiteral("Zip Code             :")};
    for (int i = 0; i < 6; ++i)
        lines[i + 1].remove(labels[i]);
    modGeneral::SetTypedText(txtLABEL_TOP_TX, lines[1] + QLatin1Char(' ') + modGeneral::TrimBlanks(lines[0]));
    QString address = lines[2] + kCrLf;
    if (!lines[3].isEmpty())
        address += lines[3] + kCrLf;
    address += lines[4] + QStringLiteral(", ") + lines[5] + QStringLiteral("  ") + lines[6];
    modGeneral::SetTypedText(txtLABEL_BOTTOM_TX, address);
    Apply();
}

bool frmLabelEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lblLABEL_BOTTOM_TX && event->type() == QEvent::MouseButtonDblClick) {
        ReformatRecordBlock();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

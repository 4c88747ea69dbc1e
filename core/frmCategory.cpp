/*
 * Takes one entry's text from the box, stores it through mRecord and tells the listeners. The
 * opener must set Adding, DICT and DICT_ID before the first show, because that show fills the
 * window from them. From then on every edit is compared with mRecord.TX to set mDirty, which
 * enables the save buttons and decides whether closing has something to ask about. Both save
 * buttons and the closing question store through SaveEntry.
 */
#include "core/frmCategory.h"

#include "core/clsLANG_TEXT_TO_LANG.h"
#include "core/controls/modGradient.h"
#include "core/modGeneral.h"
#include "core/modWindowParts.h"
#include "platform/UiRunner.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QKeyEvent>

namespace {
// The window's measures, in pixels at 15 twips per pixel.
constexpr QSize kWindowSize(346, 137);     // 5190 x 2055
constexpr QRect kPanel(8, 34, 330, 54);    // the inner panel around the text box
constexpr QRect kText(20, 50, 311, 22);    // 4665 x 330
// Leaves one pixel free for the window's outline: 1 + 344 = 345 of 346 across, 96 + 40 = 136 of
// 137 down.
constexpr QRect kButtonStrip(1, 96, 344, 40);
constexpr int kButtonTop = 104;
constexpr QSize kButtonSize(83, 25);       // 1245 x 375
constexpr int kDictMyLists = 3;

// The required-field mark: a small red diamond.
QPixmap RequiredMark()
{
    QPixmap picture(7, 7);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(210, 40, 40));
    p.drawPolygon(QPolygonF({QPointF(3.5, 0), QPointF(7, 3.5), QPointF(3.5, 7), QPointF(0, 3.5)}));
    return picture;
}
} // namespace

frmCategory::frmCategory(QWidget* parent)
    : QDialog(parent), mHeader(new QLabel(this)), mTxt(new QLineEdit(this)), mRequired(new QLabel(this))
{
    setObjectName(QStringLiteral("frmCategory"));
    modWindowParts::FramelessDialog(this, kWindowSize);
    modGeneral::DragForm(this);
    modWindowParts::PaintWindow(this, [this](QPainter& p, const QRect& window) {
        modGradient::PaintGradient(p, window, 4);
        p.setPen(QColor(0x80, 0x80, 0x80));
        p.setBrush(palette().color(QPalette::Base));
        // A one-pixel pen draws a rectangle one pixel wider and higher than its size, hence the
        // -1.
        p.drawRect(kPanel.adjusted(0, 0, -1, -1));
        p.fillRect(kButtonStrip, QColor(0xF0, 0xF0, 0xF0));
        // Without this the outline would be filled and cover all that was painted before it.
        p.setBrush(Qt::NoBrush);
        p.drawRect(window.adjusted(0, 0, -1, -1));
    });
    QPalette back = palette();
    back.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    setPalette(back);

    modWindowParts::DialogHeading(mHeader);
    mHeader->move(10, 8);

    mTxt->setGeometry(kText);
    mTxt->setMaxLength(50);
    mRequired->setPixmap(RequiredMark());
    mRequired->setGeometry(kText.left() - 10, kText.top() + (kText.height() - 7) / 2, 7, 7);
    connect(mTxt, &QLineEdit::textChanged, this, &frmCategory::CheckDirty);

    for (int i = 0; i < 3; ++i) {
        mCmd[i] = new QPushButton(this);
        // Keeps a focused button from taking over Enter from the default button chosen in Load.
        mCmd[i]->setAutoDefault(false);
        mCmd[i]->resize(kButtonSize);
    }
    connect(mCmd[0], &QPushButton::clicked, this, &frmCategory::SaveAndNew);
    connect(mCmd[1], &QPushButton::clicked, this, &frmCategory::SaveAndClose);
    connect(mCmd[2], &QPushButton::clicked, this, &frmCategory::reject);

}

frmCategory::~frmCategory() = default;

void frmCategory::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!modWindowParts::FirstShow(this, mLoaded))
        return;
    Load();
}

void frmCategory::Load()
{
    gxStrings();
    mRecord.DICT = DICT;
    if (!Adding) {
        // Must come before setText, whose textChanged runs CheckDirty against mRecord.TX.
        mRecord.OpenRecord(DICT, DICT_ID);
        mTxt->setText(mRecord.TX);
        modGeneral::SelectAllText(mTxt);
    }
    mCmd[0]->setVisible(DICT != kDictMyLists);
    // Enter saves and closes when renaming or when the first button is hidden; otherwise it saves
    // and starts another entry.
    QPushButton* defaultButton = !Adding || DICT == kDictMyLists ? mCmd[1] : mCmd[0];
    defaultButton->setDefault(true);
    CheckDirty();
    ShowHeader();
}

void frmCategory::gxStrings()
{
    mNoun = DICT == kDictMyLists ? gLangText().GetText(143) : gLangText().GetText(16).toLower();
    for (int i = 0; i < 3; ++i)
        mCmd[i]->setText(gLangText().GetText(2 + i));
    // The buttons stand at the right end of their strip, each wide enough for its caption.
    int right = width() - 8;
    // Placed from right to left: with captions that fit 83 pixels, the left edges are 255, 166 and
    // 77.
    for (int i = 2; i >= 0; --i) {
        const int w = std::max(kButtonSize.width(), mCmd[i]->sizeHint().width());
        mCmd[i]->setGeometry(right - w, kButtonTop, w, kButtonSize.height());
        right -= w + 6;
    }
}

void frmCategory::ShowHeader()
{
    mHeader->setText(gLangText().GetText(Adding ? 5 : 6) + QLatin1Char(' ') + mNoun);
    mHeader->adjustSize();
}

void frmCategory::CheckDirty()
{
    const QString text = mTxt->text();
    // A box that is empty or holds only blanks never counts as a change, so it cannot be saved.
    mDirty = text != mRecord.TX && !modGeneral::TrimBlanks(text).isEmpty();
    mCmd[0]->setEnabled(mDirty);
    mCmd[1]->setEnabled(mDirty);
}

// On failure no signal goes out and false keeps the window open in both save methods.
bool frmCategory::SaveEntry()
{
    mRecord.DICT = DICT;
    mRecord.TX = modGeneral::TrimBlanks(mTxt->text());
    if (!mRecord.Save(Adding))
        return false;
    if (Adding)
        emit Added(mRecord);
    else
        emit Updated(mRecord);
    emit Refresh(mRecord);
    return true;
}

void frmCategory::SaveAndNew()
{
    if (!SaveEntry())
        return;
    // The record is replaced only after SaveEntry has emitted it, and before the box is cleared,
    // so that CheckDirty compares with an empty text. After a rename, the window goes on as one
    // that adds.
    mRecord = clsDICT();
    mRecord.DICT = DICT;
    Adding = true;
    mTxt->clear();
    CheckDirty();
    ShowHeader();
    mTxt->setFocus();
}

void frmCategory::SaveAndClose()
{
    if (!SaveEntry())
        return;
    mDirty = false;
    accept();
}

// QDialog also sends Escape and the window's close here, so these ask the same question as the
// third button.
void frmCategory::reject()
{
    if (!modGeneral::MayCloseUnsaved(mDirty, gLangText().GetText(8), [this] { return SaveEntry(); }))
        return;
    mDirty = false;
    QDialog::reject();
}

// F1 reaches the window from whichever control has the focus, since none of them takes it.
void frmCategory::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        modGeneral::ShowHelpTopic(Adding ? 24 : 23);
        return;
    }
    QDialog::keyPressEvent(event);
}

#include "sources/frmMyListItem.h"

#include "core/clsDICT.h"
#include "core/clsLANG_TEXT_TO_LANG.h"
#include "core/controls/usrDropdown.h"
#include "core/modGeneral.h"
#include "core/modWindowParts.h"
#include "platform/UiRunner.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {
// The window's measures, in pixels at 15 twips per pixel.
constexpr QSize kClientSize(360, 296);   // 5400 x 4440
constexpr int kLeft = 15;
constexpr int kWidth = 330;              // 4950
constexpr QRect kButtonStrip(0, 252, 360, 44);
constexpr int kButtonTop = 262;
constexpr QSize kButtonSize(83, 25);
} // namespace

frmMyListItem::frmMyListItem(QWidget* parent)
    : QDialog(parent), mListLabel(new QLabel(this)), mList(new usrDropdown(this))
{
    setObjectName(QStringLiteral("frmMyListItem"));
    modWindowParts::FixedDialog(this, kClientSize, Qt::white);

    mListLabel->setGeometry(kLeft, 12, kWidth, 16);
    mList->setGeometry(kLeft, 30, kWidth, 22);
    const int tops[2] = {62, 148};
    const int heights[2] = {62, 78}; // 930 and 1170
    for (int i = 0; i < 2; ++i) {
        mLineLabel[i] = new QLabel(this);
        mLineLabel[i]->setGeometry(kLeft, tops[i], kWidth, 16);
        mLine[i] = new QPlainTextEdit(this);
        mLine[i]->setGeometry(kLeft, tops[i] + 18, kWidth, heights[i]);
        mLine[i]->setTabChangesFocus(true);
        mLine[i]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        connect(mLine[i], &QPlainTextEdit::textChanged, this, &frmMyListItem::CheckDirty);
    }
    connect(mList, &usrDropdown::Click, this, &frmMyListItem::CheckDirty);

    auto* strip = new QWidget(this);
    strip->setGeometry(kButtonStrip);
    strip->setAutoFillBackground(true);
    QPalette grey = strip->palette();
    grey.setColor(QPalette::Window, QColor(0xF4, 0xF4, 0xF4));
    strip->setPalette(grey);
    strip->lower();
    for (int i = 0; i < 3; ++i) {
        mCmd[i] = new QPushButton(this);
        mCmd[i]->setAutoDefault(false);
    }
    connect(mCmd[0], &QPushButton::clicked, this, &frmMyListItem::SaveAndNew);
    connect(mCmd[1], &QPushButton::clicked, this, &frmMyListItem::SaveAndClose);
    connect(mCmd[2], &QPushButton::clicked, this, &frmMyListItem::reject);
}

frmMyListItem::~frmMyListItem() = default;

void frmMyListItem::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (modWindowParts::FirstShow(this, mLoaded)) {
        Load();
    }
    mLine[0]->setFocus();
}

void frmMyListItem::Load()
{
    mListLabel->setText(gLangText().GetText(143));
    mLineLabel[0]->setText(gLangText().GetText(41));
    mLineLabel[1]->setText(gLangText().GetText(42));
    // The buttons stand at the right end of their strip, each wide enough for its caption.
    int right = kClientSize.width() - kLeft;
    for (int i = 2; i >= 0; --i) {
        mCmd[i]->setText(gLangText().GetText(2 + i));
        const int w = std::max(kButtonSize.width(), mCmd[i]->sizeHint().width());
        mCmd[i]->setGeometry(right - w, kButtonTop, w, kButtonSize.height());
        right -= w + 6;
    }

    mList->SetEditIsVisible(true);
    mList->PopulateByDICT(MY_LIST_DICT, false);
    mList->SetCode(MY_LIST_ID);
    if (!Adding) {
        // An entry deleted meanwhile (in another copy of the program) keeps its key, so that a save
        // looks for it and says it is gone.
        if (!mRecord.OpenRecord(MY_LIST_ITEM_ID))
            mRecord.MY_LIST_ITEM_ID = MY_LIST_ITEM_ID;
        modGeneral::SetTypedText(mLine[0], mRecord.MY_LIST_ITEM_LINE1);
        modGeneral::SetTypedText(mLine[1], mRecord.MY_LIST_ITEM_LINE2);
    }
    SetCaption();
    CheckDirty();
}

void frmMyListItem::SetCaption()
{
    setWindowTitle(gLangText().GetText(Adding ? 5 : 6) + QLatin1Char(' ') + gLangText().GetText(147));
}

// The stored entry and the boxes are compared as they stand, with only the form of the line
// breaks made alike, so an entry opened and closed unchanged asks nothing.
void frmMyListItem::CheckDirty()
{
    const QString line1 = modGeneral::TypedText(mLine[0]);
    const bool changed = mRecord.MY_LIST_ID != mList->Code() || modGeneral::WithCrLf(mRecord.MY_LIST_ITEM_LINE1) != line1
                         || modGeneral::WithCrLf(mRecord.MY_LIST_ITEM_LINE2) != modGeneral::TypedText(mLine[1]);
    const bool valid = !mList->Code().isEmpty() && !modGeneral::TrimBlanks(line1).isEmpty();
    mDirty = changed && valid;
    mCmd[0]->setEnabled(mDirty);
    mCmd[1]->setEnabled(mDirty);
}

bool frmMyListItem::SaveEntry()
{
    mRecord.MY_LIST_ITEM_LINE1 = modGeneral::TrimCrLf(modGeneral::TypedText(mLine[0]));
    mRecord.MY_LIST_ITEM_LINE2 = modGeneral::TrimCrLf(modGeneral::TypedText(mLine[1]));
    mRecord.MY_LIST_ID = mList->Code();
    if (!mRecord.Save(Adding))
        return false;
    if (Adding)
        emit Added(mRecord);
    else
        emit Updated(mRecord);
    return true;
}

void frmMyListItem::SaveAndNew()
{
    if (!SaveEntry())
        return;
    mRecord = clsMY_LIST_ITEM();
    Adding = true;
    mLine[0]->clear();
    mLine[0]->setFocus();
    mLine[1]->clear();
    SetCaption();
    CheckDirty();
}

void frmMyListItem::SaveAndClose()
{
    if (!SaveEntry())
        return;
    mDirty = false;
    accept();
}

void frmMyListItem::reject()
{
    if (!modGeneral::MayCloseUnsaved(mDirty, gLangText().GetText(8), [this] { return SaveEntry(); }))
        return;
    mDirty = false;
    QDialog::reject();
}

void frmMyListItem::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        modGeneral::ShowHelpTopic(11);
        return;
    }
    QDialog::keyPressEvent(event);
}

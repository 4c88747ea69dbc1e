#include "core/controls/usrDropdown.h"

#include "core/clsDB.h"
#include "core/clsDICT.h"
#include "core/frmCategories.h"
#include "core/modColor.h"
#include "core/modGeneral.h"
#include "platform/UiRunner.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace {
// The edit picture: a small pencil.
QPixmap EditPencil()
{
    QPixmap picture(15, 16);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(QColor(250, 200, 60));
    p.drawPolygon(QPolygonF({QPointF(3, 11), QPointF(10, 3.5), QPointF(12, 5.5), QPointF(5, 13)}));
    p.setBrush(QColor(90, 90, 90));
    p.drawPolygon(QPolygonF({QPointF(3, 11), QPointF(5, 13), QPointF(2, 14)}));
    return picture;
}
} // namespace

usrDropdown::usrDropdown(QWidget* parent) : QWidget(parent), mList(new QComboBox(this)), mEdit(new QLabel(this))
{
    mList->setEditable(false);
    mEdit->setPixmap(EditPencil());
    mEdit->resize(15, 16);
    mEdit->hide();
    modGeneral::SetHandCursor(mEdit);
    mEdit->installEventFilter(this);
    connect(mList, &QComboBox::activated, this, [this](int) {
        SyncCodeFromList();
        emit Click();
    });
    resize(160, mList->sizeHint().height());
}

usrDropdown::~usrDropdown() = default;

long usrDropdown::BackColor() const
{
    return modColor::FromQColor(mList->palette().color(QPalette::Base));
}

void usrDropdown::SetBackColor(long color)
{
    QPalette p = mList->palette();
    p.setColor(QPalette::Base, modColor::ToQColor(color));
    p.setColor(QPalette::Button, modColor::ToQColor(color));
    mList->setPalette(p);
}

void usrDropdown::SetCode(const QString& code)
{
    if (mCodes.isEmpty()) {
        mCode = code;
        return;
    }
    mCode.clear();
    const int position = static_cast<int>(mCodes.indexOf(code));
    if (position < 0) {
        emit Click();
        return;
    }
    // The entry at the code's own position, even when an earlier entry begins with its text.
    Select(position);
}

void usrDropdown::SetEditIsVisible(bool visible)
{
    mEditIsVisible = visible;
    mEdit->setVisible(visible);
}

bool usrDropdown::Enabled() const
{
    return mList->isEnabled();
}

void usrDropdown::SetEnabled(bool on)
{
    setEnabled(on);
    mList->setEnabled(on);
    mEdit->setVisible(on && mEditIsVisible);
}

QFont usrDropdown::Font() const
{
    return mList->font();
}

void usrDropdown::SetFont(const QFont& font)
{
    mList->setFont(font);
    resize(width(), mList->sizeHint().height());
}

int usrDropdown::ListCount() const
{
    return mList->count();
}

void usrDropdown::SetListIndex(int index)
{
    Select(index);
}

QString usrDropdown::Text() const
{
    return mList->currentIndex() < 0 ? QString() : mList->currentText();
}

void usrDropdown::AddItem(const QString& rsCodeField, const QString& rsTextField)
{
    mList->addItem(rsTextField);
    mCodes.append(rsCodeField);
}

void usrDropdown::Clear()
{
    mList->clear();
    mCodes.clear();
    mCode.clear();
}

bool usrDropdown::FindString(const QString& rsSearchString)
{
    const int found = mList->findText(rsSearchString, Qt::MatchStartsWith);
    if (found >= 0) {
        Select(found);
        return true;
    }
    if (mList->count() > 0)
        Select(0);
    return false;
}

void usrDropdown::PopulateByDICT(long reDICT, bool rbFirstItemIsBlank)
{
    geDICT = reDICT;
    mBlankFirst = rbFirstItemIsBlank;
    mLastQuery = QStringLiteral("SELECT * FROM ") + gDict().DICT_NAME_ByEnum(static_cast<int>(reDICT))
                 + QStringLiteral(" ORDER BY 2");
    Populate();
}

void usrDropdown::PopulateSQL(const QString& rsSQL, bool rbFirstItemIsBlank)
{
    try {
        mBlankFirst = rbFirstItemIsBlank;
        mLastQuery = rsSQL;
        Populate();
    } catch (const std::exception& e) {
        modGeneral::ShowError(e);
    }
}

void usrDropdown::Populate()
{
    Clear();
    Recordset rs = gDB().Execute(mLastQuery);
    if (mBlankFirst)
        AddItem(QString(), QString());
    for (; !rs.AtEnd(); rs.MoveNext()) {
        if (rs.IsNull(0) || rs.IsNull(1))
            throw QbError(QStringLiteral("Invalid use of Null"));
        AddItem(rs.Text(0), rs.Text(1));
    }
    ResizeDropdownArea();
}

void usrDropdown::ResizeDropdownArea()
{
    const QWidget* host = window();
    const int top = mList->mapTo(host, QPoint(0, 0)).y();
    const int available = host->height() - top - 5;
    const int rowHeight = std::max(1, mList->view()->sizeHintForRow(0) > 0 ? mList->view()->sizeHintForRow(0)
                                                                           : mList->fontMetrics().height() + 2);
    mList->setMaxVisibleItems(std::max(1, available / rowHeight));
}

void usrDropdown::Select(int index)
{
    mList->setCurrentIndex(index);
    SyncCodeFromList();
    emit Click();
}

void usrDropdown::SyncCodeFromList()
{
    const int index = mList->currentIndex();
    if (index < 0)
        mCode.clear();
    else if (index < mCodes.size())
        mCode = mCodes.at(index);
    else
        mCode = QStringLiteral("999");
}

void usrDropdown::OpenDictionary()
{
    mfrmCategories = std::make_unique<frmCategories>();
    mfrmCategories->DICT = static_cast<int>(geDICT);
    mfrmCategories->DICT_ID = mCode;
    connect(mfrmCategories.get(), &frmCategories::Refresh, this, &usrDropdown::DictionaryChanged);
    gUi().ExecDialog(mfrmCategories.get());
}

// The dictionary changed in the list window: reload and select the same code again.
void usrDropdown::DictionaryChanged()
{
    const QString code = mCode;
    Populate();
    SetCode(code);
    emit Refresh();
}

bool usrDropdown::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mEdit && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        OpenDictionary();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void usrDropdown::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int listHeight = mList->sizeHint().height();
    if (height() != listHeight) {
        resize(width(), listHeight);
        return;
    }
    mList->setGeometry(0, 0, width(), listHeight);
    mEdit->move(width() - 35, 3);
    mEdit->raise();
}

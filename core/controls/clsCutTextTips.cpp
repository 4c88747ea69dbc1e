#include "core/controls/clsCutTextTips.h"

#include "core/modGeneral.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QStyle>
#include <QToolTip>

clsCutTextTips::clsCutTextTips(QAbstractItemView* view)
    : QStyledItemDelegate(view)
{
}

void clsCutTextTips::Install(QAbstractItemView* view)
{
    view->setItemDelegate(new clsCutTextTips(view));
}

QString clsCutTextTips::CutText(const QAbstractItemView* view, const QModelIndex& index)
{
    if (!index.isValid())
        return {};
    const QString text = index.data(Qt::DisplayRole).toString();
    if (text.isEmpty())
        return {};
    QFont font = view->font();
    const QVariant cellFont = index.data(Qt::FontRole);
    if (cellFont.canConvert<QFont>())
        font = cellFont.value<QFont>();
    // The room the style leaves the text: the cell less its icon and the text margins on both sides.
    int room = view->visualRect(index).width();
    if (!index.data(Qt::DecorationRole).isNull())
        room -= view->iconSize().width() + 4;
    room -= 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
    const QFontMetrics metrics(font);
    for (const QString& line : modGeneral::Lines(text)) {
        if (metrics.horizontalAdvance(line) > room)
            return text;
    }
    return {};
}

bool clsCutTextTips::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                               const QModelIndex& index)
{
    if (event->type() == QEvent::ToolTip && index.data(Qt::ToolTipRole).toString().isEmpty()) {
        const QString whole = CutText(view, index);
        if (whole.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(event->globalPos(), whole, view->viewport(), view->visualRect(index));
        return true;
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

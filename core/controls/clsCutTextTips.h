#pragma once
// Shows a list cell's whole text as its tooltip when the cell is too narrow to show it all; a
// cell with a tooltip of its own, or one that shows whole, keeps its usual behaviour.
#include <QStyledItemDelegate>

class QAbstractItemView;

class clsCutTextTips : public QStyledItemDelegate {
public:
    explicit clsCutTextTips(QAbstractItemView* view);

    // Puts a new one on the view, owned by it.
    static void Install(QAbstractItemView* view);
    // The cell's whole text when the view cuts it, else empty.
    static QString CutText(const QAbstractItemView* view, const QModelIndex& index);

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;
};

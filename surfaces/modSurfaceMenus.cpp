#include "surfaces/modSurfaceMenus.h"

#include "core/clsDICT.h"
#include "core/clsLANG_TEXT_TO_LANG.h"
#include "core/controls/ImageList.h"
#include "core/frmCategory.h"
#include "core/modGeneral.h"
#include "platform/UiRunner.h"
#include "sources/clsMY_LIST_ITEM.h"
#include "surfaces/PopupMenu.h"

#include <QStringList>

namespace modSurfaceMenus {

int AddMyListItems(PopupMenu& menu, bool enabled)
{
    const int parent = menu.AddItem(gLangText().GetText(149) + QStringLiteral(" (1)"), QString(), 0, 0, AvuIcon::MyList);
    menu.SetItemEnabled(parent, enabled);
    const int added = menu.AddItem(QStringLiteral("[") + gLangText().GetText(148) + QLatin1Char(' ') + gLangText().GetText(143)
                                       + QStringLiteral("]"),
                                   QString(), 0, parent, AvuIcon::MyList);
    clsDICT lists;
    for (const clsDICT& list : lists.OpenRecords(MY_LIST_DICT, QStringLiteral("2")))
        menu.AddItem(PopupMenu::DataText(list.TX), QString(), list.ID.toLong(), parent, AvuIcon::MyList);
    return added;
}

QString NewMyList(QWidget* owner)
{
    frmCategory window(owner);
    window.DICT = MY_LIST_DICT;
    window.Adding = true;
    QString id;
    QObject::connect(&window, &frmCategory::Added, &window, [&id](const clsDICT& roDICT) { id = roDICT.ID; });
    gUi().ExecDialog(&window);
    return id;
}

bool SaveMyListEntry(const QString& listId, const QString& line1, const QString& line2)
{
    clsMY_LIST_ITEM entry;
    entry.MY_LIST_ITEM_LINE1 = line1;
    entry.MY_LIST_ITEM_LINE2 = line2;
    entry.MY_LIST_ID = listId;
    return entry.Save(true);
}

void SplitAddress(const QString& address, QString& line1, QString& line2)
{
    const QStringList lines = modGeneral::Lines(address);
    qsizetype first = 0;
    while (first < lines.size() - 1 && modGeneral::TrimBlanks(lines[first]).isEmpty())
        ++first;
    line1 = modGeneral::TrimBlanks(lines[first]);
    line2 = lines.mid(first + 1).join(QStringLiteral("\r\n"));
}

} // namespace modSurfaceMenus

/*
 * Shows the entries of one dictionary, named by DICT, in a single-column grid with links to add,
 * edit and delete them. The first show runs Load, so DICT, and DICT_ID if an entry is to be
 * preselected, must be set before. Each row carries its entry's ID as item data, which editing and
 * deleting read back. A save reloads the whole grid and a delete removes just its row; both then
 * emit Refresh.
 */
#include "core/frmCategories.h"

#include "core/clsDICT.h"
#include "core/clsLANG_TEXT_TO_LANG.h"
#include "core/controls/VbKeys.h"
#include "core/controls/modGrid.h"
#include "core/controls/usrHyperlink.h"
#include "core/controls/vbalGrid.h"
#include "core/frmCategory.h"
#include "core/modGeneral.h"
#include "core/modWindowParts.h"
#include "platform/UiRunner.h"

#include <QFrame>
#include <QKeyEvent>

namespace {
// The window's measures, in pixels at 15 twips per pixel.
constexpr QSize kClientSize(253, 231);    // 3795 x 3465
constexpr QRect kGridRect(8, 24, 236, 199); // 120, 360, 3540 x 2985
constexpr int kLinkTop = 5;

} // namespace

frmCategories::frmCategories(QWidget* parent) : QDialog(parent), mGrid(new vbalGrid(this)), mShpTop(new QFrame(this))
{
    setObjectName(QStringLiteral("frmCategories"));
    modWindowParts::FixedDialog(this, kClientSize, QColor(0xF4, 0xF4, 0xF4));

    // All three links start at the same spot; SpaceLinkRow spreads them out once Load has given
    // them their captions.
    for (int i = 0; i < 3; ++i) {
        mLinks[i] = new usrHyperlink(this);
        mLinks[i]->move(8, kLinkTop);
    }
    for (QFrame*& line : mLines) {
        line = modGeneral::SeparatorLine(this, QColor(0xC0, 0xC0, 0xC0));
        line->move(0, kLinkTop + 1);
    }
    connect(mLinks[0], &usrHyperlink::Click, this, &frmCategories::AddEntry);
    connect(mLinks[1], &usrHyperlink::Click, this, &frmCategories::EditEntry);
    connect(mLinks[2], &usrHyperlink::Click, this, &frmCategories::DeleteEntry);

    mShpTop->setFrameShape(QFrame::Box);
    mShpTop->setLineWidth(1);
    modWindowParts::SetTextColor(mShpTop, QColor(0xC0, 0xC0, 0xC0));
    mGrid->setGeometry(kGridRect);
    mGrid->SetGridLines(true);
    mGrid->SetBorder(false);
    mGrid->SetStretchLastColumn(true);
    mGrid->setFont(font());
    modGrid::FrameControl(*mGrid, *mShpTop);
    // The frame goes to the back so that it doesn't cover the grid it surrounds.
    mShpTop->lower();
    connect(mGrid, &vbalGrid::SelectionChange, this, &frmCategories::EnableLinks);
    connect(mGrid, &vbalGrid::DblClick, this, [this] {
        // The grid reports a double click on its empty area too. Without a selected row, EditEntry
        // would ask for row 0 and the grid would throw.
        if (modGrid::GridHasSelectedItem(*mGrid))
            EditEntry();
    });
    connect(mGrid, &vbalGrid::KeyDown, this, &frmCategories::GridKeyDown);

}

frmCategories::~frmCategories() = default;

void frmCategories::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!modWindowParts::FirstShow(this, mLoaded))
        return;
    Load();
}

void frmCategories::Load()
{
    // The texts come first: the link row is spaced by its captions, and SetupGrid uses mHeading
    // for the column.
    gxStrings();
    // The links size themselves to their captions, so the row follows the current language.
    modWindowParts::SpaceLinkRow(mLinks, mLines);
    LoadEntries();
    if (!DICT_ID.isEmpty())
        modGrid::GridSelectItemData(*mGrid, DICT_ID.toLong());
    // Called directly because no selection signal need arrive when nothing is preselected.
    EnableLinks();
}

void frmCategories::gxStrings()
{
    setWindowTitle(gLangText().GetText(20));
    mLinks[0]->SetCaption(gLangText().GetText(5));
    mLinks[1]->SetCaption(gLangText().GetText(6));
    mLinks[2]->SetCaption(gLangText().GetText(7));
    mDeleteQuestion = gLangText().GetText(21);
    mHeading = gLangText().GetText(16);
}

void frmCategories::LoadEntries()
{
    mGrid->SetRedraw(false);
    SetupGrid();
    clsDICT dictionary;
    const Collection<clsDICT> entries = dictionary.OpenRecords(DICT, QStringLiteral("2"));
    for (const clsDICT& entry : entries)
        AddEntryRow(entry);
    mGrid->SetRedraw(true);
}

void frmCategories::SetupGrid()
{
    // The column has to go as well: on a reload, adding "TX" again would be refused as a key
    // already used.
    mGrid->Clear(true);
    mGrid->AddColumn(QStringLiteral("TX"), mHeading);
    mGrid->ApplyColumns();
}

void frmCategories::AddEntryRow(const clsDICT& entry)
{
    const int row = mGrid->AddRow(entry.ID.toLong());
    mGrid->SetCellText(row, 1, entry.TX);
}

void frmCategories::EnableLinks()
{
    const bool selected = modGrid::GridHasSelectedItem(*mGrid);
    mLinks[0]->SetEnabled(true);
    mLinks[1]->SetEnabled(selected);
    mLinks[2]->SetEnabled(selected);
}

void frmCategories::GridKeyDown(int keyCode, int)
{
    if (!modGrid::GridHasSelectedItem(*mGrid))
        return;
    if (keyCode == VbKeys::Return)
        EditEntry();
    else if (keyCode == VbKeys::Delete)
        DeleteEntry();
}

void frmCategories::AddEntry()
{
    OpenEntryWindow(true);
}

void frmCategories::EditEntry()
{
    OpenEntryWindow(false);
}

void frmCategories::OpenEntryWindow(bool adding)
{
    // The window is kept after it closes and destroyed when the next one replaces it here.
    mfrmCategory = std::make_unique<frmCategory>();
    mfrmCategory->DICT = DICT;
    // The new window must know its dictionary and its entry before ExecDialog runs it. An edit
    // needs a selected row, which callers check first.
    if (adding)
        mfrmCategory->Adding = true;
    else
        mfrmCategory->DICT_ID = QString::number(mGrid->RowItemData(mGrid->SelectedRow()));
    connect(mfrmCategory.get(), &frmCategory::Refresh, this, &frmCategories::EntrySaved);
    gUi().ExecDialog(mfrmCategory.get());
}

void frmCategories::EntrySaved(const clsDICT& roDICT)
{
    // The reload makes new rows and drops the selection, so the saved entry is found again by its
    // ID.
    LoadEntries();
    modGrid::GridSelectItemData(*mGrid, roDICT.ID.toLong());
    emit Refresh();
}

void frmCategories::DeleteEntry()
{
    // Checked before the question, so nobody is asked to confirm deleting nothing.
    if (mGrid->SelectionCount() == 0)
        return;
    if (modGeneral::ShowMessage(mDeleteQuestion, vb::YesNo | vb::Question) != vb::Yes)
        return;
    if (modGrid::GridHasSelectedItem(*mGrid)) {
        const int row = mGrid->SelectedRow();
        clsDICT dictionary;
        // The row goes only when the dictionary reports the delete as done; otherwise the list
        // stays unchanged and no Refresh is sent.
        if (dictionary.Delete(DICT, QString::number(mGrid->RowItemData(row)))) {
            mGrid->RemoveRow(row);
            emit Refresh();
        }
    }
    mGrid->setFocus();
    // RemoveRow leaves nothing selected after a delete, so the edit and delete links are switched
    // off here.
    EnableLinks();
}

// F1 reaches the window from whichever control has the focus, since none of them takes it.
void frmCategories::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        modGeneral::ShowHelpTopic(24);
        return;
    }
    QDialog::keyPressEvent(event);
}

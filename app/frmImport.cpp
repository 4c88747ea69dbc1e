/*
 * Runs a three-step wizard that turns the records of a CSV file into entries of a list. Choosing a
 * file stores its field names and builds a menu of them; the user puts those names as tags into
 * two templates; leaving the template step reads the file again and makes one row per record; the
 * last step saves the ticked rows. mStep decides which panel shows, and EnableCommands brings the
 * buttons, count and heading in line with it. mRefreshSuppressed silences that refresh while rows
 * are changed in bulk.
 */
#include "app/frmImport.h"

#include "core/Globals.h"
#include "core/clsApp.h"
#include "core/clsDB.h"
#include "core/clsDICT.h"
#include "core/clsLANG_TEXT_TO_LANG.h"
#include "core/controls/ImageList.h"
#include "core/controls/modListView.h"
#include "core/controls/usrDropdown.h"
#include "core/controls/usrHyperlink.h"
#include "core/modGeneral.h"
#include "core/modWindowParts.h"
#include "platform/QbError.h"
#include "platform/UiRunner.h"
#include "sources/clsIMPORT_FIELD.h"
#include "sources/clsMY_LIST_ITEM.h"
#include "sources/frmImportCSVDelimiter.h"
#include "surfaces/PopupMenu.h"

#include <QApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>

namespace {
// The window's measures, in pixels at 15 twips per pixel.
constexpr QSize kClientSize(503, 496);      // 7545 x 7440
constexpr QRect kPanel(21, 80, 467, 347);   // 315, 1200, 7005 x 5205
constexpr int kStripTop = 440;
constexpr QSize kButtonSize(83, 25);
constexpr int kFieldsPerColumn = 20;

// The most of an entry's text a row shows: far more than its column holds, while Qt lays out the
// whole of an item's text at every paint, and a record may be a million characters long.
constexpr qsizetype kShownLength = 1000;

// Where a row keeps its entry texts (line breaks as CR LF) beside what it shows on one line.
constexpr int kRoleLine1 = Qt::UserRole + 1;
constexpr int kRoleLine2 = Qt::UserRole + 2;

// Plain text is set explicitly because QLabel otherwise guesses, and would treat a text that looks
// like markup as rich text.
QLabel* NewLabel(QWidget* parent, const QRect& geometry)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(geometry);
    return label;
}
} // namespace

// Creates the controls once, with the three step panels stacked on one rectangle. Most captions
// stay empty until gxStrings runs at the first show, so positions that depend on a caption's width
// are settled there or in ShowDelimiter.
frmImport::frmImport(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmImport"));
    modWindowParts::FixedDialog(this, kClientSize, Qt::white);

    auto* top = new QWidget(this);
    top->setGeometry(0, 0, kClientSize.width(), 56);
    // A child widget paints its own palette's background only with this set; otherwise the white
    // of the dialog would show through.
    top->setAutoFillBackground(true);
    QPalette topColour = top->palette();
    topColour.setColor(QPalette::Window, QColor(0xF4, 0xF4, 0xF4));
    top->setPalette(topColour);
    auto* imgCSV = new QLabel(top);
    imgCSV->setGeometry(14, 12, 32, 32);
    imgCSV->setPixmap(AvuImages().Icon(AvuIcon::MyList).pixmap(32, 32));
    lblHeader = NewLabel(top, QRect(56, 18, 430, 22));
    QFont headerFont = modGeneral::PointFont(QStringLiteral("Verdana"), 12);
    lblHeader->setFont(headerFont);
    modWindowParts::SetTextColor(lblHeader, QColor(0x00, 0x33, 0x99));
    mProgress = new QProgressBar(this);
    // The bar fits in the gap between the heading, which ends at 56, and the panels, which begin
    // at 80, so showing it moves nothing.
    mProgress->setGeometry(0, 56, kClientSize.width(), 8);
    mProgress->setTextVisible(false);
    mProgress->hide();

    for (QWidget*& panel : mPanel) {
        panel = new QWidget(this);
        panel->setGeometry(kPanel);
        panel->setAutoFillBackground(true);
        panel->setPalette(palette());
    }

    // The file.
    linkCSV = new usrHyperlink(mPanel[0]);
    linkCSV->move(0, 10);
    txtPath = new QLineEdit(mPanel[0]);
    // The path changes through ChooseFile and DelimiterChanged alone, which keep this text and
    // mPath in step.
    txtPath->setReadOnly(true);
    txtPath->setGeometry(0, 32, kPanel.width(), 22);
    linkDelimiter = new usrHyperlink(mPanel[0]);
    linkDelimiter->SetFont(modGeneral::PointFont(QStringLiteral("Verdana"), 6.75));
    linkDelimiter->move(0, 58);
    connect(linkCSV, &usrHyperlink::Click, this, &frmImport::ChooseFile);
    connect(linkDelimiter, &usrHyperlink::Click, this, &frmImport::OpenDelimiter);

    // The templates.
    mLine1Label = NewLabel(mPanel[1], QRect(0, 10, 200, 16));
    txtLine1 = new QLineEdit(mPanel[1]);
    txtLine1->setGeometry(0, 30, kPanel.width(), 22);
    mLines2Label = NewLabel(mPanel[1], QRect(0, 70, 200, 16));
    txtLines2 = new QPlainTextEdit(mPanel[1]);
    txtLines2->setGeometry(0, 90, kPanel.width(), 120);
    // Tab moves on to the next control instead of putting a tab character into the template.
    txtLines2->setTabChangesFocus(true);
    txtLines2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    for (int i = 0; i < 2; ++i) {
        linkInsert[i] = new usrHyperlink(mPanel[1]);
        linkInsert[i]->SetCaption(QStringLiteral("Insert Field"));
        linkInsert[i]->move(kPanel.width() - linkInsert[i]->width(), i == 0 ? 10 : 70);
        connect(linkInsert[i], &usrHyperlink::Click, this, [this, i] { InsertField(i); });
    }
    connect(txtLine1, &QLineEdit::textChanged, this, &frmImport::EnableCommands);
    connect(txtLines2, &QPlainTextEdit::textChanged, this, &frmImport::EnableCommands);

    // The records.
    mListLabel = NewLabel(mPanel[2], QRect(0, 8, 120, 16));
    usrMY_LIST_DICT = new usrDropdown(mPanel[2]);
    usrMY_LIST_DICT->setGeometry(130, 4, 240, 22);
    connect(usrMY_LIST_DICT, &usrDropdown::Click, this, &frmImport::EnableCommands);
    lvwItems = new QTreeWidget(mPanel[2]);
    lvwItems->setGeometry(0, 34, kPanel.width(), 286);
    lvwItems->setColumnCount(3);
    lvwItems->setRootIsDecorated(false);
    // Rows show one line of text each, so their heights are equal and Qt need not measure every
    // row of a long file.
    lvwItems->setUniformRowHeights(true);
    lvwItems->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lvwItems->header()->setSectionsClickable(true);
    lvwItems->header()->resizeSection(0, 44);
    lvwItems->header()->resizeSection(1, 190);
    lvwItems->installEventFilter(this);
    connect(lvwItems, &QTreeWidget::itemChanged, this, &frmImport::RowChanged);
    // Qt numbers header sections from 0, while the sort is given section + 1.
    connect(lvwItems->header(), &QHeaderView::sectionClicked, this,
            [this](int section) { modListView::ListViewSortByColumn(lvwItems, section + 1, false, false); });
    for (int i = 0; i < 2; ++i) {
        linkSelect[i] = new usrHyperlink(mPanel[2]);
        linkSelect[i]->move(0, 328);
        connect(linkSelect[i], &usrHyperlink::Click, this, [this, i] { CheckAll(i == 0); });
    }

    // The buttons.
    auto* strip = new QWidget(this);
    strip->setGeometry(0, kStripTop, kClientSize.width(), kClientSize.height() - kStripTop);
    strip->setAutoFillBackground(true);
    strip->setPalette(topColour);
    lblCount = NewLabel(strip, QRect(21, 16, 220, 22));
    lblCount->setFont(headerFont);
    modWindowParts::SetTextColor(lblCount, QColor(0x31, 0x82, 0xAF));
    cmdBack = new QPushButton(strip);
    cmdNext = new QPushButton(strip);
    cmdCancel = new QPushButton(strip);
    // Works back from the right margin: 503 - 21 - 3 * 83 - 12 = 221. The buttons then start at
    // 221, 310 and 399, and the last ends at 482, which is 21 pixels from the edge.
    int left = kClientSize.width() - 21 - 3 * kButtonSize.width() - 12;
    for (QPushButton* button : {cmdBack, cmdNext, cmdCancel}) {
        button->setAutoDefault(false);
        button->setGeometry(left, 16, kButtonSize.width(), kButtonSize.height());
        left += kButtonSize.width() + 6;
    }
    connect(cmdBack, &QPushButton::clicked, this, &frmImport::Back);
    connect(cmdNext, &QPushButton::clicked, this, &frmImport::Next);
    connect(cmdCancel, &QPushButton::clicked, this, &frmImport::reject);
}

// Defaulted here, where PopupMenu is a complete type, since destroying the pointer to the field
// menu needs its full definition.
frmImport::~frmImport() = default;

// The set-up below runs at the first show only. ShowStep comes last because EnableCommands counts
// the rows and replaces some of the captions that gxStrings has just set.
void frmImport::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!modWindowParts::FirstShow(this, mLoaded))
        return;
    gxStrings();
    usrMY_LIST_DICT->SetEditIsVisible(true);
    usrMY_LIST_DICT->PopulateByDICT(MY_LIST_DICT, false);
    // The code is set after the drop-down has been filled, so that there is an entry for it to
    // match.
    usrMY_LIST_DICT->SetCode(MY_LIST_ID);
    ShowDelimiter();
    ShowStep();
}

void frmImport::gxStrings()
{
    const clsLANG_TEXT_TO_LANG& texts = gLangText();
    setWindowTitle(texts.GetText(150));
    mLine1Label->setText(texts.GetText(41));
    mLines2Label->setText(texts.GetText(42));
    linkCSV->SetCaption(texts.GetText(159));
    mListLabel->setText(texts.GetText(143));
    mListLabel->adjustSize();
    // The label's width depends on the language, so it is fitted to its text first and the
    // drop-down is placed 10 pixels after it. The second select link follows the first in the same
    // way.
    usrMY_LIST_DICT->move(mListLabel->x() + mListLabel->width() + 10, usrMY_LIST_DICT->y());
    lvwItems->setHeaderLabels({QString(), texts.GetText(118), texts.GetText(124)});
    linkSelect[0]->SetCaption(texts.GetText(142));
    linkSelect[1]->SetCaption(texts.GetText(154));
    linkSelect[1]->move(linkSelect[0]->x() + linkSelect[0]->width() + 12, linkSelect[0]->y());
    cmdBack->setText(texts.GetText(151));
    cmdNext->setText(texts.GetText(152));
    cmdCancel->setText(texts.GetText(4));
}

void frmImport::ShowDelimiter()
{
    linkDelimiter->SetCaption(gLangText().GetText(155) + QStringLiteral(" = ") + gApp().Delimiter());
    // The caption's width changes with the delimiter, so the link is aligned again to the right
    // end of the path box: a link 100 pixels wide goes to 0 + 467 - 100 = 367.
    linkDelimiter->move(txtPath->x() + txtPath->width() - linkDelimiter->width(), linkDelimiter->y());
}

void frmImport::ShowStep()
{
    for (int k = 0; k < 3; ++k) {
        mPanel[k]->setVisible(k == mStep);
        if (k == mStep)
            mPanel[k]->raise();
    }
    EnableCommands();
}

// The one place that derives the state of the buttons, count and heading. It counts the ticked
// rows afresh at each call, so code that changes many rows sets mRefreshSuppressed first and calls
// this once at the end.
void frmImport::EnableCommands()
{
    if (mRefreshSuppressed)
        return;
    const clsLANG_TEXT_TO_LANG& texts = gLangText();
    mCheckedCount = modListView::ListViewCheckedCount(lvwItems);
    lblCount->setText(QString::number(mCheckedCount) + QLatin1Char(' ') + texts.GetText(130) + QLatin1Char(' ')
                      + QString::number(lvwItems->topLevelItemCount()));
    lblCount->setVisible(mStep == 2);
    cmdBack->setEnabled(mStep > 0);
    switch (mStep) {
    case 0:
        // The caption of Next needs no reset here: the way back from the last step leads through
        // step 1, which has already restored it.
        cmdNext->setEnabled(!txtPath->text().isEmpty());
        break;
    case 1:
        cmdNext->setEnabled(!modGeneral::TrimCrLf(txtLine1->text()).isEmpty());
        cmdNext->setText(texts.GetText(152));
        break;
    default:
        // Importing needs both a target list and at least one ticked row.
        cmdNext->setEnabled(!usrMY_LIST_DICT->Code().isEmpty() && mCheckedCount > 0);
        // The last step's button carries the wizard's own name, without the dots that the heading
        // keeps.
        cmdNext->setText(texts.GetText(150).remove(QStringLiteral("...")));
        break;
    }
    // The wizard's name ends in dots in every language: the step count stands a blank apart.
    lblHeader->setText(texts.GetText(150) + QLatin1Char(' ') + QString::number(mStep + 1) + QLatin1Char(' ')
                       + texts.GetText(130) + QStringLiteral(" 3"));
}

// Moves one step forward, or imports on the last step. A failed import returns without touching
// mStep, so the rows and their ticks stay as they were.
void frmImport::Next()
{
    switch (mStep) {
    case 0:
        mStep = 1;
        break;
    case 1:
        // The rows are built anew each time the template step is left, so ticks made before going
        // back are lost.
        LoadCsvRows();
        mStep = 2;
        break;
    default:
        if (SaveCheckedRows()) {
            // Listeners get the code of the list before the dialog is accepted.
            emit ImportCompleted(usrMY_LIST_DICT->Code());
            accept();
        }
        return;
    }
    ShowStep();
}

void frmImport::Back()
{
    if (mStep == 0)
        return;
    --mStep;
    ShowStep();
}

void frmImport::ChooseFile()
{
    const QString filter = gLangText().GetText(320) + QStringLiteral(" (*.csv);;") + gLangText().GetText(321) + QStringLiteral(" (*)");
    const QString path = gUi().OpenFileName(this, gLangText().GetText(159), QFileInfo(mPath).absolutePath(), filter);
    if (path.isEmpty())
        return;
    if (!ReadHeaderFields(path))
        return;
    mPath = path;
    txtPath->setText(path);
    // The old templates may hold tags for fields that the new file does not have.
    txtLine1->clear();
    txtLines2->clear();
    BuildFieldMenu();
    // Starting from 0 and calling Next takes the user straight to the templates once a file is
    // accepted.
    mStep = 0;
    Next();
}

// The file is read once here, so that a file the wizard cannot use is refused before it
// replaces the one accepted before.
bool frmImport::ReadHeaderFields(const QString& path)
{
    clsImportFile file;
    try {
        file.Read(path, gApp().Delimiter());
    } catch (const std::exception& e) {
        modGeneral::ShowError(e);
        return false;
    }
    // These names serve for writing the records below; BuildFieldMenu then replaces the list with
    // what it reads back from the database.
    mFieldNames = file.fields;
    clsIMPORT_FIELD field;
    try {
        // One write for all the names, not one per name.
        DbTransaction transaction(field.DB());
        if (!field.Delete())
            return true;
        mProgress->setRange(0, static_cast<int>(mFieldNames.size()));
        mProgress->show();
        for (qsizetype i = 0; i < mFieldNames.size(); ++i) {
            mProgress->setValue(static_cast<int>(i));
            field.IMPORT_FIELD_NM = mFieldNames.at(i);
            field.Save();
        }
        transaction.Commit();
    } catch (const std::exception& e) {
        modGeneral::ShowError(e);
    }
    // An error caught above also comes through here, so the bar does not stay on screen.
    mProgress->hide();
    return true;
}

// Rebuilds the menu from the stored field names. Menu item n stands for mFieldNames[n - 1], and
// FieldChosen relies on that, so list and menu must be rebuilt together and in the same order.
void frmImport::BuildFieldMenu()
{
    // Assigning the new menu destroys the previous one together with its connection to
    // FieldChosen.
    mPopMenuField = std::make_unique<PopupMenu>(this);
    mPopMenuField->Images = &AvuImages();
    mPopMenuField->MenuStyle = 1;
    mFieldNames.clear();
    for (const clsIMPORT_FIELD& field : clsIMPORT_FIELD().OpenRecords())
        mFieldNames.append(field.IMPORT_FIELD_NM);
    for (qsizetype n = 1; n <= mFieldNames.size(); ++n) {
        // A new column starts at items 21, 41 and so on: for n = 21, 20 % 20 is 0. The first test
        // keeps n = 1 out, where 0 % 20 is 0 as well.
        const bool newColumn = n > kFieldsPerColumn && (n - 1) % kFieldsPerColumn == 0;
        mPopMenuField->AddItem((newColumn ? QStringLiteral("|") : QString()) + PopupMenu::DataText(mFieldNames.at(n - 1)));
    }
    mPopMenuField->ShowFlag = true;
    connect(mPopMenuField.get(), &PopupMenu::Click, this, &frmImport::FieldChosen);
}

void frmImport::InsertField(int target)
{
    // There is no menu until a file has been accepted, so an earlier click does nothing.
    if (!mPopMenuField)
        return;
    // The choice arrives later through the menu's Click signal, which carries only the item
    // number, so the target box is remembered here.
    mInsertTarget = target;
    QWidget* box = target == 0 ? static_cast<QWidget*>(txtLine1) : static_cast<QWidget*>(txtLines2);
    const QPoint below = box->mapTo(this, QPoint(0, box->height()));
    mPopMenuField->ShowAt(below.x() * gTwipsPerPixelX, below.y() * gTwipsPerPixelY);
}

// The tag goes in at the caret, a selection is kept, and the caret ends after the tag.
void frmImport::FieldChosen(int item)
{
    // Items count from 1; the check keeps the index item - 1 inside the list.
    if (item < 1 || item > mFieldNames.size())
        return;
    const QString tag = QLatin1Char('<') + mFieldNames.at(item - 1) + QLatin1Char('>');
    if (mInsertTarget == 0) {
        txtLine1->setFocus();
        // The caret is read before setText, which moves it to the end. With the text AB, the caret
        // at 1 and a field City, the result is A<City>B and the caret goes to 1 + 6 = 7.
        const int at = txtLine1->cursorPosition();
        const QString text = txtLine1->text();
        txtLine1->setText(text.left(at) + tag + text.mid(at));
        txtLine1->setCursorPosition(at + static_cast<int>(tag.size()));
    } else {
        txtLines2->setFocus();
        QTextCursor caret = txtLines2->textCursor();
        // insertText would replace selected text, so the selection is dropped first.
        caret.clearSelection();
        caret.insertText(tag);
        // textCursor returned a copy, so the moved caret has to be handed back to the box.
        txtLines2->setTextCursor(caret);
    }
}

// Fills the list with one unticked row per record, its texts made from the two templates. It does
// not refresh the buttons itself: Next calls ShowStep afterwards, and that does.
void frmImport::LoadCsvRows()
{
    lvwItems->hide();
    mRefreshSuppressed = true;
    lvwItems->clear();
    clsImportFile file;
    try {
        file.Read(mPath, gApp().Delimiter());
    } catch (const std::exception& e) {
        modGeneral::ShowError(e);
    }
    const clsPARSE_CSV parser;
    const QString line1Template = txtLine1->text();
    const QString lines2Template = txtLines2->toPlainText();
    // The rows are collected first and added in one call, which spares the view an update for each
    // record.
    QList<QTreeWidgetItem*> rows;
    rows.reserve(static_cast<qsizetype>(file.rows.size()));
    for (const QStringList& values : file.rows) {
        auto* row = new QTreeWidgetItem;
        row->setCheckState(0, Qt::Unchecked);
        const ImportRecord record = file.Record(values);
        const QString line1 = modGeneral::WithCrLf(parser.GetText(line1Template, record));
        // A Line 1 of blanks alone would be a name that prints nothing: the row gets no texts.
        if (!modGeneral::TrimCrLf(line1).isEmpty()) {
            const QString line2 = modGeneral::WithCrLf(parser.GetText(lines2Template, record));
            // The columns show a shortened single line, while the roles below keep the whole text
            // with its line breaks. SaveCheckedRows reads the roles, so the shortening never
            // reaches the saved entry.
            row->setText(1, clsImportFile::Cut(modGeneral::OneLine(line1), kShownLength));
            row->setText(2, clsImportFile::Cut(modGeneral::OneLine(line2), kShownLength));
            row->setData(1, kRoleLine1, line1);
            row->setData(2, kRoleLine2, line2);
        }
        // A row without texts is listed all the same, which keeps one row per record; if ticked,
        // it is counted as left out when saving.
        rows.append(row);
    }
    lvwItems->addTopLevelItems(rows);
    modListView::ListViewFitColumn(lvwItems, 0);
    mRefreshSuppressed = false;
    lvwItems->show();
    if (file.truncated)
        modGeneral::ShowMessage(gLangText().GetText(180), vb::Exclamation);
}

// One transaction: after an error nothing is saved, the user is told why once, and the wizard
// stays on this step to try again. Ticked rows without a Line 1 are left out; when that leaves
// nothing, nothing is imported and the wizard stays too.
bool frmImport::SaveCheckedRows()
{
    std::vector<clsMY_LIST_ITEM::Lines> entries;
    int leftOut = 0;
    for (int i = 0; i < lvwItems->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = lvwItems->topLevelItem(i);
        if (row->checkState(0) != Qt::Checked)
            continue;
        const QString line1 = row->data(1, kRoleLine1).toString();
        if (line1.isEmpty())
            ++leftOut;
        else
            entries.push_back({clsImportFile::Cut(line1, clsImportFile::kMaxLine1), row->data(2, kRoleLine2).toString()});
    }
    if (entries.empty()) {
        modGeneral::ShowMessage(gLangText().GetText(181), vb::Exclamation);
        return false;
    }
    try {
        clsMY_LIST_ITEM::AddEntries(usrMY_LIST_DICT->Code(), entries);
    } catch (const std::exception& e) {
        modGeneral::ShowMessage(gLangText().GetText(182).arg(modGeneral::DatabaseErrorPrompt(ErrorDescription(e))),
                                vb::Exclamation);
        return false;
    }
    // The notice about rows left out comes only after the entries were added, with one text for a
    // single row and another, taking the number, for several.
    if (leftOut == 1)
        modGeneral::ShowMessage(gLangText().GetText(183), vb::Information);
    else if (leftOut > 1)
        modGeneral::ShowMessage(gLangText().GetText(184).arg(leftOut),
                                vb::Information);
    return true;
}

void frmImport::CheckAll(bool checked)
{
    // Each tick raises itemChanged, and through RowChanged every row would cause a full recount.
    // With that muted, the loop below sets the icons and one EnableCommands does the counting.
    mRefreshSuppressed = true;
    if (checked)
        modListView::ListViewCheckAll(lvwItems);
    else
        modListView::ListViewUncheckAll(lvwItems);
    for (int i = 0; i < lvwItems->topLevelItemCount(); ++i)
        SetRowIcon(lvwItems->topLevelItem(i));
    mRefreshSuppressed = false;
    EnableCommands();
}

void frmImport::RowChanged(QTreeWidgetItem* item, int column)
{
    if (mRefreshSuppressed || column != 0)
        return;
    // Setting the icon changes column 0 and so raises itemChanged again; the flag stops this
    // method from calling itself.
    mRefreshSuppressed = true;
    SetRowIcon(item);
    mRefreshSuppressed = false;
    EnableCommands();
}

void frmImport::SetRowIcon(QTreeWidgetItem* item)
{
    // An empty QIcon removes the picture when the tick is cleared.
    item->setIcon(0, item->checkState(0) == Qt::Checked ? AvuImages().Icon(AvuIcon::Contact) : QIcon());
}

void frmImport::OpenDelimiter()
{
    frmImportCSVDelimiter dialog(this);
    // The signal is connected before the dialog runs, so a new delimiter is applied while the
    // dialog is still being executed.
    connect(&dialog, &frmImportCSVDelimiter::Refresh, this, &frmImport::DelimiterChanged);
    gUi().ExecDialog(&dialog);
}

// The chosen file is split anew at the new delimiter: its field names at once, its records (read
// with the old delimiter) at the next step. A file that no longer reads is given up, so that
// nothing is imported from fields of the old delimiter.
void frmImport::DelimiterChanged()
{
    ShowDelimiter();
    if (mPath.isEmpty())
        return;
    lvwItems->clear();
    // Unlike ChooseFile, this keeps the templates and the current step; only the menu follows the
    // newly split names.
    if (ReadHeaderFields(mPath)) {
        BuildFieldMenu();
    } else {
        mPath.clear();
        // With the path empty, the EnableCommands call below disables Next on the file step until
        // another file is chosen.
        txtPath->clear();
        mPopMenuField.reset();
        mFieldNames.clear();
    }
    EnableCommands();
}

void frmImport::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        modGeneral::ShowHelpTopic(10);
        return;
    }
    QDialog::keyPressEvent(event);
}

bool frmImport::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lvwItems && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Ctrl+A ticks every row. Returning true keeps the key from the list, which would
        // otherwise select all rows; the exact comparison lets combinations such as Ctrl+Shift+A
        // through.
        if (key->key() == Qt::Key_A && key->modifiers() == Qt::ControlModifier) {
            CheckAll(true);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

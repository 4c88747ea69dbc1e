/*
 * Builds a fixed-size design window from a table of places in twips and runs it until it closes.
 * The table is copied to mForm and widened when the desktop's font needs wider measure boxes. On
 * first show the stored design, or a starting page size, fills the boxes; after that each edit is
 * compared with the record's texts to enable the buttons, and acceptable measures go to the
 * preview. A save and a test print share one check that also turns the measures into stored form.
 * The derived editor supplies record, preview and printing through virtual functions.
 */
#include "catalogue/frmDesignEditor.h"

#include "core/Globals.h"
#include "core/clsLANG_TEXT_TO_LANG.h"
#include "core/controls/ImageList.h"
#include "core/controls/modGradient.h"
#include "core/controls/usrDropdown.h"
#include "core/modGeneral.h"
#include "core/modWindowParts.h"
#include "core/modNumber.h"
#include "platform/UiRunner.h"

#include <QComboBox>
#include <QFontMetricsF>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <cmath>

namespace {

// The mark takes the six pixels left of the given place: at 15 twips to the pixel, left 1575 is
// pixel 105 and the mark covers 99 to 104. The parent owns the label, so callers may drop the
// pointer.
QLabel* RequiredMark(QWidget* parent, int left, int top)
{
    auto* mark = new QLabel(QStringLiteral("*"), parent);
    mark->setStyleSheet(QStringLiteral("color: rgb(210, 40, 40); font-weight: bold;"));
    mark->setGeometry(modGeneral::TwipsToPixelsX(left) - 6, modGeneral::TwipsToPixelsX(top), 6, 14);
    return mark;
}

// The least room between a measure box and the preview, in twips, as the sheet editors leave it.
constexpr int kBoxGap = 135;
// The width the boxes were designed at, in twips: the least they are given.
constexpr int kDesignedBoxWidth = 645;

// The width, in pixels, that a measure box needs in its font and the desktop's style to show the
// widest measure of the seeded designs whole: six digits and a decimal point ("11.6929", "0.15625").
int MeasureBoxWidth(const QLineEdit& box)
{
    // A line edit keeps two pixels of room on each side of its text, and one for the cursor.
    const QMargins margins = box.textMargins();
    // Rounded up, since a width cut to a whole pixel could clip the last digit. A text of 48
    // pixels without text margins gives contents of 48 + 4 + 1 = 53, to which the style adds its
    // frame.
    const int text = static_cast<int>(std::ceil(QFontMetricsF(box.font()).horizontalAdvance(QStringLiteral("00.0000"))));
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.lineWidth = box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box);
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    const QSize contents(text + 2 * 2 + 1 + margins.left() + margins.right(), box.sizeHint().height());
    return box.style()->sizeFromContents(QStyle::CT_LineEdit, &option, contents, &box).width();
}

} // namespace

// Joins boxes and places by index: a place list shorter than its boxes throws from at(), surplus
// places are ignored. It is static so that an editor can call it while building the form for this
// class's constructor.
void frmDesignEditor::PlaceBoxes(Form& form, const clsDesignCheck::DesignBoxes& boxes,
                                 const std::vector<std::array<int, 3>>& groupPlaces, const std::vector<QPoint>& boxPlaces)
{
    for (std::size_t g = 0; g < boxes.groups.size(); ++g) {
        const auto& [top, lineTop, lineRight] = groupPlaces.at(g);
        form.groups.push_back({boxes.groups[g].text, boxes.groups[g].caption, top, lineTop, lineRight});
    }
    for (std::size_t i = 0; i < boxes.measures.size(); ++i) {
        const clsDesignCheck::DesignBoxes::Measure& m = boxes.measures[i];
        form.measures.push_back({m.group, m.text, m.caption, m.kind, boxPlaces.at(i).x(), boxPlaces.at(i).y()});
    }
}

frmDesignEditor::frmDesignEditor(const Form& form, QWidget* parent) : QDialog(parent), mForm(form)
{
    setObjectName(QString::fromLatin1(form.name));
    modWindowParts::FixedDialog(this, form.width, form.height, QColor(244, 244, 244));
    // Boxes wider than designed push the preview and what stands right of it over, and the
    // window grows by as much, so that each box keeps its room beside the preview.
    const int boxWidth = [this] {
        // As a child of the window the probe takes on its font and style; it is gone when the
        // lambda returns. Its width is turned from pixels into twips, the unit of the form.
        const QLineEdit probe(this);
        return std::max(kDesignedBoxWidth, MeasureBoxWidth(probe) * gTwipsPerPixelX);
    }();
    // The box with the largest need decides. A box at 1650 that is 900 wide needs 1650 + 900 + 135
    // = 2685, so a canvas at 2535 shifts by 150. At the designed 645 the sum is 2430 and nothing
    // moves.
    int shift = 0;
    for (const Measure& m : form.measures)
        shift = std::max(shift, m.left + boxWidth + kBoxGap - form.canvas.x());
    if (shift > 0) {
        mForm.width += shift;
        mForm.category.setWidth(mForm.category.width() + shift);
        mForm.description.setWidth(mForm.description.width() + shift);
        for (Group& g : mForm.groups)
            g.lineRight += shift;
        for (QRect* preview : {&mForm.canvas, &mForm.strip, &mForm.surface})
            preview->translate(shift, 0);
        // Test Design stands at the left; Save and Close at the right.
        mForm.buttonLefts[1] += shift;
        mForm.buttonLefts[2] += shift;
        // The window was sized for the unshifted form; it needs its new size before the header and
        // its shadow take theirs from width().
        setFixedSize(modGeneral::TwipsRect(0, 0, mForm.width, mForm.height).size());
    }

    // From here on places come from mForm, as the form parameter still holds the unshifted ones.
    picTop = new QWidget(this);
    picTop->setGeometry(0, 0, width(), modGeneral::TwipsToPixelsX(735));
    picTop->installEventFilter(this);
    imgTop = new QLabel(picTop);
    imgTop->setGeometry(modGeneral::TwipsRect(120, 120, 480, 480));
    imgTop->setPixmap(AvuImages().Picture(mForm.icon).scaled(imgTop->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    lblTopCaption = new QLabel(QString::fromLatin1(mForm.title), picTop);
    lblTopCaption->setFont(modGeneral::PointFont(QStringLiteral("Verdana"), 15.75));
    lblTopCaption->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    lblTopCaption->move(modGeneral::TwipsToPixelsX(735), modGeneral::TwipsToPixelsX(180));
    auto* shadow = new QLabel(this);
    shadow->setGeometry(0, modGeneral::TwipsToPixelsX(735), width(), modGeneral::TwipsToPixelsX(105));
    shadow->setStyleSheet(QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgb(170, 170, 170), "
                                         "stop:1 rgb(244, 244, 244));"));

    lblCategory = new QLabel(QStringLiteral("Category"), this);
    lblCategory->move(modGeneral::TwipsToPixelsX(165), modGeneral::TwipsToPixelsX(mForm.category.y() + 45));
    usrCategory = new usrDropdown(this);
    // The dropdown keeps the height of its list; given that height it lays itself out at once.
    const QRect category = modGeneral::TwipsRect(mForm.category.x(), mForm.category.y(), mForm.category.width(), mForm.category.height());
    usrCategory->setGeometry(category.x(), category.y(), category.width(), usrCategory->List()->sizeHint().height());
    RequiredMark(this, mForm.markLeft, mForm.category.y());
    lblProduct = new QLabel(QStringLiteral("Product"), this);
    lblProduct->move(modGeneral::TwipsToPixelsX(165), modGeneral::TwipsToPixelsX(mForm.number.y() + 45));
    txtLabels[0] = new QLineEdit(this);
    txtLabels[0]->setGeometry(modGeneral::TwipsRect(mForm.number.x(), mForm.number.y(), mForm.number.width(), mForm.number.height()));
    txtLabels[1] = new QLineEdit(this);
    txtLabels[1]->setGeometry(modGeneral::TwipsRect(mForm.description.x(), mForm.description.y(), mForm.description.width(), mForm.description.height()));
    RequiredMark(this, mForm.markLeft, mForm.number.y());

    QFont groupFont = modGeneral::PointFont(QStringLiteral("Verdana"), 9.75);
    for (const Group& g : mForm.groups) {
        auto* header = new QLabel(QString::fromLatin1(g.caption), this);
        header->setFont(groupFont);
        header->setStyleSheet(QStringLiteral("color: rgb(0, 128, 0);"));
        header->move(modGeneral::TwipsToPixelsX(165), modGeneral::TwipsToPixelsX(g.top));
        lblGroupHeader.push_back(header);
        auto* line = new QFrame(this);
        line->setStyleSheet(QStringLiteral("background: rgb(192, 192, 192);"));
        line->setGeometry(0, modGeneral::TwipsToPixelsX(g.lineTop), modGeneral::TwipsToPixelsX(g.lineRight), 1);
        Lin.push_back(line);
    }
    // One index ties the form's measures to lblCaption and txt, and is also what PreviewMeasure
    // and PointArrows receive, so their order must stay the same.
    for (int i = 0; i < static_cast<int>(mForm.measures.size()); ++i) {
        const Measure& m = mForm.measures[i];
        auto* caption = new QLabel(QString::fromLatin1(m.caption), this);
        caption->move(modGeneral::TwipsToPixelsX(165), modGeneral::TwipsToPixelsX(m.top + 45));
        lblCaption.push_back(caption);
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("txt%1").arg(i));
        box->setGeometry(modGeneral::TwipsRect(m.left, m.top, boxWidth, 330));
        new modGeneral::NumericKeyFilter(box, false, true, false, false);
        box->installEventFilter(this);
        connect(box, &QLineEdit::textChanged, this, [this, i] { MeasureChanged(i); });
        txt.push_back(box);
    }

    shpCanvas = new QFrame(this);
    shpCanvas->setGeometry(modGeneral::TwipsRect(mForm.canvas.x(), mForm.canvas.y(), mForm.canvas.width(), mForm.canvas.height()));
    shpCanvas->setStyleSheet(QStringLiteral("QFrame { border: 1px solid rgb(192, 192, 192); background: white; }"));
    imgPreview = new QLabel(this);
    imgPreview->setGeometry(modGeneral::TwipsRect(mForm.strip.x(), mForm.strip.y(), mForm.strip.width(), mForm.strip.height()));
    imgPreview->setStyleSheet(QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgb(250, 250, 250), "
                                             "stop:1 rgb(226, 226, 226));"));
    lblPreview = new QLabel(QStringLiteral("Preview"), this);
    lblPreview->setGeometry(imgPreview->geometry());
    lblPreview->setAlignment(Qt::AlignCenter);
    lblPreview->setFont(groupFont);
    lblPreview->setStyleSheet(QStringLiteral("color: rgb(128, 128, 128); background: transparent;"));

    cmdPrint = new QPushButton(QStringLiteral("Test Design..."), this);
    cmdSave = new QPushButton(QStringLiteral("Save"), this);
    cmdClose = new QPushButton(QStringLiteral("Close"), this);
    const int widths[3] = {1950, 1155, 1155};
    QPushButton* buttons[3] = {cmdPrint, cmdSave, cmdClose};
    for (int i = 0; i < 3; ++i) {
        // Qt makes a dialog's push buttons auto-default, so one of them would answer Enter as the
        // focus moves. With that off only Save can be the default, when the form says so.
        buttons[i]->setAutoDefault(false);
        buttons[i]->setGeometry(modGeneral::TwipsRect(mForm.buttonLefts[i], mForm.buttonTop, widths[i], 375));
    }
    cmdSave->setDefault(mForm.saveIsDefault);
    connect(cmdPrint, &QPushButton::clicked, this, &frmDesignEditor::cmdPrint_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmDesignEditor::cmdSave_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmDesignEditor::reject);
    for (QLineEdit* box : txtLabels) {
        connect(box, &QLineEdit::textChanged, this, &frmDesignEditor::EnableCommands);
        box->installEventFilter(this);
    }
    connect(usrCategory, &usrDropdown::Click, this, &frmDesignEditor::EnableCommands);
}

frmDesignEditor::~frmDesignEditor() = default;

// The canvas and the strip exist before a derived constructor can call this; raising the surface
// keeps it above them. Its rectangle comes from mForm and so includes the shift.
void frmDesignEditor::SetPreview(QWidget* surface)
{
    surface->setGeometry(modGeneral::TwipsRect(mForm.surface.x(), mForm.surface.y(), mForm.surface.width(), mForm.surface.height()));
    surface->raise();
}

void frmDesignEditor::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!modWindowParts::FirstShow(this, mLoaded))
        return;
    // Loading waits for the first show because it calls virtual functions of the derived editor,
    // which this constructor could not reach, and reads Adding, which a caller can set only after
    // construction.
    Load();
}

void frmDesignEditor::Load()
{
    // While this is set EnableCommands returns at once, so half-filled boxes are not compared with
    // the record. MeasureChanged still passes values to the preview, which has its redraw off
    // meanwhile.
    mbLoading = true;
    gxStrings();
    SetPreviewRedraw(false);
    usrCategory->SetEditIsVisible(true);
    usrCategory->PopulateByDICT(mForm.dictionary, false);
    if (Adding) {
        // No category is chosen for the user: the list shows none until one is picked.
        usrCategory->SetListIndex(-1);
        // The other measures stay empty in a new design, which keeps Save and the test print off
        // until they are filled.
        txt[0]->setText(QStringLiteral("8.5"));
        txt[1]->setText(QStringLiteral("11"));
    } else {
        OpenDesign();
        // The record must be open before its texts are asked for. Positions 0 to 2 are category,
        // number and description, so box i takes text 3 + i.
        const QStringList stored = StoredTexts();
        txtLabels[0]->setText(stored.value(1));
        txtLabels[1]->setText(stored.value(2));
        for (std::size_t i = 0; i < txt.size(); ++i)
            txt[i]->setText(stored.value(3 + static_cast<int>(i)));
        usrCategory->SetCode(stored.value(0));
        LoadExtra();
    }
    // A value longer than its box shows from its start ("0.1562", never ".15625").
    for (QLineEdit* box : txt)
        box->setCursorPosition(0);
    setWindowTitle(gLangText().GetText(Adding ? 5 : 6));
    // Cleared before EnableCommands, or that call would return at once and leave the buttons as
    // they were built.
    mbLoading = false;
    SetPreviewRedraw(true);
    EnableCommands();
}

void frmDesignEditor::gxStrings()
{
    const clsLANG_TEXT_TO_LANG& texts = gLangText();
    lblTopCaption->setText(texts.GetText(mForm.titleText));
    lblTopCaption->adjustSize();
    lblCategory->setText(texts.GetText(16));
    lblCategory->adjustSize();
    lblProduct->setText(texts.GetText(81));
    lblProduct->adjustSize();
    for (std::size_t g = 0; g < lblGroupHeader.size(); ++g) {
        QLabel* header = lblGroupHeader[g];
        header->setText(texts.GetText(mForm.groups[g].text));
        header->adjustSize();
        // A longer or shorter translated header keeps its gap to the line.
        const int left = header->x() + header->width() + 4;
        // The line's right end stays where the form puts it and only its start follows the header.
        // A header reaching past that end still leaves a line of one pixel, not a negative width.
        Lin[g]->setGeometry(left, Lin[g]->y(), std::max(1, modGeneral::TwipsToPixelsX(mForm.groups[g].lineRight) - left), 1);
    }
    for (std::size_t i = 0; i < lblCaption.size(); ++i) {
        lblCaption[i]->setText(texts.GetText(mForm.measures[i].text));
        lblCaption[i]->adjustSize();
    }
    lblPreview->setText(texts.GetText(153));
    cmdPrint->setText(texts.GetText(97));
    cmdSave->setText(texts.GetText(3));
    cmdClose->setText(texts.GetText(4));
    gxExtraStrings();
}

// Compares the window with the record position by position, so both lists must keep the same
// order. It compares text, not value: "8.50" over a stored "8.5" counts as a change.
void frmDesignEditor::EnableCommands()
{
    if (mbLoading)
        return;
    const QStringList stored = StoredTexts();
    QStringList shown = {usrCategory->Code(), txtLabels[0]->text(), txtLabels[1]->text()};
    for (QLineEdit* box : txt)
        shown.append(box->text());
    bool dirty = ExtraDirty();
    bool complete = true;
    for (int i = 0; i < shown.size(); ++i) {
        dirty = dirty || shown[i] != stored.value(i);
        complete = complete && !shown[i].isEmpty();
    }
    // Complete means that no text is empty, category and description included. The test print
    // needs only that, so an unchanged design can be printed; Save also needs a change. With a gap
    // mbDirty is false even after edits, and reject() goes by it too.
    mbDirty = dirty && complete;
    cmdPrint->setEnabled(complete);
    cmdSave->setEnabled(mbDirty);
}

void frmDesignEditor::MeasureChanged(int index)
{
    EnableCommands();
    // A text that is no acceptable measure leaves the preview as it was, so no typed value can
    // make it lay out an absurd sheet.
    if (const std::optional<double> value = clsDesignCheck::Value(mForm.measures[index].kind, txt[index]->text()))
        PreviewMeasure(index, *value);
}

// Serves both the save and the test print. Boxes are named by the captions on screen, so a refusal
// speaks the user's language. After a refusal measures is left as it was; after success it holds
// the stored form, "08.50" as "8.5", while the box keeps what was typed.
bool frmDesignEditor::CheckedMeasures(QStringList& measures)
{
    std::vector<clsDesignCheck::Box> boxes;
    for (std::size_t i = 0; i < txt.size(); ++i) {
        const int group = mForm.measures[i].group;
        boxes.push_back({lblCaption[i]->text(), lblGroupHeader[group]->text(), mForm.measures[i].kind, txt[i]->text()});
    }
    int failing = 0;
    QString problem = clsDesignCheck::Problem(boxes, &failing);
    // Asked only once each box passes on its own, because a fit check works with their values
    // together.
    if (problem.isEmpty())
        problem = FitProblem(boxes, &failing);
    if (!problem.isEmpty()) {
        modGeneral::ShowMessage(problem, vb::OKOnly | vb::Exclamation);
        txt[failing]->setFocus();
        return false;
    }
    measures.clear();
    for (std::size_t i = 0; i < txt.size(); ++i)
        measures.append(clsDesignCheck::StoredText(mForm.measures[i].kind, txt[i]->text()));
    return true;
}

// The record is touched only after the number and the measures have passed; the first refusal ends
// the save and leaves the window open.
bool frmDesignEditor::SaveDesign()
{
    const QString numberProblem = clsDesignCheck::ProductNumberProblem(lblProduct->text(), txtLabels[0]->text());
    if (!numberProblem.isEmpty()) {
        modGeneral::ShowMessage(numberProblem, vb::OKOnly | vb::Exclamation);
        txtLabels[0]->setFocus();
        return false;
    }
    QStringList measures;
    if (!CheckedMeasures(measures))
        return false;
    if (!StoreDesign(modGeneral::TrimBlanks(txtLabels[0]->text()), modGeneral::TrimBlanks(txtLabels[1]->text()),
                     usrCategory->Code(), measures))
        return false;
    EnableCommands();
    return true;
}

void frmDesignEditor::cmdSave_Click()
{
    if (!SaveDesign())
        return;
    // Cleared by hand, since EnableCommands may still see a change after a save: a box showing
    // "08.50" differs from the stored "8.5".
    mbDirty = false;
    accept();
}

// Prints what the boxes hold without saving it. The product number is not checked, as only the
// measures are passed on.
void frmDesignEditor::cmdPrint_Click()
{
    QStringList measures;
    if (CheckedMeasures(measures))
        PrintTest(measures);
}

// The Close button, Escape and the title bar's close button all come through here. Saving from the
// question runs the same checks as the Save button, but the dialog's result is still Rejected, so
// a caller cannot tell from it that a save took place.
void frmDesignEditor::reject()
{
    if (!modGeneral::MayCloseUnsaved(mbDirty, gLangText().GetText(8), [this] { return SaveDesign(); }))
        return;
    mbDirty = false;
    QDialog::reject();
}

void frmDesignEditor::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        modGeneral::ShowHelpTopic(16);
        return;
    }
    // Without a default button Enter does nothing here (QDialog would press the first button).
    if (!mForm.saveIsDefault && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter))
        return;
    QDialog::keyPressEvent(event);
}

bool frmDesignEditor::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true keeps the widget's own painting from following the gradient. The icon and the
    // caption are child widgets and get their own paint events.
    if (watched == picTop && event->type() == QEvent::Paint) {
        modGradient::PaintGradient(picTop, 2);
        return true;
    }
    if (event->type() == QEvent::FocusIn) {
        for (std::size_t i = 0; i < txt.size(); ++i) {
            if (watched == txt[i]) {
                modGeneral::SelectAllText(txt[i]);
                PointArrows(static_cast<int>(i));
            }
        }
        for (QLineEdit* box : txtLabels) {
            if (watched == box)
                modGeneral::SelectAllText(box);
        }
    } else if (event->type() == QEvent::FocusOut) {
        for (QLineEdit* box : txt) {
            if (watched == box)
                box->setCursorPosition(0);
        }
    } else if (event->type() == QEvent::KeyPress) {
        for (QLineEdit* box : txt) {
            // The filter runs before the box takes the key, so the box still holds its old text
            // here.
            if (watched == box)
                MeasureKeyTyped();
        }
    }
    return QDialog::eventFilter(watched, event);
}

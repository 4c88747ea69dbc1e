#pragma once
// What the three design editors share: the header, the category and product rows, the measure
// boxes in their groups beside a live preview, the rule that enables Save and "Test Design...",
// the checks before a save or a test print, and the question on closing with unsaved changes.
// Each editor adds its record, its preview surface and its test document.
#include "catalogue/clsDesignCheck.h"

#include <QDialog>
#include <QPoint>
#include <QRect>
#include <QStringList>
#include <array>
#include <vector>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class usrDropdown;

class frmDesignEditor : public QDialog {
    Q_OBJECT
public:
    ~frmDesignEditor() override;

    // True to create a new design; false to edit the design named by the editor's id field.
    bool Adding = false;

    QWidget* picTop;
    QLabel* imgTop;
    QLabel* lblTopCaption;
    QLabel* lblCategory;
    usrDropdown* usrCategory;
    QLabel* lblProduct;
    // The product number and the description.
    QLineEdit* txtLabels[2];
    std::vector<QLabel*> lblGroupHeader;
    std::vector<QFrame*> Lin;
    std::vector<QLabel*> lblCaption;
    std::vector<QLineEdit*> txt;
    QFrame* shpCanvas;
    QLabel* imgPreview;
    QLabel* lblPreview;
    QPushButton* cmdPrint;
    QPushButton* cmdSave;
    QPushButton* cmdClose;

public slots:
    // Closing with complete, unsaved changes asks whether to save them first.
    void reject() override;

protected:
    struct Group {
        int text;
        const char* caption;
        int top;
        int lineTop;
        int lineRight;
    };
    struct Measure {
        int group;
        int text;
        const char* caption;
        clsDesignCheck::Kind kind;
        int left;
        int top;
    };
    // The window's place of everything, in twips. Measure boxes that need more width than designed
    // to show a measure whole move the preview, and what stands right of it, over by as much.
    struct Form {
        const char* name;
        int width, height;
        int titleText;
        const char* title;
        int icon;
        int dictionary;
        QRect category, number, description;
        int markLeft;
        std::vector<Group> groups;
        std::vector<Measure> measures;
        QRect canvas, strip, surface;
        int buttonTop;
        int buttonLefts[3];
        bool saveIsDefault;
    };

    // Adds the boxes the editor shares with the design check to its form: group g where
    // groupPlaces[g] says (top, line top, line right), box i at boxPlaces[i] (left, top).
    static void PlaceBoxes(Form& form, const clsDesignCheck::DesignBoxes& boxes,
                           const std::vector<std::array<int, 3>>& groupPlaces, const std::vector<QPoint>& boxPlaces);

    frmDesignEditor(const Form& form, QWidget* parent);
    // Places the preview surface in its rectangle.
    void SetPreview(QWidget* surface);

    // The record's texts in the order of the window's values: category id, number, description,
    // then the measures in box order.
    virtual QStringList StoredTexts() const = 0;
    // Editing: opens the record of the editor's id.
    virtual void OpenDesign() = 0;
    // Values the editor adds (the tent-card orientation), filled after the boxes.
    virtual void LoadExtra() {}
    virtual bool ExtraDirty() const { return false; }
    virtual void SetPreviewRedraw(bool redraw) = 0;
    virtual void PreviewMeasure(int index, double value) = 0;
    virtual void PointArrows(int index) = 0;
    virtual void MeasureKeyTyped() {}
    // Writes the values into the record, saves it, reads it back and reports it; false when the
    // database refused it (its message shown).
    virtual bool StoreDesign(const QString& number, const QString& description, const QString& category,
                             const QStringList& measures) = 0;
    // The refusal of measures that each pass but together cannot be printed, or the empty text.
    virtual QString FitProblem(const std::vector<clsDesignCheck::Box>& boxes, int* failing) const
    {
        (void)boxes;
        (void)failing;
        return QString();
    }
    // Prints the test page of the measures as the save would store them.
    virtual void PrintTest(const QStringList& measures) = 0;

    void EnableCommands();
    // Captions of the controls an editor adds, applied with the others.
    virtual void gxExtraStrings() {}

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Load();
    void gxStrings();
    void MeasureChanged(int index);
    // The measures as stored, or false after the refusal of the first unacceptable box was shown.
    bool CheckedMeasures(QStringList& measures);
    bool SaveDesign();
    void cmdSave_Click();
    void cmdPrint_Click();

    Form mForm;
    bool mbLoading = false;
    bool mbDirty = false;
    bool mLoaded = false;
};

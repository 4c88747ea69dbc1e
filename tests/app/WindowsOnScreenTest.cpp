// Every window of the program on a full-HD screen at a desktop scale of 1 and of 2, in German,
// the language of the longest words: each fits the screen's free area, needs no scrolling, and
// shows its captions whole. The design editors, on a laptop's screen too, show every measure of
// every seeded design whole.
#include "app/frmAbout.h"
#include "app/frmFeatureTour.h"
#include "app/frmForums.h"
#include "app/frmImport.h"
#include "app/frmLang.h"
#include "app/frmLangEdit.h"
#include "app/frmMain.h"
#include "app/frmMain_99_Forums.h"
#include "app/frmMyLists.h"
#include "catalogue/frmEnvelopeDesign.h"
#include "catalogue/frmLabelDesign.h"
#include "catalogue/frmProducts.h"
#include "catalogue/frmTentCardDesign.h"
#include "core/Globals.h"
#include "core/clsDB.h"
#include "core/clsLANG_TEXT_TO_LANG.h"
#include "core/controls/usrHyperlink.h"
#include "core/frmCategories.h"
#include "core/frmCategory.h"
#include "core/modGeneral.h"
#include "core/modWindowParts.h"
#include "designs/frmFontStyle.h"
#include "designs/frmFontStyles.h"
#include "sources/frmImportCSVDelimiter.h"
#include "sources/frmMyListItem.h"
#include "surfaces/frmLabelEdit.h"
#include "tests/support/TestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Set in the child process that the screen test starts on the screen it names.
const char* const kScreenChild = "QB_SCREEN_CHILD";

QString Where(const QWidget* widget)
{
    QStringList path;
    for (const QWidget* w = widget; w && !w->isWindow(); w = w->parentWidget())
        path.prepend(QString::fromLatin1(w->metaObject()->className()) + (w->objectName().isEmpty() ? QString() : QLatin1Char('#') + w->objectName()));
    return path.join(QLatin1Char('/'));
}

// What of the window's captions is cut: a label's lines wider or taller than its contents, a
// button's or tick box's text wider than the button leaves it, a link shown with an ellipsis, a
// tab's caption elided, or a caption standing partly outside what holds it.
QStringList CutCaptions(const QWidget* window)
{
    QStringList cut;
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(window))
            continue;
        QString text;
        bool fits = true;
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            text = label->text();
            if (text.isEmpty() || label->textFormat() == Qt::RichText)
                continue;
            const QFontMetrics metrics(label->font());
            const QRect room = label->contentsRect();
            if (label->wordWrap()) {
                fits = label->heightForWidth(label->width()) <= label->height();
            } else {
                const QStringList lines = text.split(QLatin1Char('\n'));
                for (const QString& line : lines)
                    fits = fits && metrics.horizontalAdvance(line) <= room.width();
                fits = fits && metrics.height() + (lines.size() - 1) * metrics.lineSpacing() <= room.height();
            }
        } else if (const auto* check = qobject_cast<const QCheckBox*>(widget)) {
            text = check->text();
            fits = check->sizeHint().width() <= check->width();
        } else if (const auto* radio = qobject_cast<const QRadioButton*>(widget)) {
            text = radio->text();
            fits = radio->sizeHint().width() <= radio->width();
        } else if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
            text = button->text();
            if (text.isEmpty())
                continue;
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = text;
            const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            fits = QFontMetrics(button->font()).horizontalAdvance(text) <= room.width();
        } else if (const auto* link = qobject_cast<const usrHyperlink*>(widget)) {
            text = link->Caption();
            fits = !link->IsCut();
        } else if (const auto* bar = qobject_cast<const QTabBar*>(widget)) {
            for (int i = 0; i < bar->count(); ++i) {
                const QFontMetrics metrics(bar->font());
                if (bar->tabRect(i).width() < metrics.horizontalAdvance(bar->tabText(i)))
                    cut << Where(widget) + QStringLiteral(": ") + bar->tabText(i);
            }
            continue;
        } else {
            continue;
        }
        const QWidget* holder = widget->parentWidget();
        if (fits && holder && !holder->rect().contains(widget->geometry()))
            fits = false;
        if (!fits)
            cut << Where(widget) + QStringLiteral(": ") + text;
    }
    return cut;
}

struct WindowCase {
    const char* name;
    std::function<std::unique_ptr<QWidget>()> open;
    // The sheet design editors stand their measures in one column, taller than the free area of a
    // full-HD screen at a scale of 2: there their content scrolls, Save and Cancel in reach.
    bool scrollsAtScaleTwo = false;
};

// The window's frame, as the desktop draws it around the window.
QRect OuterFrame(const QWidget& window)
{
    return QRect(window.pos(), window.size().grownBy(modGeneral::FrameAllowance(&window)));
}

template <typename Window>
std::unique_ptr<QWidget> Made(const std::function<void(Window&)>& setUp = {})
{
    auto window = std::make_unique<Window>();
    if (setUp)
        setUp(*window);
    return window;
}

// True when a box shows the whole of its text: it looks the same with the cursor at either end,
// so nothing of the text is scrolled out of sight.
bool ShowsWhole(QLineEdit* box)
{
    box->setCursorPosition(0);
    const QImage start = box->grab().toImage();
    box->setCursorPosition(static_cast<int>(box->text().size()));
    const QImage end = box->grab().toImage();
    box->setCursorPosition(0);
    return start == end;
}

// Runs the tests the filter names in child processes, one on each screen of the fixtures in
// screens/ at each desktop scale given; a failure in any fails the caller.
void RunOnScreens(const QString& filter, const std::vector<std::pair<const char*, const char*>>& screensAndScales)
{
    // Qt's offscreen platform reads the path of its screens' file as Latin-1: the files are handed
    // to it from a folder of plain letters in /tmp, whatever folder the clone is in.
    QTemporaryDir screens(QStringLiteral("/tmp/quenbrook-screens-XXXXXX"));
    ASSERT_TRUE(screens.isValid());
    std::vector<ChildTestRun> runs;
    for (const auto& [screen, scale] : screensAndScales) {
        const QString name = QStringLiteral("%1.json").arg(QString::fromLatin1(screen));
        const QString file = screens.filePath(name);
        ASSERT_TRUE(QFile::exists(file) || QFile::copy(FixturePath(QStringLiteral("screens/") + name), file)) << screen;
        ChildTestRun& run = runs.emplace_back(ChildTestRun{std::string(screen) + " at scale " + scale});
        run.environment.insert(QString::fromLatin1(kScreenChild), QStringLiteral("1"));
        run.environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(scale));
        run.arguments = QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen:configfile=") + file};
    }
    RunChildTests(filter, runs, 300);
}

} // namespace

// Runs in a child process on a screen of 1920 x 1080 pixels at the scale it is given.
TEST(WindowsOnAScreenInAChild, EveryWindowFitsTheScreenAndShowsItsCaptionsWhole)
{
    if (!qEnvironmentVariableIsSet(kScreenChild))
        GTEST_SKIP() << "started by WindowsOnScreen on the screen it names";
    TempProgramFolder folder{true};
    gTwipsPerPixelX = gTwipsPerPixelY = 15;
    gTableNumberMode = false;
    gLangText().LoadLanguage(QStringLiteral("2"));
    modWindowParts::KeepWindowsOnScreen();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();

    const WindowCase cases[] = {
        {"frmMain", [] { return Made<frmMain>(); }},
        {"frmAbout", [] { return Made<frmAbout>(); }},
        {"frmFeatureTour", [] { return Made<frmFeatureTour>(); }},
        {"frmForums", [] { return Made<frmForums>(); }},
        {"frmMain_99_Forums", [] { return Made<frmMain_99_Forums>(); }},
        {"frmImport", [] { return Made<frmImport>(); }},
        {"frmLang", [] { return Made<frmLang>(); }},
        {"frmLangEdit", [] { return Made<frmLangEdit>([](frmLangEdit& w) { w.LANG_ID = "2"; w.LANG_TEXT_ID = "146"; }); }},
        {"frmMyLists", [] { return Made<frmMyLists>(); }},
        {"frmMyListItem", [] { return Made<frmMyListItem>([](frmMyListItem& w) { w.Adding = true; }); }},
        {"frmImportCSVDelimiter", [] { return Made<frmImportCSVDelimiter>(); }},
        {"frmCategories", [] { return Made<frmCategories>([](frmCategories& w) { w.DICT = 1; }); }},
        {"frmCategory", [] { return Made<frmCategory>([](frmCategory& w) { w.Adding = true; w.DICT = 1; }); }},
        {"frmProducts", [] { return Made<frmProducts>(); }},
        {"frmLabelDesign", [] { return Made<frmLabelDesign>([](frmLabelDesign& w) { w.Adding = true; }); }, true},
        {"frmEnvelopeDesign", [] { return Made<frmEnvelopeDesign>([](frmEnvelopeDesign& w) { w.Adding = true; }); }},
        {"frmTentCardDesign", [] { return Made<frmTentCardDesign>([](frmTentCardDesign& w) { w.Adding = true; }); }, true},
        {"frmFontStyles", [] { return Made<frmFontStyles>(); }},
        {"frmFontStyle", [] { return Made<frmFontStyle>([](frmFontStyle& w) { w.FONT_STYLE_ID = "5"; }); }},
        {"frmLabelEdit", [] { return Made<frmLabelEdit>(); }},
    };
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<QWidget> window = c.open();
        if (window->windowType() != Qt::Dialog)
            window->resize(area.size().shrunkBy(modGeneral::FrameAllowance(window.get())));
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        QApplication::processEvents();
        EXPECT_TRUE(area.contains(OuterFrame(*window))) << window->width() << " x " << window->height();
        const bool scrolls = c.scrollsAtScaleTwo && window->devicePixelRatio() == 2;
        EXPECT_EQ(modWindowParts::ScrolledContent(window.get()) != nullptr, scrolls);
        EXPECT_EQ(CutCaptions(window.get()).join(QStringLiteral("\n")).toStdString(), "");
        window->close();
    }
}

TEST(WindowsOnScreen, EveryWindowFitsAFullHdScreenAtScaleOneAndTwoInGerman)
{
    RunOnScreens(QStringLiteral("WindowsOnAScreenInAChild.*"), {{"full_hd", "1"}, {"full_hd", "2"}});
}

// Runs in a child process on the screen and at the scale it is given.
TEST(DesignEditorsOnAScreenInAChild, EveryMeasureOfEverySeededDesignShowsWholeInAnEditorThatFits)
{
    if (!qEnvironmentVariableIsSet(kScreenChild))
        GTEST_SKIP() << "started by WindowsOnScreen on the screen it names";
    TempProgramFolder folder{true};
    gTwipsPerPixelX = gTwipsPerPixelY = 15;
    gLangText().LoadLanguage(QStringLiteral("2"));
    modWindowParts::KeepWindowsOnScreen();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();

    struct Kind {
        const char* table;
        std::function<std::unique_ptr<frmDesignEditor>(const QString& id)> open;
    };
    const Kind kinds[] = {
        {"LABEL_DESIGN", [](const QString& id) {
             auto editor = std::make_unique<frmLabelDesign>();
             editor->LABEL_DESIGN_ID = id;
             return std::unique_ptr<frmDesignEditor>(std::move(editor));
         }},
        {"TENT_CARD_DESIGN", [](const QString& id) {
             auto editor = std::make_unique<frmTentCardDesign>();
             editor->TENT_CARD_DESIGN_ID = id;
             return std::unique_ptr<frmDesignEditor>(std::move(editor));
         }},
        {"ENVELOPE_DESIGN", [](const QString& id) {
             auto editor = std::make_unique<frmEnvelopeDesign>();
             editor->ENVELOPE_DESIGN_ID = id;
             return std::unique_ptr<frmDesignEditor>(std::move(editor));
         }},
    };
    for (const Kind& kind : kinds) {
        QStringList ids;
        for (Recordset rs = gDB().Execute(QStringLiteral("SELECT %1_ID FROM %1").arg(QString::fromLatin1(kind.table))); !rs.AtEnd(); rs.MoveNext())
            ids << rs.Text(0);
        ASSERT_FALSE(ids.isEmpty()) << kind.table;
        for (const QString& id : ids) {
            SCOPED_TRACE(std::string(kind.table) + " " + id.toStdString());
            std::unique_ptr<frmDesignEditor> editor = kind.open(id);
            editor->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(editor.get()));
            EXPECT_TRUE(area.contains(OuterFrame(*editor))) << editor->width() << " x " << editor->height();
            for (QLineEdit* box : editor->txt)
                EXPECT_TRUE(ShowsWhole(box)) << box->objectName().toStdString() << " " << box->text().toStdString();
            editor->close();
        }
    }
}

TEST(WindowsOnScreen, TheDesignEditorsShowEveryMeasureWholeOnALaptopAndAFullHdScreenAtScaleOneAndTwo)
{
    RunOnScreens(QStringLiteral("DesignEditorsOnAScreenInAChild.*"), {{"laptop", "1"}, {"laptop", "2"}, {"full_hd", "1"}, {"full_hd", "2"}});
}

// Times the label-sheet document of 3,000 placed names (100 sheets of 30 labels), written into a
// throw-away program folder with a settings store of its own, and prints the time it took.
//
// Usage: build/tools/qb_benchlabels [NAMES]
#include "core/clsApp.h"
#include "platform/UiRunner.h"
#include "rtf/clsRTFLabel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// A message the build shows goes to the terminal instead of a window nobody answers.
class ConsoleUi : public UiRunner {
public:
    int MessageBox(const QString& prompt, int, const QString&) override
    {
        std::fprintf(stderr, "%s\n", qPrintable(prompt));
        return vb::OK;
    }
};

// The Letter sheet of 3 x 10 address labels, 2.625 x 1 in, in Arial 10 bold over Arial 9.
void LetterSheet(clsLABEL_DESIGN& design)
{
    design.PAPER_WIDTH_NB = "8.5";
    design.PAPER_HEIGHT_NB = "11";
    design.MARGIN_TOP_NB = "0.5";
    design.MARGIN_BOTTOM_NB = "0.5";
    design.MARGIN_LEFT_NB = "0.1875";
    design.MARGIN_RIGHT_NB = "0.1875";
    design.ROWS_NB = "10";
    design.COLUMNS_NB = "3";
    design.ROW_HEIGHT_NB = "1";
    design.ROW_BUFFER_HEIGHT_NB = "0";
    design.COLUMN_WIDTH_NB = "2.625";
    design.COLUMN_BUFFER_WIDTH_NB = "0.125";
    clsFONT_STYLE& style = design.FONT_STYLE;
    style.FONT1_NM = "Arial";
    style.FONT1_SIZE = "10";
    style.FONT1_BOLD = "Y";
    style.FONT2_NM = "Arial";
    style.FONT2_SIZE = "9";
    style.SPACING = "0";
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir folder;
    qputenv("QUENBROOK_REGISTRY", (folder.path() + "/registry.json").toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    SetUiRunner(std::make_unique<ConsoleUi>());
    clsApp::SetProgramFolder(folder.path());

    const int names = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 3000;
    clsRTFLabel builder;
    LetterSheet(builder.goLABEL_DESIGN);
    for (int i = 1; i <= names; ++i) {
        const QString n = QString::number(i);
        builder.Labels.Add({n, "Guest Name " + n, n + " Main Street\r\nSpringfield, IL 62701"}, n + " ID");
    }

    QElapsedTimer timer;
    timer.start();
    const bool built = builder.Build();
    const qint64 elapsed = timer.elapsed();
    if (!built)
        return 1;
    std::printf("%d labels: %lld ms, %lld bytes\n", names, static_cast<long long>(elapsed),
                static_cast<long long>(QFileInfo(builder.FULL_FILE_NAME()).size()));
    return 0;
}

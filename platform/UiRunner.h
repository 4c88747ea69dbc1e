#pragma once
// Every modal step of the user interface goes through one runner: message boxes, dialogs, pop-up
// menus, file and colour choosers, and drags. The program uses the Qt runner; tests install a
// scripted one, since these calls block under a headless platform.
#include <QColor>
#include <QPoint>
#include <QString>
#include <memory>

class QAction;
class QDialog;
class QDrag;
class QFileDialog;
class QMenu;
class QMessageBox;
class QWidget;

// Message-box styles and answers, as the program's callers pass and test them.
namespace vb {
constexpr int OKOnly = 0;
constexpr int OKCancel = 1;
constexpr int YesNoCancel = 3;
constexpr int YesNo = 4;
constexpr int Critical = 16;
constexpr int Question = 32;
constexpr int Exclamation = 48;
constexpr int Information = 64;

constexpr int OK = 1;
constexpr int Cancel = 2;
constexpr int Yes = 6;
constexpr int No = 7;
} // namespace vb

class UiRunner {
public:
    virtual ~UiRunner() = default;
    // Shows a message box; returns the answer (vb::OK, vb::Cancel, vb::Yes, vb::No).
    virtual int MessageBox(const QString& prompt, int style, const QString& title);
    // Shows a dialog modally; returns its result code.
    virtual int ExecDialog(QDialog* dialog);
    // Pops a menu up at a screen point; returns the action chosen, or null.
    virtual QAction* ExecMenu(QMenu* menu, const QPoint& screenPos);
    // Asks for a file to open; returns the empty text when cancelled.
    virtual QString OpenFileName(QWidget* parent, const QString& caption, const QString& folder, const QString& filter);
    // Asks for a colour; returns an invalid colour when cancelled.
    virtual QColor ChooseColor(QWidget* parent, const QColor& initial);
    // Runs a drag; returns the action the target accepted.
    virtual int ExecDrag(QDrag* drag);

    // The message box and the file chooser that the calls above show, built but not shown, so
    // that what the user reads in them can be looked at.
    static std::unique_ptr<QMessageBox> NewMessageBox(const QString& prompt, int style, const QString& title);
    static std::unique_ptr<QFileDialog> NewOpenFileDialog(QWidget* parent, const QString& caption, const QString& folder,
                                                          const QString& filter);
};

UiRunner& gUi();
// Installs another runner (tests); null restores the Qt runner.
void SetUiRunner(std::unique_ptr<UiRunner> runner);

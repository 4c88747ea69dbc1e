#include "platform/UiRunner.h"

#include <QAction>
#include <QColorDialog>
#include <QDialog>
#include <QDrag>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

std::unique_ptr<QMessageBox> UiRunner::NewMessageBox(const QString& prompt, int style, const QString& title)
{
    auto box = std::make_unique<QMessageBox>();
    box->setWindowTitle(title);
    box->setText(prompt);
    switch (style & 0x70) {
    case vb::Critical: box->setIcon(QMessageBox::Critical); break;
    case vb::Question: box->setIcon(QMessageBox::Question); break;
    case vb::Exclamation: box->setIcon(QMessageBox::Warning); break;
    case vb::Information: box->setIcon(QMessageBox::Information); break;
    default: break;
    }
    switch (style & 0x0F) {
    case vb::OKCancel: box->setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case vb::YesNoCancel: box->setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel); break;
    case vb::YesNo: box->setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    default: box->setStandardButtons(QMessageBox::Ok); break;
    }
    return box;
}

int UiRunner::MessageBox(const QString& prompt, int style, const QString& title)
{
    switch (NewMessageBox(prompt, style, title)->exec()) {
    case QMessageBox::Yes: return vb::Yes;
    case QMessageBox::No: return vb::No;
    case QMessageBox::Ok: return vb::OK;
    default: break;
    }
    // Closed with Esc or the title bar: the safe answer of the box's buttons.
    switch (style & 0x0F) {
    case vb::OKOnly: return vb::OK;
    case vb::YesNo: return vb::No;
    default: return vb::Cancel;
    }
}

int UiRunner::ExecDialog(QDialog* dialog)
{
    return dialog->exec();
}

QAction* UiRunner::ExecMenu(QMenu* menu, const QPoint& screenPos)
{
    return menu->exec(screenPos);
}

std::unique_ptr<QFileDialog> UiRunner::NewOpenFileDialog(QWidget* parent, const QString& caption, const QString& folder,
                                                       const QString& filter)
{
    auto dialog = std::make_unique<QFileDialog>(parent, caption, folder, filter);
    dialog->setFileMode(QFileDialog::ExistingFile);
    return dialog;
}

QString UiRunner::OpenFileName(QWidget* parent, const QString& caption, const QString& folder, const QString& filter)
{
    const std::unique_ptr<QFileDialog> dialog = NewOpenFileDialog(parent, caption, folder, filter);
    if (dialog->exec() != QDialog::Accepted)
        return QString();
    return dialog->selectedFiles().value(0);
}

QColor UiRunner::ChooseColor(QWidget* parent, const QColor& initial)
{
    return QColorDialog::getColor(initial, parent);
}

int UiRunner::ExecDrag(QDrag* drag)
{
    return drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
}

namespace {
std::unique_ptr<UiRunner>& Runner()
{
    static std::unique_ptr<UiRunner> runner = std::make_unique<UiRunner>();
    return runner;
}
} // namespace

UiRunner& gUi()
{
    return *Runner();
}

void SetUiRunner(std::unique_ptr<UiRunner> runner)
{
    Runner() = runner ? std::move(runner) : std::make_unique<UiRunner>();
}

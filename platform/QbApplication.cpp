#include "platform/QbApplication.h"

#include "platform/QbError.h"
#include "platform/UiRunner.h"

namespace {
ErrorReporter& Reporter()
{
    static ErrorReporter reporter;
    return reporter;
}
} // namespace

QbApplication::QbApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

bool QbApplication::notify(QObject* receiver, QEvent* event)
{
    bool handled = false;
    Guard([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

void SetErrorReporter(ErrorReporter reporter)
{
    Reporter() = std::move(reporter);
}

void ReportError(const QString& description)
{
    if (Reporter()) {
        try {
            Reporter()(description);
            return;
        } catch (...) {
            // The program's own box could not be shown (no texts yet): fall through to the plain one.
        }
    }
    gUi().MessageBox(description, vb::OKOnly | vb::Exclamation, QStringLiteral("Quenbrook"));
}

void Guard(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& e) {
        ReportError(ErrorDescription(e));
    } catch (...) {
        ReportError(QStringLiteral("An unexpected error occurred."));
    }
}

#include "platform/QbApplication.h"

#include "platform/QbError.h"
#include "platform/UiRunner.h"

#include <QKeyEvent>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTranslator>
#include <memory>

namespace {
ErrorReporter& Reporter()
{
    static ErrorReporter reporter;
    return reporter;
}

// Qt hands Enter on a button that is not auto-default to the dialog's default button, and outside
// a dialog to nothing. Windows keep their buttons from being auto-default so that Enter in a box
// keeps the window's own meaning; on a focused button (the one a key press reaches) Enter means
// that button.
bool PressFocusedButton(QObject* receiver, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || (key->modifiers() & ~Qt::KeypadModifier))
        return false;
    auto* button = qobject_cast<QPushButton*>(receiver);
    if (!button || !button->isEnabled())
        return false;
    if (!key->isAutoRepeat())
        button->click();
    return true;
}

// Whether the platform below was set for the application being made.
bool gWindowPlatformSet = false;

// Sets the platform chosen for the application about to be made, where Qt reads it as it starts.
int& ChoosingWindowPlatform(int& argc)
{
    const QByteArray platform = WindowPlatform(QProcessEnvironment::systemEnvironment());
    gWindowPlatformSet = !platform.isEmpty();
    if (gWindowPlatformSet)
        qputenv("QT_QPA_PLATFORM", platform);
    return argc;
}
} // namespace

QbApplication::QbApplication(int& argc, char** argv)
    : QApplication(ChoosingWindowPlatform(argc), argv)
{
    // The programs this one starts (the word processor that opens a document) choose their own.
    if (gWindowPlatformSet)
        qunsetenv("QT_QPA_PLATFORM");
}

QByteArray WindowPlatform(const QProcessEnvironment& environment)
{
    if (!environment.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty() || environment.value(QStringLiteral("DISPLAY")).isEmpty())
        return {};
    return QByteArrayLiteral("xcb;wayland");
}

bool QbApplication::notify(QObject* receiver, QEvent* event)
{
    bool handled = false;
    Guard([&] { handled = PressFocusedButton(receiver, event) || QApplication::notify(receiver, event); });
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

bool UseQtTranslations(QLocale::Language language)
{
    static std::unique_ptr<QTranslator> inUse;
    if (inUse) {
        QCoreApplication::removeTranslator(inUse.get());
        inUse.reset();
    }
    if (language == QLocale::English)
        return false;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(translator.get());
    inUse = std::move(translator);
    return true;
}

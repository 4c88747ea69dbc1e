#pragma once
// The application object. Every event handler runs under its guard: an error that escapes a
// handler is shown to the user and the program keeps running. Enter on a focused push button
// presses that button, in every window, as Space does. Its windows open on the platform
// WindowPlatform chooses.
#include <QApplication>
#include <QByteArray>
#include <QLocale>
#include <QProcessEnvironment>
#include <functional>

class QbApplication : public QApplication {
    Q_OBJECT
public:
    QbApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// The platform Qt opens the windows on (QT_QPA_PLATFORM's value), where the user named none
// (QT_QPA_PLATFORM, or -platform, which wins over it): X11 wherever DISPLAY is set, Wayland after
// it where X cannot be reached. Qt takes Wayland first wherever a compositor answers, GNOME's and
// KDE's Wayland sessions too, which run X beside it; but the windows place themselves (the frame
// where it was last, the splash in the screen's middle, every window on the screen), which a
// Wayland client cannot: there they keep to X. Empty where Qt's own choice stands: the user's,
// and Wayland alone.
QByteArray WindowPlatform(const QProcessEnvironment& environment);

// How an escaped error is shown; the core installs its message box here once the interface
// texts exist. Until then a plain box with the program's name as title is used.
using ErrorReporter = std::function<void(const QString& description)>;
void SetErrorReporter(ErrorReporter reporter);
void ReportError(const QString& description);

// Runs a handler under the same guard, for code that is not reached through an event.
void Guard(const std::function<void()>& handler);

// Qt's own texts (the buttons of message boxes, the labels and buttons of the file chooser) in a
// language: Qt's translation into it (qtbase_<language>.qm, which Debian ships in
// qt6-translations-l10n) takes the place of the one used so far. English, and a language that
// Qt has no translation into, leave Qt's own English. Returns whether a translation is in use.
bool UseQtTranslations(QLocale::Language language);

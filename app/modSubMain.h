#pragma once
// The start-up procedure: takes the command line, records the release, measures the screen,
// opens the program database and loads the interface texts, then shows the splash window.
#include <QString>
#include <QStringList>

namespace modSubMain {

// Runs the start-up steps with the program's arguments (the program itself first); returns false
// when the program database cannot be opened or any step fails, after telling the user, and the
// program must end with a failure code.
bool Main(const QStringList& arguments);

// The screen's twips per pixel for a logical resolution in dots per inch.
int TwipsPerPixel(double dotsPerInch);

// The message shown when the program database at that path cannot be opened, with the reason
// when one is known.
QString DatabaseFailurePrompt(const QString& path, const QString& reason = QString());
// Its title: the interface texts are not loaded when it is shown.
inline const QString kDatabaseFailureTitle = QStringLiteral("Quenbrook");

} // namespace modSubMain

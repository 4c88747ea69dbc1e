#pragma once
// Values set once by the start-up procedure and read everywhere.
#include <QString>

extern QString gReleaseKey;       // the settings key, a backslash and "Release 6.0"
extern int gTwipsPerPixelX;       // the screen's twips per pixel across (15 at 96 dpi)
extern int gTwipsPerPixelY;       // and down
extern bool gTableNumberMode;     // an attendee source shows table numbers as its second line

// The settings key of the program and the sibling product's keys.
inline const QString kSettingsKey = QStringLiteral("Software\\OruSoftware\\Quenbrook");
inline const QString kAvuKey = QStringLiteral("Software\\OruSoftware\\Avu");
inline const QString kAvuGldKey = QStringLiteral("Software\\OruSoftware\\AvuGLD");

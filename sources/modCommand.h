#pragma once
// The command line the sibling planner starts the program with, and the planner's two databases
// (Hearth and Gilded editions) that every sibling source reads.
#include "core/clsDB.h"

#include <QString>
#include <QStringList>

// Which edition started the program, and the list it asked for; -1 where the line gave nothing.
extern bool gCmdAvuHRT;
extern bool gCmdAvuGLD;
extern int gCmdType;
extern int gCmdRecordID;
extern int gCmdOccasionID;

// The editions' databases, opened read-only; Database is empty when the edition has none.
clsDB& gDBAvuHRT();
clsDB& gDBAvuGLD();

namespace modCommand {

// Reads the program's own command line (its arguments joined by blanks).
void ReadCommandLine();
// Sets the five command-line globals from the line and finds and opens both editions' databases.
void ReadCommandLine(const QString& commandLine);
// Why an edition found on this machine has no database open, in a few words ("database in use
// by another program"); empty when its database is open or the edition is not installed.
QString HearthProblem();
QString GildedProblem();
// For each edition whose Jet file's reading was stopped (clsJetFile::IsStoppedRead), the message
// that tells the user why, in their language: start-up tells them once the texts are loaded.
QStringList StoppedReadMessages();
// The Hearth database for an install folder, following the planner's redirect files; the missing
// database path under the folder when none is found.
QString AvuDatabasePath(const QString& folder);

} // namespace modCommand

#pragma once
// The programs of other projects that the tests run, found as tests/programs.txt names them (the
// scripts that run them read the same list): one installed before one the test command unpacks.
#include <QString>
#include <QStringList>

struct OutsideProgram {
    QString name;
    // Where it is; empty where it is neither installed nor unpacked, or the list does not name it.
    QString path;
    // Where path is empty, why, and what brings it.
    QString missing;
    // Where it runs from the folder the test command unpacked its package into, that folder (the
    // package's root, holding usr/); empty where it is installed.
    QString unpacked;
};

OutsideProgram FindProgram(const QString& name);
// The names of the programs that the runner named (tests, check-pages, check-setup, program) runs.
QStringList ProgramsRunBy(const QString& runner);

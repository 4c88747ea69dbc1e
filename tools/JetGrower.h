#pragma once
// Sound Jet files as large as wanted, made of a sample's own pages: nothing on Linux writes Jet
// files, and the benchmark and the tests need large and text-heavy ones. The data pages of one
// table are repeated after the file's own pages and the table's page map and row count are
// rewritten to take them in, so the table holds each of its rows as many times over.
#include <QString>

namespace JetGrower {

// Writes to target a copy of the Jet file source in which table's data pages are repeated, whole,
// until the copy is at least bytes long. Returns the rows the table then holds, or -1 (nothing
// written) when the file or the table cannot be read or the table's page map has no room.
qint64 GrowTable(const QString& source, const QString& table, qint64 bytes, const QString& target);

} // namespace JetGrower

#pragma once
// The one error type of the program: carries the description that the message box shows.
#include <QString>
#include <stdexcept>

class QbError : public std::runtime_error {
public:
    explicit QbError(const QString& description)
        : std::runtime_error(description.toStdString()), mDescription(description) {}
    const QString& Description() const { return mDescription; }

private:
    QString mDescription;
};

// The description of any exception, for showing to the user.
inline QString ErrorDescription(const std::exception& e)
{
    if (auto* qb = dynamic_cast<const QbError*>(&e))
        return qb->Description();
    return QString::fromUtf8(e.what());
}

// An error raised by the database layer; its text is the database's own description, which the
// message box may replace by the program's wording.
class DbError : public QbError {
public:
    // Why a database file could not be opened, for callers that tell the user in their own words.
    // A Jet file's reader (a program of its own) that was stopped for the work it did or the memory
    // it held, that crashed, that neither worked nor ended, or that could not be started, says so.
    // CutShort: a change to the file was cut short, and this opening could not undo it;
    // JournalNotWritable: likewise, where only the journal beside the file cannot be written.
    enum class Failure {
        Other, Missing, Damaged, Locked, CutShort, JournalNotWritable, TooMuchWork, TooMuchMemory, ReaderCrashed,
        ReaderStalled, ReaderMissing
    };
    explicit DbError(const QString& description, Failure failure = Failure::Other)
        : QbError(description), mFailure(failure) {}
    Failure Kind() const { return mFailure; }

private:
    Failure mFailure;
};

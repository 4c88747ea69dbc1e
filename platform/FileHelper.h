#pragma once
// Stand-in for the file-and-shell component: one text file at a time (written as UTF-8 with CR LF
// line breaks; read as UTF-8 with or without a byte-order mark, or as Windows-1252 when the bytes
// are not UTF-8), and the desktop's opener for documents, folders and web addresses.
#include <QFile>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class FileHelper {
public:
    static constexpr int ForReading = 1;
    static constexpr int ForWriting = 2;

    FileHelper();
    ~FileHelper();
    FileHelper(const FileHelper&) = delete;
    FileHelper& operator=(const FileHelper&) = delete;

    // The path last given to OpenFile.
    QString FileName() const { return mPath; }
    void CloseFile();
    // Mode 2 creates the file or replaces its whole content; mode 1 opens an existing file.
    void OpenFile(const QString& path, int mode);
    // Flag 0: a line break follows the text; flag 1: nothing follows.
    void WriteText(const QString& text, int lineFlag, int unused = 0);
    // Every line of the file opened for reading; element 0 holds the first line.
    QStringList ReadAllLines();
    // Why nothing on the desktop showed the target: no application on this computer takes it (the
    // opener could not be started, found none, or the desktop names none for its kind), or one
    // was named but could not open it, or opened it and ended in failure later.
    enum class NotShown { NoApplication, ApplicationFailed };
    // What the user is told when nothing on the desktop opened the target: the opener could not
    // be started, or it ended in failure, which may be long after ShellOpen returned.
    using NotOpened = std::function<void(const QString& target, NotShown why)>;
    // Opens the target with the desktop's default action; an empty target opens the file this
    // instance opened. Without a NotOpened, an opener that cannot start raises an error and one
    // that ends in failure is reported as an escaped error would be.
    void ShellOpen(const QString& target, int unused = 0, NotOpened notOpened = {});

    // Decodes the whole of a file that may come from Windows, as TextDecoder does piece by piece.
    static QString DecodeText(const QByteArray& bytes);
    // Whether the bytes begin with one of the byte-order marks that DecodeText reads.
    static bool HasByteOrderMark(const QByteArray& bytes);
    // Decodes bytes known to be Windows-1252 (a superset of Latin-1's printable characters).
    static QString DecodeWindows1252(const QByteArray& bytes);

    // The opener behind ShellOpen: returns false when the target could not be handed over, and
    // calls failed with the reason, from the event loop, if what it handed the target to ends in
    // failure.
    using Failed = std::function<void(NotShown why)>;
    using Opener = std::function<bool(const QString& target, const Failed& failed)>;
    static void SetOpener(Opener opener);
    static Opener DefaultOpener();

private:
    QString mPath;
    int mMode = 0;
    std::unique_ptr<QFile> mFile;
};

// The shared instance used for shell opens of help pages, web pages and folders.
FileHelper& gFileHelper();

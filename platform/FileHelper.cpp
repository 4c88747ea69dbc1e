#include "platform/FileHelper.h"

#include "platform/QbApplication.h"
#include "platform/QbError.h"
#include "platform/TextDecoder.h"

#include <QProcess>

#include <langinfo.h>
#include <locale.h>

namespace {

FileHelper::Opener& CurrentOpener()
{
    static FileHelper::Opener opener = FileHelper::DefaultOpener();
    return opener;
}

// How xdg-open ends where it found no application for the target.
constexpr int kNoApplicationFound = 3;

// Whether the locale the environment names (LC_ALL, LC_*, LANG) can be set on this machine: one
// that is not installed there cannot (LANG=de_DE.UTF-8 where only C.UTF-8 is generated, as where
// LANG comes over ssh from another machine).
bool EnvironmentLocaleCanBeSet()
{
    const locale_t named = newlocale(LC_ALL_MASK, "", static_cast<locale_t>(nullptr));
    if (named == static_cast<locale_t>(nullptr))
        return false;
    freelocale(named);
    return true;
}

// The language of the locale the environment names for messages (de_DE of de_DE.UTF-8@euro).
QString NamedLanguage(const QProcessEnvironment& environment)
{
    for (const QString& name : {QStringLiteral("LC_ALL"), QStringLiteral("LC_MESSAGES"), QStringLiteral("LANG")}) {
        QString locale = environment.value(name);
        if (locale.isEmpty())
            continue;
        locale = locale.section(QLatin1Char('@'), 0, 0).section(QLatin1Char('.'), 0, 0);
        return locale == QLatin1String("C") || locale == QLatin1String("POSIX") ? QString() : locale;
    }
    return {};
}

// The environment of the desktop's programs (xdg-open, xdg-mime). The generic xdg-open reads a
// document's path through Perl, as ASCII where the locale names no character set of Unicode, and
// then finds no kind, and so no application, for a path with letters beyond it. Where this
// program's locale names none (POSIX, as where no locale is set), they get UTF-8 characters, in the
// locale's language. Where the environment names a locale that cannot be set, Perl falls back to
// POSIX whole, whatever LC_CTYPE says: they get one that can be set, and their messages keep the
// language named, through LANGUAGE, unless that names one already.
QProcessEnvironment DesktopEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!EnvironmentLocaleCanBeSet()) {
        const QString language = NamedLanguage(environment);
        if (!language.isEmpty() && environment.value(QStringLiteral("LANGUAGE")).isEmpty())
            environment.insert(QStringLiteral("LANGUAGE"), language);
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    } else if (qstrcmp(nl_langinfo(CODESET), "UTF-8") != 0) {
        environment.insert(environment.contains(QStringLiteral("LC_ALL")) ? QStringLiteral("LC_ALL") : QStringLiteral("LC_CTYPE"),
                           QStringLiteral("C.UTF-8"));
    }
    return environment;
}

// Asks the desktop's list of applications (xdg-mime, beside xdg-open) and hands its answer to
// answered from the event loop; nothing where it cannot be asked. Its arguments are arguments,
// never a command line.
void AskDesktop(const QStringList& arguments, const std::function<void(const QByteArray&)>& answered)
{
    auto* process = new QProcess;
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, process, [process, answered] {
        process->deleteLater();
        answered(process->readAllStandardOutput());
    });
    process->setProcessEnvironment(DesktopEnvironment());
    process->start(QStringLiteral("xdg-mime"), arguments);
    if (!process->waitForStarted()) {
        delete process;
        answered(QByteArray());
    }
}

// Windows-1252 differs from Latin-1 only in 0x80..0x9F.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

FileHelper::FileHelper() = default;

FileHelper::~FileHelper()
{
    CloseFile();
}

void FileHelper::CloseFile()
{
    if (mFile) {
        mFile->close();
        mFile.reset();
    }
}

void FileHelper::OpenFile(const QString& path, int mode)
{
    CloseFile();
    mPath = path;
    mMode = mode;
    auto file = std::make_unique<QFile>(path);
    const QIODevice::OpenMode how = mode == ForWriting ? (QIODevice::WriteOnly | QIODevice::Truncate) : QIODevice::ReadOnly;
    if (!file->open(how))
        throw QbError(QStringLiteral("Unable to open file %1: %2").arg(path, file->errorString()));
    mFile = std::move(file);
}

void FileHelper::WriteText(const QString& text, int lineFlag, int)
{
    if (!mFile || mMode != ForWriting)
        throw QbError(QStringLiteral("No file is open for writing."));
    QByteArray bytes = text.toUtf8();
    if (lineFlag == 0)
        bytes.append("\r\n");
    if (mFile->write(bytes) != bytes.size())
        throw QbError(QStringLiteral("Unable to write file %1: %2").arg(mPath, mFile->errorString()));
}

QString FileHelper::DecodeText(const QByteArray& bytes)
{
    TextDecoder decoder;
    QString text = decoder.Decode(bytes);
    text += decoder.Finish();
    return text;
}

bool FileHelper::HasByteOrderMark(const QByteArray& bytes)
{
    return TextDecoder::StartsWithByteOrderMark(bytes);
}

QString FileHelper::DecodeWindows1252(const QByteArray& bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        text.append(b >= 0x80 && b < 0xA0 ? QChar(kCp1252High[b - 0x80]) : QChar(b));
    }
    return text;
}

QStringList FileHelper::ReadAllLines()
{
    if (!mFile || mMode != ForReading)
        throw QbError(QStringLiteral("No file is open for reading."));
    mFile->seek(0);
    const QString text = DecodeText(mFile->readAll());
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == '\r' || c == '\n') {
            lines.append(text.mid(start, i - start));
            if (c == '\r' && i + 1 < n && text.at(i + 1) == '\n')
                ++i;
            start = i + 1;
        }
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

void FileHelper::ShellOpen(const QString& target, int, NotOpened notOpened)
{
    QString what = target;
    if (what.isEmpty()) {
        // The document just written must be complete on disk before a reader opens it.
        if (mFile && mMode == ForWriting)
            mFile->flush();
        what = mPath;
    }
    if (what.isEmpty())
        throw QbError(QStringLiteral("Nothing to open."));
    const QString unableToOpen = QStringLiteral("Unable to open %1.").arg(what);
    const auto failed = [notOpened, what, unableToOpen](NotShown why) {
        if (notOpened)
            notOpened(what, why);
        else
            ReportError(unableToOpen);
    };
    if (CurrentOpener()(what, failed))
        return;
    if (!notOpened)
        throw QbError(unableToOpen);
    notOpened(what, NotShown::NoApplication);
}

void FileHelper::SetOpener(Opener opener)
{
    CurrentOpener() = std::move(opener);
}

FileHelper::Opener FileHelper::DefaultOpener()
{
    return [](const QString& target, const Failed& failed) {
        // xdg-open ends 0 once the target is open. Outside a desktop session it knows, it starts
        // the application itself and ends only when the application does, so its end is watched,
        // never waited for. It ends 3 where it found no application for the target; any other
        // failure (4 mostly) is the desktop's own opener's, which fails alike where the desktop
        // names no application and where the one it names could not open the target, or the
        // application's, which xdg-open ends with: the desktop is asked which it was.
        // It has no parent and is deleted only when it ends: a QProcess deleted while running
        // kills its program, and the word processor must outlive this program. Its channels are
        // this program's own, so nothing it writes meets a closed pipe once this program is gone.
        auto* process = new QProcess;
        process->setProcessChannelMode(QProcess::ForwardedChannels);
        process->setInputChannelMode(QProcess::ForwardedInputChannel);
        QObject::connect(process, &QProcess::finished, process, [process, target, failed](int code, QProcess::ExitStatus status) {
            process->deleteLater();
            if (status != QProcess::NormalExit || code == 0)
                return;
            if (code == kNoApplicationFound) {
                failed(NotShown::NoApplication);
                return;
            }
            AskDesktop({QStringLiteral("query"), QStringLiteral("filetype"), target}, [failed](const QByteArray& kind) {
                // Its answer may carry parameters after the type ("text/plain; charset=...").
                const QByteArray type = kind.split(';').constFirst().trimmed();
                if (type.isEmpty()) {
                    failed(NotShown::NoApplication);
                    return;
                }
                AskDesktop({QStringLiteral("query"), QStringLiteral("default"), QString::fromUtf8(type)},
                           [failed](const QByteArray& application) {
                               failed(application.trimmed().isEmpty() ? NotShown::NoApplication : NotShown::ApplicationFailed);
                           });
            });
        });
        // The target is one argument of xdg-open, never a command line: nothing in it is run.
        process->setProcessEnvironment(DesktopEnvironment());
        process->start(QStringLiteral("xdg-open"), {target});
        if (process->waitForStarted())
            return true;
        delete process;
        return false;
    };
}

FileHelper& gFileHelper()
{
    static FileHelper instance;
    return instance;
}

/*
 * Checks how RegistryHelper keeps values, found by key and name, in an INI file a user may move,
 * link, damage or share between programs. The tests lay out a temporary folder, save through one
 * instance, then read back through a fresh instance or as raw bytes, so that a value held only in
 * memory cannot pass for a saved one. Ui().shown gathers the messages for the user and is checked
 * for being empty or holding exactly one. Races and sudden ends use forked processes, which report
 * back through exit codes and, in Saver, a pipe.
 */
#include "platform/RegistryHelper.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The assertion needs a function returning void and leaves only this helper, so a test goes on
// after a failed open, though marked as failed. The bytes go out unchanged, without line break
// translation, and the file is closed on return.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file that cannot be opened gives the same empty result as an empty one, so a test expecting
// empty bytes must first make sure that the file is there.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// In the store the key's first part is the section and the rest precedes the value's name: Lang
// under this key is the line OruSoftware\Quenbrook\Lang=2 below [Software].
const QString kKey = QStringLiteral("Software\\OruSoftware\\Quenbrook");

// Every file a folder holds, hidden ones too, by name.
QStringList FilesIn(const QString& folder)
{
    // QDir::System is needed to list a link whose target does not exist, as in the case of a link
    // to a file not made yet.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// Another copy of the program, in a process of its own, that saves one value: it tells the test
// when its save reaches a step and, when asked, stops there until the test ends it. It ends with
// code 0 when it saved its value and was told nothing.
struct Saver {
    pid_t pid = -1;
    // True only if the child's byte arrived, which means that its save came to the step.
    bool reached = false;

    // Forks, and in the parent returns as soon as the child reports the step or ends without doing
    // so. The child never leaves this constructor: it saves its value and exits here.
    Saver(const QString& store, RegistryHelper::SaveStep step, bool stopThere, const QString& valueName)
    {
        // The child writes to told[1] and the parent reads from told[0].
        int told[2];
        if (pipe(told) != 0)
            return;
        pid = fork();
        if (pid == 0) {
            close(told[0]);
            // Ends the child by a signal after two minutes, so that one stopped in the hook does
            // not stay around if the test never ends it.
            alarm(120);
            // The hook has to be in place before the save below. The flag belongs to the lambda,
            // hence mutable, and keeps a step that is passed repeatedly from being reported or
            // stopped at twice.
            RegistryHelper::SetSaveStepHook([=, once = false](RegistryHelper::SaveStep now) mutable {
                if (now != step || once)
                    return;
                once = true;
                const char byte = 1;
                (void)!write(told[1], &byte, 1);
                // pause returns after a handled signal, so it is called in a loop. With stopThere
                // false the loop is skipped and the save goes on.
                while (stopThere)
                    pause();
            });
            RegistryHelper registry(store, QString());
            registry.SaveValue(kKey, valueName, QStringLiteral("saved"));
            // _exit skips the destructors and exit handlers copied from the test's process; among
            // them is the QTemporaryDir, whose destructor would delete the folder still in use.
            // The messages are copied by the fork too, so one shown earlier in the test would also
            // give code 1.
            _exit(registry.GetValue(kKey, valueName, "") == "saved" && Ui().shown.empty() ? 0 : 1);
        }
        // The parent must give up its own writing end: while it is open, the read below would wait
        // forever for a child that ended without a report, instead of seeing the end of the data.
        close(told[1]);
        char byte = 0;
        // Nothing to read once it ended without reaching the step.
        reached = pid > 0 && read(told[0], &byte, 1) == 1;
        close(told[0]);
    }
    void Kill() const
    {
        kill(pid, SIGKILL);
        // Collects the ended child, so that its process number no longer belongs to a zombie when
        // the test goes on.
        waitpid(pid, nullptr, 0);
    }
    // Waits for the child to end and collects it, so it can be asked only once. An end by a
    // signal, such as the alarm, counts as a failure just as a nonzero code does.
    bool EndsWell() const
    {
        int status = 0;
        return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
};

// A program ended by a kill as its save reaches the step.
void EndedAt(const QString& store, RegistryHelper::SaveStep step)
{
    const Saver ended(store, step, true, "Ended");
    // The kill comes before the assertion, so the child is gone even when the step was not reached
    // and the assertion returns early.
    ended.Kill();
    ASSERT_TRUE(ended.reached);
}

} // namespace

// Neither store exists here, which counts as having no values and not as an error: the given
// default comes back and the user is told nothing.
TEST(RegistryHelper, MissingValuesAndKeysGiveTheDefault)
{
    QTemporaryDir dir;
    RegistryHelper registry(dir.filePath("user.ini"), dir.filePath("machine.ini"));
    EXPECT_EQ(registry.GetValue(kKey, "Lang", "1"), "1");
    EXPECT_EQ(registry.GetRootValue(RegistryHelper::HKEY_CLASSES_ROOT, "Outlook.Application\\CurVer", "", ""), "");
    EXPECT_TRUE(Ui().shown.empty());
}

TEST(RegistryHelper, SavedValueIsReadBackIgnoringCaseAndSurvivesANewInstance)
{
    QTemporaryDir dir;
    // The folders sub and folder do not exist yet, so the first save has to make them.
    const QString store = dir.filePath("sub/folder/user.ini");
    {
        RegistryHelper registry(store, QString());
        registry.SaveValue("Software\\OruSoftware\\Quenbrook\\Release 6.0\\frmMain", "Left", "120");
        registry.SaveValue(kKey, "ReturnAddressTop", "Ann\r\nBob, Jr.; \"Room\" = 5");
        // An empty value name addresses the key's unnamed value, which must stay readable under
        // that same empty name.
        registry.SaveValue("Outlook.Application\\CurVer", "", "unnamed value");
        EXPECT_EQ(registry.GetValue("software\\orusoftware\\quenbrook\\release 6.0\\FRMMAIN", "left", ""), "120");
    }
    RegistryHelper again(store, QString());
    EXPECT_EQ(again.GetValue(kKey, "ReturnAddressTop", ""), "Ann\r\nBob, Jr.; \"Room\" = 5");
    EXPECT_EQ(again.GetValue("Outlook.Application\\CurVer", "", ""), "unnamed value");
    // Both the key and the name are spelled differently from the first save, yet this has to
    // replace that value.
    again.SaveValue("Software\\OruSoftware\\QUENBROOK", "RETURNADDRESSTOP", "Carl");
    EXPECT_EQ(again.GetValue(kKey, "ReturnAddressTop", ""), "Carl");
    // One value under its first spelling, not a second copy under another.
    EXPECT_EQ(ReadFile(store).count("Carl"), 1);
    // The text is lowercased first, so a second entry in a different spelling would raise the
    // count to 2.
    EXPECT_EQ(ReadFile(store).toLower().count("returnaddresstop"), 1);
}

// Both instances are alive at once, and the first has already saved the old value, so it must not
// answer from what it remembers.
TEST(RegistryHelper, AChangeMadeOutsideIsSeenAtTheNextRead)
{
    QTemporaryDir dir;
    const QString store = dir.filePath("user.ini");
    RegistryHelper registry(store, QString());
    registry.SaveValue("K", "V", "old");
    RegistryHelper other(store, QString());
    // The new value also has another length, so the file's size changes even if both saves fall on
    // the same file time.
    other.SaveValue("K", "V", "a newer and longer value");
    EXPECT_EQ(registry.GetValue("K", "V", ""), "a newer and longer value");
}

TEST(RegistryHelper, MachineRootsReadTheirOwnStore)
{
    QTemporaryDir dir;
    // The sections are named after the roots, and %40 is an encoded @, the entry that holds a
    // key's unnamed value.
    WriteFile(dir.filePath("machine.ini"), "[HKEY_CLASSES_ROOT]\nOutlook.Application\\CurVer\\%40=Outlook.Application.16\n"
                                           "[HKEY_LOCAL_MACHINE]\nSOFTWARE\\Classes\\mailto\\shell\\open\\command\\%40=mail.exe\n");
    RegistryHelper registry(dir.filePath("user.ini"), dir.filePath("machine.ini"));
    EXPECT_EQ(registry.GetRootValue(RegistryHelper::HKEY_CLASSES_ROOT, "Outlook.Application\\CurVer", "", ""), "Outlook.Application.16");
    EXPECT_EQ(registry.GetRootValue(RegistryHelper::HKEY_LOCAL_MACHINE, "SOFTWARE\\Classes\\mailto\\shell\\open\\command", "", ""), "mail.exe");
    // The store and its section exist but the key does not: the default is given here as well.
    EXPECT_EQ(registry.GetRootValue(RegistryHelper::HKEY_CLASSES_ROOT, "Word.Application\\CurVer", "", ""), "");
}

TEST(RegistryHelper, TheEarlierVersionsStoreIsCarriedOverOnceAndLeftAsItWas)
{
    QTemporaryDir dir;
    // Holds a text, a number and a boolean, since the earlier store kept JSON types while values
    // are now read as text: 0.5 becomes "0.5" and true becomes "1".
    const QByteArray json = R"({"Software\\OruSoftware\\Avu": {"AppPath": "/opt/avu"},
        "Software\\OruSoftware\\Quenbrook": {"Lang": "2", "NudgeTopLabel": 0.5, "ShownForums": true}})";
    WriteFile(dir.filePath("registry.json"), json);
    {
        RegistryHelper registry(dir.filePath("registry.json"), QString());
        // Given the path of the earlier JSON file, the helper works on an INI file of the same
        // name beside it.
        EXPECT_EQ(registry.UserStorePath(), dir.filePath("registry.ini"));
        EXPECT_EQ(registry.GetValue("Software\\OruSoftware\\Avu", "AppPath", ""), "/opt/avu");
        EXPECT_EQ(registry.GetValue(kKey, "NudgeTopLabel", ""), "0.5");
        EXPECT_EQ(registry.GetValue(kKey, "ShownForums", ""), "1");
        // Makes the two stores differ: Lang stays 2 in the JSON file and becomes 3 in the INI
        // file, which lets the second instance below show which of them it read.
        registry.SaveValue(kKey, "Lang", "3");
    }
    EXPECT_EQ(ReadFile(dir.filePath("registry.json")), json);
    // Once the store exists, the old file is not read again.
    RegistryHelper again(dir.filePath("registry.ini"), QString());
    EXPECT_EQ(again.GetValue(kKey, "Lang", ""), "3");
    // This value was never saved by the test itself, so finding it through the INI path shows that
    // the carried-over values were written there too.
    EXPECT_EQ(again.GetValue("Software\\OruSoftware\\Avu", "AppPath", ""), "/opt/avu");
    EXPECT_TRUE(Ui().shown.empty());
}

// In each case one damaged file is put in place, and the helper must set it aside byte for byte,
// start with no values and still save. The JSON cases open registry.ini, so the earlier store is
// found by lying beside it.
TEST(RegistryHelper, AStoreThatCannotBeReadIsMovedAsideWholeAndTheUserToldOnce)
{
    struct Case {
        const char* name;
        const char* file;
        QByteArray bytes;
    };
    const QByteArray good = R"({"Software\\OruSoftware\\Avu": {"AppPath": "/opt/avu"}, "Software\\OruSoftware\\Quenbrook": {"Lang": "2"}})";
    // The bytes that are no INI file start with a zero, so their length is given: 2 + 7 + 2 = 11
    // bytes, and 12 with the closing zero.
    const std::vector<Case> cases = {
        {"empty earlier store", "registry.json", ""},
        {"truncated earlier store", "registry.json", good.left(good.size() - 20)},
        {"trailing comma", "registry.json", R"({"Software\\OruSoftware\\Avu": {"AppPath": "/opt/avu"},})"},
        {"array at the top", "registry.json", R"([{"Software\\OruSoftware\\Avu": {"AppPath": "/opt/avu"}}])"},
        {"store that is no INI file", "registry.ini", QByteArray("\x00\x01garbage\xff[", 12)},
        {"store with a broken section", "registry.ini", "[Software\nOruSoftware\\Avu\\AppPath=/opt/avu\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ui().shown.clear();
        QTemporaryDir dir;
        WriteFile(dir.filePath(c.file), c.bytes);
        RegistryHelper registry(dir.filePath("registry.ini"), QString());
        // The undamaged JSON text has Lang as 2, so getting the default 1 in the truncated case
        // shows that nothing is taken from a partly readable file.
        EXPECT_EQ(registry.GetValue(kKey, "Lang", "1"), "1");
        registry.SaveValue(kKey, "Lang", "4");
        EXPECT_EQ(registry.GetValue(kKey, "Lang", "1"), "4");

        // Only the start of the new name is fixed, so the rest is matched by a wildcard. The name
        // keeps that of the damaged file, be it JSON or INI.
        const QStringList aside = QDir(dir.path()).entryList({QString::fromUtf8(c.file) + ".damaged-*"});
        ASSERT_EQ(aside.size(), 1);
        EXPECT_EQ(ReadFile(dir.filePath(aside.front())), c.bytes);
        // Two reads and a save happened by now, and they may bring up one message between them.
        ASSERT_EQ(Ui().shown.size(), 1u);
        EXPECT_TRUE(Ui().shown.front().prompt.contains(dir.filePath(aside.front()))) << Ui().shown.front().prompt.toStdString();
        // A fresh instance reads from the disk, which shows that the new store was really written
        // after the damaged one was moved.
        EXPECT_EQ(RegistryHelper(dir.filePath("registry.ini"), QString()).GetValue(kKey, "Lang", ""), "4");
    }
}

TEST(RegistryHelper, AStoreThatCannotBeWrittenKeepsValuesForThisRunAndChangesNoFile)
{
    QTemporaryDir dir;
    struct Case {
        const char* name;
        QString store;
    };
    // mkpath makes registry.ini itself a folder, so no file can be opened or put there.
    QDir(dir.path()).mkpath("folder/registry.ini");
    WriteFile(dir.filePath("plainfile"), "not a folder");
    QDir(dir.path()).mkpath("readonly");
    WriteFile(dir.filePath("readonly/registry.ini"), "[Software]\nOruSoftware\\Quenbrook\\Lang=2\n");
    QFile::setPermissions(dir.filePath("readonly/registry.ini"), QFile::ReadOwner);
    // The folder is made read-only as well, because a file's own permission does not stop it from
    // being replaced by a new one in a writable folder. The right to enter stays, so the store can
    // still be read.
    QFile::setPermissions(dir.filePath("readonly"), QFile::ReadOwner | QFile::ExeOwner);
    // Permissions do not hold back the superuser; the file then still counts as writable and the
    // read-only case is left out.
    const bool permissionsHold = !QFileInfo(dir.filePath("readonly/registry.ini")).isWritable();
    QDir(dir.path()).mkpath("loop");
    // The two links name each other, so following either never arrives at a file.
    symlink("other.ini", QFile::encodeName(dir.filePath("loop/registry.ini")).constData());
    symlink("registry.ini", QFile::encodeName(dir.filePath("loop/other.ini")).constData());
    std::vector<Case> cases = {
        {"a folder where the store belongs", dir.filePath("folder/registry.ini")},
        {"a file where the store's folder belongs", dir.filePath("plainfile/registry.ini")},
        {"a loop of links where the store belongs", dir.filePath("loop/registry.ini")},
    };
    if (permissionsHold)
        cases.push_back({"a read-only store in a read-only folder", dir.filePath("readonly/registry.ini")});
    // Taken once all the cases are laid out, so the comparison after the loop covers what was done
    // in every one of them.
    const auto before = FolderSnapshot(dir.path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ui().shown.clear();
        {
            RegistryHelper registry(c.store, QString());
            registry.SaveValue(kKey, "Release", "6.0.0");
            registry.SaveValue(kKey, "AppPath", "/opt/quenbrook");
            EXPECT_EQ(registry.GetValue("SOFTWARE\\ORUSOFTWARE\\QUENBROOK", "release", ""), "6.0.0");
            EXPECT_EQ(registry.GetValue(kKey, "AppPath", ""), "/opt/quenbrook");
        }
        // Two saves failed to reach the disk, but the user is told once for the instance, not once
        // for each value.
        ASSERT_EQ(Ui().shown.size(), 1u);
        EXPECT_TRUE(Ui().shown.front().prompt.contains(c.store));
        EXPECT_TRUE(Ui().shown.front().prompt.contains("kept until the program ends"));
    }
    EXPECT_EQ(FolderSnapshot(dir.path()), before);
    // Without write permission on this folder QTemporaryDir could not remove the file in it.
    QFile::setPermissions(dir.filePath("readonly"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST(RegistryHelper, TwoProgramsSavingAtOnceLoseNoValue)
{
    QTemporaryDir dir;
    const QString store = dir.filePath("registry.ini");
    constexpr int kSaves = 300;
    std::vector<pid_t> children;
    for (int program = 0; program < 2; ++program) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            RegistryHelper registry(store, QString());
            // Each program writes below its own key, so neither may overwrite the other's values
            // and a missing one can only have been lost in the race.
            for (int i = 0; i < kSaves; ++i)
                registry.SaveValue(kKey + QStringLiteral("\\Program %1").arg(program), QStringLiteral("Value%1").arg(i), QString::number(i));
            // Leaves without running the destructor of the copied QTemporaryDir, which would
            // delete the store under the other program.
            _exit(0);
        }
        children.push_back(pid);
    }
    for (const pid_t pid : children) {
        int status = 0;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    RegistryHelper registry(store, QString());
    int kept = 0;
    for (int program = 0; program < 2; ++program) {
        for (int i = 0; i < kSaves; ++i)
            kept += registry.GetValue(kKey + QStringLiteral("\\Program %1").arg(program), QStringLiteral("Value%1").arg(i), "") == QString::number(i);
    }
    // Two programs with 300 values each must leave 600. A value counts only if its text is right,
    // so a mixed-up one is missed as well.
    EXPECT_EQ(kept, 2 * kSaves);
}

TEST(RegistryHelper, ShortLivedProgramsSavingAtOnceLoseNoValue)
{
    // Two loops, each starting one short-lived program after another that opens the store, saves
    // one value of its own, reads it back and ends: what one saves while the other has just read
    // the store must survive the other's save. The store is kept in memory where the machine
    // offers it: the race lies in the store's own steps, not in the disk's.
    const bool inMemory = QFileInfo(QStringLiteral("/dev/shm")).isDir() && QFileInfo(QStringLiteral("/dev/shm")).isWritable();
    QTemporaryDir dir(inMemory ? QStringLiteral("/dev/shm/quenbrook-test-XXXXXX") : QDir::tempPath() + QStringLiteral("/quenbrook-test-XXXXXX"));
    const QString store = dir.filePath("registry.ini");
    constexpr int kPrograms = 300;
    // Gives a name such as Loop1_299, different for every program, so no program has reason to
    // replace another's value.
    const auto valueName = [](int loop, int i) { return QStringLiteral("Loop%1_%2").arg(loop).arg(i); };
    std::vector<pid_t> loops;
    for (int loop = 0; loop < 2; ++loop) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // Bounds the whole loop, with more time allowed for a slower sanitized build.
            alarm(300 * kSanitizedSlowdown);
            int failed = 0;
            for (int i = 0; i < kPrograms; ++i) {
                const pid_t program = fork();
                if (program == 0) {
                    // A forked process does not inherit its parent's pending alarm, so each
                    // program needs a limit of its own.
                    alarm(30);
                    RegistryHelper registry(store, QString());
                    registry.SaveValue(kKey, valueName(loop, i), QString::number(i));
                    // Looks only at the program's own value right after its save; a value lost to
                    // a later save by the other loop shows up in the final check below.
                    const bool kept = registry.GetValue(kKey, valueName(loop, i), "") == QString::number(i) && Ui().shown.empty();
                    _exit(kept ? 0 : 1);
                }
                int status = 0;
                waitpid(program, &status, 0);
                failed += !(WIFEXITED(status) && WEXITSTATUS(status) == 0);
            }
            _exit(failed == 0 ? 0 : 1);
        }
        loops.push_back(pid);
    }
    for (const pid_t pid : loops) {
        int status = 0;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a program could not save or read back its own value";
    }
    RegistryHelper registry(store, QString());
    // Gathers the names instead of a count, so a failure tells which programs lost their values.
    QStringList lost;
    for (int loop = 0; loop < 2; ++loop) {
        for (int i = 0; i < kPrograms; ++i) {
            if (registry.GetValue(kKey, valueName(loop, i), "") != QString::number(i))
                lost.append(valueName(loop, i));
        }
    }
    EXPECT_TRUE(lost.isEmpty()) << lost.join(", ").toStdString();
}

// When the lock cannot be had the store is still read, but saves stay in memory, the user is told
// once and no file changes.
TEST(RegistryHelper, AStoreWhoseLockCannotBeHadKeepsValuesForThisRunAndDoesNotHang)
{
    struct Case {
        const char* name;
        std::function<void(const QString& folder)> arrange;
    };
    std::vector<Case> cases = {
        {"a folder where the lock file goes", [](const QString& folder) { QDir(folder).mkpath("registry.ini.lock"); }},
    };
    // Permissions do not bind the superuser, who may remove any file.
    if (geteuid() != 0) {
        cases.push_back({"a stale lock in a folder that cannot be written", [](const QString& folder) {
                             WriteFile(folder + "/registry.ini.lock", "999999\nquenbrook\nelsewhere\n");
                             // With the folder closed to writing, the old lock file cannot be
                             // removed, so waiting for it would never end.
                             QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
                         }});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString store = dir.filePath("registry.ini");
        WriteFile(store, "[Software]\nOruSoftware\\Quenbrook\\Lang=2\n");
        c.arrange(dir.path());
        // Taken after the obstacle is in place, so that it must also still be there, unchanged, at
        // the end.
        const auto before = FolderSnapshot(dir.path());
        InChildWithTimeLimit(60, [&] {
            Ui().shown.clear();
            RegistryHelper registry(store, QString());
            registry.SaveValue(kKey, "Release", "6.0.0");
            registry.SaveValue(kKey, "AppPath", "/opt/quenbrook");
            EXPECT_EQ(registry.GetValue(kKey, "Release", ""), "6.0.0");
            // This value comes from the file, so failing to lock must not make the existing values
            // unreadable.
            EXPECT_EQ(registry.GetValue(kKey, "Lang", ""), "2");
            ASSERT_EQ(Ui().shown.size(), 1u);
            EXPECT_TRUE(Ui().shown.front().prompt.contains("kept until the program ends"));
            EXPECT_TRUE(Ui().shown.front().prompt.contains(store));
        });
        // Gives back the write permission that a case may have taken, which QTemporaryDir needs to
        // delete the files.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        EXPECT_EQ(FolderSnapshot(dir.path()), before);
    }
}

TEST(RegistryHelper, AValueAnotherToolWroteInLatin1IsReadAsSuchAndKeptAtTheNextSave)
{
    QTemporaryDir dir;
    const QString store = dir.filePath("registry.ini");
    // The first value has the single byte E9, which is é in Latin-1 but no valid UTF-8 before a
    // space; the second is valid UTF-8. Both are in one file, so the encoding has to be told value
    // by value.
    WriteFile(store, "[Software]\nOruSoftware\\Quenbrook\\ReturnAddressTop=Ren\xe9 Dupont\n"
                     "OruSoftware\\Quenbrook\\ReturnAddressBottom=Zo\xc3\xab M\xc3\xbcller\n");
    RegistryHelper registry(store, QString());
    EXPECT_EQ(registry.GetValue(kKey, "ReturnAddressTop", ""), QString::fromUtf8("René Dupont"));
    EXPECT_EQ(registry.GetValue(kKey, "ReturnAddressBottom", ""), QString::fromUtf8("Zoë Müller"));
    // Saving an unrelated value must not damage the two names, which the fresh instance below
    // reads again.
    registry.SaveValue(kKey, "Lang", "2");
    RegistryHelper again(store, QString());
    EXPECT_EQ(again.GetValue(kKey, "ReturnAddressTop", ""), QString::fromUtf8("René Dupont"));
    EXPECT_EQ(again.GetValue(kKey, "ReturnAddressBottom", ""), QString::fromUtf8("Zoë Müller"));
    // EF BF BD is the UTF-8 form of the replacement character, which would mean that a byte was
    // lost in decoding and the loss then saved.
    EXPECT_FALSE(ReadFile(store).contains("\xef\xbf\xbd"));
    EXPECT_TRUE(Ui().shown.empty());

    // Written by the other tool while the program runs: seen as such at the next read.
    WriteFile(store, "[Software]\nOruSoftware\\Quenbrook\\ReturnAddressTop=Fran\xe7oise\n");
    // E7 is ç in Latin-1. In UTF-8 it would open a sequence of three bytes, which the letters
    // after it do not continue.
    EXPECT_EQ(registry.GetValue(kKey, "ReturnAddressTop", ""), QString::fromUtf8("Françoise"));
}

TEST(RegistryHelper, AStoreKeptBehindALinkIsWrittenThroughItAndTheLinkStays)
{
    // The store is config/registry.ini; each case makes its links (where, what it says) in order
    // and names the file the store then is.
    const struct {
        const char* name;
        // Each pair is where the link goes and what it says; %1 stands for the temporary folder,
        // which is not known until the case runs.
        std::vector<std::pair<QString, QString>> links;
        QString file;
        bool fileThere = true;
    } cases[] = {
        {"an absolute link", {{"config/registry.ini", "%1/dotfiles/registry.ini"}}, "dotfiles/registry.ini"},
        {"a relative link", {{"config/registry.ini", "../dotfiles/registry.ini"}}, "dotfiles/registry.ini"},
        {"a chain of a relative and an absolute link",
         {{"config/registry.ini", "../synced/registry.ini"}, {"synced/registry.ini", "%1/dotfiles/quenbrook.ini"}}, "dotfiles/quenbrook.ini"},
        {"a link to a file not made yet", {{"config/registry.ini", "../dotfiles/registry.ini"}}, "dotfiles/registry.ini", false},
        // ".." leads out of the folder the link is in, not out of the linked folder's name.
        {"a relative link in a linked folder",
         {{"config", "home/config"}, {"home/config/registry.ini", "../dotfiles/registry.ini"}}, "home/dotfiles/registry.ini"},
    };
    const QStringList folders = {"config", "home/config", "home/dotfiles", "dotfiles", "synced"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Ui().shown.clear();
        QTemporaryDir dir;
        for (const QString& folder : folders)
            QDir(dir.path()).mkpath(folder);
        const QString file = dir.filePath(c.file);
        if (c.fileThere)
            WriteFile(file, "[Software]\nOruSoftware\\Quenbrook\\Lang=2\n");
        for (const auto& [where, to] : c.links) {
            // Clears the link's place, since config was made as a folder above and a link cannot
            // be created over it. The links are made in the listed order.
            QDir(dir.filePath(where)).removeRecursively();
            ASSERT_EQ(symlink(QFile::encodeName(to.arg(dir.path())).constData(), QFile::encodeName(dir.filePath(where)).constData()), 0);
        }
        // Lists by folder name and follows a linked folder, so config and home/config show the
        // same files in the last case.
        const auto filesInFolders = [&] {
            QMap<QString, QStringList> files;
            for (const QString& folder : folders)
                files.insert(folder, FilesIn(dir.filePath(folder)));
            return files;
        };
        const auto before = filesInFolders();

        const QString store = dir.filePath("config/registry.ini");
        {
            RegistryHelper registry(store, QString());
            registry.SaveValue(kKey, "Release", "6.0.0");
            registry.SaveValue(kKey, "AppPath", "/opt/quenbrook");
            EXPECT_EQ(registry.GetValue(kKey, "Release", ""), "6.0.0");
        }
        for (const auto& [where, to] : c.links) {
            // readlink adds no closing zero and gives -1 on failure, which is turned into an empty
            // text that matches no link. Comparing the link's own text also shows that a relative
            // link was not rewritten as an absolute one.
            char text[4096] = {};
            const ssize_t size = readlink(QFile::encodeName(dir.filePath(where)).constData(), text, sizeof text - 1);
            EXPECT_EQ(QFile::decodeName(QByteArray(text, int(std::max<ssize_t>(size, 0)))), to.arg(dir.path())) << where.toStdString();
        }
        // Opens the real file without the links, so the values are shown to have gone there.
        RegistryHelper direct(file, QString());
        EXPECT_EQ(direct.GetValue(kKey, "Release", ""), "6.0.0");
        EXPECT_EQ(direct.GetValue(kKey, "AppPath", ""), "/opt/quenbrook");
        EXPECT_EQ(direct.GetValue(kKey, "Lang", ""), c.fileThere ? "2" : "");
        // Nothing besides: no copy, no lock, no file in the link's place.
        auto after = before;
        // Only the case whose file was missing may gain a file, and that is the link's target.
        if (!c.fileThere)
            after[QFileInfo(c.file).path()].append(QFileInfo(c.file).fileName());
        EXPECT_EQ(filesInFolders(), after);
        EXPECT_TRUE(Ui().shown.empty());
    }
}

TEST(RegistryHelper, AStoreBehindALinkThatCannotBeReadIsMovedAsideBesideItsFileAndTheLinkStays)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("config");
    QDir(dir.path()).mkpath("dotfiles");
    // The section's closing bracket is missing, which makes the store unreadable.
    const QByteArray broken = "[Software\nOruSoftware\\Avu\\AppPath=/opt/avu\n";
    WriteFile(dir.filePath("dotfiles/registry.ini"), broken);
    ASSERT_EQ(symlink("../dotfiles/registry.ini", QFile::encodeName(dir.filePath("config/registry.ini")).constData()), 0);

    RegistryHelper registry(dir.filePath("config/registry.ini"), QString());
    registry.SaveValue(kKey, "Lang", "4");

    // Only the link may be here: the damaged file is set aside in dotfiles, next to where it lay,
    // and not beside the link.
    EXPECT_EQ(FilesIn(dir.filePath("config")), QStringList{"registry.ini"});
    EXPECT_EQ(QFileInfo(dir.filePath("config/registry.ini")).symLinkTarget(), dir.filePath("dotfiles/registry.ini"));
    const QStringList aside = QDir(dir.filePath("dotfiles")).entryList({"registry.ini.damaged-*"});
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(ReadFile(dir.filePath("dotfiles/" + aside.front())), broken);
    // Read by its real path, so the new store was made where the link points.
    EXPECT_EQ(RegistryHelper(dir.filePath("dotfiles/registry.ini"), QString()).GetValue(kKey, "Lang", ""), "4");
    ASSERT_EQ(Ui().shown.size(), 1u);
    EXPECT_TRUE(Ui().shown.front().prompt.contains(dir.filePath("dotfiles/" + aside.front()))) << Ui().shown.front().prompt.toStdString();
}

TEST(RegistryHelper, AProgramEndedWhileItSavesLeavesNothingInTheWayOfTheNextSave)
{
    // What each ended program left behind, and whether its value made it into the store.
    const struct {
        const char* name;
        std::function<void(const QString& store)> leave;
        bool saved;
    } cases[] = {
        {"ended as it made the lock file", [](const QString& store) { WriteFile(store + ".lock", ""); }, false},
        {"ended holding the lock", [](const QString& store) { EndedAt(store, RegistryHelper::SaveStep::Locked); }, false},
        {"ended with its new copy on the disk", [](const QString& store) { EndedAt(store, RegistryHelper::SaveStep::Copied); }, false},
        {"ended once its copy had replaced the store", [](const QString& store) { EndedAt(store, RegistryHelper::SaveStep::Replaced); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString store = dir.filePath("registry.ini");
        // Saves a value first, so there is a store that the ended program could harm.
        RegistryHelper(store, QString()).SaveValue(kKey, "Lang", "2");
        c.leave(store);
        // The store itself counts as one file, so there must be at least one more; otherwise the
        // case would pass without testing any leftover.
        ASSERT_GT(FilesIn(dir.path()).size(), 1) << "the ended program left nothing behind";

        // A leftover lock that is still respected would make this save wait, so it runs under a
        // time limit.
        InChildWithTimeLimit(60, [&] {
            Ui().shown.clear();
            RegistryHelper registry(store, QString());
            EXPECT_EQ(registry.GetValue(kKey, "Lang", ""), "2");
            // Only the program ended after its copy had replaced the store has its value in there;
            // in the other cases the store is still the one from before.
            EXPECT_EQ(registry.GetValue(kKey, "Ended", ""), c.saved ? "saved" : "");
            registry.SaveValue(kKey, "Next", "3");
            EXPECT_EQ(registry.GetValue(kKey, "Next", ""), "3");
            EXPECT_TRUE(Ui().shown.empty()) << Ui().shown.front().prompt.toStdString();
        });
        // The next save has to clear away the leftover lock or copy too, not merely get past it.
        EXPECT_EQ(FilesIn(dir.path()), QStringList{"registry.ini"});
        EXPECT_EQ(RegistryHelper(store, QString()).GetValue(kKey, "Next", ""), "3");
    }
}

TEST(RegistryHelper, ASaveWaitingForTheLockGoesOnWhenItsHolderIsEnded)
{
    QTemporaryDir dir;
    const QString store = dir.filePath("registry.ini");
    RegistryHelper(store, QString()).SaveValue(kKey, "Lang", "2");
    // Stops for good while it holds the lock, until Kill ends it.
    const Saver holder(store, RegistryHelper::SaveStep::Locked, true, "Holder");
    ASSERT_TRUE(holder.reached);
    // Does not stop at the step. The constructor returns once this program reports that it is
    // waiting, so the kill below comes during the wait and not before it.
    const Saver waiter(store, RegistryHelper::SaveStep::Waiting, false, "Waiter");
    EXPECT_TRUE(waiter.reached);
    holder.Kill();
    // Code 0 means that the waiter read back its value and showed no message, so it did not give
    // up on the lock and keep the value in memory.
    EXPECT_TRUE(waiter.EndsWell());
    RegistryHelper registry(store, QString());
    EXPECT_EQ(registry.GetValue(kKey, "Waiter", ""), "saved");
    EXPECT_EQ(registry.GetValue(kKey, "Lang", ""), "2");
    EXPECT_EQ(FilesIn(dir.path()), QStringList{"registry.ini"});
}

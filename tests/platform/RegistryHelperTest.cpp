#include "platform/RegistryHelper.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QString kKey = QStringLiteral("Software\\OruSoftware\\Quenbrook");

} // namespace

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
    const QString store = dir.filePath("sub/folder/user.ini");
    {
        RegistryHelper registry(store, QString());
        registry.SaveValue("Software\\OruSoftware\\Quenbrook\\Release 6.0\\frmMain", "Left", "120");
        registry.SaveValue(kKey, "ReturnAddressTop", "Ann\r\nBob, Jr.; \"Room\" = 5");
        registry.SaveValue("Outlook.Application\\CurVer", "", "unnamed value");
        EXPECT_EQ(registry.GetValue("software\\orusoftware\\quenbrook\\release 6.0\\FRMMAIN", "left", ""), "120");
    }
    RegistryHelper again(store, QString());
    EXPECT_EQ(again.GetValue(kKey, "ReturnAddressTop", ""), "Ann\r\nBob, Jr.; \"Room\" = 5");
    EXPECT_EQ(again.GetValue("Outlook.Application\\CurVer", "", ""), "unnamed value");
    again.SaveValue("Software\\OruSoftware\\QUENBROOK", "RETURNADDRESSTOP", "Carl");
    EXPECT_EQ(again.GetValue(kKey, "ReturnAddressTop", ""), "Carl");
    // One value under its first spelling, not a second copy under another.
    EXPECT_EQ(ReadFile(store).count("Carl"), 1);
    EXPECT_EQ(ReadFile(store).toLower().count("returnaddresstop"), 1);
}

TEST(RegistryHelper, AChangeMadeOutsideIsSeenAtTheNextRead)
{
    QTemporaryDir dir;
    const QString store = dir.filePath("user.ini");
    RegistryHelper registry(store, QString());
    registry.SaveValue("K", "V", "old");
    RegistryHelper other(store, QString());
    other.SaveValue("K", "V", "a newer and longer value");
    EXPECT_EQ(registry.GetValue("K", "V", ""), "a newer and longer value");
}

TEST(RegistryHelper, MachineRootsReadTheirOwnStore)
{
    QTemporaryDir dir;
    WriteFile(dir.filePath("machine.ini"), "[HKEY_CLASSES_ROOT]\nOutlook.Application\\CurVer\\%40=Outlook.Application.16\n"
                                           "[HKEY_LOCAL_MACHINE]\nSOFTWARE\\Classes\\mailto\\shell\\open\\command\\%40=mail.exe\n");
    RegistryHelper registry(dir.filePath("user.ini"), dir.filePath("machine.ini"));
    EXPECT_EQ(registry.GetRootValue(RegistryHelper::HKEY_CLASSES_ROOT, "Outlook.Application\\CurVer", "", ""), "Outlook.Application.16");
    EXPECT_EQ(registry.GetRootValue(RegistryHelper::HKEY_LOCAL_MACHINE, "SOFTWARE\\Classes\\mailto\\shell\\open\\command", "", ""), "mail.exe");
    EXPECT_EQ(registry.GetRootValue(RegistryHelper::HKEY_CLASSES_ROOT, "Word.Application\\CurVer", "", ""), "");
}

TEST(RegistryHelper, TheEarlierVersionsStoreIsCarriedOverOnceAndLeftAsItWas)
{
    QTemporaryDir dir;
    const QByteArray json = R"({"Software\\OruSoftware\\Avu": {"AppPath": "/opt/avu"},
        "Software\\OruSoftware\\Quenbrook": {"Lang": "2", "NudgeTopLabel": 0.5, "ShownForums": true}})";
    WriteFile(dir.filePath("registry.json"), json);
    {
        RegistryHelper registry(dir.filePath("registry.json"), QString());
        EXPECT_EQ(registry.UserStorePath(), dir.filePath("registry.ini"));
        EXPECT_EQ(registry.GetValue("Software\\OruSoftware\\Avu", "AppPath", ""), "/opt/avu");
        EXPECT_EQ(registry.GetValue(kKey, "NudgeTopLabel", ""), "0.5");
        EXPECT_EQ(registry.GetValue(kKey, "ShownForums", ""), "1");
        registry.SaveValue(kKey, "Lang", "3");
    }
    EXPECT_EQ(ReadFile(dir.filePath("registry.json")), json);
    // Once the store exists, the old file is not read again.
    RegistryHelper again(dir.filePath("registry.ini"), QString());
    EXPECT_EQ(again.GetValue(kKey, "Lang", ""), "3");
    EXPECT_EQ(again.GetValue("Software\\OruSoftware\\Avu", "AppPath", ""), "/opt/avu");
    EXPECT_TRUE(Ui().shown.empty());
}

TEST(RegistryHelper, AStoreThatCannotBeReadIsMovedAsideWholeAndTheUserToldOnce)
{
    struct Case {
        const char* name;
        const char* file;
        QByteArray bytes;
    };
    const QByteArray good = R"({"Software\\OruSoftware\\Avu": {"AppPath": "/opt/avu"}, "Software\\OruSoftware\\Quenbrook": {"Lang": "2"}})";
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
        EXPECT_EQ(registry.GetValue(kKey, "Lang", "1"), "1");
        registry.SaveValue(kKey, "Lang", "4");
        EXPECT_EQ(registry.GetValue(kKey, "Lang", "1"), "4");

        const QStringList aside = QDir(dir.path()).entryList({QString::fromUtf8(c.file) + ".damaged-*"});
        ASSERT_EQ(aside.size(), 1);
        EXPECT_EQ(ReadFile(dir.filePath(aside.front())), c.bytes);
        ASSERT_EQ(Ui().shown.size(), 1u);
        EXPECT_TRUE(Ui().shown.front().prompt.contains(dir.filePath(aside.front()))) << Ui().shown.front().prompt.toStdString();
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
    QDir(dir.path()).mkpath("folder/registry.ini");
    WriteFile(dir.filePath("plainfile"), "not a folder");
    QDir(dir.path()).mkpath("readonly");
    WriteFile(dir.filePath("readonly/registry.ini"), "[Software]\nOruSoftware\\Quenbrook\\Lang=2\n");
    QFile::setPermissions(dir.filePath("readonly/registry.ini"), QFile::ReadOwner);
    QFile::setPermissions(dir.filePath("readonly"), QFile::ReadOwner | QFile::ExeOwner);
    const bool permissionsHold = !QFileInfo(dir.filePath("readonly/registry.ini")).isWritable();
    std::vector<Case> cases = {
        {"a folder where the store belongs", dir.filePath("folder/registry.ini")},
        {"a file where the store's folder belongs", dir.filePath("plainfile/registry.ini")},
    };
    if (permissionsHold)
        cases.push_back({"a read-only store in a read-only folder", dir.filePath("readonly/registry.ini")});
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
        ASSERT_EQ(Ui().shown.size(), 1u);
        EXPECT_TRUE(Ui().shown.front().prompt.contains(c.store));
        EXPECT_TRUE(Ui().shown.front().prompt.contains("kept until the program ends"));
    }
    EXPECT_EQ(FolderSnapshot(dir.path()), before);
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
            for (int i = 0; i < kSaves; ++i)
                registry.SaveValue(kKey + QStringLiteral("\\Program %1").arg(program), QStringLiteral("Value%1").arg(i), QString::number(i));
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
    const auto valueName = [](int loop, int i) { return QStringLiteral("Loop%1_%2").arg(loop).arg(i); };
    std::vector<pid_t> loops;
    for (int loop = 0; loop < 2; ++loop) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            alarm(300);
            int failed = 0;
            for (int i = 0; i < kPrograms; ++i) {
                const pid_t program = fork();
                if (program == 0) {
                    alarm(30);
                    RegistryHelper registry(store, QString());
                    registry.SaveValue(kKey, valueName(loop, i), QString::number(i));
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
    QStringList lost;
    for (int loop = 0; loop < 2; ++loop) {
        for (int i = 0; i < kPrograms; ++i) {
            if (registry.GetValue(kKey, valueName(loop, i), "") != QString::number(i))
                lost.append(valueName(loop, i));
        }
    }
    EXPECT_TRUE(lost.isEmpty()) << lost.join(", ").toStdString();
}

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
                             QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
                         }});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString store = dir.filePath("registry.ini");
        WriteFile(store, "[Software]\nOruSoftware\\Quenbrook\\Lang=2\n");
        c.arrange(dir.path());
        const auto before = FolderSnapshot(dir.path());
        InChildWithTimeLimit(20, [&] {
            Ui().shown.clear();
            RegistryHelper registry(store, QString());
            registry.SaveValue(kKey, "Release", "6.0.0");
            registry.SaveValue(kKey, "AppPath", "/opt/quenbrook");
            EXPECT_EQ(registry.GetValue(kKey, "Release", ""), "6.0.0");
            EXPECT_EQ(registry.GetValue(kKey, "Lang", ""), "2");
            ASSERT_EQ(Ui().shown.size(), 1u);
            EXPECT_TRUE(Ui().shown.front().prompt.contains("kept until the program ends"));
            EXPECT_TRUE(Ui().shown.front().prompt.contains(store));
        });
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        EXPECT_EQ(FolderSnapshot(dir.path()), before);
    }
}

TEST(RegistryHelper, AValueAnotherToolWroteInLatin1IsReadAsSuchAndKeptAtTheNextSave)
{
    QTemporaryDir dir;
    const QString store = dir.filePath("registry.ini");
    WriteFile(store, "[Software]\nOruSoftware\\Quenbrook\\ReturnAddressTop=Ren\xe9 Dupont\n"
                     "OruSoftware\\Quenbrook\\ReturnAddressBottom=Zo\xc3\xab M\xc3\xbcller\n");
    RegistryHelper registry(store, QString());
    EXPECT_EQ(registry.GetValue(kKey, "ReturnAddressTop", ""), QString::fromUtf8("René Dupont"));
    EXPECT_EQ(registry.GetValue(kKey, "ReturnAddressBottom", ""), QString::fromUtf8("Zoë Müller"));
    registry.SaveValue(kKey, "Lang", "2");
    RegistryHelper again(store, QString());
    EXPECT_EQ(again.GetValue(kKey, "ReturnAddressTop", ""), QString::fromUtf8("René Dupont"));
    EXPECT_EQ(again.GetValue(kKey, "ReturnAddressBottom", ""), QString::fromUtf8("Zoë Müller"));
    EXPECT_FALSE(ReadFile(store).contains("\xef\xbf\xbd"));
    EXPECT_TRUE(Ui().shown.empty());

    // Written by the other tool while the program runs: seen as such at the next read.
    WriteFile(store, "[Software]\nOruSoftware\\Quenbrook\\ReturnAddressTop=Fran\xe7oise\n");
    EXPECT_EQ(registry.GetValue(kKey, "ReturnAddressTop", ""), QString::fromUtf8("Françoise"));
}

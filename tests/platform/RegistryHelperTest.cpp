#include "platform/RegistryHelper.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(RegistryHelper, MissingValuesAndKeysGiveTheDefault)
{
    QTemporaryDir dir;
    RegistryHelper registry(dir.filePath("user.json"), dir.filePath("machine.json"));
    EXPECT_EQ(registry.GetValue("Software\\OruSoftware\\Quenbrook", "Lang", "1"), "1");
    EXPECT_EQ(registry.GetRootValue(RegistryHelper::HKEY_CLASSES_ROOT, "Outlook.Application\\CurVer", "", ""), "");
}

TEST(RegistryHelper, SavedValueIsReadBackIgnoringCaseAndSurvivesANewInstance)
{
    QTemporaryDir dir;
    const QString store = dir.filePath("sub/folder/user.json");
    {
        RegistryHelper registry(store, QString());
        registry.SaveValue("Software\\OruSoftware\\Quenbrook\\Release 6.0\\frmMain", "Left", "120");
        registry.SaveValue("Software\\OruSoftware\\Quenbrook", "ReturnAddressTop", "Ann\r\nBob");
        EXPECT_EQ(registry.GetValue("software\\orusoftware\\quenbrook\\release 6.0\\FRMMAIN", "left", ""), "120");
    }
    RegistryHelper again(store, QString());
    EXPECT_EQ(again.GetValue("Software\\OruSoftware\\Quenbrook", "ReturnAddressTop", ""), "Ann\r\nBob");
    again.SaveValue("Software\\OruSoftware\\QUENBROOK", "RETURNADDRESSTOP", "Carl");
    EXPECT_EQ(again.GetValue("Software\\OruSoftware\\Quenbrook", "ReturnAddressTop", ""), "Carl");
}

TEST(RegistryHelper, AChangeMadeOutsideIsSeenAtTheNextRead)
{
    QTemporaryDir dir;
    const QString store = dir.filePath("user.json");
    RegistryHelper registry(store, QString());
    registry.SaveValue("K", "V", "old");
    RegistryHelper other(store, QString());
    other.SaveValue("K", "V", "a newer and longer value");
    EXPECT_EQ(registry.GetValue("K", "V", ""), "a newer and longer value");
}

TEST(RegistryHelper, MachineRootsReadTheirOwnStore)
{
    QTemporaryDir dir;
    QFile machine(dir.filePath("machine.json"));
    ASSERT_TRUE(machine.open(QIODevice::WriteOnly));
    machine.write(R"({"HKEY_CLASSES_ROOT": {"Outlook.Application\\CurVer": {"": "Outlook.Application.16"}},
                     "HKEY_LOCAL_MACHINE": {"SOFTWARE\\Classes\\mailto\\shell\\open\\command": {"": "mail.exe"}}})");
    machine.close();
    RegistryHelper registry(dir.filePath("user.json"), dir.filePath("machine.json"));
    EXPECT_EQ(registry.GetRootValue(RegistryHelper::HKEY_CLASSES_ROOT, "Outlook.Application\\CurVer", "", ""), "Outlook.Application.16");
    EXPECT_EQ(registry.GetRootValue(RegistryHelper::HKEY_LOCAL_MACHINE, "SOFTWARE\\Classes\\mailto\\shell\\open\\command", "", ""), "mail.exe");
    EXPECT_EQ(registry.GetRootValue(RegistryHelper::HKEY_CLASSES_ROOT, "Word.Application\\CurVer", "", ""), "");
}

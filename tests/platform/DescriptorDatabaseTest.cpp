// A database in a file without a name, opened by its descriptor.
#include "platform/DescriptorDatabase.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// Runs the statements and gives the first value of the last row they gave, or SQLite's error.
std::string LastValue(sqlite3* db, const char* sql)
{
    std::string value;
    char* error = nullptr;
    const int code = sqlite3_exec(
        db, sql,
        [](void* into, int, char** values, char**) {
            *static_cast<std::string*>(into) = values[0] ? values[0] : "";
            return 0;
        },
        &value, &error);
    if (code != SQLITE_OK)
        value = std::string("error: ") + (error ? error : "");
    sqlite3_free(error);
    return value;
}

} // namespace

// Opened read-write, the database takes writes and undoes a transaction with no setting of the
// caller's: its journal cannot be a file beside one that has no name. What was written reads back
// read-only.
TEST(DescriptorDatabase, AWriterNeedsNoSettingOfItsOwnAndItsDatabaseReadsBack)
{
    const int fd = memfd_create("descriptor-database-test", MFD_CLOEXEC);
    ASSERT_GE(fd, 0);
    sqlite3* db = nullptr;
    ASSERT_EQ(DescriptorDatabase::Open(fd, false, &db), SQLITE_OK);
    EXPECT_EQ(LastValue(db, "CREATE TABLE GUEST (NAME TEXT); INSERT INTO GUEST VALUES ('Ann'); SELECT COUNT(*) FROM GUEST"), "1");
    EXPECT_EQ(LastValue(db, "BEGIN; INSERT INTO GUEST VALUES ('Bo'); ROLLBACK; SELECT group_concat(NAME) FROM GUEST"), "Ann");
    ASSERT_EQ(sqlite3_close(db), SQLITE_OK);

    sqlite3* reader = nullptr;
    ASSERT_EQ(DescriptorDatabase::Open(fd, true, &reader), SQLITE_OK);
    EXPECT_EQ(LastValue(reader, "SELECT group_concat(NAME) FROM GUEST"), "Ann");
    sqlite3_close(reader);
    ::close(fd);
}

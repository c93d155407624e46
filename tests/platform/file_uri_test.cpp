/*
 * Checks the conversion between paths and file addresses in both directions, and that SQLite
 * accepts the addresses. Tables of pairs cover writing and reading back, other spellings of the
 * same address, and refusals with their reason. The last test uses a real database in a folder
 * whose name is full of characters that mean something in an address.
 */
#include "platform/files/file_uri.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include "temp_folder.h"

namespace fs = std::filesystem;

namespace {

// Whether SQLite opens the address, read only, as the settings store does on a read-only disk.
bool sqliteOpens(const std::string& uri) {
    sqlite3* db = nullptr;
    const int code = sqlite3_open_v2((uri + "?mode=ro").c_str(), &db,
                                     SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    // SQLite may put off reading the file until the first statement, so a successful open alone
    // proves little. The query makes it read the database.
    bool ok = code == SQLITE_OK && sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr,
                                                nullptr, nullptr) == SQLITE_OK;
    // Closing is needed after a failed open as well, and a null handle does no harm here.
    sqlite3_close(db);
    return ok;
}

} // namespace

// Slashes stay as they are, and other characters with a meaning in an address are escaped, the
// percent sign among them, or it would be read back as the start of an escape. Text outside ASCII
// is escaped byte by byte in UTF-8, so one letter such as Ф becomes two escapes.
TEST(FileUri, EveryPathComesBackFromItsAddress) {
    const struct {
        const char* path;
        const char* uri;
    } cases[] = {
        {"/home/me/Pictures/cat.png", "file:///home/me/Pictures/cat.png"},
        {"/home/me/My pictures/a b.png", "file:///home/me/My%20pictures/a%20b.png"},
        {"/tmp/100%/x.db", "file:///tmp/100%25/x.db"},
        {"/tmp/a#1/b?.db", "file:///tmp/a%231/b%3F.db"},
        {"/tmp/cat & dog+1;=,.png", "file:///tmp/cat%20%26%20dog%2B1%3B%3D%2C.png"},
        {"/tmp/~me/-_.png", "file:///tmp/~me/-_.png"},
        {"/tmp/Фото/čaj.jpg", "file:///tmp/%D0%A4%D0%BE%D1%82%D0%BE/%C4%8Daj.jpg"},
        {"/tmp/a/../b/./c", "file:///tmp/a/../b/./c"}, // a linked folder's parent may differ
    };
    for (const auto& c : cases) {
        EXPECT_EQ(eng::fileUri(c.path), c.uri) << c.path;
        std::string error;
        EXPECT_EQ(eng::fileUriPath(c.uri, error), fs::path(c.path)) << c.uri << ": " << error;
    }
    // A relative path is taken from the current folder.
    EXPECT_EQ(eng::fileUri("saves/a b.db"), eng::fileUri(fs::current_path() / "saves/a b.db"));
}

// Scheme, host and hex digits are accepted in either case, and one slash does as well as three.
TEST(FileUri, AddressesAreReadInEveryFormPickersHandOver) {
    const struct {
        const char* uri;
        const char* path;
    } cases[] = {
        {"file:///tmp/a.png", "/tmp/a.png"},     {"FILE://LocalHost/tmp/a.png", "/tmp/a.png"},
        {"file:/tmp/a%20b.png", "/tmp/a b.png"}, {"file:///tmp/%c3%a9t%C3%A9.png", "/tmp/été.png"},
        {"file:///tmp/a+b.png", "/tmp/a+b.png"}, // a plus is a plus in a path
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(eng::fileUriPath(c.uri, error), fs::path(c.path)) << c.uri << ": " << error;
    }
    // Only the start of the text counts, and nothing after the scheme is checked: "File:x" passes
    // here although it holds no absolute path.
    EXPECT_TRUE(eng::isFileUri("File:x"));
    EXPECT_FALSE(eng::isFileUri("/tmp/file:a"));
}

// The cases look for a part of the message, so its wording may grow around these words. A host
// other than localhost is refused rather than dropped, as the path would then name a different
// file on this machine.
TEST(FileUri, AddressesThatNameNoLocalPathAreRefusedWithTheReason) {
    const struct {
        const char* uri;
        const char* error;
    } cases[] = {
        {"https://example.org/a.png", "not a file address"},
        {"/tmp/a.png", "not a file address"},
        {"file://server/tmp/a.png", "another computer"},
        {"file://localhost", "no path"},
        {"file:relative/a.png", "no absolute path"},
        {"file:///tmp/a%2", "broken %-escape"},
        {"file:///tmp/a%zz", "broken %-escape"},
        {"file:///tmp/a.png%00.jpg", "broken %-escape"}, // would cut the path short
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(eng::fileUriPath(c.uri, error), std::nullopt) << c.uri;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.uri << ": " << error;
    }
}

TEST(FileUri, SqliteOpensTheAddressOfAFolderWithAwkwardCharacters) {
    TempFolder folder;
    const fs::path file = folder / "saves #1? 100% é/settings.db";
    // SQLite creates a missing file but not a missing folder.
    fs::create_directories(file.parent_path());
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // Creating a table forces the database onto the disk, so the read-only open below finds a real
    // file.
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE t(x)", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    EXPECT_TRUE(sqliteOpens(eng::fileUri(file)));
}

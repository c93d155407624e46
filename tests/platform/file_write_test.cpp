/*
 * Runs eng::writeRegularFile on real paths in a fresh temporary folder and checks the text it
 * returns: empty for success, otherwise the reason. The first test takes one path through
 * creation, replacement and a write through a link; the second walks a table of targets that are
 * not regular files. Both list the folder through strays, so a leftover from a successful or a
 * refused write fails the test.
 */
#include "platform/files/file_write.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "temp_folder.h"

namespace fs = std::filesystem;

namespace {

// What is in `folder` but `keep`: a new file left half-written would show here.
std::vector<std::string> strays(const fs::path& folder, const std::vector<std::string>& keep) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        if (std::find(keep.begin(), keep.end(), name) == keep.end()) out.push_back(name);
    }
    return out;
}

} // namespace

TEST(FileWrite, ANewOrRegularFileIsWrittenWhole) {
    TempFolder folder;
    const fs::path shot = folder / "shot.png";
    EXPECT_EQ(eng::writeRegularFile(shot, "first"), "");
    EXPECT_EQ(readFile(shot), "first");

    // A mode of 0600 is narrower than a new file usually gets, so the check below can tell kept
    // permissions from default ones.
    fs::permissions(shot, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(eng::writeRegularFile(shot, std::string(100000, 'x')), "");
    EXPECT_EQ(readFile(shot), std::string(100000, 'x'));
    EXPECT_EQ(fs::status(shot).permissions(), fs::perms::owner_read | fs::perms::owner_write)
        << "the file it replaced kept its permissions";

    // A link to a file stays a link; the file it names is replaced.
    const fs::path link = folder / "latest.png";
    fs::create_symlink(shot, link);
    EXPECT_EQ(eng::writeRegularFile(link, "through the link"), "");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(readFile(shot), "through the link");
    EXPECT_TRUE(strays(folder.path, {"shot.png", "latest.png"}).empty());
}

TEST(FileWrite, WhatIsNotARegularFileIsLeftAloneWithTheReason) {
    struct Case {
        const char* name;
        // Must return void: a failing ASSERT_EQ is a bare return, which leaves only this callable
        // and not the test.
        std::function<void(const fs::path&)> make;
        const char* reason;
        // Compared with symlink_status, which does not follow links, so this is the type of the
        // entry itself.
        fs::file_type stays;
    };
    const Case cases[] = {
        {"a FIFO", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); },
         "it is a FIFO, not a file", fs::file_type::fifo},
        {"a folder", [](const fs::path& p) { fs::create_directory(p); },
         "it is a folder, not a file", fs::file_type::directory},
        {"a link to a device", [](const fs::path& p) { fs::create_symlink("/dev/full", p); },
         "it is a character device, not a file", fs::file_type::symlink},
        {"a link to a FIFO",
         [](const fs::path& p) {
             // The FIFO lands beside the link, which is why "fifo" is among the names strays is
             // told to expect.
             const fs::path fifo = p.parent_path() / "fifo";
             ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
             fs::create_symlink(fifo, p);
         },
         "it is a FIFO, not a file", fs::file_type::symlink},
        {"a link to nothing",
         [](const fs::path& p) { fs::create_symlink(p.parent_path() / "gone", p); },
         "it is a link to nothing", fs::file_type::symlink},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const fs::path target = folder / "shot.png";
        c.make(target);
        // Simply opening a FIFO for writing would block here, as it has no reader.
        EXPECT_EQ(eng::writeRegularFile(target, "picture"), c.reason);
        EXPECT_EQ(fs::symlink_status(target).type(), c.stays);
        EXPECT_TRUE(strays(folder.path, {"shot.png", "fifo"}).empty());
    }
    EXPECT_NE(eng::writeRegularFile("/no/such/folder/shot.png", "picture"), "");
}

// A process killed while it writes and flushes must leave a store that opens
// and holds what was last flushed.
#include <csignal>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/base/log.h"
#include "platform/files/settings_store.h"
#include "temp_folder.h"

namespace {

// Child: flush the counter again and again, reporting each flushed value.
[[noreturn]] void writeForever(const std::filesystem::path& file, int reportFd) {
    auto store = eng::SettingsStore::open(file);
    const std::string padding(6400, 'p');
    for (int i = 1;; ++i) {
        store->setInt("counter", i);
        store->setString("record", std::to_string(i) + padding);
        if (store->flush()) {
            if (write(reportFd, &i, sizeof i) != sizeof i) _exit(1);
        }
    }
}

} // namespace

TEST(SettingsStoreCrash, KilledWhileFlushingKeepsTheLastFlushedValues) {
    TempFolder folder;
    const auto file = folder / "settings.db";
    for (int round = 0; round < 5; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            writeForever(file, fds[1]);
        }
        close(fds[1]);
        int lastFlushed = 0, value = 0;
        // Let it get some way, then kill it in the middle of whatever it does.
        for (int reads = 0; reads < 50 + round * 37; ++reads) {
            if (read(fds[0], &value, sizeof value) != sizeof value) break;
            lastFlushed = value;
        }
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // Reports already in the pipe were flushed too.
        while (read(fds[0], &value, sizeof value) == sizeof value)
            lastFlushed = value;
        close(fds[0]);
        ASSERT_GT(lastFlushed, 0);

        eng::LogCapture log;
        auto store = eng::SettingsStore::open(file);
        EXPECT_TRUE(log.lines().empty()) << log.lines().front();
        int counter = store->getInt("counter");
        // The kill may land after a commit but before its report.
        EXPECT_GE(counter, lastFlushed);
        EXPECT_LE(counter, lastFlushed + 1);
        EXPECT_EQ(store->getString("record").substr(0, std::to_string(counter).size()),
                  std::to_string(counter))
            << "the record and the counter of one flush belong together";
    }
}

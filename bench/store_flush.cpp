// The settings store on the paths a puzzle takes: every snap rewrites the
// saved record (about 6.4 KB for 256 pieces) and flushes; reading it back
// when a puzzle continues; and a burst of small writes flushed together.
#include <cstdlib>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include "platform/base/log.h"
#include "platform/files/settings_store.h"
#include "platform/temp_folder.h"

namespace {

// A store in a fresh temporary folder, removed afterwards.
struct TempStore {
    TempFolder folder;
    std::unique_ptr<eng::SettingsStore> store = eng::SettingsStore::open(folder / "settings.db");
};

// 256 entries of 25 characters, as the record of a 16 x 16 board.
std::string record() {
    std::string text;
    for (int i = 0; i < 256; ++i)
        text += "abcd*(-2.5, 3.0, -1.0)*0/";
    return text;
}

void setRecordAndFlush(benchmark::State& state) {
    TempStore temp;
    std::string text = record();
    int i = 0;
    for (auto _ : state) {
        text[0] = static_cast<char>('a' + i++ % 26); // a real change every time
        temp.store->setString("lastDificult7", text);
        benchmark::DoNotOptimize(temp.store->flush());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(setRecordAndFlush);

void getRecord(benchmark::State& state) {
    TempStore temp;
    temp.store->setString("lastDificult7", record());
    temp.store->flush();
    for (auto _ : state)
        benchmark::DoNotOptimize(temp.store->getString("lastDificult7"));
}
BENCHMARK(getRecord);

void set256IntsAndFlush(benchmark::State& state) {
    TempStore temp;
    int round = 0;
    for (auto _ : state) {
        ++round;
        for (int k = 0; k < 256; ++k)
            temp.store->setInt("key" + std::to_string(k), round);
        benchmark::DoNotOptimize(temp.store->flush());
    }
}
BENCHMARK(set256IntsAndFlush);

// Another program holds the write lock: the flush gives up after its few
// milliseconds, so a snap's frame is never held for long.
void flushUnderAHeldLock(benchmark::State& state) {
    TempStore temp;
    temp.store->setInt("a", 0);
    temp.store->flush();
    sqlite3* other = nullptr;
    sqlite3_open((temp.folder / "settings.db").c_str(), &other);
    sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    eng::LogCapture quiet;
    int i = 0;
    for (auto _ : state) {
        temp.store->setInt("a", ++i);
        benchmark::DoNotOptimize(temp.store->flush());
    }
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
}
BENCHMARK(flushUnderAHeldLock)->Unit(benchmark::kMillisecond);

// Another program keeps the file locked (locking_mode=EXCLUSIVE) as the game starts: the
// opening waits its short while, then reads what the file held without the lock.
void openWhileAnotherProgramHoldsTheFile(benchmark::State& state) {
    TempStore temp;
    for (int k = 0; k < 30; ++k)
        temp.store->setInt("key" + std::to_string(k), k);
    temp.store.reset();
    sqlite3* other = nullptr;
    sqlite3_open((temp.folder / "settings.db").c_str(), &other);
    for (const char* sql : {"PRAGMA locking_mode=EXCLUSIVE", "BEGIN IMMEDIATE", "COMMIT"})
        sqlite3_exec(other, sql, nullptr, nullptr, nullptr);
    eng::LogCapture quiet;
    for (auto _ : state) {
        auto store = eng::SettingsStore::open(temp.folder / "settings.db");
        benchmark::DoNotOptimize(store->keys().size());
        state.PauseTiming();
        store.reset(); // its last try at the file, as a quit makes it, is not the start's
        state.ResumeTiming();
    }
    sqlite3_close(other);
}
BENCHMARK(openWhileAnotherProgramHoldsTheFile)->Unit(benchmark::kMillisecond);

} // namespace

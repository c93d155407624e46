/*
 * Spreads a list of jobs over threads that take the next index from a shared atomic counter, so
 * long and short jobs balance themselves. An exception ends only its own job; its message joins a
 * list guarded by a mutex.
 */
#include "workers.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>

#ifdef __linux__
#include <sched.h>
#endif

namespace assets {

namespace {

// The cores we may run on: a build limited with taskset or a CPU quota gets fewer threads.
unsigned coresAvailable() {
#ifdef __linux__
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0) return unsigned(std::max(1, CPU_COUNT(&set)));
#endif
    return std::max(1u, std::thread::hardware_concurrency());
}

} // namespace

std::vector<std::string> runAll(const std::vector<Job>& jobs) {
    std::atomic<std::size_t> next{0};
    std::mutex lock;
    std::vector<std::string> failures;
    auto work = [&] {
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            try {
                jobs[i]();
            } catch (const std::exception& e) {
                std::lock_guard<std::mutex> hold(lock);
                failures.emplace_back(e.what());
            }
        }
    };
    unsigned count = std::min<unsigned>(coresAvailable(), unsigned(jobs.size()));
    std::vector<std::thread> threads;
    // Counting starts at 1 because the calling thread works too. With no jobs, no thread starts
    // and work returns at once.
    for (unsigned t = 1; t < count; ++t)
        threads.emplace_back(work);
    work();
    // The threads use this function's locals by reference, so they must end before it returns.
    for (std::thread& t : threads)
        t.join();
    return failures;
}

} // namespace assets

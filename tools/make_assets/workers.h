#pragma once
// Runs independent jobs on all the cores this process may use.
#include <functional>
#include <string>
#include <vector>

namespace assets {

using Job = std::function<void()>;

// Runs every job; returns the messages of the jobs that threw, empty when all succeeded.
std::vector<std::string> runAll(const std::vector<Job>& jobs);

} // namespace assets

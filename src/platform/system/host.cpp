/*
 * Records host calls in order so they can be counted and looked up afterwards, and throws for
 * methods listed as failing.
 */
#include "platform/system/host.h"

#include <algorithm>

namespace eng {

std::string ScriptedHost::Call::text(size_t i) const {
    // A missing argument and one of another type both read as empty text.
    if (i >= args.size()) return {};
    const auto* s = std::get_if<std::string>(&args[i]);
    return s ? *s : std::string{};
}

void ScriptedHost::call(std::string_view method, std::span<const HostArg> args) {
    // Recorded before the failure check, so a call that throws still shows in count() and last().
    recorded.push_back({std::string(method), {args.begin(), args.end()}});
    if (std::find(failing.begin(), failing.end(), method) != failing.end())
        throw HostError("host call " + std::string(method) + " failed");
}

int ScriptedHost::count(std::string_view method) const {
    return static_cast<int>(std::count_if(recorded.begin(), recorded.end(),
                                          [&](const Call& c) { return c.method == method; }));
}

const ScriptedHost::Call* ScriptedHost::last(std::string_view method) const {
    for (auto it = recorded.rbegin(); it != recorded.rend(); ++it)
        if (it->method == method) return &*it;
    return nullptr;
}

} // namespace eng

#pragma once
// The host activity: the native side of the app, called by method name with
// strings or a bitmap. It answers only by messages to named scene objects
// (Engine::postMessage), delivered between frames.
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace eng {

class Texture;

using HostArg = std::variant<std::string, std::shared_ptr<const Texture>>;

// A host call that failed; it ends the operation that made it.
struct HostError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class HostActivity {
  public:
    virtual ~HostActivity() = default;
    virtual void call(std::string_view method, std::span<const HostArg> args) = 0;
};

// A host for tests: records every call, can be told to fail a method, and
// delivers the messages a test gives it.
class ScriptedHost : public HostActivity {
  public:
    struct Call {
        std::string method;
        std::vector<HostArg> args;
        std::string text(size_t i = 0) const;
    };

    void call(std::string_view method, std::span<const HostArg> args) override;

    const std::vector<Call>& calls() const { return recorded; }
    int count(std::string_view method) const;
    const Call* last(std::string_view method) const;
    void clear() { recorded.clear(); }
    void failOn(std::string method) { failing.push_back(std::move(method)); }

  private:
    std::vector<Call> recorded;
    std::vector<std::string> failing;
};

} // namespace eng

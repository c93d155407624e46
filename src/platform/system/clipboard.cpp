#include "platform/system/clipboard.h"

namespace eng {

namespace {

class MemoryClipboard : public Clipboard {
  public:
    bool setText(const std::string& t) override {
        kept = t;
        return true;
    }
    std::string text() override { return kept; }

  private:
    std::string kept;
};

// The clipboard is the run's, as the desktop's is: the front end puts its own in place.
std::unique_ptr<Clipboard>& current() {
    static std::unique_ptr<Clipboard> backend = std::make_unique<MemoryClipboard>();
    return backend;
}

} // namespace

Clipboard& clipboard() {
    return *current();
}

void setClipboard(std::unique_ptr<Clipboard> backend) {
    current() = backend ? std::move(backend) : std::make_unique<MemoryClipboard>();
}

} // namespace eng

#pragma once
// The clipboard the player copies short texts out of the game with and pastes them in (a
// puzzle's code). The desktop front end puts SDL's clipboard behind it, which reaches the
// desktop's own; until a front end does, and in tests and tools, it is a clipboard of the run
// alone, kept in memory, so what was copied can be pasted again.
#include <memory>
#include <string>

namespace eng {

class Clipboard {
  public:
    virtual ~Clipboard() = default;
    // False when the text could not be put there.
    virtual bool setText(const std::string& text) = 0;
    // The text on the clipboard; empty when there is none (or no text).
    virtual std::string text() = 0;
};

// The run's clipboard.
Clipboard& clipboard();
// Puts `backend` behind clipboard(); nullptr goes back to the run's own.
void setClipboard(std::unique_ptr<Clipboard> backend);

} // namespace eng

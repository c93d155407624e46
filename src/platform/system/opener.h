#pragma once
// Starting other programs, always with an argument list and never through a
// shell, so no text given to them is read as a command.
#include "platform/system/address_check.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Called, on a thread of its own, when an opener that started ends with an error within its
// first seconds (xdg-open without a browser or a file manager to hand the address to). One
// that ends later, or runs on with what it started, counts as having opened.
using OpenerFailed = std::function<void()>;
inline constexpr double openerVerdictSeconds = 10;

// Opens an address (a web page, a store page, a mail) with the desktop's
// opener, xdg-open, or the program named by JIGSAW_OPENER; does not wait for
// it. An address openableAddress refuses (a file: address, an option-like
// "-x") is refused with a log line, false. False too when the opener could not
// be started; `failed` follows when it started and then failed.
bool openAddress(const std::string& address, OpenerFailed failed = {});
// Opens one of the game's own files or folders (a saved picture's folder)
// the same way; it must be an absolute path that exists.
bool openLocalFile(const std::filesystem::path& file, OpenerFailed failed = {});

struct ProgramResult {
    bool started = false;
    int exitCode = -1;  // 128 + signal when killed; -1 when not started or timed out
    std::string output; // standard output
};

// Programs are looked up on PATH, whose empty and relative entries are
// skipped: they would stand for folders below the current one.
//
// Runs argv[0] and waits for it; a time-out of 0 waits
// without limit, otherwise the program is killed when it runs out.
ProgramResult runProgram(const std::vector<std::string>& argv, double timeoutSeconds = 0);

// Whether `name` is an executable file on PATH (or at that path, when it has a "/").
bool programExists(std::string_view name);

} // namespace eng

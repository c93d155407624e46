#pragma once
// Addresses of local files, as desktops, file pickers and SQLite read them:
// "file://" and the absolute path, with every byte but ASCII letters, digits and
// "/-._~" written as %XX, so a space, a '%', or a '?' or '#' in a folder name
// stays part of the path.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// A relative path is taken from the current folder; "." and ".." are kept as
// they are, as a folder reached through a link may have another parent.
std::string fileUri(const std::filesystem::path& path);

// True for any "file:" address, the scheme in any case.
bool isFileUri(std::string_view text);

// The path of "file:///abs", "file://localhost/abs" or "file:/abs", decoded.
// Nothing, with `error` set in a few words, when the address is not a file
// address, names another computer, has no absolute path or a broken %-escape
// (a %00 counts as broken: it would cut the path short).
std::optional<std::filesystem::path> fileUriPath(std::string_view uri, std::string& error);

} // namespace eng

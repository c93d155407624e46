/*
 * Converts between local paths and file addresses. One direction makes the path absolute and
 * escapes it byte by byte; the other strips the scheme and an optional host, then decodes the
 * rest. Decoding comes last, after the address has been split, so an encoded slash cannot be taken
 * for the end of the host.
 */
#include "platform/files/file_uri.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view scheme = "file:";
constexpr std::string_view localhost = "localhost";

// The slash counts as plain so that folder separators survive unescaped.
bool plain(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/' ||
           c == '-' || c == '.' || c == '_' || c == '~';
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// `prefix` in lower case.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        const char c =
            text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
        if (c != prefix[i]) return false;
    }
    return true;
}

std::optional<std::string> percentDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // Two digits must follow the '%': "%41" passes with i = 0 and size 3, while "%4" at the
        // end is broken.
        if (i + 2 >= text.size()) return std::nullopt;
        const int hi = hexValue(text[i + 1]), lo = hexValue(text[i + 2]);
        if (hi < 0 || lo < 0 || (hi == 0 && lo == 0)) return std::nullopt;
        // "%2F" gives 2 * 16 + 15 = 47, the code of '/'.
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
    }
    return out;
}

} // namespace

std::string fileUri(const fs::path& path) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string uri = "file://";
    // The byte must be unsigned: a negative char would make c >> 4 a negative index into hex. 0xC3
    // becomes "%C3".
    for (unsigned char c : fs::absolute(path).string()) {
        if (plain(c)) {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 15];
        }
    }
    return uri;
}

bool isFileUri(std::string_view text) {
    return startsWithNoCase(text, scheme);
}

std::optional<fs::path> fileUriPath(std::string_view uri, std::string& error) {
    if (!isFileUri(uri)) {
        error = "not a file address";
        return std::nullopt;
    }
    std::string_view rest = uri.substr(scheme.size());
    if (rest.starts_with("//")) {
        rest.remove_prefix(2);
        const std::size_t slash = rest.find('/');
        const std::string_view host = rest.substr(0, slash);
        // The size check makes the prefix test an exact match, so "localhost.example" is refused.
        const bool local =
            host.empty() || (host.size() == localhost.size() && startsWithNoCase(host, localhost));
        if (slash == std::string_view::npos || !local) {
            error = "the address names another computer or no path";
            return std::nullopt;
        }
        // The slash itself stays, being the start of the path: "//localhost/a" leaves "/a".
        rest.remove_prefix(slash);
    }
    // "file:/a" arrives here with no host part; "file:a" is turned away.
    if (!rest.starts_with('/')) {
        error = "the address has no absolute path";
        return std::nullopt;
    }
    std::optional<std::string> path = percentDecode(rest);
    if (!path) {
        error = "the address has a broken %-escape";
        return std::nullopt;
    }
    return fs::path(*path);
}

} // namespace eng

#include "localisation/catalogue_reader.h"

#include <optional>

namespace {

constexpr std::string_view keyPrefix = "msgid \"";
constexpr std::string_view textPrefix = "msgstr \"";

// The next line of `text` from `pos`, without its ending; advances `pos`
// past the ending. A last line without an ending still counts.
std::string_view nextLine(std::string_view text, size_t& pos) {
    size_t end = text.find_first_of("\r\n", pos);
    std::string_view line = text.substr(pos, end == std::string_view::npos ? end : end - pos);
    if (end == std::string_view::npos)
        pos = text.size();
    else
        pos = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    return line;
}

// What lies between the prefix and the line's last character (the closing quote).
std::string quoted(std::string_view line, std::string_view prefix, std::string_view source,
                   int lineNo) {
    if (line.size() <= prefix.size())
        throw CatalogueError(source, lineNo, "no closing quote after " + std::string(prefix));
    return std::string(line.substr(prefix.size(), line.size() - prefix.size() - 1));
}

} // namespace

CatalogueError::CatalogueError(std::string_view source, int line, const std::string& what)
    : std::runtime_error(std::string(source) + " line " + std::to_string(line) + ": " + what),
      line(line) {}

void readCatalogue(std::string_view text, TextTable& table, std::string_view source) {
    std::optional<std::string> currentKey, pendingKey, pendingText;
    size_t pos = 0;
    for (int lineNo = 1; pos < text.size(); ++lineNo) {
        std::string_view line = nextLine(text, pos);
        if (line.starts_with(keyPrefix)) {
            currentKey = quoted(line, keyPrefix, source, lineNo);
            pendingKey = currentKey;
        } else if (line.starts_with(textPrefix)) {
            pendingText = quoted(line, textPrefix, source, lineNo);
        } else if (pendingKey && pendingText) {
            // The line that closes an entry is not part of it.
            if (!table.try_emplace(*pendingKey, *pendingText).second)
                throw CatalogueError(source, lineNo,
                                     "the key \"" + *pendingKey + "\" is already defined");
            pendingKey.reset();
            pendingText.reset();
        } else {
            // Lines after a closed entry go on its text, one line each.
            if (!currentKey)
                throw CatalogueError(source, lineNo, "text before the first msgid line");
            std::string joined =
                pendingText ? *pendingText + "\n" + std::string(line) : std::string(line);
            table[*currentKey] = joined;
            pendingText = std::move(joined);
        }
    }
}

#pragma once
// The line rules of the language files. A file is a run of blocks:
//
//     msgid "NO VIDEO"
//     msgstr "PAS DE VIDÉO"
//     <blank line>
//
// Nothing is unescaped: a written \n stays two characters.
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

using TextTable = std::unordered_map<std::string, std::string>;

// A line the rules cannot place; the entries read before it stay.
struct CatalogueError : std::runtime_error {
    CatalogueError(std::string_view source, int line, const std::string& what);
    int line; // counted from 1
};

// Adds the entries of `text` to `table`, line by line (LF, CR LF or CR);
// `source` names the file in error messages.
void readCatalogue(std::string_view text, TextTable& table, std::string_view source);

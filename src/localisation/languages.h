#pragma once
// The game's 25 languages, by their index in the language choice: the code of
// their language files ("local_" + code, in "Languages/" and "Lokalizacija/"),
// the name a player of that language knows it by, and the language part of
// the system locale that picks it at the first start.
#include <array>
#include <optional>
#include <string>
#include <string_view>

struct Language {
    int index;
    std::string_view code;    // "local_fr"
    std::string_view ownName; // "Français"
    // "fr", as in LANG=fr_FR.UTF-8; also the rules of its upper case and the interface's
    // language tag (its glyph forms and line breaks).
    std::string_view locale;
    // Read from right to left: the interface is laid out mirrored.
    bool rightToLeft = false;
};

inline constexpr int languageCount = 25;
extern const std::array<Language, languageCount> languages;

// Nullopt outside 0..24.
std::optional<Language> languageAt(int index);
// The language whose code is `code` ("local_ru"), if the game has it.
std::optional<Language> languageWithCode(std::string_view code);
// The language a POSIX locale name asks for ("sr_RS@latin", "pt_BR.UTF-8"),
// if the game has it; "C" and "POSIX" ask for none.
std::optional<Language> languageForLocale(std::string_view locale);
// As gettext picks a language: the first of LANGUAGE's colon-separated list that the game has
// ("sr@latin:de_AT:en"), unless the locale is "C" or "POSIX"; else the first of LC_ALL,
// LC_MESSAGES and LANG that is set and not empty, read as a locale name.
std::optional<Language> systemLanguage();

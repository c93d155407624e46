#include "localisation/languages.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

// Arabic and Hindi are the two picture languages: their labels in the world
// cannot join or order their letters, so their texts come as pictures there.
// Swedish keeps the code "local_sw" that its files have always had.
const std::array<Language, languageCount> languages{{
    {0, "local_en", "English", "en"},
    {1, "local_fr", "Français", "fr"},
    {2, "local_de", "Deutsch", "de"},
    {3, "local_it", "Italiano", "it"},
    {4, "local_es", "Español", "es"},
    {5, "local_pt", "Português", "pt"},
    {6, "local_ru", "Русский", "ru"},
    {7, "local_pl", "Polski", "pl"},
    {8, "local_cs", "Čeština", "cs"},
    {9, "local_sw", "Svenska", "sv"},
    {10, "local_nl", "Nederlands", "nl"},
    {11, "local_sr", "Srpski", "sr"},
    {12, "local_hr", "Hrvatski", "hr"},
    {13, "local_tr", "Türkçe", "tr"},
    {14, "local_zh", "中文", "zh"},
    {15, "local_ar", "العربية", "ar", true},
    {16, "local_id", "Bahasa Indonesia", "id"},
    {17, "local_ko", "한국어", "ko"},
    {18, "local_ja", "日本語", "ja"},
    {19, "local_hi", "हिन्दी", "hi"},
    {20, "local_el", "Ελληνικά", "el"},
    {21, "local_vi", "Tiếng Việt", "vi"},
    {22, "local_ro", "Română", "ro"},
    {23, "local_bg", "Български", "bg"},
    {24, "local_ms", "Bahasa Melayu", "ms"},
}};

std::optional<Language> languageAt(int index) {
    if (index < 0 || index >= languageCount) return std::nullopt;
    return languages[static_cast<size_t>(index)];
}

// The whole code is compared, case included: "local_fr" is found, "fr" is not.
std::optional<Language> languageWithCode(std::string_view code) {
    auto it = std::find_if(languages.begin(), languages.end(),
                           [code](const Language& l) { return l.code == code; });
    if (it == languages.end()) return std::nullopt;
    return *it;
}

// Only the language part decides: "pt_BR.UTF-8" is cut at the underscore to "pt" and gives index
// 5, "sr_RS@latin" gives 11. A name with none of the separators, such as "fr", is used whole.
std::optional<Language> languageForLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier]
    std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
    // Tested after the cut, so "C.UTF-8" counts as "C" too.
    if (language.empty() || language == "C" || language == "POSIX") return std::nullopt;
    std::string lower(language);
    // std::tolower is undefined for negative values other than EOF, hence the unsigned char for
    // bytes above 127.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Bosnian and Montenegrin read the Serbian and Croatian texts best.
    if (lower == "bs" || lower == "cnr") lower = "hr";
    auto it = std::find_if(languages.begin(), languages.end(),
                           [&](const Language& l) { return l.locale == lower; });
    if (it == languages.end()) return std::nullopt;
    return *it;
}

std::optional<Language> systemLanguage() {
    std::string_view locale = "C";
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value) {
            locale = value;
            break;
        }
    // As gettext reads it: the player's languages by preference, which count only when the
    // locale is not the plain "C" one.
    const char* preferred = std::getenv("LANGUAGE");
    if (preferred && *preferred && locale != "C" && locale != "POSIX" &&
        !locale.starts_with("C.") && !locale.starts_with("POSIX.")) {
        std::string_view list = preferred;
        while (!list.empty()) {
            const size_t colon = list.find(':');
            if (auto language = languageForLocale(list.substr(0, colon))) return language;
            list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
        }
    }
    return languageForLocale(locale);
}

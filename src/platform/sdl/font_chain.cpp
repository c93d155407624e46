#include "platform/sdl/font_chain.h"

#include <SDL_ttf.h>

#include <memory>
#include <optional>
#include <tuple>

#include "platform/base/log.h"
#include "platform/sdl/installed_fonts.h"

namespace eng::sdl {

namespace {

namespace fs = std::filesystem;

// Sizes change with the window; beyond this many open fonts they are reopened as needed.
constexpr size_t maxOpenFonts = 48;

// Where Debian puts the fonts, for a system whose fontconfig does not know them.
constexpr const char* dejavu = "/usr/share/fonts/truetype/dejavu/";
constexpr const char* noto = "/usr/share/fonts/truetype/noto/";
constexpr const char* notoCjk = "/usr/share/fonts/opentype/noto/";

bool exists(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

std::optional<FontChain::FontFile> asFontFile(const std::optional<InstalledFace>& face) {
    if (!face) return std::nullopt;
    return FontChain::FontFile{face->path, face->index};
}

std::optional<FontChain::FontFile> knownFile(const std::string& path) {
    if (!exists(path)) return std::nullopt;
    return FontChain::FontFile{path, 0};
}

} // namespace

FontChain::Script FontChain::scriptOf(char32_t cp) {
    if ((cp >= 0x0600 && cp <= 0x08FF) || (cp >= 0xFB50 && cp <= 0xFDFF) ||
        (cp >= 0xFE70 && cp <= 0xFEFF))
        return Script::Arabic;
    if ((cp >= 0x0900 && cp <= 0x097F) || (cp >= 0xA8E0 && cp <= 0xA8FF)) return Script::Devanagari;
    if ((cp >= 0x1100 && cp <= 0x11FF) || (cp >= 0x2E80 && cp <= 0x9FFF) ||
        (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
        (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x20000 && cp <= 0x3FFFF))
        return Script::Cjk;
    return Script::Other;
}

FontChain::FontChain() {
    const struct {
        Script script;
        std::string family;
        std::string regular, bold; // the known files
    } wanted[] = {
        {Script::Other, "DejaVu Sans", std::string(dejavu) + "DejaVuSans.ttf",
         std::string(dejavu) + "DejaVuSans-Bold.ttf"},
        {Script::Other, "Noto Sans", std::string(noto) + "NotoSans-Regular.ttf",
         std::string(noto) + "NotoSans-Bold.ttf"},
        {Script::Arabic, "Noto Sans Arabic", std::string(noto) + "NotoSansArabic-Regular.ttf",
         std::string(noto) + "NotoSansArabic-Bold.ttf"},
        {Script::Devanagari, "Noto Sans Devanagari",
         std::string(noto) + "NotoSansDevanagari-Regular.ttf",
         std::string(noto) + "NotoSansDevanagari-Bold.ttf"},
        // The Japanese face of the collection, its first.
        {Script::Cjk, "Noto Sans CJK JP", std::string(notoCjk) + "NotoSansCJK-Regular.ttc",
         std::string(notoCjk) + "NotoSansCJK-Bold.ttc"},
    };
    const InstalledFonts installed;
    for (const auto& w : wanted) {
        std::optional<FontFile> regular = asFontFile(installed.find(w.family, false));
        if (!regular) regular = knownFile(w.regular);
        if (!regular) continue;
        std::optional<FontFile> bold = asFontFile(installed.find(w.family, true));
        if (!bold) bold = knownFile(w.bold);
        faces.push_back({w.script, *regular, bold.value_or(*regular)});
    }
    if (faces.empty())
        logWarning(
            "No font found (install fonts-dejavu-core and fonts-noto-core); texts will not be "
            "drawn");
}

std::vector<FontChain::FontFile> FontChain::files() const {
    std::vector<FontFile> out;
    for (const Face& f : faces)
        out.push_back(f.regular);
    return out;
}

FontChain::~FontChain() {
    for (auto& [key, f] : open)
        if (f) TTF_CloseFont(f);
}

TTF_Font* FontChain::font(int face, bool bold, int pixels) {
    if (face < 0 || static_cast<size_t>(face) >= faces.size()) return nullptr;
    auto key = std::make_tuple(face, bold, pixels);
    if (auto it = open.find(key); it != open.end()) return it->second;
    if (open.size() >= maxOpenFonts) {
        for (auto& [k, f] : open)
            if (f) TTF_CloseFont(f);
        open.clear();
    }
    const Face& f = faces[static_cast<size_t>(face)];
    const FontFile& file = bold ? f.bold : f.regular;
    TTF_Font* opened = TTF_OpenFontIndex(file.path.c_str(), pixels, file.index);
    if (!opened) logWarning("Cannot open font " + file.path.string() + ": " + TTF_GetError());
    // Devanagari vowel signs move before their consonant only when the shaper
    // is told the script; Arabic comes already joined, the others need no rules.
    if (opened && f.script == Script::Devanagari) TTF_SetFontScriptName(opened, "Deva");
    open[key] = opened;
    return opened;
}

int FontChain::faceFor(char32_t cp, bool bold, int pixels) {
    const Script script = scriptOf(cp);
    auto has = [&](size_t i) {
        TTF_Font* f = font(static_cast<int>(i), bold, pixels);
        return f && TTF_GlyphIsProvided32(f, static_cast<Uint32>(cp));
    };
    if (script != Script::Other)
        for (size_t i = 0; i < faces.size(); ++i)
            if (faces[i].script == script && has(i)) return static_cast<int>(i);
    for (size_t i = 0; i < faces.size(); ++i)
        if (has(i)) return static_cast<int>(i);
    return primary;
}

bool FontChain::provides(char32_t cp, int pixels) {
    for (size_t i = 0; i < faces.size(); ++i) {
        TTF_Font* f = font(static_cast<int>(i), false, pixels);
        if (f && TTF_GlyphIsProvided32(f, static_cast<Uint32>(cp))) return true;
    }
    return false;
}

} // namespace eng::sdl

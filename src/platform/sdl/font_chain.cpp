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

// Where Debian puts the fonts, for a system whose fontconfig does not know them.
constexpr const char* dejavu = "/usr/share/fonts/truetype/dejavu/";
constexpr const char* noto = "/usr/share/fonts/truetype/noto/";
constexpr const char* notoCjk = "/usr/share/fonts/opentype/noto/";
// The size a family is first opened at, ahead of the texts.
constexpr int warmUpPixels = 24;

bool exists(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

std::optional<FontChain::FontFile> asFontFile(const std::optional<InstalledFace>& face) {
    if (!face) return std::nullopt;
    return FontChain::FontFile{face->path, face->index};
}

std::optional<FontChain::FontFile> knownFile(const std::string& path, int index) {
    if (!exists(path)) return std::nullopt;
    // A file under a collection's name may hold its first face alone (the browser's cut ones).
    if (index > 0) {
        TTF_Font* probe = TTF_OpenFontIndex(path.c_str(), warmUpPixels, index);
        if (!probe) return std::nullopt;
        TTF_CloseFont(probe);
    }
    return FontChain::FontFile{path, index};
}

// The families of the chain, in its order.
struct Family {
    int script; // FontChain::Script
    std::string name;
    // The languages it draws the forms of (a tag of the game), and as fontconfig names it.
    std::string language, fontconfigLanguage;
    std::string regular, bold; // the known files
    int index = 0;             // the face in a collection
    // Files of that face alone, where the collection is not there whole (the browser's cut ones).
    std::string regularAlone = {}, boldAlone = {};
};

const std::vector<Family>& families() {
    constexpr int other = 0, arabic = 1, devanagari = 2, cjk = 3;
    const std::string cjkRegular = std::string(notoCjk) + "NotoSansCJK-Regular.ttc";
    const std::string cjkBold = std::string(notoCjk) + "NotoSansCJK-Bold.ttc";
    static const std::vector<Family> list{
        {other, "DejaVu Sans", "", "", std::string(dejavu) + "DejaVuSans.ttf",
         std::string(dejavu) + "DejaVuSans-Bold.ttf"},
        {other, "Noto Sans", "", "", std::string(noto) + "NotoSans-Regular.ttf",
         std::string(noto) + "NotoSans-Bold.ttf"},
        {arabic, "Noto Sans Arabic", "", "", std::string(noto) + "NotoSansArabic-Regular.ttf",
         std::string(noto) + "NotoSansArabic-Bold.ttf"},
        {devanagari, "Noto Sans Devanagari", "", "",
         std::string(noto) + "NotoSansDevanagari-Regular.ttf",
         std::string(noto) + "NotoSansDevanagari-Bold.ttf"},
        // The collection's Japanese face first: it draws the CJK letters of every other text.
        {cjk, "Noto Sans CJK JP", "ja", "ja", cjkRegular, cjkBold, 0},
        {cjk, "Noto Sans CJK SC", "zh", "zh-cn", cjkRegular, cjkBold, 2,
         std::string(notoCjk) + "NotoSansCJKsc-Regular.otf",
         std::string(notoCjk) + "NotoSansCJKsc-Bold.otf"},
        {cjk, "Noto Sans CJK KR", "ko", "ko", cjkRegular, cjkBold, 1},
    };
    return list;
}

} // namespace

// The ranges give a preference, not a promise of a glyph: U+3042 lies in 2E80 to 9FFF and gives
// Cjk, while U+0041 falls through to Other, for which faceFor tries the chain from its start.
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
    if (TTF_Init() != 0) {
        logWarning(std::string("SDL_ttf cannot start: ") + TTF_GetError());
        return;
    }
    ttfStarted = true;
}

int FontChain::loadSteps() const {
    return 1 + static_cast<int>(families().size());
}

void FontChain::runLoadStep(int step) {
    if (step == 0) {
        find();
        return;
    }
    find();
    // Opening a family once reads its file, so later sizes of it open from the file cache.
    const std::string& name = families()[static_cast<size_t>(step - 1)].name;
    for (size_t i = 0; i < faces.size(); ++i)
        if (faces[i].family == name) font(static_cast<int>(i), false, warmUpPixels);
}

void FontChain::find() {
    if (found || !ttfStarted) return;
    found = true;
    // The system's font configuration, read now and dropped once the files are known.
    const InstalledFonts installed;
    for (const Family& w : families()) {
        std::optional<FontFile> regular =
            asFontFile(installed.find(w.name, w.fontconfigLanguage, false));
        if (!regular) regular = knownFile(w.regular, w.index);
        if (!regular && !w.regularAlone.empty()) regular = knownFile(w.regularAlone, 0);
        if (!regular) continue;
        std::optional<FontFile> bold =
            asFontFile(installed.find(w.name, w.fontconfigLanguage, true));
        if (!bold) bold = knownFile(w.bold, w.index);
        if (!bold && !w.boldAlone.empty()) bold = knownFile(w.boldAlone, 0);
        faces.push_back(
            {static_cast<Script>(w.script), w.name, w.language, *regular, bold.value_or(*regular)});
    }
    if (faces.empty())
        logWarning(
            "No font found (install fonts-dejavu-core and fonts-noto-core); texts will not be "
            "drawn");
}

bool FontChain::empty() {
    find();
    return faces.empty();
}

std::vector<FontChain::FontFile> FontChain::files() {
    find();
    std::vector<FontFile> out;
    for (const Face& f : faces)
        out.push_back(f.regular);
    return out;
}

FontChain::~FontChain() {
    for (auto& [key, f] : open)
        if (f.font) TTF_CloseFont(f.font);
    open.clear();
    if (ttfStarted) TTF_Quit();
}

void FontChain::closeLeastRecentlyUsed() {
    auto oldest = open.begin();
    for (auto it = open.begin(); it != open.end(); ++it)
        if (it->second.lastUsed < oldest->second.lastUsed) oldest = it;
    if (oldest == open.end()) return;
    if (oldest->second.font) TTF_CloseFont(oldest->second.font);
    open.erase(oldest);
}

TTF_Font* FontChain::font(int face, bool bold, int pixels) {
    find();
    if (face < 0 || static_cast<size_t>(face) >= faces.size()) return nullptr;
    auto key = std::make_tuple(face, bold, pixels);
    if (auto it = open.find(key); it != open.end()) {
        it->second.lastUsed = ++uses;
        return it->second.font;
    }
    // Sizes change with the window and as texts shrink to fit; the fonts not used for longest
    // are closed and opened again when they are needed.
    if (open.size() >= maxOpenFonts) closeLeastRecentlyUsed();
    const Face& f = faces[static_cast<size_t>(face)];
    const FontFile& file = bold ? f.bold : f.regular;
    TTF_Font* opened = TTF_OpenFontIndex(file.path.c_str(), pixels, file.index);
    if (!opened) logWarning("Cannot open font " + file.path.string() + ": " + TTF_GetError());
    // Devanagari vowel signs move before their consonant only when the shaper
    // is told the script; Arabic comes already joined, the others need no rules.
    if (opened && f.script == Script::Devanagari) TTF_SetFontScriptName(opened, "Deva");
    open[key] = {opened, ++uses};
    return opened;
}

int FontChain::faceFor(char32_t cp, bool bold, int pixels, std::string_view language) {
    find();
    const Script script = scriptOf(cp);
    auto has = [&](size_t i) {
        TTF_Font* f = font(static_cast<int>(i), bold, pixels);
        return f && TTF_GlyphIsProvided32(f, static_cast<Uint32>(cp));
    };
    if (script != Script::Other) {
        // The face of the text's language first, then the script's first face.
        for (size_t i = 0; i < faces.size(); ++i)
            if (faces[i].script == script && !language.empty() && faces[i].language == language &&
                has(i))
                return static_cast<int>(i);
        for (size_t i = 0; i < faces.size(); ++i)
            if (faces[i].script == script && has(i)) return static_cast<int>(i);
    }
    for (size_t i = 0; i < faces.size(); ++i)
        if (has(i)) return static_cast<int>(i);
    return primary;
}

bool FontChain::provides(char32_t cp, int pixels) {
    find();
    for (size_t i = 0; i < faces.size(); ++i) {
        TTF_Font* f = font(static_cast<int>(i), false, pixels);
        if (f && TTF_GlyphIsProvided32(f, static_cast<Uint32>(cp))) return true;
    }
    return false;
}

} // namespace eng::sdl

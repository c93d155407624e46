#include "platform/sdl/installed_fonts.h"

#include <fontconfig/fontconfig.h>

#include <filesystem>

namespace eng::sdl {

namespace {

bool exists(const char* file) {
    std::error_code ec;
    return std::filesystem::is_regular_file(file, ec);
}

struct ConfigFree {
    void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};
struct PatternFree {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternFree>;

// The installed face of `family` at that weight, as fontconfig finds it. Fontconfig always
// answers with some font; one of another family is no answer here, as the chain goes on to
// the next family for letters this one lacks.
std::optional<InstalledFace> findFace(FcConfig* config, const std::string& family,
                                      const std::string& language, bool bold) {
    if (!config) return std::nullopt;
    Pattern wanted(FcPatternCreate());
    if (!wanted) return std::nullopt;
    FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    if (!language.empty())
        FcPatternAddString(wanted.get(), FC_LANG,
                           reinterpret_cast<const FcChar8*>(language.c_str()));
    FcPatternAddInteger(wanted.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(wanted.get(), FC_SLANT, FC_SLANT_ROMAN);
    FcConfigSubstitute(config, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultNoMatch;
    Pattern found(FcFontMatch(config, wanted.get(), &result));
    if (!found || result != FcResultMatch) return std::nullopt;
    FcChar8 *foundFamily = nullptr, *file = nullptr;
    int index = 0, weight = 0;
    if (FcPatternGetString(found.get(), FC_FAMILY, 0, &foundFamily) != FcResultMatch ||
        FcStrCmpIgnoreCase(foundFamily, reinterpret_cast<const FcChar8*>(family.c_str())) != 0 ||
        FcPatternGetString(found.get(), FC_FILE, 0, &file) != FcResultMatch)
        return std::nullopt;
    FcPatternGetInteger(found.get(), FC_INDEX, 0, &index);
    // A family without a bold face answers with its regular one: the caller decides.
    if (bold && (FcPatternGetInteger(found.get(), FC_WEIGHT, 0, &weight) != FcResultMatch ||
                 weight < FC_WEIGHT_DEMIBOLD))
        return std::nullopt;
    if (!exists(reinterpret_cast<const char*>(file))) return std::nullopt;
    return InstalledFace{reinterpret_cast<const char*>(file), index};
}

} // namespace

struct InstalledFonts::Configuration {
    std::unique_ptr<FcConfig, ConfigFree> config{FcInitLoadConfigAndFonts()};
};

InstalledFonts::InstalledFonts() : configuration(std::make_unique<Configuration>()) {}

InstalledFonts::~InstalledFonts() = default;

std::optional<InstalledFace> InstalledFonts::find(const std::string& family,
                                                  const std::string& language, bool bold) const {
    return findFace(configuration->config.get(), family, language, bold);
}

} // namespace eng::sdl

#pragma once
// The fonts the system has installed, as its font configuration finds them: fontconfig on the
// desktop. A browser build has none to ask (platform/web): its fonts lie where Debian puts
// them, in the page's own file system.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace eng::sdl {

// A face in a font file: a collection (.ttc) holds several.
struct InstalledFace {
    std::filesystem::path path;
    int index = 0;
};

class InstalledFonts {
  public:
    // Reads the configuration now (FONTCONFIG_FILE and the rest); it is dropped with this.
    InstalledFonts();
    ~InstalledFonts();
    InstalledFonts(const InstalledFonts&) = delete;
    InstalledFonts& operator=(const InstalledFonts&) = delete;

    // The face of `family` at that weight, in the glyph forms of `language` (as fontconfig
    // names it, e.g. "zh-cn"; empty: any); nothing when the system has no such family, or it
    // has no bold face and `bold` asks for one.
    std::optional<InstalledFace> find(const std::string& family, const std::string& language,
                                      bool bold) const;

  private:
    struct Configuration;
    std::unique_ptr<Configuration> configuration;
};

} // namespace eng::sdl

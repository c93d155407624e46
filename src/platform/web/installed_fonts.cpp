// A page has no font configuration to ask (platform/sdl/installed_fonts.h): its fonts are
// packed with its data at the places Debian installs them, where the font chain looks next.
#include "platform/sdl/installed_fonts.h"

namespace eng::sdl {

struct InstalledFonts::Configuration {};

InstalledFonts::InstalledFonts() = default;
InstalledFonts::~InstalledFonts() = default;

std::optional<InstalledFace> InstalledFonts::find(const std::string&, const std::string&,
                                                  bool) const {
    return std::nullopt;
}

} // namespace eng::sdl

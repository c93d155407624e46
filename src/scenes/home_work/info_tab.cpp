// The information tab: the game's name and version, the libraries and fonts it ships with
// their licences, and where the player's data is kept.
#include <string>

#include "flow/main_menu_control.h"
#include "platform/files/data_folder.h"
#include "scenes/home_work/panels.h"
#include "scenes/kit/controls.h"
#include "scenes/kit/loading_look.h"

namespace {

using eng::Vec2;

constexpr Vec2 cardSize = settingsCardSize;
constexpr float textWidth = 760;

#ifndef JIGSAW_VERSION
// A build can define its own value, which must be a string literal because it is appended to a
// std::string below.
#define JIGSAW_VERSION "development build"
#endif

// What the game is built with and ships, one line each, with its licence: the libraries the
// executable links or opens (SDL_mixer with the sound device, libcurl with the first request),
// those compiled into it, and the fonts it draws with.
constexpr const char* shipped[] = {
    "SDL2, SDL2_ttf, SDL2_mixer: zlib licence",
    "FreeType: FreeType licence",
    "HarfBuzz: MIT licence",
    "ICU: Unicode licence",
    "fontconfig: MIT licence",
    "libvorbis, libogg: BSD licence",
    "libpng: libpng licence",
    "libjpeg-turbo: IJG, BSD and zlib licences",
    "libexif: LGPL 2.1 or later",
    "GLib, GIO: LGPL 2.1 or later",
    "SQLite: public domain",
    "libcurl: curl licence",
    "pugixml: MIT licence",
    "nlohmann/json: MIT licence",
    "stb_image_resize: public domain or MIT",
    "DejaVu fonts: Bitstream Vera and public domain",
    "Noto Sans fonts: SIL Open Font Licence 1.1",
};

eng::Text& paragraph(eng::SceneObject& card, const char* name, std::string shown, float y,
                     float height, int size, eng::Color colour) {
    eng::Text& t = kit::text(kit::node(card, name, {0, y}, {textWidth, height}), std::move(shown),
                             size, colour);
    t.alignment = eng::TextAnchor::UpperLeft;
    t.wrap = true;
    return t;
}

} // namespace

void buildInfoTab(eng::SceneObject& menuCanvas, MainMenuControl& control) {
    kit::Modal panel = kit::modalPanel(menuCanvas, "InfoTab", cardSize);
    control.settings.InfoTab = panel.root;
    eng::SceneObject& card = *panel.card;
    kit::text(kit::node(card, "GameName", {0, 660}, {700, 130}), loading::gameName, 96,
              kit::textColour, true);
    kit::text(kit::node(card, "Version", {0, 570}, {700, 60}),
              std::string("Version ") + JIGSAW_VERSION, 38, kit::mutedText);

    kit::label(card, "MadeWith", "MADE WITH", {0, 480}, {textWidth, 60}, 42, kit::accent, true);
    std::string lines;
    for (const char* line : shipped)
        lines += std::string(lines.empty() ? "" : "\n") + line;
    paragraph(card, "Licences", lines, 90, 700, 32, kit::textColour);

    kit::label(card, "DataLabel", "YOUR DATA", {0, -320}, {textWidth, 60}, 42, kit::accent, true);
    paragraph(card, "DataFolder", eng::dataFolder().string(), -420, 120, 32, kit::textColour);

    kit::labelledButton(card, "CloseInfoButton", "BACK", {0, -640}, kit::primaryLook, control,
                        kit::call(control, &MainMenuControl::BackButton));
    kit::closeButton(card, control, kit::call(control, &MainMenuControl::BackButton));
}

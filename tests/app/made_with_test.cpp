// The information tab's "made with" list names what the game really uses: every library the
// executable links, and those it opens when it needs them.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>

#include "flow/main_menu_control.h"
#include "platform/audio/audio.h"
#include "platform/files/settings_store.h"
#include "platform/render/screen.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/system/opener.h"
#include "platform/ui/ui.h"
#include "scenes/home_work/home_work.h"

namespace {

// The libraries the executable needs, by the start of their file names.
std::set<std::string> linkedLibraries() {
    const eng::ProgramResult dynamic = eng::runProgram({"readelf", "-d", JIGSAW_EXE}, 30);
    std::set<std::string> names;
    const std::regex needed(R"(\(NEEDED\)\s+Shared library: \[(lib[A-Za-z0-9_+]+))");
    for (auto it = std::sregex_iterator(dynamic.output.begin(), dynamic.output.end(), needed);
         it != std::sregex_iterator(); ++it)
        names.insert((*it)[1]);
    return names;
}

TEST(MadeWith, TheInformationTabNamesEveryLibraryTheGameUses) {
    if (!eng::programExists("readelf")) GTEST_SKIP() << "readelf (binutils) is not installed";
    // How the list names each library, and what it leaves out: the system's own and a sanitized
    // build's runtimes, and zlib, which only libpng uses (a debug build links it directly).
    const std::map<std::string, std::string> shownAs{{"libsqlite3", "SQLite"},
                                                     {"libpugixml", "pugixml"},
                                                     {"libpng16", "libpng"},
                                                     {"libjpeg", "libjpeg-turbo"},
                                                     {"libexif", "libexif"},
                                                     {"libgio", "GIO"},
                                                     {"libgobject", "GLib"},
                                                     {"libglib", "GLib"},
                                                     {"libSDL2", "SDL2"},
                                                     {"libSDL2_ttf", "SDL2_ttf"},
                                                     {"libfontconfig", "fontconfig"},
                                                     {"libicuuc", "ICU"},
                                                     {"libfreetype", "FreeType"},
                                                     {"libharfbuzz", "HarfBuzz"},
                                                     {"libz", ""},
                                                     {"libstdc++", ""},
                                                     {"libm", ""},
                                                     {"libgcc_s", ""},
                                                     {"libc", ""},
                                                     {"libasan", ""},
                                                     {"libubsan", ""}};
    // Opened by name when needed, so not among the linked ones; and what they and SDL2_ttf bring.
    const char* opened[] = {"SDL2_mixer", "libcurl", "libvorbis", "FreeType", "HarfBuzz"};

    eng::Screen::setSize(540, 960);
    eng::setAudioBackend(std::make_unique<eng::NullAudio>());
    std::string list;
    {
        eng::Engine engine;
        engine.setSettings(eng::SettingsStore::openInMemory());
        engine.openScene("HomeWork", buildHomeWork);
        list = engine.activeScene()
                   .find("MenuCanvas/InfoTab/Card/Licences")
                   ->getComponent<eng::Text>()
                   ->text;
    }
    eng::setAudioBackend(nullptr);

    const std::set<std::string> linked = linkedLibraries();
    ASSERT_TRUE(linked.count("libSDL2")) << "readelf found no libraries";
    for (const std::string& library : linked) {
        SCOPED_TRACE(library);
        const auto name = shownAs.find(library);
        ASSERT_TRUE(name != shownAs.end()) << "a library the list does not know";
        if (!name->second.empty()) {
            EXPECT_NE(list.find(name->second), std::string::npos);
        }
    }
    for (const char* name : opened)
        EXPECT_NE(list.find(name), std::string::npos) << name;
    // What the game once listed and does not use.
    EXPECT_EQ(list.find("SDL2_image"), std::string::npos);
}

} // namespace

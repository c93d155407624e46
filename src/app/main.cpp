#include <malloc.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "app/options.h"
#include "app/quit_signals.h"
#include "app/run.h"
#include "platform/files/resources.h"

int main(int argc, char** argv) {
    // Pictures, their decodes and the piece atlas come and go a megabyte at a time. glibc would
    // raise its threshold for mapping a block on its own after the first such block is freed,
    // and from then on keep freed pictures in the heap: a fixed threshold gives them back.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    Options options;
    try {
        options = parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const OptionError& e) {
        std::fprintf(stderr, "jigsaw: %s\n%s", e.what(), usageText().c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(usageText().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::puts("jigsaw " JIGSAW_VERSION);
        return 0;
    }
    // Without its assets the game would open on an empty window: say where they were looked for.
    const std::filesystem::path& assets = eng::Resources::root();
    if (std::error_code ec; !std::filesystem::is_directory(assets, ec)) {
        std::string places;
        for (const std::filesystem::path& place : eng::Resources::placesLookedIn())
            places += (places.empty() ? "" : ", ") + place.string();
        std::fprintf(stderr,
                     "jigsaw: the game's pictures and sounds are missing (no folder %s); "
                     "reinstall the game or set JIGSAW_ASSETS to their folder\n",
                     places.c_str());
        return 1;
    }
    quitOnHangUp();
    return runGame(options);
}

// Builds the game's generated assets: the pictures of every set, the slider line swatches,
// the sound effects and the music. Usage: jigsaw_make_assets <assets folder>
// The stamp file is written last, only when everything else was written.
#include "images.h"
#include "workers.h"

#include "art/backdrops.h"
#include "art/painter.h"
#include "sound/sounds.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr int pictureSize = 1024;
// The played set's pictures again at twice the side, for the boards of 324 to 1024 pieces; a bit
// more compressed, since a piece shows only a little of it at a time.
constexpr int bigPictureSize = 2048;
constexpr int bigJpegQuality = 85;
constexpr int iconSize = 256;       // thumbnails of the played set, cut from its pictures
constexpr int themedIconSize = 192; // thumbnails of the other sets, painted at that size
constexpr int splashSize = 512;
constexpr int jpegQuality = 90;
// Low-contrast surfaces show JPEG's blocks sooner than pictures do.
constexpr int backdropJpegQuality = 95;

std::string numbered(const char* stem, int index) {
    char name[32];
    std::snprintf(name, sizeof name, "%s_%02d.jpg", stem, index);
    return name;
}

void writeManifest(const fs::path& file) {
    std::ofstream out(file, std::ios::trunc);
    for (int s = 0; s < art::setCount; ++s) {
        const art::SetInfo& info = art::setInfo(s);
        out << s << '\t' << info.folder << '\t' << info.name << '\t' << info.title << '\n';
    }
    out.close();
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

std::vector<assets::Job> pictureJobs(const fs::path& root) {
    std::vector<assets::Job> jobs;
    for (int s = 0; s < art::setCount; ++s) {
        fs::path folder = root / "Pictures" / std::string(art::setInfo(s).folder);
        fs::create_directories(folder);
        jobs.push_back([=] {
            assets::writeJpeg(folder / "splash.jpg", art::paintSplash(s, splashSize), splashSize,
                              jpegQuality);
        });
        for (int i = 0; i < art::picturesPerSet; ++i) {
            if (s == art::playedSet) {
                jobs.push_back([=] {
                    char name[40];
                    std::snprintf(name, sizeof name, "picture_%02d_big.jpg", i);
                    assets::writeJpeg(folder / name, art::paintPicture(s, i, bigPictureSize),
                                      bigPictureSize, bigJpegQuality);
                });
                jobs.push_back([=] {
                    std::vector<uint8_t> full = art::paintPicture(s, i, pictureSize);
                    assets::writeJpeg(folder / numbered("picture", i), full, pictureSize,
                                      jpegQuality);
                    assets::writeJpeg(folder / numbered("icon", i),
                                      assets::shrink(full, pictureSize, pictureSize / iconSize),
                                      iconSize, jpegQuality);
                });
            } else {
                jobs.push_back([=] {
                    assets::writeJpeg(folder / numbered("icon", i),
                                      art::paintPicture(s, i, themedIconSize), themedIconSize,
                                      jpegQuality);
                });
            }
        }
    }
    return jobs;
}

// Painted here rather than by the game: a backdrop takes 50 to 200 ms to paint, its JPEG a few
// milliseconds to decode.
std::vector<assets::Job> backdropJobs(const fs::path& root) {
    fs::path folder = root / "Backdrops";
    fs::create_directories(folder);
    std::vector<assets::Job> jobs;
    for (int i = 0; i < art::backdropCount; ++i)
        jobs.push_back([=] {
            assets::writeJpeg(folder / numbered("backdrop", i),
                              art::paintBackdrop(i, art::backdropSize), art::backdropSize,
                              backdropJpegQuality);
        });
    return jobs;
}

std::vector<assets::Job> otherJobs(const fs::path& root) {
    fs::path sliders = root / "Slider", sounds = root / "Sounds";
    fs::create_directories(sliders);
    fs::create_directories(sounds);
    // Line colours from easy to hard; entry 3 is never shown but is part of the set.
    const uint32_t lines[5] = {0x4caf50, 0x9ccc65, 0xffb300, 0xfb8c00, 0xe53935};
    std::vector<assets::Job> jobs;
    jobs.push_back([=] { sound::writeOgg(sounds / "music.ogg", sound::musicLoop(), 0.4f); });
    jobs.push_back([=] {
        for (int i = 0; i < 5; ++i)
            assets::writePng(sliders / ("line_" + std::to_string(i) + ".png"),
                             assets::swatch(64, 16, lines[i]), 64, 16, 4);
        sound::writeWav(sounds / "click.wav", sound::click());
        sound::writeWav(sounds / "piece_turn.wav", sound::pieceTurn());
        sound::writeWav(sounds / "piece_in_place.wav", sound::pieceInPlace());
        sound::writeWav(sounds / "puzzle_done.wav", sound::puzzleDone());
        sound::writeWav(sounds / "timer_tick.wav", sound::timerTick());
        sound::writeWav(sounds / "wheel_snap.wav", sound::wheelSnap());
    });
    return jobs;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <assets folder>\n", argv[0]);
        return 2;
    }
    fs::path root = argv[1];
    try {
        fs::path stamp = root / "generated.stamp";
        fs::remove(stamp);
        fs::create_directories(root / "Pictures");
        writeManifest(root / "Pictures" / "sets.txt");
        // The long music job first, then the large pictures, so the cores stay busy to the end.
        std::vector<assets::Job> jobs = otherJobs(root);
        for (assets::Job& job : pictureJobs(root))
            jobs.push_back(std::move(job));
        for (assets::Job& job : backdropJobs(root))
            jobs.push_back(std::move(job));
        std::vector<std::string> failures = assets::runAll(jobs);
        for (const std::string& f : failures)
            std::fprintf(stderr, "jigsaw_make_assets: %s\n", f.c_str());
        if (!failures.empty()) return 1;
        std::ofstream mark(stamp);
        mark << "generated\n";
        mark.close();
        if (!mark) throw std::runtime_error("cannot write " + stamp.string());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "jigsaw_make_assets: %s\n", e.what());
        return 1;
    }
    return 0;
}

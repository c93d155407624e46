// The game's executable, run headless as CI and bug reports run it.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <regex>
#include <set>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "platform/files/settings_store.h"
#include "platform/render/texture.h"
#include "platform/system/opener.h"
#include "platform/temp_folder.h"

namespace {

constexpr double timeoutSeconds = 120;

class HeadlessRun : public ::testing::Test {
  protected:
    eng::ProgramResult run(std::vector<std::string> args) {
        args.insert(args.begin(),
                    {JIGSAW_EXE, "--headless", "--data-dir", (folder / "data").string()});
        return eng::runProgram(args, timeoutSeconds);
    }
    std::string script(const std::string& text) { return folder.write("run.txt", text).string(); }
    TempFolder folder;
    // Sanitized builds: the OpenGL driver's own leftovers are not the game's
    // leaks and cannot be told apart from them (see tests/sdl/driver_leaks.cpp).
    ScopedEnv driverLeaks{"LSAN_OPTIONS", "detect_leaks=0"};
};

TEST_F(HeadlessRun, AScriptStartsAPuzzleAndLeavesAPicture) {
    auto dump = folder / "scene.json";
    auto shot = folder / "end.png";
    auto result = run({"--script",
                       script("await MenuCanvas/imgSelection/Viewport/contentPuzzle/1/1\n"
                              "click MenuCanvas/imgSelection/Viewport/contentPuzzle/1/1\n"
                              "click MenuCanvas/dificultPanel/StartButton\nwait 1.5\ndump " +
                              dump.string() + "\n"),
                       "--screenshot", shot.string()});
    ASSERT_EQ(result.exitCode, 0);
    std::string json = readFile(dump);
    EXPECT_NE(json.find("picture_01"), std::string::npos);
    EXPECT_NE(json.find("\"text\": \"00:00:01\""), std::string::npos) << "1.5 s played";

    auto picture = eng::loadImageFile(shot);
    ASSERT_TRUE(picture) << picture.error;
    EXPECT_EQ(picture.texture->width(), 540);
    EXPECT_EQ(picture.texture->height(), 960);
    std::set<uint32_t> colours;
    const auto& px = picture.texture->pixels();
    for (size_t i = 0; i + 3 < px.size(); i += 4 * 97)
        colours.insert(px[i] | px[i + 1] << 8 | px[i + 2] << 16);
    EXPECT_GT(colours.size(), 50u) << "the picture looks blank";
}

// The game as a player starts it: the loading screen, its bar moving as the
// main scene's pictures and sounds are decoded, then the gallery.
TEST_F(HeadlessRun, TheGameOpensOnTheLoadingScreenAndReachesTheGallery) {
    std::string lines;
    constexpr int looks = 80;
    for (int k = 0; k < looks; ++k)
        lines += "dump " + (folder / ("frame" + std::to_string(k) + ".json")).string() +
                 "\nwait 0.0167\n";
    lines += "await MenuCanvas/imgSelection/Viewport/contentPuzzle/1/1\ndump " +
             (folder / "gallery.json").string() + "\n";
    ASSERT_EQ(run({"--script", script(lines)}).exitCode, 0);

    static const std::regex bar(R"re("name": "LoadingProgress".*"fillAmount": ([0-9.e-]+))re");
    std::set<std::string> fills;
    int firstWithoutBar = -1;
    for (int k = 0; k < looks; ++k) {
        const std::string json = readFile(folder / ("frame" + std::to_string(k) + ".json"));
        std::smatch m;
        if (std::regex_search(json, m, bar))
            fills.insert(m[1]);
        else if (firstWithoutBar < 0)
            firstWithoutBar = k;
    }
    EXPECT_GE(fills.size(), 3u);
    EXPECT_NE(fills.count("0"), 0u) << "the bar starts empty";
    EXPECT_GT(firstWithoutBar, 0) << "the loading screen came first, then went";
    const std::string gallery = readFile(folder / "gallery.json");
    EXPECT_EQ(gallery.find("LoadingProgress"), std::string::npos);
    EXPECT_NE(gallery.find("\"path\": \"MenuCanvas/imgSelection\""), std::string::npos);
}

// Escape in the gallery asks; Quit ends the run at once, with what the game wrote kept.
TEST_F(HeadlessRun, QuittingFromTheExitQuestionEndsTheRunAndKeepsTheSettings) {
    const auto never = folder / "never.json";
    const auto result = run({"--script", script("await MenuCanvas/downMenu/SettingsButton\n"
                                                "click MenuCanvas/downMenu/SettingsButton\n"
                                                "click MenuCanvas/settingsMenu/Card/settingsMain/"
                                                "SoundSwitch\n"
                                                "key Escape\nkey Escape\n"
                                                "click MenuCanvas/exitMenu/Card/QuitButton\n"
                                                "wait 1\ndump " +
                                                never.string() + "\n")});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_FALSE(std::filesystem::exists(never)) << "the run went on after Quit";
    auto store = eng::SettingsStore::open(folder / "data" / "settings.db");
    EXPECT_EQ(store->getInt("SoundOn"), 1);
    EXPECT_EQ(store->getInt("brUlaza"), 1);
}

// Opening a picture's panel drops the slider's entries of that picture without a flush of its
// own; the end of the run writes it all the same.
TEST_F(HeadlessRun, QuittingWritesWhatTheGameHadNotFlushedYet) {
    const auto store = folder / "data" / "settings.db";
    std::filesystem::create_directories(store.parent_path());
    eng::SettingsStore::open(store)->setFloat("SliderValue3", 40);
    ASSERT_EQ(run({"--script", script("await MenuCanvas/imgSelection/Viewport/contentPuzzle/3/1\n"
                                      "await MenuCanvas/imgSelection/Viewport/contentPuzzle/3/1\n"
                                      "wait 0.8\n"
                                      "click MenuCanvas/imgSelection/Viewport/contentPuzzle/3/1\n"
                                      "wait 0.2\n")})
                  .exitCode,
              0);
    EXPECT_FALSE(eng::SettingsStore::open(store)->hasKey("SliderValue3"));
}

TEST_F(HeadlessRun, TheWindowSizeIsTheOneAskedFor) {
    auto shot = folder / "small.png";
    ASSERT_EQ(run({"--size", "300x500", "--frames", "2", "--screenshot", shot.string()}).exitCode,
              0);
    auto picture = eng::loadImageFile(shot);
    ASSERT_TRUE(picture) << picture.error;
    EXPECT_EQ(picture.texture->width(), 300);
    EXPECT_EQ(picture.texture->height(), 500);
}

TEST_F(HeadlessRun, MistakesStopTheRunWithAnErrorCode) {
    auto shot = folder / "never.png";
    EXPECT_EQ(run({"--script", script("tap 1\n")}).exitCode, 2);
    EXPECT_EQ(
        run({"--script", script("click NoSuchButton\n"), "--screenshot", shot.string()}).exitCode,
        1);
    EXPECT_FALSE(std::filesystem::exists(shot));
    EXPECT_EQ(run({"--script", (folder / "missing.txt").string()}).exitCode, 2);
    EXPECT_EQ(run({"--size", "wide"}).exitCode, 2);
    EXPECT_EQ(run({"--frobnicate"}).exitCode, 2);
    // The board's options mean nothing without the board.
    EXPECT_EQ(run({"--pieces", "9"}).exitCode, 2);
    EXPECT_EQ(run({"--rotate"}).exitCode, 2);
    EXPECT_EQ(run({"--square"}).exitCode, 2);
    // A square board has no jigsaw piece style.
    EXPECT_EQ(run({"--board", "any.png", "--square", "--quad"}).exitCode, 2);
}

// A screenshot or a dump goes only to a new or regular file: a FIFO (which a dump once hung on)
// or a folder at the name is left as it was, and the run fails with the reason.
TEST_F(HeadlessRun, AScreenshotOrDumpIsNeverWrittenOverWhatIsNotAFile) {
    const auto fifo = folder / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const auto shelf = folder / "shelf";
    std::filesystem::create_directory(shelf);
    for (const auto& target : {fifo, shelf}) {
        SCOPED_TRACE(target.filename().string());
        EXPECT_EQ(run({"--frames", "2", "--screenshot", target.string()}).exitCode, 1);
        EXPECT_EQ(run({"--script", script("screenshot " + target.string() + "\n")}).exitCode, 1);
        EXPECT_EQ(run({"--script", script("dump " + target.string() + "\n")}).exitCode, 1);
    }
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
    EXPECT_TRUE(std::filesystem::is_empty(shelf));
    EXPECT_NE(readFile(folder / "data" / "jigsaw.log").find("it is a FIFO, not a file"),
              std::string::npos);
}

TEST_F(HeadlessRun, NumbersOutOfRangeAndEmptyNamesAreRefused) {
    const std::vector<std::string> refused[] = {
        {"--pieces", "4294967312"}, // once read as 16
        {"--pieces", "0"},
        {"--pieces", "36"},
        {"--pieces", "1089"},
        {"--frames", "-1"},
        {"--frames", "99999999999999999999"},
        {"--seed", "-1"},
        {"--size", "20000x960"},
        {"--size", "540x4294967836"},
        {"--data-dir", ""}, // once meant the real store
        {"--script", ""},
        {"--board", ""},
        {"--step", "1e39"},
    };
    for (const auto& args : refused) {
        const auto result = run(args);
        EXPECT_EQ(result.exitCode, 2) << args[0] << " " << args[1];
    }
    // A count the game does not offer is told with the counts it does.
    const auto told = eng::runProgram({"/bin/sh", "-c", "exec \"$0\" \"$@\" 2>&1", JIGSAW_EXE,
                                       "--headless", "--board", "photo.jpg", "--pieces", "36"},
                                      timeoutSeconds);
    EXPECT_NE(told.output.find(
                  "--pieces must be 9, 16, 25, 49, 81, 121, 144, 196, 256, 324, 400, 576, 784 or "
                  "1024, not \"36\""),
              std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(folder / "data" / "settings.db"));
}

TEST_F(HeadlessRun, TheVersionIsPrintedAndMissingAssetsAreNamedWhereTheyWereLookedFor) {
    const eng::ProgramResult version = eng::runProgram({JIGSAW_EXE, "--version"}, timeoutSeconds);
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.output, "jigsaw " JIGSAW_VERSION "\n");

    ScopedEnv nowhere("JIGSAW_ASSETS", "no-such-assets");
    const eng::ProgramResult missing =
        eng::runProgram({"/bin/sh", "-c", "cd \"$0\" && exec \"$1\" --headless 2>&1",
                         folder.path.string(), JIGSAW_EXE},
                        timeoutSeconds);
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.output.find((folder / "no-such-assets").string()), std::string::npos)
        << missing.output;
}

// The game's debug lines go to the log file in the data folder; the terminal shows them only
// with --verbose.
TEST_F(HeadlessRun, DebugLinesGoToTheLogFileAndToTheTerminalOnlyWhenVerbose) {
    // The terminal's output, through a shell that joins standard error to standard output.
    auto terminal = [&](std::vector<std::string> args) {
        args.insert(args.begin(), {"/bin/sh", "-c", "exec \"$0\" \"$@\" 2>&1", JIGSAW_EXE,
                                   "--headless", "--data-dir", (folder / "data").string()});
        return eng::runProgram(args, timeoutSeconds);
    };
    // The main scene at once: its start-up writes "DoStart".
    const auto quiet = terminal({"--scene", "HomeWork", "--frames", "40"});
    ASSERT_EQ(quiet.exitCode, 0) << quiet.output;
    EXPECT_EQ(quiet.output.find("DoStart"), std::string::npos) << quiet.output;
    EXPECT_NE(readFile(folder / "data" / "jigsaw.log").find("DoStart\n"), std::string::npos);

    const auto verbose = terminal({"--scene", "HomeWork", "--frames", "40", "--verbose"});
    ASSERT_EQ(verbose.exitCode, 0);
    EXPECT_NE(verbose.output.find("DoStart\n"), std::string::npos) << verbose.output;
}

TEST_F(HeadlessRun, TheTextPagesOpenByName) {
    for (const char* page : {"GamePage", "GalleryPage"}) {
        auto shot = folder / (std::string(page) + ".png");
        ASSERT_EQ(run({"--scene", page, "--frames", "10", "--screenshot", shot.string()}).exitCode,
                  0)
            << page;
        auto picture = eng::loadImageFile(shot);
        ASSERT_TRUE(picture) << picture.error;
        std::set<uint32_t> colours;
        const auto& px = picture.texture->pixels();
        for (size_t i = 0; i + 3 < px.size(); i += 4 * 31)
            colours.insert(px[i] | px[i + 1] << 8 | px[i + 2] << 16);
        EXPECT_GT(colours.size(), 20u) << page << " looks blank";
    }
    for (const char* name : {"Nowhere", "", "gamepage"}) {
        EXPECT_EQ(run({"--scene", name}).exitCode, 2) << name;
    }
}

} // namespace

// Nothing shows a headless frame, so nothing else makes the GL driver finish
// it: unfinished frames once piled up by megabytes a second.
TEST_F(HeadlessRun, MemoryStaysFlatOverManyFrames) {
    auto largestChild = [] {
        rusage usage{};
        getrusage(RUSAGE_CHILDREN, &usage);
        return usage.ru_maxrss; // kilobytes, the largest child so far
    };
    // A sanitized game keeps freed memory in quarantine, which would look like growth.
    const char* asan = std::getenv("ASAN_OPTIONS");
    ScopedEnv noQuarantine(
        "ASAN_OPTIONS", ((asan ? std::string(asan) + ":" : "") + "quarantine_size_mb=0").c_str());
    // Both runs end well past the loading screen, on the gallery.
    ASSERT_EQ(run({"--frames", "120"}).exitCode, 0);
    const long shortRun = largestChild();
    ASSERT_EQ(run({"--frames", "900"}).exitCode, 0);
    const long longRun = largestChild();
    EXPECT_LT(longRun, shortRun + shortRun / 4)
        << "120 frames: " << shortRun << " KB, 900 frames: " << longRun << " KB";
}

namespace {

struct DumpedPiece {
    std::string name;
    float x, y, z, scale;
};

// The pieces of a dumped board (one object a line) and the board camera's size.
std::vector<DumpedPiece> piecesOf(const std::string& json, float& cameraSize) {
    static const std::regex piece(
        R"re("path": "gameMenu/Board/([A-Z]{4})".*"position": \[([-0-9.e]+), ([-0-9.e]+), ([-0-9.e]+)\].*"localScale": \[([-0-9.e]+),)re");
    static const std::regex camera(R"re("path": "gameMenu",.*"orthographicSize": ([-0-9.e]+))re");
    std::vector<DumpedPiece> out;
    std::istringstream lines(json);
    std::smatch m;
    for (std::string line; std::getline(lines, line);) {
        if (std::regex_search(line, m, piece))
            out.push_back(
                {m[1], std::stof(m[2]), std::stof(m[3]), std::stof(m[4]), std::stof(m[5])});
        else if (std::regex_search(line, m, camera))
            cameraSize = std::stof(m[1]);
    }
    return out;
}

// The window pixel of a board point ("X Y", as the script's pointer commands take it): the board
// camera at the origin shows `cameraSize` above and below it in the 540 x 960 window, and window
// pixels count from the top left.
std::string windowPixel(float cameraSize, float x, float y) {
    const float w = 540, h = 960, halfWidth = cameraSize * w / h;
    return std::to_string(int(std::lround((x / halfWidth + 1) / 2 * w))) + " " +
           std::to_string(int(std::lround(h - (y / cameraSize + 1) / 2 * h)));
}

// Where a piece of a 3 x 3 board belongs: its side letters tell its cell ("R" is the flat
// border side), and the cells are a piece's scale apart about the origin.
std::pair<float, float> homeOf(const DumpedPiece& p) {
    auto cell = [](char low, char high) { return low == 'R' ? 0 : high == 'R' ? 2 : 1; };
    return {float(cell(p.name[0], p.name[1]) - 1) * p.scale,
            float(cell(p.name[3], p.name[2]) - 1) * p.scale};
}

} // namespace

// A player with a mouse, played by a script: every piece of a 3 x 3 board is
// dragged onto its place, topmost first, and the board ends finished.
TEST_F(HeadlessRun, AScriptedPlayerSolvesABoardWithTheMouse) {
    const char* assets = std::getenv("JIGSAW_ASSETS");
    ASSERT_NE(assets, nullptr);
    const std::string picture = std::string(assets) + "/Pictures/Set00/picture_10.jpg";
    const std::vector<std::string> board{"--seed", "7", "--board", picture, "--pieces", "9"};
    auto withBoard = [&](std::vector<std::string> more) {
        more.insert(more.begin(), board.begin(), board.end());
        return run(more);
    };
    const auto start = folder / "start.json", end = folder / "end.json";
    ASSERT_EQ(withBoard({"--script", script("wait 0.5\ndump " + start.string() + "\n")}).exitCode,
              0);
    float cameraSize = 0;
    auto pieces = piecesOf(readFile(start), cameraSize);
    ASSERT_EQ(pieces.size(), 9u);
    ASSERT_GT(cameraSize, 0);

    auto pixel = [&](float x, float y) { return windowPixel(cameraSize, x, y); };
    std::string moves = "wait 0.5\n";
    // Later pieces lie on top where scattered pieces overlap.
    for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) {
        const auto [homeX, homeY] = homeOf(*it);
        moves += "drag " + pixel(it->x, it->y) + " " + pixel(homeX, homeY) + " 12\nwait 0.3\n";
    }
    moves += "wait 0.5\ndump " + end.string() + "\n";
    ASSERT_EQ(withBoard({"--script", script(moves)}).exitCode, 0);

    for (const DumpedPiece& p : piecesOf(readFile(end), cameraSize)) {
        SCOPED_TRACE(p.name);
        const auto [x, y] = homeOf(p);
        EXPECT_NEAR(p.x, x, 1e-3);
        EXPECT_NEAR(p.y, y, 1e-3);
        EXPECT_EQ(p.z, 0) << "a placed piece lies at depth 0";
    }
}

// A player picks a picture by its tile, places 4 of 9 pieces, leaves with saving, picks the
// picture again and continues: the continue menu says 4/9 and the same 4 pieces are in place.
TEST_F(HeadlessRun, APuzzleLeftWithSavingIsContinuedAsItWasLeft) {
    const std::string start = "await MenuCanvas/imgSelection/Viewport/contentPuzzle/2/1\n"
                              "await MenuCanvas/imgSelection/Viewport/contentPuzzle/2/1\n"
                              "wait 0.8\n"
                              "click MenuCanvas/imgSelection/Viewport/contentPuzzle/2/1\n"
                              "tap 61 611\n" // the slider's left end: 9 pieces
                              "click MenuCanvas/dificultPanel/StartButton\n"
                              "wait 0.5\n";
    const auto first = folder / "first.json";
    ASSERT_EQ(
        run({"--seed", "11", "--script", script(start + "dump " + first.string() + "\n")}).exitCode,
        0);
    float cameraSize = 0;
    auto pieces = piecesOf(readFile(first), cameraSize);
    ASSERT_EQ(pieces.size(), 9u);
    std::filesystem::remove_all(folder / "data");

    auto pixel = [&](float x, float y) { return windowPixel(cameraSize, x, y); };
    std::string moves = start;
    std::set<std::string> placed;
    for (auto it = pieces.rbegin(); it != pieces.rbegin() + 4; ++it) {
        const auto [x, y] = homeOf(*it);
        moves += "drag " + pixel(it->x, it->y) + " " + pixel(x, y) + " 12\nwait 0.3\n";
        placed.insert(it->name);
    }
    const auto offer = folder / "offer.json", resumed = folder / "resumed.json";
    moves += "key Escape\nwait 0.2\n"
             "click gameMenu/GameCanvas/saveProgressPanel/Card/SaveButton\nwait 0.5\n"
             "click MenuCanvas/imgSelection/Viewport/contentPuzzle/2/1\nwait 0.2\n"
             "dump " +
             offer.string() +
             "\n"
             "click MenuCanvas/continuePuzzleMenu/Card/ContinueButton\nwait 0.5\n"
             "dump " +
             resumed.string() + "\n";
    ASSERT_EQ(run({"--seed", "11", "--script", script(moves)}).exitCode, 0);

    static const std::regex progress(
        R"re("path": "MenuCanvas/continuePuzzleMenu/Card/savedData".*"text": "([^"]*)")re");
    std::smatch m;
    const std::string offered = readFile(offer);
    ASSERT_TRUE(std::regex_search(offered, m, progress));
    EXPECT_EQ(m[1], "4/9");

    const auto again = piecesOf(readFile(resumed), cameraSize);
    ASSERT_EQ(again.size(), 9u);
    int home = 0;
    for (const DumpedPiece& p : again) {
        const auto [x, y] = homeOf(p);
        const bool atHome = std::abs(p.x - x) < 1e-3 && std::abs(p.y - y) < 1e-3 && p.z == 0;
        home += atHome;
        EXPECT_EQ(atHome, placed.count(p.name) > 0) << p.name;
    }
    EXPECT_EQ(home, 4);
}

namespace {

struct SquarePiece {
    int number;
    float x, y, z;
};

// The square pieces of a dumped board (one object a line), named by their running number.
std::vector<SquarePiece> squarePiecesOf(const std::string& json) {
    static const std::regex piece(
        R"re("path": "gameMenu/Board/PuzzleGeneratorQuad/preview/([0-9]+)".*"position": \[([-0-9.e]+), ([-0-9.e]+), ([-0-9.e]+)\])re");
    std::vector<SquarePiece> out;
    std::istringstream lines(json);
    std::smatch m;
    for (std::string line; std::getline(lines, line);)
        if (std::regex_search(line, m, piece))
            out.push_back({std::stoi(m[1]), std::stof(m[2]), std::stof(m[3]), std::stof(m[4])});
    return out;
}

} // namespace

// The largest board from the command line: every piece on the board, the whole table in view.
TEST_F(HeadlessRun, A1024PieceBoardOpensFromTheCommandLine) {
    const char* assets = std::getenv("JIGSAW_ASSETS");
    ASSERT_NE(assets, nullptr);
    const std::string picture = std::string(assets) + "/Pictures/Set00/picture_10.jpg";
    const auto dump = folder / "big.json";
    ASSERT_EQ(run({"--board", picture, "--pieces", "1024", "--script",
                   script("wait 0.3\ndump " + dump.string() + "\n")})
                  .exitCode,
              0);
    float cameraSize = 0;
    EXPECT_EQ(piecesOf(readFile(dump), cameraSize).size(), 1024u);
    EXPECT_GT(cameraSize, 32) << "more than the board's own view: the whole table";
}

// A player solves a 16-piece square board with the mouse: every piece dragged home, topmost
// first; the board ends finished with the completion menu, and the classic save of the same
// place is never written.
TEST_F(HeadlessRun, AScriptedPlayerSolvesASquareBoardWithTheMouse) {
    const char* assets = std::getenv("JIGSAW_ASSETS");
    ASSERT_NE(assets, nullptr);
    const std::string picture = std::string(assets) + "/Pictures/Set00/picture_04.jpg";
    const std::vector<std::string> board{"--seed", "3",        "--square", "--board",
                                         picture,  "--pieces", "16"};
    auto withBoard = [&](std::vector<std::string> more) {
        more.insert(more.begin(), board.begin(), board.end());
        return run(more);
    };
    const auto start = folder / "start.json", end = folder / "end.json";
    ASSERT_EQ(withBoard({"--script", script("wait 0.5\ndump " + start.string() + "\n")}).exitCode,
              0);
    auto pieces = squarePiecesOf(readFile(start));
    ASSERT_EQ(pieces.size(), 16u);
    float size = 0;
    piecesOf(readFile(start), size);
    ASSERT_GT(size, 12) << "the whole table in view";

    // The board camera sits at the origin showing the whole table; the picture is 1024 pixels
    // square, shown 1.28 times its size on a 9:16 window, so a cell is 2.56 x 1.28 units and
    // piece k (from 1) lies in column (k - 1) / 4, row (k - 1) % 4.
    constexpr float scale = 1.28f, cell = 2.56f * scale, half = 5.12f * scale;
    auto pixel = [&](float x, float y) { return windowPixel(size, x, y); };
    auto home = [&](int number) {
        const int x = (number - 1) / 4, y = (number - 1) % 4;
        return std::pair{-half + cell * float(x) + cell / 2, -half + cell * float(y) + cell / 2};
    };
    std::string moves = "wait 0.5\n";
    // Later pieces lie on top where scattered pieces overlap.
    for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) {
        const auto [x, y] = home(it->number);
        moves += "drag " + pixel(it->x, it->y) + " " + pixel(x, y) + " 12\nwait 0.2\n";
    }
    moves += "wait 2.5\ndump " + end.string() + "\n";
    const auto result = withBoard({"--script", script(moves)});
    ASSERT_EQ(result.exitCode, 0);

    const auto solved = squarePiecesOf(readFile(end));
    ASSERT_EQ(solved.size(), 16u);
    for (const SquarePiece& p : solved) {
        SCOPED_TRACE(p.number);
        const auto [x, y] = home(p.number);
        EXPECT_NEAR(p.x, x, 1e-3);
        EXPECT_NEAR(p.y, y, 1e-3);
        EXPECT_EQ(p.z, 99) << "a placed square piece lies behind the loose ones";
    }
    // The completion menu is up, and the finished puzzle's record is dropped; the classic save
    // of the same place was never written.
    static const std::regex menu(
        R"re("path": "MenuCanvas/puzzleDoneMenu",.*"activeInHierarchy": true)re");
    EXPECT_TRUE(std::regex_search(readFile(end), menu));
    auto store = eng::SettingsStore::open(folder / "data" / "settings.db");
    ASSERT_TRUE(store);
    EXPECT_FALSE(store->hasKey("lastDificultQuad42"));
    EXPECT_FALSE(store->hasKey("lastDificult42"));
    // Its best time and check mark are the square board's own; the jigsaw board's stay untouched.
    EXPECT_EQ(store->getInt("checkCheckMarkQuad42"), 1);
    EXPECT_TRUE(store->hasKey("bestTimeQuad42"));
    EXPECT_FALSE(store->hasKey("checkCheckMark42"));
    EXPECT_FALSE(store->hasKey("bestTime42"));
}

// A player solves 9 pieces of a gallery picture by drags and sees the completion menu with the
// time; closing it, the picture's tile carries the check mark and the badge with that time.
TEST_F(HeadlessRun, ASolvedPuzzleShowsItsTimeAndMarksItsTile) {
    const std::string start = "await MenuCanvas/imgSelection/Viewport/contentPuzzle/2/1\n"
                              "wait 0.8\n"
                              "click MenuCanvas/imgSelection/Viewport/contentPuzzle/2/1\n"
                              "tap 61 611\n" // the slider's left end: 9 pieces
                              "click MenuCanvas/dificultPanel/StartButton\n"
                              "wait 0.5\n";
    const auto first = folder / "first.json";
    ASSERT_EQ(
        run({"--seed", "5", "--script", script(start + "dump " + first.string() + "\n")}).exitCode,
        0);
    float cameraSize = 0;
    const auto pieces = piecesOf(readFile(first), cameraSize);
    ASSERT_EQ(pieces.size(), 9u);
    std::filesystem::remove_all(folder / "data");

    auto pixel = [&](float x, float y) { return windowPixel(cameraSize, x, y); };
    std::string moves = start;
    for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) {
        const auto [x, y] = homeOf(*it);
        moves += "drag " + pixel(it->x, it->y) + " " + pixel(x, y) + " 12\nwait 0.3\n";
    }
    const auto menu = folder / "menu.json", gallery = folder / "gallery.json";
    moves += "wait 2.2\ndump " + menu.string() +
             "\nclick MenuCanvas/puzzleDoneMenu/Card/CloseMenuButton\nwait 0.3\ndump " +
             gallery.string() + "\n";
    ASSERT_EQ(run({"--seed", "5", "--script", script(moves)}).exitCode, 0);

    auto field = [](const std::string& json, const std::string& path, const std::string& key) {
        const std::regex line("\"path\": \"" + path + "\".*\"" + key +
                              "\": (\"[^\"]*\"|true|false)");
        std::smatch m;
        return std::regex_search(json, m, line) ? std::string(m[1]) : std::string("(missing)");
    };
    const std::string shown = readFile(menu);
    EXPECT_EQ(field(shown, "MenuCanvas/puzzleDoneMenu", "activeInHierarchy"), "true");
    const std::string time = field(shown, "MenuCanvas/puzzleDoneMenu/Card/Time/Value", "text");
    EXPECT_TRUE(std::regex_match(time, std::regex("\"00:00:[0-9]{2}\""))) << time;
    EXPECT_NE(time, "\"00:00:00\"");
    EXPECT_EQ(field(shown, "MenuCanvas/puzzleDoneMenu/Card/BestTime/Value", "text"), time);

    const std::string after = readFile(gallery);
    const std::string tile = "MenuCanvas/imgSelection/Viewport/contentPuzzle/2/1";
    EXPECT_EQ(field(after, "MenuCanvas/puzzleDoneMenu", "activeSelf"), "false");
    EXPECT_EQ(field(after, tile + "/checkMark", "activeInHierarchy"), "true");
    EXPECT_EQ(field(after, tile + "/badge", "activeInHierarchy"), "true");
    EXPECT_EQ(field(after, tile + "/badge/Time", "text"), time);
}

// A scripted player snaps a piece, takes it back with Ctrl+Z and makes the move again with
// Ctrl+Shift+Z: after each step the board, the placed count and the saved record in the store
// say the same.
TEST_F(HeadlessRun, AScriptedPlayerSnapsAPieceUndoesItAndRedoesIt) {
    const char* assets = std::getenv("JIGSAW_ASSETS");
    ASSERT_NE(assets, nullptr);
    const std::string picture = std::string(assets) + "/Pictures/Set00/picture_10.jpg";
    const std::vector<std::string> board{"--seed", "7", "--board", picture, "--pieces", "9"};
    const auto start = folder / "start.json";
    std::vector<std::string> args = board;
    args.insert(args.end(), {"--script", script("wait 0.5\ndump " + start.string() + "\n")});
    ASSERT_EQ(run(args).exitCode, 0);
    float cameraSize = 0;
    const auto pieces = piecesOf(readFile(start), cameraSize);
    ASSERT_EQ(pieces.size(), 9u);
    const DumpedPiece top = pieces.back(); // later pieces lie on top
    const auto [homeX, homeY] = homeOf(top);
    auto pixel = [&](float x, float y) { return windowPixel(cameraSize, x, y); };

    const struct {
        const char* step;
        const char* keys;
        bool placed;
    } steps[] = {
        {"snap", "", true},
        {"undo", "key ctrl+z\nwait 0.3\n", false},
        {"redo", "key ctrl+z\nwait 0.3\nkey ctrl+shift+z\nwait 0.3\n", true},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        std::filesystem::remove_all(folder / "data");
        const auto after = folder / (std::string(s.step) + ".json");
        args = board;
        args.insert(args.end(), {"--script", script("wait 0.5\ndrag " + pixel(top.x, top.y) + " " +
                                                    pixel(homeX, homeY) + " 12\nwait 0.5\n" +
                                                    s.keys + "dump " + after.string() + "\n")});
        ASSERT_EQ(run(args).exitCode, 0);
        const auto now = piecesOf(readFile(after), cameraSize);
        const auto moved = std::find_if(now.begin(), now.end(),
                                        [&](const DumpedPiece& p) { return p.name == top.name; });
        ASSERT_NE(moved, now.end());
        const bool atHome = std::abs(moved->x - homeX) < 1e-3 && std::abs(moved->y - homeY) < 1e-3;
        EXPECT_EQ(atHome, s.placed);
        if (!s.placed) {
            EXPECT_NEAR(moved->x, top.x, 1e-3) << "back where it was picked up";
            EXPECT_NEAR(moved->y, top.y, 1e-3);
        }

        auto store = eng::SettingsStore::open(folder / "data" / "settings.db");
        ASSERT_TRUE(store);
        EXPECT_EQ(store->getString("savedData42"), s.placed ? "1/9" : "0/9");
        // The record keeps the piece where the board shows it.
        const std::string record = store->getString("lastDificult42");
        const std::regex entry(top.name + R"re(\*\(([-0-9.]+), ([-0-9.]+),)re");
        std::smatch m;
        ASSERT_TRUE(std::regex_search(record, m, entry)) << record;
        EXPECT_NEAR(std::stof(m[1]), moved->x, 1e-3);
        EXPECT_NEAR(std::stof(m[2]), moved->y, 1e-3);
    }
}

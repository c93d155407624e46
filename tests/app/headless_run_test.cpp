// The game's executable, run headless as CI and bug reports run it.
#include <set>
#include <sys/resource.h>

#include <gtest/gtest.h>

#include "platform/opener.h"
#include "platform/temp_folder.h"
#include "platform/texture.h"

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
                       script("click MenuCanvas/dificultPanel/NextPicture\n"
                              "click MenuCanvas/dificultPanel/StartButton\nwait 1.5\ndump " +
                              dump.string() + "\n"),
                       "--screenshot", shot.string()});
    ASSERT_EQ(result.exitCode, 0);
    std::string json = readFile(dump);
    EXPECT_NE(json.find("\"text\": \"2 / 40\""), std::string::npos);
    EXPECT_NE(json.find("\"text\": \"00:00:02\""), std::string::npos);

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
    ASSERT_EQ(run({"--frames", "60"}).exitCode, 0);
    const long shortRun = largestChild();
    ASSERT_EQ(run({"--frames", "900"}).exitCode, 0);
    const long longRun = largestChild();
    EXPECT_LT(longRun, shortRun + shortRun / 4)
        << "60 frames: " << shortRun << " KB, 900 frames: " << longRun << " KB";
}

/*
 * Runs the desktop host against a real engine, real files and real child processes.
 * DesktopHostTest sends calls to DesktopHost, directly or through AdManager, and reads the outcome
 * where the game would: in messages that reach probe objects, in AdManager's flags, in files under
 * a temporary folder and in the log. Outside programs are shell scripts that record their
 * arguments; they run beside the test, so it waits for them with eventually, and messages still
 * need an engine step to arrive. WallpaperTest needs no engine and calls applyWallpaper under a
 * made-up desktop environment.
 */
#include "host/desktop_host.h"

#include <array>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "host/ad_manager.h"
#include "host/analytics_log.h"
#include "host/host_contract.h"
#include "host/picture_chooser.h"
#include "host/picture_folder.h"
#include "host/reward_interlude.h"
#include "host/wallpaper.h"
#include "platform/base/log.h"
#include "platform/base/utf8.h"
#include "platform/files/data_folder.h"
#include "platform/files/file_uri.h"
#include "platform/files/json.h"
#include "platform/files/settings_store.h"
#include "platform/render/texture.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/temp_folder.h"
#include "platform/ui/pointer_input.h"
#include "platform/ui/ui.h"
#include "progress/stored_keys.h"
#include "scenes/shared/host_objects.h"

namespace fs = std::filesystem;

namespace {

// Records the messages that reach one named object.
class MessageProbe : public eng::Behaviour {
  public:
    // One list for the recording handlers, in order of arrival. A prefix tells which handler ran;
    // a picture's path goes in bare.
    std::vector<std::string> received;
    void nastaviContinueIzAS(std::string arg) { received.push_back("continue:" + arg); }
    void PostaviSliku(std::string path) { received.push_back(path); }
    void OutsideActionFailed(std::string missing) { received.push_back("missing:" + missing); }
    void WallpaperApplied(std::string outcome) { received.push_back("wallpaper:" + outcome); }
    // The probe stands under the main controller's name, and a watched video asks that object for
    // a lock check. This takes the request and records nothing, so the received list stays as the
    // tests expect it.
    void CheckRemoveLocks() {}
    const eng::Operations& operations() const override {
        static const eng::Operations ops{
            eng::op("nastaviContinueIzAS", &MessageProbe::nastaviContinueIzAS),
            eng::op("PostaviSliku", &MessageProbe::PostaviSliku),
            eng::op("OutsideActionFailed", &MessageProbe::OutsideActionFailed),
            eng::op("WallpaperApplied", &MessageProbe::WallpaperApplied),
            eng::op("CheckRemoveLocks", &MessageProbe::CheckRemoveLocks),
        };
        return ops;
    }
};

// Makes the unlock decision the way the gallery does: 1 s after asking for
// the video, it reads whether the video was watched.
class UnlockProbe : public eng::Behaviour {
  public:
    int decisions = 0;
    bool sawWatched = false;
    // The decision is due after 1 s of game time, not real time. It therefore waits for as long as
    // the interlude holds the game's clock still.
    void Watch() {
        AdManager::ShowRewardVideo();
        invoke("Decide", 1);
    }
    void Decide() {
        ++decisions;
        // Kept as it was at the moment of deciding, so an answer that comes later cannot change
        // what the test sees.
        sawWatched = AdManager::videoWatched();
    }
    const eng::Operations& operations() const override {
        static const eng::Operations ops{eng::op("Decide", &UnlockProbe::Decide)};
        return ops;
    }
};

// Waits for work done by other processes, up to 10 s of real time. The condition is tried before
// the deadline is looked at, so it runs at least once. It may run many times, and some callers
// step the engine inside it.
bool eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// A closing newline adds no empty entry, and an empty text gives no lines: "a\nb\n" and "a\nb"
// both give two.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

struct Event {
    // Strings keep their quotes and escapes, so the text "7" and a bare null stay distinct.
    std::string name, value; // as JSON
};

// {"time": "2024-05-01T12:00:00.123Z", "name": ..., "value": ...}
std::optional<Event> parseEvent(const std::string& line) {
    const std::string head = "{\"time\": \"";
    // Here d stands for one digit; the other characters must match as they are.
    const std::string timeShape = "dddd-dd-ddTdd:dd:dd.dddZ";
    const std::string nameTag = "\", \"name\": ", valueTag = ", \"value\": ";
    // The length check keeps the loop below inside the line. It also makes sure that the compare
    // after it starts no later than the line's end, where compare would throw.
    if (line.rfind(head, 0) != 0 || line.size() < head.size() + timeShape.size()) return {};
    for (size_t i = 0; i < timeShape.size(); ++i) {
        const char c = line[head.size() + i];
        // isdigit is undefined for negative values, which a plain char may hold.
        if (timeShape[i] == 'd' ? !std::isdigit(static_cast<unsigned char>(c)) : c != timeShape[i])
            return {};
    }
    const size_t name = head.size() + timeShape.size();
    const size_t value = line.rfind(valueTag);
    if (line.compare(name, nameTag.size(), nameTag) != 0 || value == std::string::npos ||
        line.back() != '}')
        return {};
    // The name runs up to the value tag, and the value stops before the closing brace. A line
    // ending in "name": "A", "value": null} gives "A" with its quotes, and null.
    const size_t nameStart = name + nameTag.size(), valueStart = value + valueTag.size();
    return Event{line.substr(nameStart, value - nameStart),
                 line.substr(valueStart, line.size() - 1 - valueStart)};
}

class DesktopHostTest : public ::testing::Test {
  protected:
    static constexpr double frame = 1.0 / 60;
    // Declared first because the members below build their paths from it; members are initialised
    // in this order and destroyed in reverse.
    TempFolder folder;
    // The Pictures folder is named here but not created, so a test can tell from its absence that
    // nothing was saved.
    ScopedEnv pictures{"JIGSAW_PICTURES", (folder / "Pictures").c_str()};
    ScopedEnv desktop{"XDG_CURRENT_DESKTOP", nullptr};
    // No session bus, so no desktop portal: the chooser and wallpaper programs are asked.
    ScopedEnv bus{"DBUS_SESSION_BUS_ADDRESS", nullptr};
    // A session bus can also be found as a socket in the runtime folder, so this points to a
    // folder that has none.
    ScopedEnv runtime{"XDG_RUNTIME_DIR", folder.path.c_str()};
    eng::LogCapture log;
    eng::Engine engine;
    // These four are borrowed: the engine owns the host, and the scene's objects own the
    // components.
    DesktopHost* host = nullptr;
    MessageProbe* controller = nullptr;
    MessageProbe* loader = nullptr;
    UnlockProbe* gallery = nullptr;

    void SetUp() override {
        // Set before the host exists and before the first frame, so settings and logs land in the
        // temporary folder from the start.
        eng::setDataFolder(folder / "data");
        auto desktopHost = std::make_unique<DesktopHost>();
        host = desktopHost.get();
        engine.setHost(std::move(desktopHost));
        engine.openScene("Test", [&](eng::Scene& s) {
            addHostObjects(s);
            controller =
                &s.create(std::string(HostReceiver::mainMenuControl)).addComponent<MessageProbe>();
            loader = &s.create(std::string(HostReceiver::sceneLoader)).addComponent<MessageProbe>();
            gallery = &s.create("Gallery").addComponent<UnlockProbe>();
        });
        engine.step(frame);
    }
    // The temporary folder goes away with the fixture, so the data folder must stop pointing into
    // it.
    void TearDown() override { eng::setDataFolder({}); }

    // The default is one empty string, the same single argument that AdManager sends for calls
    // without a payload. Passing {} sends no argument at all.
    void call(std::string_view method, std::vector<eng::HostArg> args = {std::string()}) {
        host->call(method, args);
    }
    void run(double seconds) {
        // Adding 0.5 rounds to the nearest whole frame. Without it, a quotient a hair below 60 for
        // one second would be cut to 59 frames.
        for (int i = 0, n = static_cast<int>(seconds / frame + 0.5); i < n; ++i)
            engine.step(frame);
    }
    // Null while no interlude is showing.
    eng::SceneObject* interlude() { return engine.find(RewardInterlude::objectName); }

    // A program on PATH that writes its arguments, one a line, to `record`
    // and then prints `output`.
    fs::path fakeProgram(const std::string& name, const std::string& output, int exitCode = 0) {
        // Returns the record's path, not the script's. The record appears when the program first
        // runs and is appended to, so several runs add up in one file. The output sits between
        // single quotes in the script and so must not contain one.
        const fs::path record = folder / (name + ".args");
        // The shell is named by its full path and printf is built into it, so the script still
        // works when PATH holds nothing but the bin folder.
        const fs::path script = folder.write(
            "bin/" + name, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done >> '" +
                               record.string() + "'\nprintf '%s' '" + output + "'\nexit " +
                               std::to_string(exitCode) + "\n");
        fs::permissions(script, fs::perms::owner_all);
        return record;
    }
    std::string binPath() const { return (folder / "bin").string(); }
};

TEST_F(DesktopHostTest, AVideoSeenToTheEndIsWatchedBeforeTheGameDecides) {
    // The answer to this question is a message, which the step below delivers.
    call(HostMethod::ImaLiVideoReward);
    engine.step(frame);
    ASSERT_TRUE(AdManager::videoAvailable());

    const double before = engine.time();
    gallery->Watch();
    ASSERT_NE(interlude(), nullptr);
    // While it shows, the game's time stands still.
    run(RewardInterlude::lengthSeconds - 0.5);
    EXPECT_EQ(engine.time(), before);
    EXPECT_EQ(gallery->decisions, 0);
    auto* countdown = engine.find("RewardInterlude/Countdown")->getComponent<eng::Text>();
    // Half a second is left, so the countdown rounds up.
    EXPECT_EQ(countdown->text, "1");

    // Passes the end of the interlude by about half a second.
    run(1);
    EXPECT_EQ(interlude(), nullptr);
    EXPECT_TRUE(AdManager::videoWatched());
    EXPECT_EQ(log.count("didFinishWatchingVideo:True"), 1);
    EXPECT_EQ(engine.timeScale(), 1);
    // Game time moved again only after the interlude closed, so about 0.5 s has passed. The
    // decision, due after 1 s, is still to come.
    EXPECT_LT(engine.time() - before, 1);
    EXPECT_EQ(gallery->decisions, 0);
    // Brings the game time to about 1.5 s since the request, past the 1 s delay, with the watched
    // flag already set.
    run(1);
    EXPECT_EQ(gallery->decisions, 1);
    EXPECT_TRUE(gallery->sawWatched);
}

TEST_F(DesktopHostTest, SkippingTheInterludeCutsTheVideoOff) {
    eng::PointerInput input;
    input.install(engine);
    // Starts as true, so that false at the end shows the cut-off cleared it.
    AdManager::Instance->didFinishWatchingVideo = true;
    gallery->Watch();
    run(1);
    // Presses anywhere land on the interlude, not on the game below.
    EXPECT_EQ(eng::pointerTarget({5, 5}), interlude());
    eng::SceneObject* skip = engine.find("RewardInterlude/SkipButton");
    ASSERT_NE(skip, nullptr);
    // The press is aimed at the button's place on the screen, so the test goes through the same
    // pointer path as a player's click.
    const eng::Rect button = skip->getComponent<eng::RectTransform>()->screenRect();
    const eng::Vec2 centre{button.x + button.width / 2, button.y + button.height / 2};
    input.press(centre);
    // Press and release fall in different frames, so the button sees both.
    engine.step(frame);
    input.release(centre);
    // Two frames give the click time to close the interlude and the cut-off message time to
    // arrive.
    run(2 * frame);
    EXPECT_EQ(interlude(), nullptr);
    EXPECT_FALSE(AdManager::videoWatched());
    EXPECT_EQ(log.count("Rewarded video cut off; watched: False"), 1);
    // The game's clock is running again, so the delayed decision now falls due.
    run(1);
    EXPECT_EQ(gallery->decisions, 1);
    EXPECT_FALSE(gallery->sawWatched);
    // Only one answer, however long the game goes on.
    run(RewardInterlude::lengthSeconds);
    EXPECT_EQ(log.count("didFinishWatchingVideo:True"), 0);
}

// The log count also shows that the second request leads to no second answer.
TEST_F(DesktopHostTest, ASecondVideoRequestWhileOneShowsGetsNoSecondInterlude) {
    AdManager::ShowRewardVideo();
    AdManager::ShowRewardVideo();
    EXPECT_EQ(engine.findObjectsOfType<RewardInterlude>().size(), 1u);
    run(RewardInterlude::lengthSeconds + 0.5);
    EXPECT_EQ(log.count("didFinishWatchingVideo:True"), 1);
}

// The call posts its answer and returns; the receiver sees it in the next step. Callers can rely
// on no message arriving in the middle of their own call.
TEST_F(DesktopHostTest, TheGoAheadArrivesOnTheNextFrame) {
    call(HostMethod::prikaziContinue);
    EXPECT_TRUE(loader->received.empty());
    engine.step(frame);
    EXPECT_EQ(loader->received, std::vector<std::string>{"continue:"});
}

TEST_F(DesktopHostTest, AdsShowNothingAndSayWhy) {
    for (auto method :
         {HostMethod::ShowBanner, HostMethod::HideBanner, HostMethod::Eclipse_Reklame})
        call(method);
    EXPECT_EQ(log.count("ShowBanner: no ads on the desktop"), 1);
    EXPECT_EQ(log.count("Eclipse_Reklame: no ads on the desktop"), 1);
    // SetUp makes three objects in this scene: the controller, the loader and the gallery. An ad
    // object would make a fourth.
    EXPECT_EQ(engine.activeScene().rootCount(), 3);
}

TEST_F(DesktopHostTest, AnalyticsEventsBecomeJsonLinesInTheDataFolder) {
    AdManager::FlurryStackedEvent("PuzzleSelected", "7");
    AdManager::FlurrySingle("RateClicked");
    call(HostMethod::callFlurry, {std::string("Odd \"name\"\\***a***b")});
    const auto lines = linesOf(readFile(eng::dataFolder() / AnalyticsLog::fileName));
    ASSERT_EQ(lines.size(), 3u);
    const Event expected[] = {
        {"\"PuzzleSelected\"", "\"7\""},
        {"\"RateClicked\"", "null"},
        {R"("Odd \"name\"\\")", "\"a***b\""},
    };
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i]);
        std::optional<Event> event = parseEvent(lines[i]);
        ASSERT_TRUE(event.has_value());
        EXPECT_EQ(event->name, expected[i].name);
        EXPECT_EQ(event->value, expected[i].value);
    }
}

// Event names and values come from the game's texts and from pictures' names: broken UTF-8 and
// control characters still give lines that any JSON reader takes.
TEST_F(DesktopHostTest, AnalyticsLinesStayValidJsonWhateverTheTextsHold) {
    // Bytes that form no valid character turn into one U+FFFD each. FF, C0 and AF give three; ED
    // A0 80, an encoded surrogate, gives three more. Tab, newline and bell are valid and must
    // survive as escapes, so the record stays on one line.
    AdManager::FlurryStackedEvent("Bad \xFF\xC0\xAF name", "tab\tline\nbell\x07 \xED\xA0\x80");
    const auto lines = linesOf(readFile(eng::dataFolder() / AnalyticsLog::fileName));
    ASSERT_EQ(lines.size(), 1u);
    eng::Json event;
    ASSERT_NO_THROW(event = eng::Json::parse(lines[0])) << lines[0];
    EXPECT_EQ(event["name"], "Bad \uFFFD\uFFFD\uFFFD name");
    EXPECT_EQ(event["value"], "tab\tline\nbell\x07 \uFFFD\uFFFD\uFFFD");
    EXPECT_TRUE(event["time"].is_string());
}

TEST_F(DesktopHostTest, ASavedPictureIsAPngInTheGamesPicturesFolder) {
    auto picture = std::make_shared<eng::Texture>(4, 3, eng::Color{1, 0, 0, 1});
    // The picture comes first and the name second; the host adds the game's folder and the .png
    // ending.
    call(HostMethod::createDirectoryAndSaveFile,
         {std::shared_ptr<const eng::Texture>(picture), std::string("AnimalsPuzzle7")});
    const fs::path file = folder / "Pictures" / gameFolderName / "AnimalsPuzzle7.png";
    ASSERT_TRUE(fs::is_regular_file(file));
    // Loading it back shows that the bytes are a real image and not just a file with the right
    // name.
    eng::ImageResult back = eng::loadImageFile(file);
    ASSERT_TRUE(back) << back.error;
    EXPECT_EQ(back.texture->width(), 4);
    EXPECT_EQ(back.texture->height(), 3);
}

// Every photo of the player's is exported under one name: each gets a file of its own, and no
// file already there is ever replaced.
TEST_F(DesktopHostTest, EachPictureSavedUnderOneNameGetsAFileOfItsOwn) {
    const fs::path saved = folder / "Pictures" / gameFolderName;
    auto save = [&](eng::Color colour) {
        auto picture = std::make_shared<const eng::Texture>(4, 4, colour);
        call(HostMethod::createDirectoryAndSaveFile, {picture, std::string("ClassicsPuzzle40")});
        // Asked after the save, so it names the file that this picture ended up in.
        return savedPicturePath("ClassicsPuzzle40");
    };
    auto colourOf = [](const fs::path& file) {
        eng::ImageResult image = eng::loadImageFile(file);
        // An image that cannot be loaded gives the clear colour, which equals none of the three
        // used here, so the comparison fails instead of reading a null texture.
        return image ? image.texture->pixel(1, 1) : eng::Color::clear();
    };
    const eng::Color red{1, 0, 0, 1}, blue{0, 0, 1, 1}, green{0, 1, 0, 1};
    EXPECT_EQ(save(red), saved / "ClassicsPuzzle40.png");
    EXPECT_EQ(save(red), saved / "ClassicsPuzzle40.png") << "the same picture again";
    // The same picture reuses its file; a different one takes the next number, counting from 2.
    EXPECT_EQ(save(blue), saved / "ClassicsPuzzle40-2.png");
    // Takes the next free number with a file that is not an image, so green has to move on to 4
    // and leave this one as it is.
    const fs::path theirs = folder.write(saved / "ClassicsPuzzle40-3.png", "another program's");
    EXPECT_EQ(save(green), saved / "ClassicsPuzzle40-4.png");
    EXPECT_EQ(colourOf(saved / "ClassicsPuzzle40.png"), red);
    EXPECT_EQ(colourOf(saved / "ClassicsPuzzle40-2.png"), blue);
    EXPECT_EQ(readFile(theirs), "another program's");
    EXPECT_EQ(colourOf(saved / "ClassicsPuzzle40-4.png"), green);
    // No half-written file may remain under the temporary name.
    EXPECT_FALSE(fs::exists(saved / "ClassicsPuzzle40.png.part"));
    size_t files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(saved))
        ++files;
    // The plain name plus numbers 2, 3 and 4. The repeated red picture added none.
    EXPECT_EQ(files, 4u);
}

// The names try parent steps, an absolute path, a bare pair of dots, a climb in the middle and
// backslashes.
TEST_F(DesktopHostTest, ANameCanNeverWriteOutsideThePicturesFolder) {
    auto picture = std::make_shared<const eng::Texture>(2, 2, eng::Color::white());
    for (std::string name : {"../../escaped", "/tmp/escaped", "..", "a/../../b", "\\..\\x"}) {
        SCOPED_TRACE(name);
        call(HostMethod::createDirectoryAndSaveFile, {picture, name});
        const fs::path file = savedPicturePath(name);
        EXPECT_EQ(file.parent_path(), folder / "Pictures" / gameFolderName);
        EXPECT_TRUE(fs::is_regular_file(file));
    }
    // The place "../../escaped" would reach from the game's folder inside Pictures if its dots
    // were followed.
    EXPECT_FALSE(fs::exists(folder / "escaped.png"));
    EXPECT_FALSE(fs::exists(folder / "Pictures" / "escaped.png"));
    size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder / "Pictures")) {
        if (entry.is_regular_file()) {
            EXPECT_EQ(entry.path().parent_path(), folder / "Pictures" / gameFolderName);
            ++files;
        }
    }
    // One file for each of the five names, so no two of them were turned into the same file name.
    EXPECT_EQ(files, 5u);
}

TEST(SafeFileName, KeepsOrdinaryNamesAndDefusesTheRest) {
    const std::pair<std::string, std::string> cases[] = {
        {"AnimalsPuzzle7", "AnimalsPuzzle7"},
        {"Životinje Puzzle 7", "Životinje Puzzle 7"},
        {"../x", "__x"},
        {"a/b\\c", "a_b_c"},
        {"...", "_."},
        {".hidden", "_hidden"},
        {"line\nbreak", "line_break"},
        {"", "picture"},
        {"bad\xFF\xC0\xAF", "bad\uFFFD\uFFFD\uFFFD"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(safeFileName(in), out) << in;
    // The limit is 200 bytes, not characters.
    EXPECT_EQ(safeFileName(std::string(300, 'a')).size(), 200u);
    // A long name is not cut inside a character.
    for (const std::string& name : {"a" + std::string(150, '\xC5') + std::string(150, '\xBD'),
                                    "a" + std::string(100, 'x') + [] {
                                        std::string s;
                                        for (int i = 0; i < 80; ++i)
                                            s += "\xC5\xBD";
                                        return s;
                                    }()}) {
        const std::string cut = safeFileName(name);
        EXPECT_LE(cut.size(), 200u);
        EXPECT_GE(cut.size(), 198u);
        EXPECT_TRUE(eng::utf8::isValid(cut));
    }
}

// Covers a missing picture and a null one.
TEST_F(DesktopHostTest, SavingWithoutABitmapFailsTheCall) {
    EXPECT_THROW(call(HostMethod::createDirectoryAndSaveFile, {std::string("x")}), eng::HostError);
    EXPECT_THROW(call(HostMethod::createDirectoryAndSaveFile,
                      {std::shared_ptr<const eng::Texture>(), std::string("x")}),
                 eng::HostError);
    // The arguments are checked before any folder is made, so a failed call leaves nothing on the
    // disk.
    EXPECT_FALSE(fs::exists(folder / "Pictures"));
}

TEST_F(DesktopHostTest, AnUnknownMethodFailsTheCall) {
    // This is the name of the AdManager operation, not of a host method; the host must refuse it
    // rather than ignore it.
    EXPECT_THROW(call("ShowRewardVideo"), eng::HostError);
}

TEST_F(DesktopHostTest, RateShareAndMoreOpenTheirConfiguredAddresses) {
    const fs::path record = fakeProgram("opener", "");
    ScopedEnv opener{"JIGSAW_OPENER", (folder / "bin/opener").c_str()};
    // The other two addresses are left unset, so their built-in defaults are expected below.
    eng::settings().setString(keys::moreGamesAddress.name, "https://example.org/more");
    AdManager::Instance->RateApp();
    // The opener runs beside the test. Waiting for its line before the next call keeps the record
    // in calling order.
    ASSERT_TRUE(eventually([&] { return linesOf(readFile(record)).size() == 1; }));
    AdManager::Instance->ShareApp();
    ASSERT_TRUE(eventually([&] { return linesOf(readFile(record)).size() == 2; }));
    AdManager::MoreGames();
    ASSERT_TRUE(eventually([&] { return linesOf(readFile(record)).size() == 3; }));
    // One program for each, so each finished its line before the next began.
    const auto opened = linesOf(readFile(record));
    EXPECT_EQ(opened[0], keys::rateAddress.stringDefault);
    EXPECT_EQ(opened[1], keys::shareAddress.stringDefault);
    EXPECT_EQ(opened[2], "https://example.org/more");
    EXPECT_EQ(eng::settings().getInt("rated", 0), 1);
}

// Each says what is missing, at once when the call cannot go ahead (and it fails), or once the
// opener it started has failed.
TEST_F(DesktopHostTest, AnAddressThatCannotBeOpenedFailsAndTellsTheGameWhatIsMissing) {
    // A program would read this as an option, not as an address, so the call must be refused.
    eng::settings().setString(keys::rateAddress.name, "--version");
    EXPECT_THROW(AdManager::Instance->RateApp(), eng::HostError);
    EXPECT_FALSE(eng::settings().hasKey("rated"));
    engine.step(frame);
    EXPECT_EQ(controller->received, std::vector<std::string>{"missing:address"});

    controller->received.clear();
    {
        // The opener's path names no file, so starting it fails and the call throws at once.
        ScopedEnv opener{"JIGSAW_OPENER", (folder / "bin/none").c_str()};
        EXPECT_THROW(call(HostMethod::Share), eng::HostError);
        engine.step(frame);
        EXPECT_EQ(controller->received, std::vector<std::string>{"missing:mailProgram"});
    }
    // xdg-open says 3 when it finds no program for the address.
    controller->received.clear();
    fakeProgram("opener", "", 3);
    ScopedEnv opener{"JIGSAW_OPENER", (folder / "bin/opener").c_str()};
    // Here the opener does start, so the call itself succeeds. The failure shows later, in the
    // exit code, and reaches the game as a message.
    call(HostMethod::More);
    ASSERT_TRUE(eventually([&] {
        engine.step(frame);
        return !controller->received.empty();
    }));
    EXPECT_EQ(controller->received, std::vector<std::string>{"missing:browser"});
}

TEST_F(DesktopHostTest, AHeadlessRunPicksTheGivenPicture) {
    // A relative path, because the host is expected to hand on an absolute one.
    host->setPickImagePath("shots/mine.png");
    call(HostMethod::pickImage, {});
    EXPECT_TRUE(controller->received.empty());
    engine.step(frame);
    ASSERT_EQ(controller->received.size(), 1u);
    EXPECT_EQ(fs::path(controller->received[0]), fs::absolute("shots/mine.png"));
}

TEST_F(DesktopHostTest, TheFileChooserAnswersWithoutHoldingUpTheGame) {
    // The name holds spaces and a semicolon, which must come through as one path. The newline
    // after it belongs to the chooser's output and must be dropped.
    const fs::path record = fakeProgram("zenity", "/home/player/Pictures/My cat; rm -rf.jpg\n");
    // With nothing else on PATH, the fake is the one chooser that can be found.
    ScopedEnv path{"PATH", binPath().c_str()};
    call(HostMethod::pickImage, {});
    // Stepping inside the condition matters: the chooser finishes in its own time, and its answer
    // is delivered by a step.
    ASSERT_TRUE(eventually([&] {
        engine.step(frame);
        return !controller->received.empty();
    }));
    EXPECT_EQ(controller->received,
              std::vector<std::string>{"/home/player/Pictures/My cat; rm -rf.jpg"});
    const auto args = linesOf(readFile(record));
    ASSERT_FALSE(args.empty());
    EXPECT_EQ(args[0], "--file-selection");
}

TEST_F(DesktopHostTest, ACancelledChooserSendsNothing) {
    fakeProgram("zenity", "", 1);
    ScopedEnv path{"PATH", binPath().c_str()};
    call(HostMethod::pickImage, {});
    // This wait steps no frame, so choosingPicture has to turn false without the engine's help.
    ASSERT_TRUE(eventually([&] { return !host->choosingPicture(); }));
    // Gives a wrongly sent message time to arrive before the list is checked.
    run(0.5);
    // Shows that the chooser really ran, so the silence comes from the cancel and not from a
    // chooser that was never started.
    EXPECT_FALSE(readFile(folder / "zenity.args").empty());
    EXPECT_TRUE(controller->received.empty());
}

// No portal can answer without a session bus, and no program is there to ask: the call fails
// at once, saying why.
TEST_F(DesktopHostTest, WithoutAnyChooserPickingFailsWithTheReason) {
    TempFolder empty;
    ScopedEnv path{"PATH", empty.path.c_str()};
    EXPECT_TRUE(pictureChooserCommand().empty());
    // Caught by hand instead of with EXPECT_THROW because the text of the error is checked as
    // well.
    try {
        call(HostMethod::pickImage, {});
        ADD_FAILURE() << "pickImage went ahead";
    } catch (const eng::HostError& e) {
        EXPECT_NE(std::string(e.what()).find("no session bus"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("neither zenity nor kdialog"), std::string::npos)
            << e.what();
    }
    // A failed start must not leave the host waiting for a chooser that is not there.
    EXPECT_FALSE(host->choosingPicture());
    engine.step(frame);
    EXPECT_EQ(controller->received, std::vector<std::string>{"missing:fileChooser"});
}

TEST_F(DesktopHostTest, ShareMoreOpensTheFolderOfTheSavedPicture) {
    const fs::path record = fakeProgram("opener", "");
    ScopedEnv opener{"JIGSAW_OPENER", (folder / "bin/opener").c_str()};
    // An unknown name is logged and does not throw. The single recorded line at the end shows that
    // it opened nothing either.
    call(HostMethod::ShareMore, {std::string("NeverSaved")});
    EXPECT_TRUE(log.contains("no picture was saved under \"NeverSaved\""));

    auto picture = std::make_shared<const eng::Texture>(2, 2, eng::Color::white());
    call(HostMethod::createDirectoryAndSaveFile, {picture, std::string("SetPuzzle3")});
    call(HostMethod::ShareMore, {std::string("SetPuzzle3")});
    ASSERT_TRUE(eventually([&] { return !linesOf(readFile(record)).empty(); }));
    // The folder is opened, not the picture itself.
    EXPECT_EQ(linesOf(readFile(record)), std::vector<std::string>{savedPicturesFolder().string()});
}

class WallpaperTest : public ::testing::Test {
  protected:
    TempFolder folder;
    ScopedEnv desktop{"XDG_CURRENT_DESKTOP", nullptr};
    ScopedEnv bus{"DBUS_SESSION_BUS_ADDRESS", nullptr};
    ScopedEnv runtime{"XDG_RUNTIME_DIR", folder.path.c_str()};
    // A desktop session without a portal: an X display.
    ScopedEnv display{"DISPLAY", ":9"};
    ScopedEnv wayland{"WAYLAND_DISPLAY", nullptr};
    // The space and the ampersand show whether a path is passed on whole and escaped properly in
    // an address.
    fs::path picture = folder.write("My pictures/cat & dog.png", "not really a png");
    fs::path gsettingsArgs = folder / "gsettings.args";
    fs::path openerArgs = folder / "opener.args";
    ScopedEnv opener{"JIGSAW_OPENER", (folder / "bin/opener").c_str()};
    std::unique_ptr<ScopedEnv> path;

    void SetUp() override {
        writeProgram("opener", openerArgs, "");
        // From here on PATH holds nothing but this bin folder, so a desktop's tool exists only if
        // the test writes one.
        path = std::make_unique<ScopedEnv>("PATH", (folder / "bin").c_str());
    }
    // Adds one line per run with a bar after each argument, so running "set a b" as three
    // arguments gives set|a|b| and one argument with spaces stays in one piece. The body is shell
    // code that runs after the recording and supplies the program's answers.
    void writeProgram(const std::string& name, const fs::path& record, const std::string& body) {
        const fs::path script = folder.write(
            "bin/" + name, "#!/bin/sh\nprintf '%s|' \"$@\" >> '" + record.string() +
                               "'\nprintf '\\n' >> '" + record.string() + "'\n" + body);
        fs::permissions(script, fs::perms::owner_all);
    }
};

TEST_F(WallpaperTest, GnomeGetsThePictureThroughGsettings) {
    // The script answers as a system whose background settings also have a dark variant. With
    // XDG_CURRENT_DESKTOP unset, the list of schemas is what points to this setter.
    writeProgram(
        "gsettings", gsettingsArgs,
        "case \"$1\" in\n"
        "list-schemas) printf 'org.gnome.desktop.interface\\norg.gnome.desktop.background\\n';;\n"
        "list-keys) printf 'picture-options\\npicture-uri\\npicture-uri-dark\\n';;\n"
        "esac\n");
    ASSERT_EQ(applyWallpaper(picture), WallpaperResult::set);
    const std::string uri = eng::fileUri(picture);
    EXPECT_EQ(uri, "file://" + folder.path.string() + "/My%20pictures/cat%20%26%20dog.png");
    // The order matters: the schema is looked up before it is written, and the keys are listed
    // before the dark variant is set.
    EXPECT_EQ(linesOf(readFile(gsettingsArgs)),
              (std::vector<std::string>{
                  "list-schemas|", "set|org.gnome.desktop.background|picture-uri|" + uri + "|",
                  "list-keys|org.gnome.desktop.background|",
                  "set|org.gnome.desktop.background|picture-uri-dark|" + uri + "|"}));
    EXPECT_FALSE(fs::exists(openerArgs));
}

TEST_F(WallpaperTest, ElsewhereThePictureOpensInTheDesktopsViewer) {
    // This gsettings knows no background schema, so it offers nothing to set and the picture goes
    // to the opener.
    writeProgram("gsettings", gsettingsArgs, "printf 'org.gnome.desktop.interface\\n'\n");
    ASSERT_EQ(applyWallpaper(picture), WallpaperResult::inViewer);
    ASSERT_TRUE(eventually([&] { return fs::exists(openerArgs); }));
    // The viewer gets the plain path, not the address form that gsettings takes.
    EXPECT_EQ(linesOf(readFile(openerArgs)), std::vector<std::string>{picture.string() + "|"});
}

// Each desktop that names itself gets its own setter, and no other desktop's.
TEST_F(WallpaperTest, KdeXfceAndCinnamonGetThePictureWithTheirOwnTools) {
    const fs::path plasmaArgs = folder / "plasma.args", xfconfArgs = folder / "xfconf.args";
    writeProgram("plasma-apply-wallpaperimage", plasmaArgs, "");
    // Asked for a list, it names two last-image properties and one image-style. The two must each
    // be set and the third left alone. The closing true makes the script succeed when the test
    // before it does not hold.
    writeProgram("xfconf-query", xfconfArgs,
                 "[ \"$3\" = -l ] && printf '/backdrop/screen0/monitorVirtual-1/workspace0/"
                 "last-image\\n/backdrop/screen0/monitorVirtual-1/workspace0/image-style\\n"
                 "/backdrop/screen0/monitorHDMI-1/workspace0/last-image\\n'\ntrue\n");
    // Offers the GNOME schema as well as the Cinnamon one, so the desktop's name has to decide
    // between them. It lists no keys, so no dark variant is set.
    writeProgram("gsettings", gsettingsArgs,
                 "[ \"$1\" = list-schemas ] && printf 'org.gnome.desktop.background\\n"
                 "org.cinnamon.desktop.background\\n'\ntrue\n");
    const std::string file = picture.string(), uri = eng::fileUri(picture);
    const struct {
        const char* desktop;
        fs::path record;
        std::vector<std::string> lines;
    } cases[] = {
        {"KDE", plasmaArgs, {file + "|"}},
        {"XFCE",
         xfconfArgs,
         {"-c|xfce4-desktop|-l|",
          "-c|xfce4-desktop|-p|/backdrop/screen0/monitorVirtual-1/workspace0/last-image|-s|" +
              file + "|",
          "-c|xfce4-desktop|-p|/backdrop/screen0/monitorHDMI-1/workspace0/last-image|-s|" + file +
              "|"}},
        {"X-Cinnamon:GNOME-Flashback",
         gsettingsArgs,
         {"list-schemas|", "set|org.cinnamon.desktop.background|picture-uri|" + uri + "|",
          "list-keys|org.cinnamon.desktop.background|"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.desktop);
        // The programs append to their records, so lines from the case before must go first.
        for (const fs::path& record : {plasmaArgs, xfconfArgs, gsettingsArgs})
            fs::remove(record);
        // Replaces the fixture's unset value for this round of the loop.
        ScopedEnv desktop{"XDG_CURRENT_DESKTOP", c.desktop};
        ASSERT_EQ(applyWallpaper(picture), WallpaperResult::set);
        EXPECT_EQ(linesOf(readFile(c.record)), c.lines);
        // The tools are all on PATH in each round, so a missing record means that the tool was
        // passed over and not that it was absent.
        for (const fs::path& record : {plasmaArgs, xfconfArgs, gsettingsArgs}) {
            if (record == c.record) continue;
            EXPECT_FALSE(fs::exists(record)) << record;
        }
        EXPECT_FALSE(fs::exists(openerArgs));
    }
}

TEST_F(WallpaperTest, OnlyAnExistingFileIsTaken) {
    EXPECT_EQ(applyWallpaper(folder / "missing.png"), WallpaperResult::notAFile);
    // A folder exists too, but it is not a regular file.
    EXPECT_EQ(applyWallpaper(folder.path), WallpaperResult::notAFile);
    EXPECT_FALSE(fs::exists(openerArgs));
}

// Without a display or a session bus a setter would take the picture and nothing would show it
// (gsettings keeps it in memory then): nothing is tried.
TEST_F(WallpaperTest, WithoutADesktopSessionNothingIsTried) {
    writeProgram("gsettings", gsettingsArgs, "");
    // The fixture already unsets WAYLAND_DISPLAY and the bus address, so removing this leaves no
    // sign of a session.
    ScopedEnv noDisplay{"DISPLAY", nullptr};
    EXPECT_EQ(applyWallpaper(picture), WallpaperResult::noDesktopSession);
    // A gsettings is on PATH, so its missing record shows that the session is checked before any
    // setter is asked.
    EXPECT_FALSE(fs::exists(gsettingsArgs));
    EXPECT_FALSE(fs::exists(openerArgs));
}

} // namespace

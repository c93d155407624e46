/*
 * A script is plain text that plays input into a running engine. Script::parse turns its lines
 * into commands or throws a ScriptError naming the line; ScriptRunner::beforeFrame then carries
 * the commands out, called ahead of each engine.step(). The fixture's scene has a Listener that
 * writes what reaches it to a shared journal together with the frame number, so the expected
 * journals pin both the events and their timing. The last test covers loading a script from disk.
 */
#include "platform/frame/script.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/render/renderers.h"
#include "platform/render/screen.h"
#include "platform/scene/engine.h"
#include "platform/ui/input.h"
#include "platform/ui/pointer_input.h"
#include "platform/ui/ui.h"
#include "temp_folder.h"

namespace fs = std::filesystem;
using namespace eng;

namespace {

std::vector<std::string> journal;

// Stands for a game object that takes pointer events and named messages. Its journal entries end
// with "@" and the frame in which they arrived.
class Listener : public Behaviour {
  public:
    void onPointerDown(const PointerEvent& e) override { note("down", e.position); }
    void onDrag(const PointerEvent& e) override { note("drag", e.position); }
    void onPointerUp(const PointerEvent& e) override { note("up", e.position); }
    void Hello(const std::string& who) { journal.push_back("hello " + who + " @" + frame()); }
    void Click() { journal.push_back("click @" + frame()); }
    // The table maps names to methods, which is how a script's "send" and a button's onClick entry
    // reach them. Hello takes a text and Click takes none.
    const Operations& operations() const override {
        static const Operations ops{op("Hello", &Listener::Hello), op("Click", &Listener::Click)};
        return ops;
    }
    std::string_view typeName() const override { return "Listener"; }

  private:
    static std::string frame() { return std::to_string(engine().frameCount()); }
    // Positions are cut to whole pixels, so small fractions do not show up in the expected text.
    void note(const char* what, Vec2 p) {
        journal.push_back(std::string(what) + " " + std::to_string(int(p.x)) + "," +
                          std::to_string(int(p.y)) + " @" + frame());
    }
};

TEST(ScriptParse, BadLinesAreNamedByNumber) {
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {"# a comment\n\njump 1 2", "script:3: unknown command \"jump\""},
        {"tap 10", "script:1: usage: tap|press|move|release X Y"},
        {"tap 10 ten", "script:1: \"ten\" is not a number"},
        {"wait -1", "script:1: a wait cannot be negative"},
        {"wait nan", "script:1: \"nan\" is not a number"},
        {"drag 1 2 3 4 0", "script:1: STEPS must be a whole number from 1 to 10000"},
        {"key Tab Hyper", "script:1: unknown key \"Hyper\" (a key such as Tab, Return, Left, F11 "
                          "or z, with shift+, ctrl+ or alt+ before it)"},
        {"key", "script:1: usage: key NAME [NAME...]"},
        // It would run for good.
        {"wait 1e30", "script:1: a wait is at most 86400 seconds (a day)"},
        {"wait 86401", "script:1: a wait is at most 86400 seconds (a day)"},
        {"click", "script:1: usage: click PATH"},
        {"send Menu", "script:1: usage: send OBJECT OPERATION [TEXT]"},
        {"quit now", "script:1: usage: quit"},
        {"send \"Menu OP", "script:1: unclosed quote"},
    };
    for (const Case& c : cases) {
        try {
            Script::parse(c.text);
            // Reached when parse accepts a bad line. The failure is recorded and the remaining
            // cases still run.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const ScriptError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    // The limit itself is allowed; one second more is refused above.
    EXPECT_EQ(Script::parse("wait 86400").commands.size(), 1u);
    // Indentation, trailing blanks and Windows line ends are dropped. After the object and the
    // operation, "send" keeps the rest of the line as one text, and "click" takes its whole rest
    // as the path, so a name with a space needs no quotes there.
    Script ok = Script::parse(
        "  tap 1 2  \r\nsend \"Main Menu\" Hello the player\nclick Canvas/Play Button\n");
    ASSERT_EQ(ok.commands.size(), 3u);
    EXPECT_EQ(ok.commands[1].args, (std::vector<std::string>{"Main Menu", "Hello", "the player"}));
    EXPECT_EQ(ok.commands[2].args, (std::vector<std::string>{"Canvas/Play Button"}));
    EXPECT_EQ(ok.commands[2].line, 3);
}

// A line of megabytes is named by its start and how much was cut, not echoed whole.
TEST(ScriptParse, ALongLineIsCutInItsMessage) {
    const std::string huge(10 << 20, 'x');
    // The long word is tried in three places where a message quotes it: as the command, as a
    // number and as a key name.
    for (const std::string& line : {huge, "tap 1 " + huge, "key " + huge}) {
        try {
            Script::parse(line);
            ADD_FAILURE() << "accepted";
        } catch (const ScriptError& e) {
            const std::string message = e.what();
            // The message keeps the first 120 bytes of the word. Of 10485760 bytes it thus reports
            // 10485640 as cut.
            EXPECT_LT(message.size(), 300u);
            EXPECT_NE(message.find(std::string(100, 'x') + "...\" (" +
                                   std::to_string(huge.size() - 120) + " more bytes cut)"),
                      std::string::npos)
                << message;
        }
    }
}

// Sets up a world with a collider in the middle of the view and a canvas button well away from it,
// so a tap reaches one or the other. run() plays a script against this scene, and frame numbers go
// on counting from one run() to the next within a test.
class ScriptTest : public ::testing::Test {
  protected:
    void SetUp() override {
        journal.clear();
        Screen::setSize(540, 960);
        input.install(engine);
        engine.openScene("S", [](Scene& s) {
            auto& cam = s.create("cam");
            cam.transform().setLocalPosition({0, 0, -10});
            cam.addComponent<Camera>();
            auto& piece = s.create("piece");
            piece.addComponent<BoxCollider2D>().size = {4, 4};
            auto& listener = piece.addComponent<Listener>();
            auto& canvas = s.create("Canvas");
            canvas.addComponent<Canvas>();
            auto& play = canvas.addChild("Play Button");
            auto& rt = play.addComponent<RectTransform>();
            rt.anchoredPosition = {0, -600}; // centre at (270, 180)
            play.addComponent<Image>();
            // The button calls the listener's operation by name, so "Click" must match an entry in
            // operations().
            play.addComponent<Button>().onClick.push_back({&listener, "Click", {}, {}});
        });
    }
    // Runs the script as the game's loop does, to its end.
    void run(const std::string& text, ScriptRunner::Actions actions = {}) {
        // Without actions given, the runner has nothing that can write screenshots or dumps.
        ScriptRunner runner(Script::parse(text), input, std::move(actions));
        // The guard turns an endless script into a failure. 10000 frames are about 166 seconds of
        // engine time, well above the 30 seconds an await may last.
        for (int guard = 0; guard < 10000; ++guard) {
            // beforeFrame returns false once the script is over. Leaving here on quit also means
            // that no further frame is run.
            if (!runner.beforeFrame(engine) || runner.quitRequested()) return;
            engine.step(1.0 / 60);
        }
        FAIL() << "the script did not end";
    }
    // Members are built in this order and torn down in reverse, so input does not outlive the
    // engine it was installed in.
    Engine engine;
    PointerInput input;
};

using Lines = std::vector<std::string>;

TEST_F(ScriptTest, PointerCommandsTakeAFrameEach) {
    // Window pixel (269, 479) is the screen's centre; y grows downward.
    run("tap 269 479\ndrag 269 479 309 439 2\npress 269 379\nrelease 269 379");
    // Window y 479 arrives as 960 - 1 - 479 = 480, and 379 as 580. The drag presses in frame 3,
    // covers its 40 pixels in two moves of 20 in frames 4 and 5, and releases in frame 6.
    EXPECT_EQ(journal,
              (Lines{"down 269,480 @1", "up 269,480 @2", "down 269,480 @3", "drag 289,500 @4",
                     "drag 309,520 @5", "up 309,520 @6", "down 269,580 @7", "up 269,580 @8"}));
}

// Each key takes a frame; Escape is the back key and F11 the fullscreen switch, as on a desktop.
TEST_F(ScriptTest, KeysTakeAFrameEachWithTheirModifiers) {
    struct KeyLog : Behaviour {
        void onUpdate() override {
            // The qualified call is needed because a plain "engine" would name the fixture's
            // member, which this local struct cannot use.
            const std::string at = " @" + std::to_string(eng::engine().frameCount());
            for (const KeyPress& k : Input::keysDown())
                journal.push_back(describe(k) + at);
            if (Input::backKeyDown()) journal.push_back("back" + at);
        }
    };
    find("piece")->addComponent<KeyLog>();
    // Fullscreen is static state of Screen that outlasts this test, so it is remembered here and
    // put back at the end.
    const bool fullscreen = Screen::fullscreen();
    run("key shift+Tab ctrl+z\nwait 0.05\nkey Escape F11 Return");
    // The two keys take frames 1 and 2, and 0.05 seconds is three frames, 3 to 5. Escape then
    // falls in frame 6, F11 in frame 7 without an entry, and Return in frame 8.
    EXPECT_EQ(journal, (Lines{"shift+Tab @1", "ctrl+Z @2", "back @6", "Return @8"}));
    EXPECT_NE(Screen::fullscreen(), fullscreen);
    Screen::setFullscreen(fullscreen);
}

TEST_F(ScriptTest, WaitsCountTheStepsEvenWhenTheGameIsPaused) {
    // At time scale 0 the game's clock stands still, so a wait measured by it would never end.
    // Counted in steps, 0.5 seconds is 30 frames and the press lands in frame 31.
    engine.setTimeScale(0);
    run("wait 0.5\ntap 269 479");
    EXPECT_EQ(journal, (Lines{"down 269,480 @31", "up 269,480 @32"}));
}

TEST_F(ScriptTest, ClickTapsAnInterfaceObjectByPath) {
    run("click Canvas/Play Button");
    // The press takes frame 1 and the release frame 2, and the button reacts to the release.
    EXPECT_EQ(journal, (Lines{"click @2"}));
    try {
        // The object is looked up when the command runs, not when the script is parsed, and the
        // error still carries the script's line, with the blank one counted.
        run("wait 0\n\nclick Canvas/Nothing");
        ADD_FAILURE();
    } catch (const ScriptError& e) {
        EXPECT_EQ(e.line(), 3);
        EXPECT_STREQ(e.what(), "script:3: click: no active object \"Canvas/Nothing\"");
    }
    EXPECT_THROW(run("click piece"), ScriptError); // not an interface object
}

// A scene still loading: the button turns up in frame 5.
TEST_F(ScriptTest, AwaitLetsFramesPassUntilTheObjectIsThere) {
    // Switches the button on from outside. It sits on "piece" because an inactive object gets no
    // updates and the button could not wake itself.
    struct LateButton : Behaviour {
        Handle<SceneObject> button;
        void onUpdate() override {
            if (eng::engine().frameCount() == 5) button->setActive(true);
        }
    };
    SceneObject* button = find("Canvas/Play Button");
    button->setActive(false);
    find("piece")->addComponent<LateButton>().button = button;
    // The button shows in frame 5, the await ends after frame 6, and the click presses in frame 7
    // and releases in frame 8.
    run("await Canvas/Play Button\nclick Canvas/Play Button");
    // Shown in frame 5, one frame more, then the click's press and release.
    EXPECT_EQ(journal, (Lines{"click @8"}));
    const double before = engine.time();
    try {
        run("await Canvas/Nothing");
        ADD_FAILURE();
    } catch (const ScriptError& e) {
        EXPECT_STREQ(e.what(), "script:1: await: no active object \"Canvas/Nothing\" after 30 s");
        // The tolerance is a little more than one frame, 1/60 or about 0.017 seconds.
        EXPECT_NEAR(engine.time() - before, 30, 0.02);
    }
}

TEST_F(ScriptTest, MessagesArriveAtTheNextFrame) {
    run("send piece Hello the world\ntap 269 479");
    // A message takes no frame of its own: the tap that follows it still presses in frame 1.
    EXPECT_EQ(journal, (Lines{"hello the world @1", "down 269,480 @1", "up 269,480 @2"}));
}

TEST_F(ScriptTest, FilesAreWrittenByTheActionsAndFailuresStopTheRun) {
    std::vector<std::string> written;
    // The first action writes screenshots and the second writes dumps. A return of false counts as
    // a failure and ends the run with a ScriptError.
    ScriptRunner::Actions actions{[&](const std::filesystem::path& f) {
                                      written.push_back("png " + f.string());
                                      return true;
                                  },
                                  [&](const std::filesystem::path& f) {
                                      written.push_back("json " + f.string());
                                      return f != "bad.json";
                                  }};
    run("screenshot out/a b.png\ndump scene.json\nquit\ndump never.json", actions);
    // The dump after "quit" must be missing, and the space in "a b.png" must have stayed part of
    // the path.
    EXPECT_EQ(written, (Lines{"png out/a b.png", "json scene.json"}));
    EXPECT_THROW(run("dump bad.json", actions), ScriptError);
    EXPECT_THROW(run("screenshot x.png"), ScriptError); // nothing can take pictures
}

} // namespace

TEST(ScriptLoad, OnlyARegularFileOfBoundedSizeIsRead) {
    TempFolder folder;
    const fs::path fifo = folder / "pipe";
    // An ASSERT, because without the pipe the first case below would test a missing file instead.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // Starts as a valid script and is then stretched to one byte past the limit, so size alone is
    // the reason to refuse it.
    const fs::path big = folder.write("big.txt", "wait 1\n");
    fs::resize_file(big, eng::Script::maxScriptBytes + 1); // sparse: costs no disk
    const std::pair<fs::path, const char*> cases[] = {
        {fifo, "not a file"},        // would wait for a writer for ever
        {"/dev/zero", "not a file"}, // would fill the memory
        {folder.path, "not a file"},
        {folder / "missing.txt", "no such file"},
        {big, "over the limit of 64 MiB"},
    };
    for (const auto& [file, reason] : cases) {
        try {
            eng::Script::load(file);
            ADD_FAILURE() << file << " was read";
        } catch (const eng::ScriptError& e) {
            // Only the reason is searched for, which leaves the rest of the message free to
            // change.
            EXPECT_NE(std::string(e.what()).find(reason), std::string::npos)
                << file << ": " << e.what();
        }
    }
    // An ordinary small file must still load, so refusing everything would not pass.
    EXPECT_EQ(eng::Script::load(folder.write("ok.txt", "wait 1\nquit\n")).commands.size(), 2u);
}

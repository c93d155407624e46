// Every outside action of the game on a desktop that lacks what it needs: each says so on
// screen, in the player's language, with what is missing, and "saved" only when it was.
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "home_work_fixture.h"
#include "host/desktop_host.h"
#include "host/host_contract.h"
#include "localisation/text_manager.h"
#include "progress/stored_keys.h"

namespace fs = std::filesystem;

namespace {

// Public, so that the table of cases can name its steps.
class OutsideActionsTest : public HomeWorkFixture {
  public:
    // A desktop with none of the programs the game may ask for, no session bus, no display.
    ScopedEnv path{"PATH", (folder / "bin").c_str()};
    ScopedEnv bus{"DBUS_SESSION_BUS_ADDRESS", nullptr};
    ScopedEnv runtime{"XDG_RUNTIME_DIR", folder.path.c_str()};
    ScopedEnv display{"DISPLAY", nullptr};
    ScopedEnv wayland{"WAYLAND_DISPLAY", nullptr};
    ScopedEnv desktop{"XDG_CURRENT_DESKTOP", nullptr};
    ScopedEnv pictures{"JIGSAW_PICTURES", (folder / "Pictures").c_str()};
    ScopedEnv opener{"JIGSAW_OPENER", nullptr};

    void SetUp() override {
        HomeWorkFixture::SetUp();
        fs::create_directories(folder / "bin");
        engine.setHost(std::make_unique<DesktopHost>());
        StoredValue(keys::slika, 41).setString(std::string(keys::unlocked));
        open();
        ASSERT_TRUE(TextManager::LoadLanguage("local_en"));
    }

    // An opener that finds nothing to hand the address to, as xdg-open says it (exit 3).
    std::string failingOpener() {
        const fs::path script = folder.write("bin/opener", "#!/bin/sh\nexit 3\n");
        fs::permissions(script, fs::perms::owner_all);
        return script.string();
    }

    bool noticeShown() const { return shown(control().notice.noticePanel); }

    // Frames go on until the notice shows: at once, or once a program the game started ends.
    bool noticeComes() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!noticeShown() && std::chrono::steady_clock::now() < deadline) {
            step();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return noticeShown();
    }
};

TEST_F(OutsideActionsTest, EachOneThatCannotBeDoneSaysWhatIsMissing) {
    using Step = std::function<void(OutsideActionsTest&)>;
    const struct {
        const char* action;
        Step prepare, act;
        const char* told;
        // The answer comes from a program or a thread: nothing shows before it.
        bool later;
    } cases[] = {
        {"your photo without a file chooser",
         {},
         [](auto& t) { t.pick(40); },
         "NO FILE CHOOSER",
         false},
        {"a link without an opener",
         [](auto& t) { setenv("JIGSAW_OPENER", (t.folder / "bin/none").c_str(), 1); },
         [](auto& t) { t.control().call("OpenPrivacyPolicy"); }, "NO BROWSER", false},
        {"a link without a browser",
         [](auto& t) { setenv("JIGSAW_OPENER", t.failingOpener().c_str(), 1); },
         [](auto& t) { t.control().call("OpenFacebook"); }, "NO BROWSER", true},
        {"a link that is no web address",
         [](auto&) { StoredValue(keys::developerPageAddress).setString("file:///etc/passwd"); },
         [](auto& t) { t.control().call("MoreGames"); }, "ADDRESS NOT OPENED", false},
        {"sharing the game without a mail program",
         {},
         [](auto& t) { t.control().call("ShareApp"); },
         "NO MAIL PROGRAM",
         false},
        {"sharing a picture without a file manager",
         [](auto& t) { setenv("JIGSAW_OPENER", t.failingOpener().c_str(), 1); },
         [](auto& t) { t.control().call("OpenShareMore"); }, "NO FILE MANAGER", true},
        {"a wallpaper without a desktop session",
         {},
         [](auto& t) { t.control().call("WallpaperFromPicture"); },
         "NO DESKTOP SESSION",
         true},
        {"saving where the pictures folder cannot be made",
         [](auto& t) {
             const fs::path file = t.folder.write("blocked", "a file where the folder would be");
             setenv("JIGSAW_PICTURES", file.c_str(), 1);
         },
         [](auto& t) { t.control().call("MoveImageToGalery"); }, "CANNOT SAVE THE PICTURE", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        TearDown();
        SetUp();
        if (c.prepare) c.prepare(*this);
        c.act(*this);
        if (c.later) {
            EXPECT_FALSE(noticeShown()) << "nothing is said before the answer";
        }
        ASSERT_TRUE(noticeComes());
        const std::string told = TextManager::GetText(c.told);
        EXPECT_NE(told, c.told) << "a text of the loaded language";
        EXPECT_EQ(control().notice.noticeText->text, told);
        unsetenv("JIGSAW_OPENER");
    }
}

} // namespace

// The desktop portal's file chooser and wallpaper, asked by the host as on a desktop: a private
// session bus (dbus-daemon) with a small portal of the test's own on it, which answers as the
// player would. Skipped, saying so, where dbus-daemon is not installed.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gio/gio.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "host/desktop_host.h"
#include "host/host_contract.h"
#include "host/wallpaper.h"
#include "platform/files/data_folder.h"
#include "platform/files/file_uri.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/system/desktop_portal.h"
#include "platform/system/opener.h"
#include "platform/temp_folder.h"

// Checks that the host asks the desktop portal first and turns to other programs only when no
// portal is there. The fixture starts a bus, points the environment at it, fills PATH with scripts
// that note being run, and then builds the engine and its host. A test usually puts a fake portal
// on that bus; the request crosses to the portal's own thread, is recorded there, and is answered
// with a Response signal. The tests then compare three things: what the portal recorded, what the
// scene's probe received, and which scripts left a file behind.
extern char** environ;

namespace fs = std::filesystem;

namespace {

// Both methods take the same arguments, two strings and a dictionary, so onCall can unpack either
// with one format string. GDBus checks incoming calls against this description before it hands
// them over.
constexpr const char* portalXml = R"(<node>
  <interface name="org.freedesktop.portal.FileChooser">
    <method name="OpenFile">
      <arg type="s" direction="in"/><arg type="s" direction="in"/>
      <arg type="a{sv}" direction="in"/><arg type="o" direction="out"/>
    </method>
  </interface>
  <interface name="org.freedesktop.portal.Wallpaper">
    <method name="SetWallpaperURI">
      <arg type="s" direction="in"/><arg type="s" direction="in"/>
      <arg type="a{sv}" direction="in"/><arg type="o" direction="out"/>
    </method>
  </interface>
</node>)";

// A session bus of the test's own: nothing on it but what the test puts there, and nothing it
// could start.
class PrivateBus {
  public:
    // On failure the constructor does not throw: address stays empty, and SetUp asserts on that.
    explicit PrivateBus(const TempFolder& folder) {
        // With unix:dir the daemon picks the socket's name inside the folder itself, so the
        // address is not known beforehand and has to be read back from it.
        const fs::path config = folder.write(
            "bus.conf", "<busconfig><type>session</type><listen>unix:dir=" + folder.path.string() +
                            "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
                            "<allow send_destination=\"*\" eavesdrop=\"true\"/>"
                            "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>");
        int fds[2];
        if (pipe(fds) != 0) return;
        const std::string configArg = "--config-file=" + config.string();
        const char* argv[] = {"dbus-daemon", configArg.c_str(), "--nofork", "--print-address=3",
                              nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The pipe's write end becomes descriptor 3 in the child, the number that
        // --print-address=3 names.
        posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        if (posix_spawnp(&pid, argv[0], &actions, nullptr, const_cast<char**>(argv), environ) != 0)
            pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        // The parent must drop its own write end. Otherwise a daemon that dies before printing
        // would never bring end of file, and the read below would block for good.
        close(fds[1]);
        char c;
        // Reads one byte at a time up to the newline, which is left out of the address. End of
        // file or a read error also ends the loop, and a failed spawn skips it.
        while (pid > 0 && read(fds[0], &c, 1) == 1 && c != '\n')
            address += c;
        close(fds[0]);
    }
    ~PrivateBus() {
        // The guard matters: kill with a pid of -1 would signal every process the user may signal.
        if (pid <= 0) return;
        kill(pid, SIGTERM);
        // Reaps the daemon, so that no zombie stays behind and the bus is gone before the test
        // folder is.
        waitpid(pid, nullptr, 0);
    }
    // A copy would signal and wait for the same process a second time.
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    std::string address;

  private:
    pid_t pid = -1;
};

// What the portal was asked.
struct PortalCall {
    std::string method, parentWindow, text; // the title, or the wallpaper's address
    bool hasFilters = false;
};

// org.freedesktop.portal.Desktop with a file chooser and a wallpaper, answering every request
// with `response` (0 done, 1 cancelled) and, for the chooser, `uris`. It runs on a thread and a
// connection of its own.
class FakePortal {
  public:
    // Returns only once serve has finished its setup, whether that worked or not. The thread is
    // started in the body, not in the initialiser list, because lock, changed and ready are
    // declared after it and must exist before serve uses them.
    FakePortal(const std::string& busAddress, guint32 response, std::vector<std::string> uris)
        : response(response), uris(std::move(uris)) {
        thread = std::thread([this, busAddress] { serve(busAddress); });
        std::unique_lock hold(lock);
        // The predicate covers a serve that was ready before this wait began, whose notification
        // would otherwise be missed.
        changed.wait(hold, [&] { return ready; });
    }
    ~FakePortal() {
        // The serving thread holds the context, so quit is queued there instead of running here. A
        // quit asked for before the loop has started is therefore still carried out. Without a
        // loop, serve has nothing to wait for and the join is enough.
        if (loop) g_main_context_invoke(context, quit, loop);
        thread.join();
    }
    FakePortal(const FakePortal&) = delete;
    FakePortal& operator=(const FakePortal&) = delete;

    // Needs no lock: owned is written before ready is set under the mutex, and the constructor has
    // waited for that.
    bool serving() const { return owned; }
    std::vector<PortalCall> calls() {
        // onCall appends on the serving thread, so the caller gets a copy made under the lock.
        std::lock_guard hold(lock);
        return received;
    }

  private:
    static gboolean quit(gpointer loop) {
        g_main_loop_quit(static_cast<GMainLoop*>(loop));
        return G_SOURCE_REMOVE;
    }

    static void onCall(GDBusConnection* connection, const gchar* sender, const gchar*, const gchar*,
                       const gchar* method, GVariant* parameters, GDBusMethodInvocation* invocation,
                       gpointer data) {
        auto* self = static_cast<FakePortal*>(data);
        const gchar *parent = nullptr, *text = nullptr;
        GVariant* options = nullptr;
        // parent and text point into parameters and are not freed; options is a reference of its
        // own, released below.
        g_variant_get(parameters, "(&s&s@a{sv})", &parent, &text, &options);
        const gchar* token = "t";
        g_variant_lookup(options, "handle_token", "&s", &token);
        GVariant* filters = g_variant_lookup_value(options, "filters", nullptr);
        const PortalCall call{method, parent, text, filters != nullptr};
        if (filters) g_variant_unref(filters);
        {
            // Recorded before any reply goes out, so a test that has seen the answer also finds
            // the call in calls().
            std::lock_guard hold(self->lock);
            self->received.push_back(call);
        }
        // Builds the request's path from the caller's unique name without its colon: sender
        // ":1.42" with token "t" gives "/org/freedesktop/portal/desktop/request/1_42/t". The token
        // points into options, so the path must be complete before options is released.
        std::string path = std::string(sender + 1);
        for (char& c : path)
            if (c == '.') c = '_';
        path = "/org/freedesktop/portal/desktop/request/" + path + "/" + token;
        g_variant_unref(options);
        // The handle goes out before the signal on the same connection, so the caller receives
        // them in that order.
        g_dbus_method_invocation_return_value(invocation, g_variant_new("(o)", path.c_str()));
        GVariantBuilder results;
        g_variant_builder_init(&results, G_VARIANT_TYPE_VARDICT);
        // A cancelled chooser and any wallpaper request get an empty result dictionary.
        if (std::string(method) == "OpenFile" && self->response == 0) {
            GVariantBuilder list;
            g_variant_builder_init(&list, G_VARIANT_TYPE("as"));
            for (const std::string& uri : self->uris)
                g_variant_builder_add(&list, "s", uri.c_str());
            g_variant_builder_add(&results, "{sv}", "uris", g_variant_builder_end(&list));
        }
        // Sent to the caller alone, not broadcast. Building the value also ends the results
        // builder, so that needs no clearing.
        g_dbus_connection_emit_signal(connection, sender, path.c_str(),
                                      "org.freedesktop.portal.Request", "Response",
                                      g_variant_new("(ua{sv})", self->response, &results), nullptr);
    }

    void serve(const std::string& busAddress) {
        context = g_main_context_new();
        // Must come before the objects are registered: GDBus delivers their calls in the context
        // that is the thread's default at that moment.
        g_main_context_push_thread_default(context);
        // A connection made from the address is separate from the process's shared session bus
        // connection. The message bus flag makes it introduce itself to the bus and get a unique
        // name.
        GDBusConnection* connection = g_dbus_connection_new_for_address_sync(
            busAddress.c_str(),
            static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                              G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
            nullptr, nullptr, nullptr);
        GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(portalXml, nullptr);
        std::vector<guint> objects;
        if (connection && node) {
            static const GDBusInterfaceVTable vtable{onCall, nullptr, nullptr, {}};
            for (GDBusInterfaceInfo** i = node->interfaces; *i; ++i)
                objects.push_back(
                    g_dbus_connection_register_object(connection, "/org/freedesktop/portal/desktop",
                                                      *i, &vtable, this, nullptr, nullptr));
            // The name is requested after the objects are registered, so whoever finds the name
            // finds the interfaces too. No reply leaves owned false.
            GVariant* reply = g_dbus_connection_call_sync(
                connection, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                "RequestName", g_variant_new("(su)", "org.freedesktop.portal.Desktop", 4u),
                G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, nullptr);
            if (reply) {
                guint32 result = 0;
                g_variant_get(reply, "(u)", &result);
                owned = result == 1; // the primary owner
                g_variant_unref(reply);
            }
            loop = g_main_loop_new(context, FALSE);
        }
        {
            // Set even when the connection failed, or the constructor would wait forever;
            // serving() then tells the difference.
            std::lock_guard hold(lock);
            ready = true;
        }
        changed.notify_all();
        if (loop) {
            g_main_loop_run(loop);
            g_main_loop_unref(loop);
        }
        for (guint id : objects)
            g_dbus_connection_unregister_object(connection, id);
        if (node) g_dbus_node_info_unref(node);
        if (connection) {
            // Closing gives up the bus name, which a later FakePortal on the same bus needs to
            // own.
            g_dbus_connection_close_sync(connection, nullptr, nullptr);
            g_object_unref(connection);
        }
        g_main_context_pop_thread_default(context);
        g_main_context_unref(context);
    }

    guint32 response;
    std::vector<std::string> uris;
    std::thread thread;
    GMainContext* context = nullptr;
    GMainLoop* loop = nullptr;
    bool owned = false;
    std::mutex lock;
    std::condition_variable changed;
    bool ready = false;
    std::vector<PortalCall> received;
};

// Records the picks that reach the main controller.
class PickProbe : public eng::Behaviour {
  public:
    std::vector<std::string> picks;
    void PostaviSliku(std::string path) { picks.push_back(std::move(path)); }
    const eng::Operations& operations() const override {
        static const eng::Operations ops{eng::op("PostaviSliku", &PickProbe::PostaviSliku)};
        return ops;
    }
};

// Polls on the calling thread every 10 ms for up to 10 seconds. The condition is tested first, so
// one that already holds returns at once.
bool eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

class DesktopPortalTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!eng::programExists("dbus-daemon"))
            GTEST_SKIP() << "dbus-daemon is not installed: the portal test needs a session bus "
                            "(apt-get install dbus-daemon)";
        bus = std::make_unique<PrivateBus>(folder);
        ASSERT_FALSE(bus->address.empty()) << "dbus-daemon gave no address";
        busAddress.emplace("DBUS_SESSION_BUS_ADDRESS", bus->address.c_str());
        // The programs a desktop without a portal would be asked with, which record being asked.
        for (const char* program : {"zenity", "gsettings", "opener"}) {
            // Each script appends its arguments to a file named after it, such as zenity.args, and
            // prints nothing. asked() looks for that file.
            const fs::path script = folder.write(std::string("bin/") + program,
                                                 "#!/bin/sh\necho \"$@\" >> '" +
                                                     (folder / program).string() + ".args'\n");
            fs::permissions(script, fs::perms::owner_all);
        }
        // PATH now holds the scripts' folder alone, so the real programs cannot be found. This has
        // to follow the start of the bus, because dbus-daemon itself is looked up through PATH.
        path.emplace("PATH", (folder / "bin").c_str());
        opener.emplace("JIGSAW_OPENER", (folder / "bin/opener").c_str());
        engine.setHost(std::make_unique<DesktopHost>());
        engine.openScene("Test", [&](eng::Scene& s) {
            probe = &s.create(std::string(HostReceiver::mainMenuControl)).addComponent<PickProbe>();
        });
        engine.step(1.0 / 60);
    }

    bool asked(const char* program) const {
        return fs::exists(folder / (std::string(program) + ".args"));
    }
    // Waits for the choice to end without stepping the engine, then takes one step before the
    // tests look at the probe. A failed assertion here leaves only this helper, not the calling
    // test.
    void pick() {
        engine.host()->call(HostMethod::pickImage, {});
        ASSERT_TRUE(eventually(
            [&] { return !static_cast<DesktopHost*>(engine.host())->choosingPicture(); }));
        engine.step(1.0 / 60);
    }

    // Declared first because the initialisers below use it. Members are destroyed in reverse, so
    // the engine and its host go before the environment, the bus and this folder.
    TempFolder folder;
    ScopedEnv pictures{"JIGSAW_PICTURES", (folder / "Pictures").c_str()};
    ScopedEnv desktop{"XDG_CURRENT_DESKTOP", "GNOME"};
    std::unique_ptr<PrivateBus> bus;
    std::optional<ScopedEnv> busAddress, path, opener;
    eng::Engine engine;
    PickProbe* probe = nullptr;
};

TEST_F(DesktopPortalTest, APictureIsPickedInThePortalsDialog) {
    // The address must reach the probe exactly as the portal gave it, with %20 still encoded.
    FakePortal portal(bus->address, 0, {"file:///home/player/Pictures/My%20cat.jpg"});
    ASSERT_TRUE(portal.serving());
    pick();
    EXPECT_EQ(probe->picks, std::vector<std::string>{"file:///home/player/Pictures/My%20cat.jpg"});
    const auto calls = portal.calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].method, "OpenFile");
    EXPECT_EQ(calls[0].text, "Choose a picture for a puzzle");
    EXPECT_TRUE(calls[0].hasFilters);
    EXPECT_FALSE(asked("zenity"));
}

TEST_F(DesktopPortalTest, ACancelInThePortalsDialogAsksNoOtherChooser) {
    // Response 1 is an answer, unlike a missing portal, so the host must not go on to zenity.
    FakePortal portal(bus->address, 1, {});
    ASSERT_TRUE(portal.serving());
    pick();
    EXPECT_TRUE(probe->picks.empty());
    EXPECT_EQ(portal.calls().size(), 1u);
    EXPECT_FALSE(asked("zenity"));
}

// A session bus with no portal on it: the chooser program is asked.
TEST_F(DesktopPortalTest, WithoutAPortalTheChooserProgramIsAsked) {
    // Asked directly first, since the reason for the failure can be read only from the Answer;
    // pick() then takes the same case through the host.
    const eng::portal::Answer answer = eng::portal::choosePicture("title", "");
    EXPECT_EQ(answer.status, eng::portal::Answer::Status::Unavailable);
    EXPECT_NE(answer.reason.find("no desktop portal"), std::string::npos) << answer.reason;
    pick();
    EXPECT_TRUE(asked("zenity"));
}

TEST_F(DesktopPortalTest, TheWallpaperIsSetThroughThePortal) {
    const fs::path picture = folder.write("Pictures/Jigsaw Puzzle/ClassicsPuzzle4.png", "png");
    {
        // The block ends this portal before the next one starts: two at once could not both be
        // primary owner of the name, and serving() would be false for the second.
        FakePortal portal(bus->address, 0, {});
        ASSERT_TRUE(portal.serving());
        EXPECT_EQ(applyWallpaper(picture), WallpaperResult::set);
        const auto calls = portal.calls();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].method, "SetWallpaperURI");
        EXPECT_EQ(calls[0].text, eng::fileUri(picture));
    }
    {
        // The player keeps the wallpaper they have: nothing else sets it.
        FakePortal declined(bus->address, 1, {});
        ASSERT_TRUE(declined.serving());
        EXPECT_EQ(applyWallpaper(picture), WallpaperResult::declined);
    }
    // Checked after both portals, so neither success nor refusal may have run another program.
    EXPECT_FALSE(asked("gsettings"));
    EXPECT_FALSE(asked("opener"));
}

} // namespace

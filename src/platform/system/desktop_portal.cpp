#include "platform/system/desktop_portal.h"

#include <gio/gio.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>

namespace eng::portal {

namespace {

constexpr const char* portalName = "org.freedesktop.portal.Desktop";
constexpr const char* portalPath = "/org/freedesktop/portal/desktop";
constexpr const char* requestInterface = "org.freedesktop.portal.Request";
// A running portal answers a call at once; one the bus first has to start gets longer.
constexpr int callTimeoutMs = 2000;
constexpr int startTimeoutMs = 10000;
// Response codes of org.freedesktop.portal.Request.
constexpr guint32 responseDone = 0, responseCancelled = 1;

struct ObjectFree {
    void operator()(gpointer object) const { g_object_unref(object); }
};
struct VariantFree {
    void operator()(GVariant* v) const { g_variant_unref(v); }
};
struct ErrorFree {
    void operator()(GError* e) const { g_error_free(e); }
};
struct ContextFree {
    void operator()(GMainContext* c) const { g_main_context_unref(c); }
};
using Connection = std::unique_ptr<GDBusConnection, ObjectFree>;
using Variant = std::unique_ptr<GVariant, VariantFree>;
using Error = std::unique_ptr<GError, ErrorFree>;

Answer unavailable(std::string reason) {
    return {Answer::Status::Unavailable, {}, std::move(reason)};
}

// Requests made by this process get tokens of their own.
std::string nextToken() {
    static std::atomic<unsigned> count{0};
    return "jigsaw" + std::to_string(++count);
}

// This thread's own main context while alive, so the portal's answer is dispatched here and
// nowhere else.
class ThreadContext {
  public:
    ThreadContext() : context(g_main_context_new()) {
        g_main_context_push_thread_default(context.get());
    }
    ~ThreadContext() { g_main_context_pop_thread_default(context.get()); }
    ThreadContext(const ThreadContext&) = delete;
    ThreadContext& operator=(const ThreadContext&) = delete;
    GMainContext* get() const { return context.get(); }

  private:
    std::unique_ptr<GMainContext, ContextFree> context;
};

struct Connecting {
    GDBusConnection* connection = nullptr;
    GError* error = nullptr;
    bool done = false;
};

void onConnected(GObject*, GAsyncResult* result, gpointer data) {
    auto* connecting = static_cast<Connecting*>(data);
    connecting->connection = g_dbus_connection_new_for_address_finish(result, &connecting->error);
    connecting->done = true;
}

gboolean onTimeUp(gpointer data) {
    *static_cast<bool*>(data) = true;
    return G_SOURCE_REMOVE;
}

// Its own connection, not the process's shared one, made within the call time-out: a bus
// socket that takes the connection and then says nothing must not hold the caller.
std::optional<Connection> connect(GMainContext* context, std::string& reason) {
    const std::string address = sessionBusAddress();
    if (address.empty()) {
        reason = "no session bus";
        return std::nullopt;
    }
    Connecting connecting;
    const std::unique_ptr<GCancellable, ObjectFree> cancel(g_cancellable_new());
    g_dbus_connection_new_for_address(
        address.c_str(),
        static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                          G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, cancel.get(), onConnected, &connecting);
    bool late = false;
    GSource* timer = g_timeout_source_new(callTimeoutMs);
    g_source_set_callback(timer, onTimeUp, &late, nullptr);
    g_source_attach(timer, context);
    while (!connecting.done && !late)
        g_main_context_iteration(context, TRUE);
    if (!connecting.done) {
        g_cancellable_cancel(cancel.get());
        while (!connecting.done)
            g_main_context_iteration(context, TRUE);
    }
    g_source_destroy(timer);
    g_source_unref(timer);
    if (!connecting.connection) {
        const Error error(connecting.error);
        reason = std::string("cannot reach the session bus: ") + (late    ? "it did not answer"
                                                                  : error ? error->message
                                                                          : "unknown error");
        return std::nullopt;
    }
    return Connection(connecting.connection);
}

Variant callBus(GDBusConnection* bus, const char* method, GVariant* args, const char* type) {
    return Variant(g_dbus_connection_call_sync(
        bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", method, args,
        G_VARIANT_TYPE(type), G_DBUS_CALL_FLAGS_NONE, callTimeoutMs, nullptr, nullptr));
}

// How long a call to the portal may take: short when it runs, longer when the bus can start
// it; nothing when it is not there at all.
std::optional<int> portalTimeout(GDBusConnection* bus) {
    if (Variant owned = callBus(bus, "NameHasOwner", g_variant_new("(s)", portalName), "(b)")) {
        gboolean has = FALSE;
        g_variant_get(owned.get(), "(b)", &has);
        if (has) return callTimeoutMs;
    }
    if (Variant names = callBus(bus, "ListActivatableNames", nullptr, "(as)")) {
        GVariantIter* iter = nullptr;
        g_variant_get(names.get(), "(as)", &iter);
        const gchar* name = nullptr;
        bool found = false;
        while (!found && g_variant_iter_next(iter, "&s", &name))
            found = g_strcmp0(name, portalName) == 0;
        g_variant_iter_free(iter);
        if (found) return startTimeoutMs;
    }
    return std::nullopt;
}

// The object path the portal answers a request with token `token` on.
std::string requestPath(GDBusConnection* bus, const std::string& token) {
    std::string sender = g_dbus_connection_get_unique_name(bus);
    if (!sender.empty() && sender[0] == ':') sender.erase(0, 1);
    for (char& c : sender)
        if (c == '.') c = '_';
    return std::string(portalPath) + "/request/" + sender + "/" + token;
}

struct Response {
    bool arrived = false;
    bool portalGone = false;
    guint32 code = 2;
    Variant results;
};

void onPortalGone(GDBusConnection*, const gchar*, gpointer data) {
    static_cast<Response*>(data)->portalGone = true;
}

void onResponse(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*,
                GVariant* parameters, gpointer data) {
    auto* response = static_cast<Response*>(data);
    GVariant* results = nullptr;
    g_variant_get(parameters, "(u@a{sv})", &response->code, &results);
    response->results.reset(results);
    response->arrived = true;
}

// Calls `method` of `interface` with `args` (which hold the options with `token` as their
// handle_token) and waits for its Response.
Answer request(const char* interface, const char* method, GVariant* args,
               const std::string& token) {
    g_variant_ref_sink(args);
    const Variant ownedArgs(args);
    ThreadContext context;
    std::string reason;
    std::optional<Connection> bus = connect(context.get(), reason);
    if (!bus) return unavailable(reason);
    const std::optional<int> timeout = portalTimeout(bus->get());
    if (!timeout) return unavailable("no desktop portal on the session bus");

    Response response;
    // Listening before asking, so an answer that comes at once is not missed.
    std::string path = requestPath(bus->get(), token);
    guint subscription = g_dbus_connection_signal_subscribe(
        bus->get(), portalName, requestInterface, "Response", path.c_str(), nullptr,
        G_DBUS_SIGNAL_FLAGS_NONE, onResponse, &response, nullptr);
    GError* failure = nullptr;
    Variant reply(g_dbus_connection_call_sync(bus->get(), portalName, portalPath, interface, method,
                                              args, G_VARIANT_TYPE("(o)"), G_DBUS_CALL_FLAGS_NONE,
                                              *timeout, nullptr, &failure));
    if (!reply) {
        g_dbus_connection_signal_unsubscribe(bus->get(), subscription);
        const Error error(failure);
        // A portal without this part, or one that does not answer in time, is as good as none.
        return unavailable(std::string(method) + ": " + error->message);
    }
    const gchar* handle = nullptr;
    g_variant_get(reply.get(), "(&o)", &handle);
    if (path != handle) {
        // Portals older than the handle_token answer on a path of their own.
        g_dbus_connection_signal_unsubscribe(bus->get(), subscription);
        path = handle;
        subscription = g_dbus_connection_signal_subscribe(
            bus->get(), portalName, requestInterface, "Response", path.c_str(), nullptr,
            G_DBUS_SIGNAL_FLAGS_NONE, onResponse, &response, nullptr);
    }
    // The player takes as long as they like; a portal that goes away ends the wait.
    const guint watch =
        g_bus_watch_name_on_connection(bus->get(), portalName, G_BUS_NAME_WATCHER_FLAGS_NONE,
                                       nullptr, onPortalGone, &response, nullptr);
    while (!response.arrived && !response.portalGone && !g_dbus_connection_is_closed(bus->get()))
        g_main_context_iteration(context.get(), TRUE);
    g_bus_unwatch_name(watch);
    g_dbus_connection_signal_unsubscribe(bus->get(), subscription);
    if (!response.arrived)
        return {Answer::Status::Failed, {}, std::string(method) + ": the portal went away"};
    Answer answer;
    if (response.code == responseDone) {
        answer.status = Answer::Status::Done;
        const gchar** uris = nullptr;
        if (response.results && g_variant_lookup(response.results.get(), "uris", "^a&s", &uris)) {
            for (const gchar** u = uris; *u; ++u)
                answer.uris.emplace_back(*u);
            g_free(uris);
        }
    } else if (response.code == responseCancelled) {
        answer.status = Answer::Status::Cancelled;
        answer.reason = "cancelled";
    } else {
        answer.status = Answer::Status::Failed;
        answer.reason =
            std::string(method) + " ended with response " + std::to_string(response.code);
    }
    return answer;
}

} // namespace

std::string sessionBusAddress() {
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address)
        return address;
    // Where systemd's user session keeps the bus; GLib would otherwise try to start one.
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
        const std::filesystem::path socket = std::filesystem::path(runtime) / "bus";
        std::error_code ec;
        if (std::filesystem::is_socket(socket, ec)) return "unix:path=" + socket.string();
    }
    return {};
}

Answer choosePicture(const std::string& title, const std::string& folder) {
    const std::string token = nextToken();
    GVariantBuilder options;
    g_variant_builder_init(&options, G_VARIANT_TYPE_VARDICT);
    g_variant_builder_add(&options, "{sv}", "handle_token", g_variant_new_string(token.c_str()));
    g_variant_builder_add(&options, "{sv}", "modal", g_variant_new_boolean(TRUE));
    // One filter of pictures: by type, and by name for file systems that know no types.
    GVariantBuilder patterns;
    g_variant_builder_init(&patterns, G_VARIANT_TYPE("a(us)"));
    for (const char* type : {"image/png", "image/jpeg"})
        g_variant_builder_add(&patterns, "(us)", 1u, type);
    for (const char* glob : {"*.png", "*.PNG", "*.jpg", "*.JPG", "*.jpeg", "*.JPEG"})
        g_variant_builder_add(&patterns, "(us)", 0u, glob);
    GVariant* pictures = g_variant_ref_sink(
        g_variant_new("(s@a(us))", "Pictures", g_variant_builder_end(&patterns)));
    GVariantBuilder filters;
    g_variant_builder_init(&filters, G_VARIANT_TYPE("a(sa(us))"));
    g_variant_builder_add_value(&filters, pictures);
    g_variant_builder_add(&options, "{sv}", "filters", g_variant_builder_end(&filters));
    g_variant_builder_add(&options, "{sv}", "current_filter", pictures);
    g_variant_unref(pictures);
    if (!folder.empty())
        g_variant_builder_add(&options, "{sv}", "current_folder",
                              g_variant_new_bytestring(folder.c_str()));
    return request("org.freedesktop.portal.FileChooser", "OpenFile",
                   g_variant_new("(ssa{sv})", "", title.c_str(), &options), token);
}

Answer setWallpaper(const std::string& uri) {
    const std::string token = nextToken();
    GVariantBuilder options;
    g_variant_builder_init(&options, G_VARIANT_TYPE_VARDICT);
    g_variant_builder_add(&options, "{sv}", "handle_token", g_variant_new_string(token.c_str()));
    g_variant_builder_add(&options, "{sv}", "show-preview", g_variant_new_boolean(TRUE));
    g_variant_builder_add(&options, "{sv}", "set-on", g_variant_new_string("both"));
    return request("org.freedesktop.portal.Wallpaper", "SetWallpaperURI",
                   g_variant_new("(ssa{sv})", "", uri.c_str(), &options), token);
}

} // namespace eng::portal

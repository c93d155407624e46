/*
 * Passes calls both ways between the game and the page's JavaScript. Outgoing functions hand C
 * strings, pointers and sizes to the jigsaw_page_ imports, while the exported jigsaw_ functions
 * look up what setPageHandlers stored and cope with a handler that is unset. Keeping the data
 * folder needs both directions: keepDataFolder stores its callback under a request number, and
 * jigsaw_data_kept finds it again by that number.
 */
#include "platform/web/page.h"

#include <emscripten.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <utility>

// page/library.js
extern "C" {
int jigsaw_page_open(const char* address);
void jigsaw_page_pick_picture();
void jigsaw_page_offer_picture(const char* fileName, const uint8_t* png, int size, int share);
void jigsaw_page_keep_data(int request);
void jigsaw_page_script_done(int id, const char* error);
void jigsaw_page_closed();
}

namespace eng::web {

namespace {

PageHandlers& handlers() {
    static PageHandlers set;
    return set;
}

std::map<int, std::function<void(std::string)>>& keepRequests() {
    static std::map<int, std::function<void(std::string)>> waiting;
    return waiting;
}

} // namespace

void setPageHandlers(PageHandlers set) {
    handlers() = std::move(set);
}

bool openInPage(const std::string& address) {
    return jigsaw_page_open(address.c_str()) != 0;
}

void askPageForPicture() {
    jigsaw_page_pick_picture();
}

void sharePicture(const std::string& fileName, std::span<const uint8_t> png) {
    jigsaw_page_offer_picture(fileName.c_str(), png.data(), static_cast<int>(png.size()), 1);
}

void downloadPicture(const std::string& fileName, std::span<const uint8_t> png) {
    jigsaw_page_offer_picture(fileName.c_str(), png.data(), static_cast<int>(png.size()), 0);
}

void keepDataFolder(std::function<void(std::string)> done) {
    static int next = 0;
    // Each request has its own number, so writes that overlap do not replace each other's
    // callbacks.
    const int request = ++next;
    // Stored before the page is asked, so that even an answer given during that call finds its
    // callback.
    keepRequests()[request] = std::move(done);
    jigsaw_page_keep_data(request);
}

void scriptDone(int id, const std::string& error) {
    // A null pointer tells the page the script succeeded; an empty error text becomes that null.
    jigsaw_page_script_done(id, error.empty() ? nullptr : error.c_str());
}

void showGameClosed() {
    jigsaw_page_closed();
}

} // namespace eng::web

// What the page calls (page/pre.js).
extern "C" {

EMSCRIPTEN_KEEPALIVE void jigsaw_run(int id, const char* lines) {
    if (auto& run = eng::web::handlers().run)
        run(id, lines);
    else
        eng::web::scriptDone(id, "the game has not started");
}

// The caller frees the text.
EMSCRIPTEN_KEEPALIVE char* jigsaw_dump() {
    const std::string json = eng::web::handlers().dump ? eng::web::handlers().dump() : "";
    // One byte more than the text holds its closing zero. The result is null when the allocation
    // fails.
    char* copy = static_cast<char*>(std::malloc(json.size() + 1));
    if (copy) std::memcpy(copy, json.c_str(), json.size() + 1);
    return copy;
}

EMSCRIPTEN_KEEPALIVE void jigsaw_back() {
    if (auto& back = eng::web::handlers().back) back();
}

EMSCRIPTEN_KEEPALIVE void jigsaw_picked(const char* file) {
    if (auto& picked = eng::web::handlers().picked) picked(file);
}

EMSCRIPTEN_KEEPALIVE void jigsaw_hidden() {
    if (auto& hidden = eng::web::handlers().hidden) hidden();
}

EMSCRIPTEN_KEEPALIVE void jigsaw_data_kept(int request, const char* problem) {
    auto& waiting = eng::web::keepRequests();
    const auto found = waiting.find(request);
    if (found == waiting.end()) return;
    // Moved out and erased before the call, because the callback may start another write and so
    // add to this map. A repeated answer to the same number then finds nothing and is ignored.
    auto done = std::move(found->second);
    waiting.erase(found);
    if (done) done(problem ? problem : "");
}

} // extern "C"

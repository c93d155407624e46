/*
 * Loads libcurl at run time and hands out its functions as a table of pointers. curlLibrary()
 * opens and starts it on first use and keeps that one result, good or bad, for the rest of the
 * run. An empty error string means the table can be used, so it has to be checked before calling
 * through a pointer.
 */
#include "platform/curl_library.h"

#include <dlfcn.h>

#include "platform/log.h"
#include "platform/shared_library.h"

namespace eng {

namespace {

// The name of libcurl's ABI since 2006; the package libcurl4 holds it.
constexpr const char* curlFile = "libcurl.so.4";

} // namespace

CurlLibrary openCurlLibrary(const char* file) {
    CurlLibrary none;
    // Local: its symbols stay out of the search of every library loaded after it.
    void* library = dlopen(file, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* why = dlerror();
        none.error = std::string("cannot open libcurl: ") + (why ? why : file);
        return none;
    }
    CurlLibrary curl;
    const char* missing = nullptr;
    auto need = [&](const char* name, auto& function) {
        // After the first miss the remaining lookups are skipped, so the message names the first
        // function not found.
        if (!missing && !findFunction(library, name, function)) missing = name;
    };
    need("curl_global_init", curl.globalInit);
    need("curl_easy_init", curl.easyInit);
    need("curl_easy_setopt", curl.easySetopt);
    need("curl_easy_perform", curl.easyPerform);
    need("curl_easy_getinfo", curl.easyGetinfo);
    need("curl_easy_cleanup", curl.easyCleanup);
    need("curl_easy_strerror", curl.easyStrerror);
    if (missing) {
        dlclose(library); // nothing of it has run yet
        none.error = std::string(file) + " is not libcurl: it has no " + missing;
        return none;
    }
    return curl;
}

const CurlLibrary& curlLibrary() {
    // A static local is initialised once even when several threads call, so the global start and
    // the warning happen at most once.
    static const CurlLibrary library = [] {
        CurlLibrary curl = openCurlLibrary(curlFile);
        if (curl.error.empty()) {
            const CURLcode started = curl.globalInit(CURL_GLOBAL_DEFAULT);
            if (started != CURLE_OK) {
                // Copied out before the table is reset, which drops easyStrerror with the rest.
                const std::string why = curl.easyStrerror(started);
                curl = CurlLibrary{};
                curl.error = "libcurl did not start: " + why;
            }
        }
        if (!curl.error.empty()) logWarning("No HTTP requests this run: " + curl.error);
        return curl;
    }();
    return library;
}

} // namespace eng

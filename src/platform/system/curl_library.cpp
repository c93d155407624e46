/*
 * Loads libcurl at run time and hands out a table of its functions, or an error text in their
 * place.
 */
#include "platform/system/curl_library.h"

#include <utility>

#include "platform/base/log.h"
#include "platform/base/shared_library.h"

namespace eng {

namespace {

// The name of libcurl's ABI since 2006; the package libcurl4 holds it.
constexpr const char* curlFile = "libcurl.so.4";

} // namespace

CurlLibrary openCurlLibrary(const char* file) {
    LibraryFunctions found(file, "libcurl");
    CurlLibrary curl;
    found.need("curl_global_init", curl.globalInit);
    found.need("curl_easy_init", curl.easyInit);
    found.need("curl_easy_setopt", curl.easySetopt);
    found.need("curl_easy_perform", curl.easyPerform);
    found.need("curl_easy_getinfo", curl.easyGetinfo);
    found.need("curl_easy_cleanup", curl.easyCleanup);
    found.need("curl_easy_strerror", curl.easyStrerror);
    // Functions found before a missing one are dropped by returning a fresh table, so callers
    // don't get a half-filled one.
    if (std::string why = found.finish("libcurl"); !why.empty()) {
        CurlLibrary none;
        none.error = std::move(why);
        return none;
    }
    return curl;
}

const CurlLibrary& curlLibrary() {
    // The static's initialiser runs once even when several threads arrive together, so the global
    // init and the warning are not repeated; a failure is kept too, not retried.
    static const CurlLibrary library = [] {
        CurlLibrary curl = openCurlLibrary(curlFile);
        if (curl.error.empty()) {
            const CURLcode started = curl.globalInit(CURL_GLOBAL_DEFAULT);
            if (started != CURLE_OK) {
                // Copied out first, because resetting the table below also clears easyStrerror.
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

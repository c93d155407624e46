// The browser's HTTP GET for platform/system/http.h: a synchronous request of the page, the
// one kind its main thread can wait for. The browser applies its own time-out, redirect
// limit and same-origin rules.
#include <cstdlib>
#include <string>

#include "platform/system/http.h"

extern "C" char* jigsaw_page_http_get(const char* url);

namespace eng {

namespace {
constexpr std::size_t maxBody = 1024 * 1024;
}

HttpResponse httpGet(const std::string& url, double) {
    // "status\nbody", or "0\nwhy" when no answer came.
    char* raw = jigsaw_page_http_get(url.c_str());
    const std::string answer = raw ? raw : "0\nno answer";
    std::free(raw);
    HttpResponse response;
    const std::size_t newline = answer.find('\n');
    response.status = std::atoi(answer.substr(0, newline).c_str());
    std::string rest = newline == std::string::npos ? "" : answer.substr(newline + 1);
    if (response.status == 0) {
        response.error = rest.empty() ? "no answer" : rest;
        return response;
    }
    if (rest.size() > maxBody) {
        rest.resize(maxBody);
        response.error = "the answer is longer than 1 MiB; cut there";
    }
    response.body = std::move(rest);
    return response;
}

} // namespace eng

#pragma once
// One HTTP GET, waited for on the calling thread.
#include <string>

namespace eng {

struct HttpResponse {
    int status = 0; // 0 when no answer came
    std::string body;
    std::string error; // empty when the whole answer arrived
};

// Only http and https, at most 3 redirects, at most 1 MiB of body (a longer
// one is cut there and reported in `error`). A time-out of 0 waits without limit.
// libcurl is opened by the first request; where it is missing, every answer
// has status 0 and an `error` saying so.
HttpResponse httpGet(const std::string& url, double timeoutSeconds = 3);

} // namespace eng

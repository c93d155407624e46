/*
 * Runs one GET on a libcurl handle that is made and freed within the call, using the functions
 * held in a CurlLibrary. While the transfer runs, libcurl hands the body piece by piece to
 * receive, which fills a Receiver on the stack. Failures are returned as text in the response's
 * error.
 */
#include "platform/system/http.h"

#include "platform/system/curl_library.h"

namespace eng {

namespace {

constexpr std::size_t maxBody = 1 << 20;
constexpr long maxRedirects = 3;

struct Receiver {
    std::string body;
    bool cut = false;
};

// Called by libcurl during easyPerform. Returning fewer bytes than were offered makes libcurl end
// the transfer with a write error. With 1,048,000 bytes held, room is 576: a piece of 1000 adds
// 576, sets cut and returns 0.
std::size_t receive(char* data, std::size_t size, std::size_t count, void* user) {
    auto& receiver = *static_cast<Receiver*>(user);
    const std::size_t bytes = size * count;
    // The body never grows past maxBody, so this cannot wrap below zero. A body that fills the
    // room exactly is not cut.
    const std::size_t room = maxBody - receiver.body.size();
    if (bytes > room) {
        receiver.body.append(data, room);
        receiver.cut = true;
        return 0; // stops the transfer
    }
    receiver.body.append(data, bytes);
    return bytes;
}

} // namespace

HttpResponse httpGet(const std::string& url, double timeoutSeconds) {
    return httpGetWith(curlLibrary(), url, timeoutSeconds);
}

HttpResponse httpGetWith(const CurlLibrary& library, const std::string& url,
                         double timeoutSeconds) {
    HttpResponse response;
    if (!library.error.empty()) {
        response.error = library.error;
        return response;
    }
    CURL* curl = library.easyInit();
    if (!curl) {
        response.error = "cannot start an HTTP request";
        return response;
    }
    auto set = library.easySetopt;
    Receiver receiver;
    // Starts empty so that the end can tell whether libcurl wrote a message here; if not,
    // easyStrerror supplies one.
    char errorText[CURL_ERROR_SIZE] = "";
    const auto timeoutMs = static_cast<long>(timeoutSeconds * 1000);
    // A libcurl too old to name the protocols would fetch any address it is given or sent to.
    if (set(curl, CURLOPT_PROTOCOLS_STR, "http,https") != CURLE_OK ||
        set(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") != CURLE_OK) {
        library.easyCleanup(curl);
        response.error = "this libcurl cannot keep requests to http and https";
        return response;
    }
    set(curl, CURLOPT_URL, url.c_str());
    set(curl, CURLOPT_FOLLOWLOCATION, 1L);
    set(curl, CURLOPT_MAXREDIRS, maxRedirects);
    set(curl, CURLOPT_TIMEOUT_MS, timeoutMs > 0 ? timeoutMs : 0L);
    // No signals: the request may run on any thread.
    set(curl, CURLOPT_NOSIGNAL, 1L);
    set(curl, CURLOPT_USERAGENT, "jigsaw-puzzle");
    set(curl, CURLOPT_WRITEFUNCTION, receive);
    set(curl, CURLOPT_WRITEDATA, &receiver);
    set(curl, CURLOPT_ERRORBUFFER, errorText);

    const CURLcode result = library.easyPerform(curl);
    long status = 0;
    // Asked before the cleanup, which frees the handle. Without an answer the status stays 0.
    library.easyGetinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    library.easyCleanup(curl);

    response.status = static_cast<int>(status);
    response.body = std::move(receiver.body);
    // Checked before result, because a cut also makes the transfer fail and libcurl's own message
    // would hide the reason. A 404 that arrives whole leaves the error empty, so callers must look
    // at the status too.
    if (receiver.cut)
        response.error = "answer longer than 1 MiB; cut there";
    else if (result != CURLE_OK)
        response.error = *errorText ? errorText : library.easyStrerror(result);
    return response;
}

} // namespace eng

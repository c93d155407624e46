/*
 * Fetches a URL with one blocking libcurl transfer, following a few redirects and keeping at most
 * maxBody bytes of the answer. libcurl hands the data to receive() piece by piece, and httpGet()
 * then turns the outcome into a status, a body and an error text. An HTTP status such as 404
 * leaves the error empty, so callers have to look at both.
 */
#include "platform/http.h"

#include <curl/curl.h>
#include <mutex>

namespace eng {

namespace {

constexpr std::size_t maxBody = 1 << 20;
constexpr long maxRedirects = 3;

struct Receiver {
    std::string body;
    bool cut = false;
};

std::size_t receive(char* data, std::size_t size, std::size_t count, void* user) {
    auto& receiver = *static_cast<Receiver*>(user);
    const std::size_t bytes = size * count;
    // Never underflows, because the body cannot grow past maxBody. A piece that exactly fills the
    // room is still accepted whole.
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
    static std::once_flag initialised;
    static CURLcode initResult = CURLE_OK;
    // The result is kept, so later calls report the same failed start instead of trying again.
    std::call_once(initialised, [] { initResult = curl_global_init(CURL_GLOBAL_DEFAULT); });

    HttpResponse response;
    if (initResult != CURLE_OK) {
        response.error = curl_easy_strerror(initResult);
        return response;
    }
    CURL* curl = curl_easy_init();
    if (!curl) {
        response.error = "cannot start an HTTP request";
        return response;
    }
    Receiver receiver;
    char errorText[CURL_ERROR_SIZE] = "";
    const auto timeoutMs = static_cast<long>(timeoutSeconds * 1000);
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, maxRedirects);
    // Whole milliseconds: 2.5 s gives 2500. libcurl takes 0 as no time limit, which is what a zero
    // or negative timeout asks for.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs > 0 ? timeoutMs : 0L);
    // No signals: the request may run on any thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "jigsaw-puzzle");
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &receiver);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);

    const CURLcode result = curl_easy_perform(curl);
    // Stays 0 when no response arrived.
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);

    response.status = static_cast<int>(status);
    response.body = std::move(receiver.body);
    // Tested first: stopping in receive() also makes libcurl report a write error, which would
    // hide the real reason.
    if (receiver.cut)
        response.error = "answer longer than 1 MiB; cut there";
    else if (result != CURLE_OK)
        response.error = *errorText ? errorText : curl_easy_strerror(result);
    return response;
}

} // namespace eng

#pragma once
// libcurl, opened by name when the first request is made instead of linked: linked, it would
// load two dozen libraries (TLS, Kerberos, LDAP, SSH...) at every launch, for the one request
// that only a reward video's connection probe makes.
#include <string>

#include <curl/curl.h>

namespace eng {

struct HttpResponse;

// The functions of libcurl that a request uses. Either every one is found and `error` is empty,
// or none is and `error` says why.
struct CurlLibrary {
    decltype(&curl_global_init) globalInit = nullptr;
    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_setopt) easySetopt = nullptr;
    decltype(&curl_easy_perform) easyPerform = nullptr;
    decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_easy_strerror) easyStrerror = nullptr;
    std::string error;
};

// Opens the shared library `file` and finds the functions. It is never closed: libcurl keeps
// global state for the rest of the run.
CurlLibrary openCurlLibrary(const char* file);

// libcurl of every request, opened and initialised by the first call on whatever thread makes
// it; a library that cannot be used is logged once and its error given to every request.
const CurlLibrary& curlLibrary();

// The request of httpGet, made with `library`.
HttpResponse httpGetWith(const CurlLibrary& library, const std::string& url, double timeoutSeconds);

} // namespace eng

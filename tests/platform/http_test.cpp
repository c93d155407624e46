/*
 * Sends httpGet to a local TestServer and checks the status, body and error that come back. A
 * complete answer leaves the error empty whatever its status, while a request stopped by a limit
 * or a refused scheme fills it. The last test hands its own CurlLibrary to httpGetWith to imitate
 * a machine without libcurl.
 */
#include "platform/system/http.h"

#include "platform/system/curl_library.h"

#include "temp_folder.h"
#include "test_server.h"

#include <chrono>

#include <gtest/gtest.h>

using eng::httpGet;

class HttpTest : public ::testing::Test {
  protected:
    // A proxy from the environment must not see loopback requests.
    ScopedEnv noProxy{"NO_PROXY", "127.0.0.1"};
    TestServer server;
};

TEST_F(HttpTest, StatusAndBodyComeFromTheAnswer) {
    const struct {
        const char* path;
        int status;
        const char* body;
    } cases[] = {{"/ok", 200, "hello"}, {"/missing", 404, "not here"}, {"/redirect", 200, "hello"}};
    for (const auto& c : cases) {
        const auto response = httpGet(server.url(c.path));
        EXPECT_EQ(response.status, c.status) << c.path;
        EXPECT_EQ(response.body, c.body) << c.path;
        EXPECT_EQ(response.error, "") << c.path;
    }
}

TEST_F(HttpTest, LimitsEndTheRequestWithAnError) {
    const auto loop = httpGet(server.url("/loop"));
    EXPECT_NE(loop.error, "");
    // The status is that of the last redirect received.
    EXPECT_EQ(loop.status, 302);

    const auto big = httpGet(server.url("/big"));
    // The body is cut at 1 MiB, and the part already read is kept beside the error.
    EXPECT_EQ(big.body.size(), 1u << 20);
    EXPECT_NE(big.error, "");

    // Gives up after 0.2 s; with no answer in that time the status stays 0.
    const auto slow = httpGet(server.url("/slow"), 0.2);
    EXPECT_EQ(slow.status, 0);
    EXPECT_NE(slow.error, "");
}

TEST_F(HttpTest, OnlyHttpAndHttpsAreFetched) {
    // The second address is itself http, so the refusal has to cover where a redirect leads, not
    // just the address passed in.
    for (const std::string& url : {std::string("file:///etc/passwd"), server.url("/to-file")}) {
        const auto response = httpGet(url);
        EXPECT_NE(response.error, "") << url;
        EXPECT_EQ(response.body.find("root:"), std::string::npos) << url;
        EXPECT_NE(response.status, 200) << url;
    }
}

// A machine without a usable libcurl: every request ends at once with the reason, no crash.
TEST_F(HttpTest, WithoutLibcurlEveryAnswerSaysWhy) {
    const struct {
        const char* file;
        const char* reason;
    } cases[] = {{"libcurl-absent.so.4", "cannot open libcurl"},
                 {"libm.so.6", "libm.so.6 is not libcurl: it has no curl_global_init"}};
    for (const auto& c : cases) {
        // The first name fails on opening; the second opens but lacks the curl functions.
        const eng::CurlLibrary library = eng::openCurlLibrary(c.file);
        EXPECT_NE(library.error.find(c.reason), std::string::npos) << library.error;
        EXPECT_EQ(library.easyInit, nullptr) << c.file;
        const auto response = eng::httpGetWith(library, server.url("/ok"), 0.2);
        EXPECT_EQ(response.status, 0) << c.file;
        EXPECT_EQ(response.body, "") << c.file;
        EXPECT_EQ(response.error, library.error) << c.file;
    }
    EXPECT_EQ(eng::curlLibrary().error, "");
}

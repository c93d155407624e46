/*
 * Runs a worker thread that accepts a connection, reads up to the end of the request headers,
 * answers and closes, then waits for the next. The constructor has the socket listening before the
 * thread starts, so a client may connect as soon as it returns. Each wait goes through one polling
 * helper that watches the stop flag, which lets the destructor end the thread even in the middle
 * of an unanswered request.
 */
#pragma once
// A loopback HTTP server for tests, answering by path, one connection at a time:
//   /ok        200 "hello"          /redirect  302 to /ok
//   /loop      302 to itself        /to-file   302 to a file address
//   /big       200 with 3 MiB       /slow      never answers
//   anything else: 404 "not here"
#include <arpa/inet.h>
#include <atomic>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

// A loopback HTTP server answering by path, one connection at a time.
class TestServer {
  public:
    TestServer() {
        listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The port is still zero, so the system picks a free one and getsockname reads it back for
        // url().
        bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        listen(listener, 8);
        worker = std::thread([this] { serve(); });
    }
    ~TestServer() {
        // The flag comes first, then the join, and the socket is closed last because the worker
        // polls it until it ends.
        stopping = true;
        worker.join();
        close(listener);
    }

    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }

  private:
    int listener = -1;
    int port = 0;
    // Set by the destroying thread and read by the worker, hence atomic.
    std::atomic<bool> stopping{false};
    std::thread worker;

    bool waitReadable(int fd) {
        pollfd p{fd, POLLIN, 0};
        // Waits in slices of 20 ms, so a stop is noticed soon even if nothing arrives.
        while (!stopping)
            if (poll(&p, 1, 20) > 0) return true;
        return false;
    }

    void serve() {
        while (waitReadable(listener)) {
            const int client = accept(listener, nullptr, nullptr);
            std::string request;
            char buffer[2048];
            // A request may arrive in pieces; the blank line ends its headers.
            while (request.find("\r\n\r\n") == std::string::npos && waitReadable(client)) {
                const ssize_t got = read(client, buffer, sizeof buffer);
                if (got <= 0) break;
                request.append(buffer, static_cast<std::size_t>(got));
            }
            // In "GET /ok HTTP/1.1" start is 4 and the next space is at 7, which leaves "/ok". An
            // empty request wraps npos + 1 to 0, gives an empty path and ends in the 404.
            const auto start = request.find(' ') + 1;
            answer(client, request.substr(start, request.find(' ', start) - start));
            close(client);
        }
    }

    void answer(int client, const std::string& path) {
        auto send = [client](int status, const std::string& extraHeaders, const std::string& body) {
            const std::string head = "HTTP/1.1 " + std::to_string(status) +
                                     " X\r\nContent-Length: " + std::to_string(body.size()) +
                                     "\r\n" + extraHeaders + "Connection: close\r\n\r\n";
            const std::string all = head + body;
            for (std::size_t sent = 0; sent < all.size();) {
                // send may take only part of the data, so the loop goes on from there.
                // MSG_NOSIGNAL turns a client that hung up into an error return, where SIGPIPE
                // would kill the test program.
                const ssize_t n =
                    ::send(client, all.data() + sent, all.size() - sent, MSG_NOSIGNAL);
                if (n <= 0) return;
                sent += static_cast<std::size_t>(n);
            }
        };
        if (path == "/ok")
            send(200, "", "hello");
        else if (path == "/redirect")
            send(302, "Location: /ok\r\n", "");
        else if (path == "/loop")
            send(302, "Location: /loop\r\n", "");
        else if (path == "/to-file")
            send(302, "Location: file:///etc/passwd\r\n", "");
        else if (path == "/big")
            send(200, "", std::string(3 << 20, 'b'));
        else if (path == "/slow")
            waitReadable(client); // never answers; the client gives up
        else
            send(404, "", "not here");
    }
};

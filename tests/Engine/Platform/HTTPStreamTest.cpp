/*
 * Drives OpenURLStream and the HTTPStream it returns against a local server thread that answers
 * each request with fixed bytes. A test builds a LoopbackServer with a handler, opens a URL on its
 * port and reads through ReadAll; the cases cover bodies without Content-Length, redirects,
 * refused statuses and schemes, a refused connection, timeouts, and the operations that throw
 * engine_error. The handler runs on the server thread while the test thread waits inside the
 * stream, so whatever a handler captures must outlive the server, which joins its thread when
 * destroyed.
 */
#include "Platform/HTTPStream.h"

#include "Base/EngineError.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <atomic>
#include <functional>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace Brantle;
using namespace Brantle::Platform;

namespace
{
// A one-thread HTTP server on 127.0.0.1 and an ephemeral port. Each accepted
// connection gets its request read, then the handler writes the reply. The
// server stops in its destructor; every wait is bounded.
class LoopbackServer
{
public:
    // Gets the request's first line and the connected socket.
    using Handler = std::function<void(const std::string& requestLine, int socket)>;

    explicit LoopbackServer(Handler handler) : m_handler(std::move(handler))
    {
        m_listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the kernel pick a free port; getsockname then reads the chosen one back into
        // address, and m_port keeps it in host order.
        address.sin_port = 0;
        socklen_t length = sizeof address;
        // A failed setup only marks the test failed: construction goes on, so the destructor still
        // has a thread to join.
        if (bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            listen(m_listener, 8) != 0 ||
            getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            ADD_FAILURE() << "loopback server could not start";
        m_port = ntohs(address.sin_port);
        // Started last, so Serve sees the listener and port already set.
        m_thread = std::thread([this] { Serve(); });
    }

    ~LoopbackServer()
    {
        // Serve checks m_stop once per 20 ms poll round and between connections, so join waits for
        // at most the current handler and one poll; handlers that wait look at Stopping to end
        // early.
        m_stop = true;
        m_thread.join();
        close(m_listener);
    }

    std::string Url(const std::string& path) const
    {
        return "http://127.0.0.1:" + std::to_string(m_port) + path;
    }
    std::wstring WideUrl(const std::string& path) const
    {
        std::string url = Url(path);
        // Widens each byte on its own, which keeps the text only for ASCII URLs like the ones
        // built here.
        return std::wstring(url.begin(), url.end());
    }
    bool Stopping() const { return m_stop; }

    // Loops because send may take only part of the text; a closed peer or an error ends it
    // quietly, and MSG_NOSIGNAL keeps a closed peer from raising SIGPIPE in the test process.
    static void Send(int socket, const std::string& text)
    {
        std::size_t sent = 0;
        while (sent < text.size())
        {
            ssize_t count = send(socket, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
            if (count <= 0)
                return;
            sent += static_cast<std::size_t>(count);
        }
    }

private:
    void Serve()
    {
        while (!m_stop)
        {
            pollfd waiting{m_listener, POLLIN, 0};
            // A 20 ms poll instead of a blocking accept lets the loop notice m_stop.
            if (poll(&waiting, 1, 20) <= 0)
                continue;
            int connection = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection < 0)
                continue;
            std::string request;
            char buffer[1024];
            // Reads until the blank line that ends the headers, capped at 64 KiB; two seconds of
            // silence or a closed peer end reading early and the handler gets whatever arrived.
            while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536)
            {
                pollfd readable{connection, POLLIN, 0};
                if (poll(&readable, 1, 2000) <= 0)
                    break;
                ssize_t count = recv(connection, buffer, sizeof buffer, 0);
                if (count <= 0)
                    break;
                request.append(buffer, static_cast<std::size_t>(count));
            }
            // Handlers match prefixes such as "GET /moved " with the trailing space, so /moved
            // does not also match /movedX; with no CRLF received, find gives npos and the whole
            // text is passed.
            m_handler(request.substr(0, request.find("\r\n")), connection);
            // One reply per connection: the close is what ends a body sent without Content-Length.
            close(connection);
        }
    }

    Handler m_handler;
    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

// Reads in 700-byte pieces, so the 100000-byte body takes 142 full reads and a last one of 600;
// the guard stops a stream that never ends from hanging the test, and a failed Read is recorded in
// *failed while reading goes on.
std::string ReadAll(HTTPStream& stream, bool* failed = nullptr)
{
    std::string body;
    char buffer[700];
    for (int guard = 0; !stream.IsEOF() && guard < 100000; ++guard)
    {
        int count = -1;
        bool ok = stream.Read(buffer, sizeof buffer, &count);
        if (!ok && failed)
            *failed = true;
        body.append(buffer, static_cast<std::size_t>(count));
    }
    return body;
}

// Lowercase letters with no short repeat, so a dropped or doubled piece changes the text: the step
// of 7 shifts by one every 26 bytes, e.g. i=0 gives a, i=1 gives h, i=26 gives b.
std::string Pattern(std::size_t size)
{
    std::string text(size, ' ');
    for (std::size_t i = 0; i < size; ++i)
        text[i] = static_cast<char>('a' + (i * 7 + i / 26) % 26);
    return text;
}

// Holds a connection open without answering until the client gives up (at most 5 s).
void Stall(const LoopbackServer& server, int socket)
{
    char buffer[256];
    // 250 rounds of 20 ms make the 5 s bound; received bytes are discarded, a read of 0 or an
    // error means the client closed, and Stopping ends the wait once the server is being
    // destroyed.
    for (int i = 0; i < 250 && !server.Stopping(); ++i)
    {
        pollfd readable{socket, POLLIN, 0};
        if (poll(&readable, 1, 20) > 0 && recv(socket, buffer, sizeof buffer, 0) <= 0)
            return;
    }
}
} // namespace

TEST(HTTPStreamTest, BodyWithoutContentLengthIsReadToTheEnd)
{
    const std::string body = Pattern(100000);
    // Connection: close and no Content-Length, so the body ends only when Serve closes the socket
    // after this handler returns.
    LoopbackServer server(
        [&](const std::string&, int socket)
        { LoopbackServer::Send(socket, "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + body); });
    auto stream = OpenURLStream(server.WideUrl("/stats?id=1"));
    ASSERT_NE(stream, nullptr);
    // An unknown length shows as -1 from GetContentLength and as the all-ones 32-bit value from
    // GetSize.
    EXPECT_EQ(stream->GetContentLength(), -1);
    EXPECT_EQ(stream->GetSize(), 0xFFFFFFFFu);
    EXPECT_EQ(stream->GetName(), server.WideUrl("/stats?id=1"));
    bool failed = false;
    EXPECT_EQ(ReadAll(*stream, &failed), body);
    EXPECT_FALSE(failed);

    // Reading after the end gives nothing and stays at the end.
    char byte = 0;
    int count = -1;
    EXPECT_TRUE(stream->Read(&byte, 1, &count));
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(stream->IsEOF());
}

TEST(HTTPStreamTest, ContentLengthAndRedirectWithinHttp)
{
    LoopbackServer server(
        [](const std::string& request, int socket)
        {
            // The relative Location /here points back to this same server, so the following
            // request lands in the else branch and gets the five-byte body.
            if (request.rfind("GET /moved ", 0) == 0)
                LoopbackServer::Send(socket,
                                     "HTTP/1.1 302 Found\r\nLocation: /here\r\nContent-Length: 0\r\n\r\n");
            else
                LoopbackServer::Send(socket, "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello");
        });
    auto stream = OpenURLStream(server.WideUrl("/moved"));
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->GetContentLength(), 5);
    EXPECT_EQ(stream->GetSize(), 5u);
    EXPECT_EQ(ReadAll(*stream), "hello");
}

TEST(HTTPStreamTest, RefusedRequestsGiveNull)
{
    // Error statuses, redirects to other schemes, endless redirects.
    LoopbackServer server(
        [](const std::string& request, int socket)
        {
            if (request.rfind("GET /missing ", 0) == 0)
                LoopbackServer::Send(socket, "HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\n\r\nnot found");
            else if (request.rfind("GET /broken ", 0) == 0)
                LoopbackServer::Send(socket, "HTTP/1.1 500 Oops\r\nConnection: close\r\n\r\nerror page");
            else if (request.rfind("GET /to-file ", 0) == 0)
                LoopbackServer::Send(
                    socket,
                    "HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\nContent-Length: 0\r\n\r\n");
            else
                LoopbackServer::Send(socket,
                                     "HTTP/1.1 302 Found\r\nLocation: /loop\r\nContent-Length: 0\r\n\r\n");
        });
    for (const char* path : {"/missing", "/broken", "/to-file", "/loop"})
        EXPECT_EQ(OpenURLStream(server.WideUrl(path)), nullptr) << path;

    for (const wchar_t* url : {L"file:///etc/passwd", L"ftp://127.0.0.1/", L"", L"http://"})
        EXPECT_EQ(OpenURLStream(url), nullptr);
}

TEST(HTTPStreamTest, ClosedPortGivesNull)
{
    // Bind an ephemeral port and never listen on it: connections are refused.
    int holder = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(bind(holder, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(getsockname(holder, reinterpret_cast<sockaddr*>(&address), &length), 0);
    std::string url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
    EXPECT_EQ(OpenURLStream(std::wstring(url.begin(), url.end())), nullptr);
    // Closed only after the open, so the port stays reserved while the stream tries it.
    close(holder);
}

TEST(HTTPStreamTest, TimeoutEndsTheRequest)
{
    // server is captured by reference so Stall can see Stopping and end as soon as the server is
    // destroyed at the end of the test.
    LoopbackServer server(
        [&server](const std::string& request, int socket)
        {
            if (request.rfind("GET /partial ", 0) == 0)
                LoopbackServer::Send(socket, "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\nfirst part");
            Stall(server, socket);
        });
    HTTPOptions options;
    // 400 ms for the whole request, far below Stall's 5 s, so the give-ups checked below come from
    // the stream and not from the server.
    options.totalTimeoutMilliseconds = 400;

    // No answer at all: the open gives up.
    EXPECT_EQ(OpenURLStream(server.WideUrl("/silent"), options), nullptr);

    // A body that stops coming: the part received, then a failed read at the end.
    auto stream = OpenURLStream(server.WideUrl("/partial"), options);
    ASSERT_NE(stream, nullptr);
    // The length comes from the headers; only the 10 bytes of "first part" arrive before the time
    // runs out.
    EXPECT_EQ(stream->GetContentLength(), 1000);
    bool failed = false;
    EXPECT_EQ(ReadAll(*stream, &failed), "first part");
    EXPECT_TRUE(failed);
    EXPECT_TRUE(stream->IsEOF());
}

TEST(HTTPStreamTest, UnsupportedOperationsThrow)
{
    // 204 No Content carries no body, so the stream is at its end at once and ReadAll gives an
    // empty string.
    LoopbackServer server([](const std::string&, int socket)
                          { LoopbackServer::Send(socket, "HTTP/1.1 204 No Content\r\n\r\n"); });
    auto stream = OpenURLStream(server.WideUrl("/"));
    ASSERT_NE(stream, nullptr);
    EXPECT_TRUE(stream->CanRead());
    EXPECT_FALSE(stream->CanWrite());
    EXPECT_FALSE(stream->CanSeek());
    EXPECT_FALSE(stream->CanReadOptimized());
    // Returns the text of the engine_error the call throws, or "no exception", so each check
    // compares the exact message; other exception types pass through and fail the test.
    auto message = [](const std::function<void()>& call)
    {
        try
        {
            call();
        }
        catch (const engine_error& error)
        {
            return std::string(error.what());
        }
        return std::string("no exception");
    };
    const void* data = nullptr;
    int count = 0;
    EXPECT_EQ(message([&] { stream->Seek(0, 0); }), "HTTPStream does not implement Seek.");
    EXPECT_EQ(message([&] { stream->Tell(); }), "HTTPStream does not implement Tell.");
    EXPECT_EQ(message([&] { stream->Write("x", 1, &count); }), "HTTPStream does not implement Write.");
    EXPECT_EQ(message([&] { stream->ReadOptimized(&data, 1, &count); }),
              "HTTPStream does not implement ReadOptimized.");
    EXPECT_EQ(ReadAll(*stream), "");
}

/*
 * Accepts connections on a thread of its own and serves them one after another, while up to about
 * 16 more wait in the backlog. The listener is open and its port known before the constructor
 * returns. `m_answer` is called on that thread, so what it shares with others needs guarding.
 */
#include "tests/Fuzz/RawServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Fuzz
{
RawServer::RawServer(std::function<std::string(const std::string&)> answer) : m_answer(std::move(answer))
{
    m_listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Port 0 lets the system choose a free one, which getsockname then reads back.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    if (m_listener < 0 || bind(m_listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        listen(m_listener, 16) != 0 || getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("the server cannot listen");
    m_port = ntohs(address.sin_port);
    m_thread = std::jthread([this](std::stop_token stop) {
        while (!stop.stop_requested())
        {
            pollfd waiting{.fd = m_listener, .events = POLLIN};
            // Wakes every 50 ms, since a blocking accept would not notice a request to stop.
            if (poll(&waiting, 1, 50) > 0)
                if (const int connection = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC); connection >= 0)
                    Serve(connection);
        }
    });
}

RawServer::~RawServer()
{
    m_thread.request_stop();
    // Joined before the close, as the thread still uses the listener.
    m_thread.join();
    close(m_listener);
}

// One request a connection: the answer is written whole, and the connection closed.
void RawServer::Serve(int connection)
{
    std::string request;
    char bytes[4096];
    while (request.find("\r\n\r\n") == std::string::npos)
    {
        pollfd waiting{.fd = connection, .events = POLLIN};
        const ssize_t count = poll(&waiting, 1, 2000) > 0 ? read(connection, bytes, sizeof bytes) : -1;
        if (count <= 0)
            break;
        request.append(bytes, count);
    }
    // Without a space, npos + 1 wraps to 0 and the path is empty. "GET /a.json HTTP/1.1" gives
    // start 4 and "/a.json".
    const std::size_t start = request.find(' ') + 1;
    const std::string path = start > 0 ? request.substr(start, request.find(' ', start) - start) : "";
    const std::string answer = m_answer(path);
    for (std::size_t sent = 0; sent < answer.size();)
    {
        // May send only a part, hence the loop; MSG_NOSIGNAL turns a client that hung up into an
        // error instead of a SIGPIPE.
        const ssize_t count = send(connection, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
        if (count <= 0)
            break;
        sent += count;
    }
    shutdown(connection, SHUT_WR);
    close(connection);
}
} // namespace Fuzz

// A server on the loopback address that answers each request with bytes as they stand, status line and headers
// included, so that a fuzz target can hand the game any answer at all.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace Fuzz
{
class RawServer
{
public:
    // `answer` is given the path of a request, and returns the whole answer.
    explicit RawServer(std::function<std::string(const std::string& path)> answer);
    RawServer(const RawServer&) = delete;
    ~RawServer();

    std::string Address() const { return "http://127.0.0.1:" + std::to_string(m_port); }

private:
    void Serve(int connection);

    std::function<std::string(const std::string&)> m_answer;
    int m_listener = -1;
    int m_port = 0;
    std::jthread m_thread;
};
} // namespace Fuzz

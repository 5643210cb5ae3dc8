// A real HTTP server on loopback that serves a folder, and can be told to go wrong.
#pragma once

#include <memory>
#include <string>
#include <vector>

class TestServer
{
public:
    enum class Fault
    {
        None,
        NotFound,
        Stall, // sends half, and the rest once the fault is taken back
        Cut,   // sends half and hangs up
        Garbage,
        RedirectToFile,
        RedirectToSelf
    };

    // An address at which nothing listens.
    static constexpr auto DEAD_URL = "http://127.0.0.1:1";

    explicit TestServer(std::string folder);
    ~TestServer();

    std::string Url() const;

    // For every path that ends so.
    void Set(const std::string& pathEnding, Fault fault);

    // The paths and queries that were asked for, as they were sent.
    std::vector<std::string> Requests() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

/*
 * Serves a folder over HTTP on the local machine, with faults that a test can set by path ending
 * while the server runs. Requests are answered on the server's threads and the test works from its
 * own, so the faults and the request log share one mutex. The state lives on the heap and outlasts
 * the listener thread, which refers to it.
 */
#include "tests/Support/TestServer.h"

#include "engine/Storage/Paths.h"

#include <httplib.h>

using namespace std::chrono_literals;

struct TestServer::State
{
    // The first match in the map's sorted order wins, not the longest: for "/a.json", the ending
    // ".json" comes before "/a.json". The lock is held only for the lookup, so a stalled answer
    // does not block `Set`.
    Fault FaultOf(const std::string& path)
    {
        const std::lock_guard lock(Mutex);
        for (const auto& [ending, fault] : Faults)
            if (path.ends_with(ending))
                return fault;
        return Fault::None;
    }

    void SendInHalves(const std::string& path, const std::string& body, httplib::Response& response)
    {
        // Runs after `Answer` has returned, so it holds copies of the path and the body.
        const auto send = [this, path, body](std::size_t, std::size_t, httplib::DataSink& sink) {
            const std::size_t half = body.size() / 2;
            sink.write(body.data(), half);
            // The fault is read anew each time. Setting it to `None` lets the second half through,
            // while closing the server or setting another fault ends the answer early. Of 5 bytes,
            // 2 go before the wait and 3 after.
            while (FaultOf(path) == Fault::Stall && !IsClosing)
                std::this_thread::sleep_for(2ms);
            return FaultOf(path) == Fault::None && sink.write(body.data() + half, body.size() - half);
        };
        response.set_content_provider(body.size(), "application/octet-stream", send);
    }

    void Answer(const httplib::Request& request, httplib::Response& response)
    {
        {
            const std::lock_guard lock(Mutex);
            // The target keeps the query string, whereas faults and files go by the path alone.
            Requests.push_back(request.target);
        }
        const Fault fault = FaultOf(request.path);
        const auto body = Engine::ReadWholeFile(Folder + request.path);
        if (!body || fault == Fault::NotFound)
            response.status = 404;
        else if (fault == Fault::RedirectToFile)
            response.set_redirect("file://" + Folder + request.path);
        else if (fault == Fault::RedirectToSelf)
            response.set_redirect(request.path);
        else if (fault == Fault::Garbage)
            response.set_content("<html>Please sign in to this network</html>", "text/html");
        else
            SendInHalves(request.path, *body, response);
    }

    std::string Folder;
    httplib::Server Server;
    int Port = 0;
    std::thread Listener;
    std::atomic<bool> IsClosing = false;
    std::mutex Mutex;
    std::map<std::string, Fault> Faults;
    std::vector<std::string> Requests;
};

TestServer::TestServer(std::string folder) : m_state(std::make_unique<State>())
{
    State& state = *m_state;
    state.Folder = std::move(folder);
    state.Server.set_keep_alive_max_count(1);
    state.Server.Get(".*", [&state](const auto& request, auto& response) { state.Answer(request, response); });
    // The system picks a free port, so several servers can run side by side.
    state.Port = state.Server.bind_to_any_port("127.0.0.1");
    state.Listener = std::thread([&state] { state.Server.listen_after_bind(); });
    // Once the constructor returns, requests are accepted and `stop` has a running server to act
    // on.
    while (!state.Server.is_running())
        std::this_thread::sleep_for(1ms);
}

TestServer::~TestServer()
{
    // Set first, to release a stalled answer; otherwise the join below would wait for it without
    // end.
    m_state->IsClosing = true;
    m_state->Server.stop();
    m_state->Listener.join();
}

std::string TestServer::Url() const
{
    return "http://127.0.0.1:" + std::to_string(m_state->Port);
}

void TestServer::Set(const std::string& pathEnding, Fault fault)
{
    const std::lock_guard lock(m_state->Mutex);
    m_state->Faults[pathEnding] = fault;
}

std::vector<std::string> TestServer::Requests() const
{
    const std::lock_guard lock(m_state->Mutex);
    return m_state->Requests;
}

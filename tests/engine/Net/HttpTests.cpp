/*
 * Sends requests to a local server, a folder or a mute socket, and checks how each ends. A request
 * is started, frames are run until no transfer is in flight, and the single response is then
 * examined. Faults are set on the server by the ending of the path, so the same address can answer
 * well or badly.
 */
#include "engine/Net/Http.h"
#include "engine/Net/Url.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/TestServer.h"

#include <arpa/inet.h>
#include <thread>
#include <unistd.h>

using namespace Engine;
using Fault = TestServer::Fault;

class HttpTest : public EngineTest
{
protected:
    HttpTest() { m_folder.Write("a b", m_body); }

    HttpRequestId Send(const std::string& url, Http::Progress progress = {})
    {
        m_responses.clear();
        const auto keep = [this](HttpResponse response) { m_responses.push_back(std::move(response)); };
        return Use<Http>().Get(url, keep, std::move(progress));
    }

    HttpResponse Await()
    {
        for (; Use<Http>().IsTransferInFlight(); RunFrames())
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        // The extra frames let the response reach its callback, and would also let a second one
        // show up, which the count then catches.
        RunFrames(2);
        EXPECT_EQ(m_responses.size(), 1u);
        return m_responses.at(0);
    }

    HttpResponse Fetch(const std::string& url) { return Send(url), Await(); }

    // The zero byte near the end shows up any handling that takes the body for a C string. The
    // whole is 300,004 bytes.
    const std::string m_body = std::string(300'000, 'x') + '\0' + "end";
    TestServer m_server{m_folder.Path()};
    const std::string m_url = m_server.Url() + EscapeUrlPath("/a b");
    std::vector<HttpResponse> m_responses;
};

TEST_F(HttpTest, AServerAndAFolderAnswerAlike)
{
    for (const std::string& base : {m_server.Url(), FileUrl(m_folder.Path())})
    {
        std::pair<std::int64_t, std::int64_t> last;
        Send(base + "/a%20b", [&](auto received, auto total) { last = {received, total}; });
        const HttpResponse found = Await();
        EXPECT_TRUE(found.IsSuccess() && found.Body == m_body) << base;
        // The last report must have reached the full size, for the folder as for the server.
        EXPECT_EQ(last, std::pair(std::ssize(m_body), std::ssize(m_body)));

        const HttpResponse missing = Fetch(base + "/none");
        // A missing file is a finished exchange with status 404, not a transport error, even when
        // a folder answers.
        EXPECT_EQ(missing.State, HttpState::Finished);
        EXPECT_EQ(missing.Status, 404);
    }
}

TEST_F(HttpTest, ABrokenTransferIsNeverHandedOverAsFinished)
{
    const std::pair<Fault, HttpState> cases[] = {{Fault::Cut, HttpState::Error},
                                                 {Fault::RedirectToFile, HttpState::Error},
                                                 {Fault::RedirectToSelf, HttpState::Error},
                                                 {Fault::Stall, HttpState::TimedOut}};
    for (const auto& [fault, state] : cases)
    {
        m_server.Set("a b", fault);
        const HttpResponse response = Fetch(m_url);
        EXPECT_EQ(response.State, state) << response.Error;
        // What did arrive is withheld, so half a file cannot be mistaken for a whole one.
        EXPECT_EQ(response.Body, "");
    }
    for (const char* url : {TestServer::DEAD_URL, "ftp://127.0.0.1/a", ""})
        EXPECT_EQ(Fetch(url).State, HttpState::Error) << url;
}

TEST_F(HttpTest, AConnectionThatIsNeverSetUpTimesOut)
{
    // It listens but never speaks, so the TLS handshake hangs.
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* any = reinterpret_cast<sockaddr*>(&address);
    // The port is left at 0 for the system to choose and is read back by getsockname, which
    // therefore has to come after bind. The system completes connections to a listening socket
    // without an accept, so only the handshake is left hanging.
    ASSERT_TRUE(bind(listener, any, size) == 0 && listen(listener, 1) == 0 && getsockname(listener, any, &size) == 0);

    Provide<Http>(HttpTimeouts{.Connect = 0.5});
    EXPECT_EQ(Fetch("https://127.0.0.1:" + std::to_string(ntohs(address.sin_port))).State,
              HttpState::ConnectionTimedOut);
    close(listener);
}

TEST_F(HttpTest, ProgressGoesOnWhileNothingArrivesSoThatAnAbortIsHeard)
{
    m_server.Set("a b", Fault::Stall);
    int reportsSinceHalf = 0;
    HttpRequestId request = Send(m_url, [&](std::int64_t received, std::int64_t total) {
        // The server stalls at 150,002 bytes, and only reports at exactly that size are counted.
        // The fiftieth can only come if reports go on without new data. `request` is captured by
        // reference and gets its value when Send returns, so the callback may not run before that.
        if (total > 0 && received == total / 2 && ++reportsSinceHalf == 50) // in less time than a stall is allowed
            Use<Http>().Abort(request);
    });
    EXPECT_EQ(Await().State, HttpState::Aborted);
}

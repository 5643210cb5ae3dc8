// GET requests to http, https and file addresses, polled by the frame loop. A service.
// Callbacks run on the main thread, in a later step than the one that sent the request.
#pragma once

#include "engine/Core/Services.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine
{
enum class HttpState
{
    Finished, // the server has answered, though perhaps with a failure status
    Error,
    Aborted,
    ConnectionTimedOut,
    TimedOut
};

struct HttpResponse
{
    HttpState State = HttpState::Error;
    int Status = 0; // a file address answers 200 or 404
    std::string Body;
    std::string Error;

    bool IsSuccess() const { return State == HttpState::Finished && Status >= 200 && Status < 300; }
};

// In seconds of the frame clock.
struct HttpTimeouts
{
    double Connect = 8;
    double Stall = 15; // with nothing arriving
};

enum class HttpRequestId
{
    None
};

class Http final : public System
{
public:
    using Completion = std::function<void(HttpResponse)>;

    // `total` is 0 while it is not known. Called when bytes arrive, and five times a second when none do.
    using Progress = std::function<void(std::int64_t received, std::int64_t total)>;

    explicit Http(HttpTimeouts timeouts = {});
    ~Http() override; // drops what is in flight without a call

    // `completion` is called exactly once.
    HttpRequestId Get(const std::string& url, Completion completion, Progress progress = {});

    // Ends the request as Aborted, unless it has ended. May be called from any callback.
    void Abort(HttpRequestId request);

    bool IsTransferInFlight() const { return !m_transfers.empty(); }

private:
    class Transfer;

    void BeginStep() override;

    HttpTimeouts m_timeouts;
    void* m_client;
    std::vector<std::unique_ptr<Transfer>> m_transfers;
    int m_requestCount = 0;
};
} // namespace Engine

/*
 * Runs downloads on one curl multi handle, without blocking the frame. Get and Abort only add or
 * mark a Transfer; BeginStep moves the bytes, checks for silence, collects curl's results and last
 * of all calls the completions.
 */
#include "engine/Net/Http.h"

#include "engine/Core/Time.h"
#include "engine/Net/Transfer.h"

namespace Engine
{
namespace
{
constexpr double LONG_FRAME = 0.1;
}

Http::Http(HttpTimeouts timeouts) : m_timeouts(timeouts)
{
    // A static local is initialised once per process, however many clients are made.
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    m_client = curl_multi_init();
    ENGINE_ASSERT(m_client);
}

Http::~Http()
{
    // Each transfer takes its handle out of the client as it dies, so they must go before the
    // client does.
    m_transfers.clear();
    curl_multi_cleanup(m_client);
}

HttpRequestId Http::Get(const std::string& url, Completion completion, Progress progress)
{
    const auto id = static_cast<HttpRequestId>(++m_requestCount);
    m_transfers.push_back(std::make_unique<Transfer>(m_client, id, url, std::move(completion), std::move(progress)));
    return id;
}

// Only marks the transfer. It stays in the list until BeginStep sweeps it out, so a progress
// callback can abort without upsetting the loop that called it.
void Http::Abort(HttpRequestId request)
{
    for (const auto& transfer : m_transfers)
        if (transfer->Id() == request)
            transfer->End(HttpState::Aborted, "aborted");
}

void Http::BeginStep()
{
    if (m_transfers.empty())
        return;

    int count = 0;
    curl_multi_perform(m_client, &count);

    // By index, since a callback may send another request. The steps of a long frame that is being caught up take no
    // real time, so they do not count against the other end.
    const double seconds = Time::Lag() > LONG_FRAME ? 0 : Time::RealDelta();
    for (std::size_t i = 0, sent = m_transfers.size(); i < sent; ++i)
        if (!m_transfers[i]->HasEnded())
            m_transfers[i]->Watch(seconds, m_timeouts);

    while (const CURLMsg* message = curl_multi_info_read(m_client, &count))
        for (const auto& transfer : m_transfers)
            if (message->msg == CURLMSG_DONE && transfer->Owns(message->easy_handle))
                transfer->End(message->data.result);

    // Ended transfers leave the list before any completion runs, so a completion may call Get or
    // Abort without disturbing this loop.
    std::vector<std::unique_ptr<Transfer>> ended;
    for (auto& transfer : m_transfers)
        if (transfer->HasEnded())
            ended.push_back(std::move(transfer));
    std::erase(m_transfers, nullptr);
    for (const auto& transfer : ended)
        transfer->Complete();
}
} // namespace Engine

/*
 * Wraps one curl easy handle from its setup to the call of its completion. While Http drives the
 * client, curl calls OnBytes and OnConnected, which fill the response and raise m_hasNews; Watch
 * consumes that flag once a step to report progress and measure silence. Whatever ends the request
 * goes through End, and Complete then hands the response over.
 */
#include "engine/Net/Transfer.h"

#include <utility>

namespace Engine
{
namespace
{
constexpr long MAX_REDIRECTS = 5;
constexpr std::size_t MAX_BODY = 128 << 20; // a server that never stops must not take all memory
constexpr double REPORT_INTERVAL = 0.2;
} // namespace

Http::Transfer::Transfer(CURLM* client, HttpRequestId id, const std::string& url, Completion completion,
                         Progress progress)
    : m_client(client), m_handle(curl_easy_init()), m_id(id), m_completion(std::move(completion)),
      m_progress(std::move(progress)), m_isFile(url.starts_with("file:"))
{
    curl_easy_setopt(m_handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(m_handle, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // Narrower than the list above: a server must not be able to redirect a request to a local
    // file.
    curl_easy_setopt(m_handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(m_handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(m_handle, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    curl_easy_setopt(m_handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(m_handle, CURLOPT_QUICK_EXIT, 1L); // giving up must not wait for a name lookup that hangs
    curl_easy_setopt(m_handle, CURLOPT_BUFFERSIZE, long{CURL_MAX_READ_SIZE}); // it is only read once a step
    curl_easy_setopt(m_handle, CURLOPT_WRITEFUNCTION, OnBytes);
    // Curl keeps this address, so the object must stay where it is; Http holds it by unique_ptr
    // and it cannot be copied.
    curl_easy_setopt(m_handle, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(m_handle, CURLOPT_PREREQFUNCTION, OnConnected);
    curl_easy_setopt(m_handle, CURLOPT_PREREQDATA, this);
    // The failure is only recorded here. The completion still runs in a later step, as it does for
    // other requests.
    if (curl_multi_add_handle(m_client, m_handle) != CURLM_OK)
        End(CURLE_FAILED_INIT);
}

Http::Transfer::~Transfer()
{
    // Curl wants an easy handle out of its multi handle before it is cleaned up.
    curl_multi_remove_handle(m_client, m_handle);
    curl_easy_cleanup(m_handle);
}

std::size_t Http::Transfer::OnBytes(char* bytes, std::size_t, std::size_t count, void* self)
{
    auto& transfer = *static_cast<Transfer*>(self);
    // Returning fewer bytes than were offered makes curl fail the transfer, which then ends as
    // Error.
    if (transfer.m_response.Body.size() + count > MAX_BODY)
        return 0;
    transfer.m_response.Body.append(bytes, count);
    transfer.m_hasNews = true;
    return count;
}

// Curl calls this when the connection stands and the request is about to be sent. From here on
// Watch applies the stall limit instead of the connect limit.
int Http::Transfer::OnConnected(void* self, char*, char*, int, int)
{
    auto& transfer = *static_cast<Transfer*>(self);
    transfer.m_isConnected = transfer.m_hasNews = true;
    return CURL_PREREQFUNC_OK;
}

void Http::Transfer::End(HttpState state, std::string error)
{
    // Later ends are ignored, so a result from curl cannot turn an aborted request into a finished
    // one.
    if (std::exchange(m_hasEnded, true))
        return;
    m_response.State = state;
    m_response.Error = std::move(error);
}

void Http::Transfer::End(CURLcode result)
{
    long status = 0;
    curl_easy_getinfo(m_handle, CURLINFO_RESPONSE_CODE, &status);
    // Curl has no response code for a file, so one is made up from the result.
    m_response.Status = !m_isFile ? static_cast<int>(status) : result == CURLE_OK ? 200 : 404;

    // An unreadable file counts as an answer, like a 404 from a server: Finished, but not a
    // success.
    if (result == CURLE_OK || result == CURLE_FILE_COULDNT_READ_FILE)
        End(HttpState::Finished, "");
    else if (result == CURLE_OPERATION_TIMEDOUT)
        End(m_isConnected ? HttpState::TimedOut : HttpState::ConnectionTimedOut, curl_easy_strerror(result));
    else
        End(HttpState::Error, curl_easy_strerror(result));
}

void Http::Transfer::Watch(double seconds, const HttpTimeouts& timeouts)
{
    const bool hasNews = std::exchange(m_hasNews, false);
    // Any news restarts the count. With the default limits, 8 seconds without a connection or 15
    // without bytes are tolerated, and the first step beyond that ends the request.
    m_silence = hasNews ? 0 : m_silence + seconds;
    m_sinceReport += seconds;

    if (m_progress && (hasNews || m_sinceReport >= REPORT_INTERVAL))
    {
        m_sinceReport = 0;
        curl_off_t total = 0;
        curl_easy_getinfo(m_handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        // Curl gives -1 for an unknown length, which becomes 0. The callback may abort this very
        // request; the check below then changes nothing.
        m_progress(std::ssize(m_response.Body), std::max<curl_off_t>(total, 0));
    }
    if (m_silence > (m_isConnected ? timeouts.Stall : timeouts.Connect))
        End(CURLE_OPERATION_TIMEDOUT);
}

void Http::Transfer::Complete()
{
    // A partial body is not handed on; the state, status and error still are.
    if (m_response.State != HttpState::Finished)
        m_response.Body.clear();
    m_completion(std::move(m_response));
}
} // namespace Engine

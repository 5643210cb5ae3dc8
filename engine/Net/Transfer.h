// One request of Http, from sending to its end state. Private to this folder.
#pragma once

#include "engine/Net/Http.h"

#include <curl/curl.h>

#include <optional>

namespace Engine
{
class Http::Transfer
{
public:
    Transfer(CURLM* client, HttpRequestId id, const std::string& url, Completion completion, Progress progress);
    Transfer(const Transfer&) = delete;
    ~Transfer();

    HttpRequestId Id() const { return m_id; }
    bool Owns(const CURL* handle) const { return handle == m_handle; }
    bool HasEnded() const { return m_hasEnded; }

    // The first end state stands.
    void End(HttpState state, std::string error);
    void End(CURLcode result);

    // Reports progress, and gives up when the other end has been silent for too long.
    void Watch(double seconds, const HttpTimeouts& timeouts);
    void Complete();

private:
    static std::size_t OnBytes(char* bytes, std::size_t, std::size_t count, void* self);
    static int OnConnected(void* self, char*, char*, int, int);

    CURLM* m_client;
    CURL* m_handle;
    HttpRequestId m_id;
    Completion m_completion;
    Progress m_progress;
    HttpResponse m_response;
    bool m_isFile;
    bool m_isConnected = false;
    bool m_hasNews = false;
    bool m_hasEnded = false;
    double m_silence = 0;
    double m_sinceReport = 0;
};
} // namespace Engine

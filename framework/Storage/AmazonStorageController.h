// The download back end: HTTP GET from the first base address that can be reached.
#pragma once

#include "engine/Net/Http.h"
#include "engine/Scene/Component.h"
#include "framework/Storage/IStorageController.h"

namespace Zendrik
{
class AmazonStorageController final : public Component, public IStorageController
{
public:
    static constexpr auto LOG_TAG = "[Storage][Amazon] ";

    // A base address that holds this takes a file's path as one escaped name.
    static constexpr auto URL_FIREBASE_STORAGE = "firebasestorage";

    void SetUp(const std::vector<std::string>& urls) override;
    void DownloadFile(DownloadRequest request) override;
    void SaveFile(std::string filePath, std::string bytes, bool isEncryption,
                  std::function<void(Result<>)> done) override;
    void CancelDownloadFile() override { m_isCancelDownload = true; }

private:
    struct Attempt
    {
        DownloadRequest Request;
        std::string BaseUrl;
        HttpRequestId Id = HttpRequestId::None;
    };

    void OnProgress(const Attempt& attempt, std::int64_t received, std::int64_t total);
    void OnCompleted(const Attempt& attempt, HttpResponse response);
    static void OnSaved(const Attempt& attempt, const Result<>& saved);

    std::vector<std::string> m_urls;
    int m_countURL = 0;
    bool m_isCancelDownload = false;
};
} // namespace Zendrik

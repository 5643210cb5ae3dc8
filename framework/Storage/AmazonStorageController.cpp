#include "framework/Storage/AmazonStorageController.h"

#include "engine/Core/Device.h"
#include "engine/Net/Url.h"
#include "engine/Storage/FileSystem.h"
#include "engine/Storage/Paths.h"
#include "engine/Storage/SaveStore.h"
#include "engine/Tasks/Workers.h"
#include "framework/Analytics/TrackingManager.h"
#include "framework/GameConfig/SaveSettings.h"
#include "framework/Observer/EventDispatcher.h"

namespace Zendrik
{
namespace
{
void RunIfGiven(const Action& callback)
{
    if (callback)
        callback();
}

std::string AddressOf(const std::string& base, const std::string& fileName)
{
    if (base.find(AmazonStorageController::URL_FIREBASE_STORAGE) != base.npos)
        return base + "/" + EscapeUrlPart(fileName) + "?alt=media";
    return base + "/" + EscapeUrlPath(fileName);
}
} // namespace

void AmazonStorageController::DownloadFile(DownloadRequest request)
{
    if (!Use<Device>().IsInternetReachable)
    {
        TrackingManager::Instance().LogEvent(TrackingEventName::DOWNLOAD_FILE_NO_NETWORK);
        return RunIfGiven(request.DownloadFailed);
    }
    if (!IsContainedPath(request.FileName) || request.IndexURL >= std::ssize(m_urls))
        return RunIfGiven(request.DownloadFailed);

    const std::string base = m_urls[request.IndexURL];
    if (request.IndexURL >= 1)
        TrackingManager::Instance().LogEvent(TrackingEventName::DOWNLOAD_FILE_BACKUP_URL_START, base);
    m_isCancelDownload = false;

    const auto attempt = std::make_shared<Attempt>(std::move(request), base);
    Http::Progress progress;
    if (attempt->Request.DownloadProgress)
        progress =
            Guarded(*this, [this, attempt](auto received, auto total) { OnProgress(*attempt, received, total); });
    attempt->Id = Use<Http>().Get(
        AddressOf(base, attempt->Request.FileName),
        Guarded(*this, [this, attempt](HttpResponse response) { OnCompleted(*attempt, std::move(response)); }),
        std::move(progress));
}

void AmazonStorageController::OnProgress(const Attempt& attempt, std::int64_t received, std::int64_t total)
{
    attempt.Request.DownloadProgress(total > 0 ? static_cast<float>(received) / static_cast<float>(total) : 0);
    if (!std::exchange(m_isCancelDownload, false))
        return;
    Use<Http>().Abort(attempt.Id);
    PostEvent(*this, ZKEventID::DownloadSongFailed);
    TrackingManager::Instance().LogEvent(TrackingEventName::DOWNLOAD_FILE_CANCEL, attempt.Request.FileName);
}

void AmazonStorageController::OnCompleted(const Attempt& attempt, HttpResponse response)
{
    DownloadRequest request = attempt.Request;
    if (response.IsSuccess())
        return SaveFile(request.FileDestination, std::move(response.Body), request.IsEncryption,
                        Guarded(*this, [attempt](const Result<>& saved) { OnSaved(attempt, saved); }));

    const bool isUnreachable = response.State == HttpState::Error || response.State == HttpState::ConnectionTimedOut;
    if (isUnreachable && request.IsUseURLBackup && ++request.IndexURL < std::ssize(m_urls))
        DownloadFile(std::move(request));
    else
        RunIfGiven(request.DownloadFailed);
}

// On another thread: flushing a song to disk would be felt in a run.
void AmazonStorageController::SaveFile(std::string filePath, std::string bytes, bool isEncryption,
                                       std::function<void(Result<>)> done)
{
    Use<Workers>().Compute(
        [&files = Use<FileSystem>(), &store = Use<SaveStore>(), filePath, bytes = std::move(bytes), isEncryption] {
            return isEncryption ? store.Save(filePath, SaveSettings::KEY, bytes) : files.Write(filePath, bytes);
        },
        std::move(done));
}

void AmazonStorageController::OnSaved(const Attempt& attempt, const Result<>& saved)
{
    if (!saved)
    {
        TrackingManager::Instance().LogEvent(TrackingEventName::DOWNLOAD_FILE_FAILED, saved.Error());
        return RunIfGiven(attempt.Request.DownloadFailed);
    }
    RunIfGiven(attempt.Request.DownloadSuccess);
    if (attempt.Request.IndexURL >= 1)
        TrackingManager::Instance().LogEvent(TrackingEventName::DOWNLOAD_FILE_BACKUP_URL_SUCCESS, attempt.BaseUrl);
}
} // namespace Zendrik

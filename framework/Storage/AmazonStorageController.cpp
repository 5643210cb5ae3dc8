/*
 * Fetches a file by HTTP, writes it to disk on a worker and reports the outcome through the
 * callbacks of the request. DownloadFile wraps each try in an Attempt; OnCompleted then saves the
 * body, calls DownloadFile again with the next base address, or fails. SetUp has to come first,
 * because without addresses each download fails. The cancel flag is shared by the downloads of
 * this object and is looked at only when one reports progress.
 */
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
    // Firebase takes "a/b.ogg" as the single name "a%2Fb.ogg", and alt=media asks for the content
    // instead of the metadata. Other servers get the path with its slashes.
    if (base.find(AmazonStorageController::URL_FIREBASE_STORAGE) != base.npos)
        return base + "/" + EscapeUrlPart(fileName) + "?alt=media";
    return base + "/" + EscapeUrlPath(fileName);
}
} // namespace

void AmazonStorageController::SetUp(const std::vector<std::string>& urls)
{
    m_urls = urls;
    m_countURL = static_cast<int>(urls.size());
}

void AmazonStorageController::DownloadFile(DownloadRequest request)
{
    if (!Use<Device>().IsInternetReachable)
    {
        TrackingManager::Instance().LogEvent(TrackingEventName::DOWNLOAD_FILE_NO_NETWORK);
        return RunIfGiven(request.downloadFailed);
    }
    // StorageManager builds the local destination from the same name, so a refused one reaches
    // neither server nor disk. With no addresses set up, 0 >= 0 fails here before m_urls is
    // indexed.
    if (!IsContainedPath(request.fileName) || request.indexURL >= m_countURL)
        return RunIfGiven(request.downloadFailed);

    const std::string base = m_urls[request.indexURL];
    if (request.indexURL >= 1)
        TrackingManager::Instance().LogEvent(TrackingEventName::DOWNLOAD_FILE_BACKUP_URL_START, base);
    // A cancel asked for earlier must not abort this download.
    m_isCancelDownload = false;

    // Shared because the callbacks are made before Get returns the Id that OnProgress needs for an
    // abort.
    const auto attempt = std::make_shared<Attempt>(std::move(request), base);
    Http::Progress progress;
    if (attempt->Request.downloadProgress)
        progress =
            Guarded(*this, [this, attempt](auto received, auto total) { OnProgress(*attempt, received, total); });
    attempt->Id = Use<Http>().Get(
        AddressOf(base, attempt->Request.fileName),
        Guarded(*this, [this, attempt](HttpResponse response) { OnCompleted(*attempt, std::move(response)); }),
        std::move(progress));
}

void AmazonStorageController::OnProgress(const Attempt& attempt, std::int64_t received, std::int64_t total)
{
    // Without a known total the progress stays 0; 256 of 1024 bytes gives 0.25.
    attempt.Request.downloadProgress(total > 0 ? static_cast<float>(received) / static_cast<float>(total) : 0);
    // Taking the flag resets it, so one cancel aborts one download.
    if (!std::exchange(m_isCancelDownload, false))
        return;
    Use<Http>().Abort(attempt.Id);
    PostEvent(*this, ZKEventID::DownloadSongFailed);
    TrackingManager::Instance().LogEvent(TrackingEventName::DOWNLOAD_FILE_CANCEL, attempt.Request.fileName);
}

void AmazonStorageController::OnCompleted(const Attempt& attempt, HttpResponse response)
{
    DownloadRequest request = attempt.Request;
    if (response.IsSuccess())
        return SaveFile(request.fileDestination, std::move(response.Body), request.isEncryption,
                        Guarded(*this, [attempt](const Result<>& saved) { OnSaved(attempt, saved); }));

    const bool isUnreachable = response.State == HttpState::Error || response.State == HttpState::ConnectionTimedOut;
    // The index moves on only if a backup is allowed. With three addresses it goes 0, 1, 2, and
    // then 3 < 3 fails and downloadFailed runs. Any failure other than an unreachable address ends
    // the download at once.
    if (isUnreachable && request.isUseURLBackup && ++request.indexURL < m_countURL)
        DownloadFile(std::move(request));
    else
        RunIfGiven(request.downloadFailed);
}

// On another thread: flushing a song to disk would be felt in a run.
void AmazonStorageController::SaveFile(std::string filePath, std::string bytes, bool isEncryption,
                                       std::function<void(Result<>)> done)
{
    // The services are looked up here on the calling thread, and the job owns its path and bytes,
    // so it needs nothing of the controller.
    Use<Workers>().Compute(
        [&files = Use<FileSystem>(), &store = Use<SaveStore>(), filePath, bytes = std::move(bytes), isEncryption] {
            return isEncryption ? store.Save(filePath, SaveSettings::KEY, bytes) : files.Write(filePath, bytes);
        },
        std::move(done));
}

void AmazonStorageController::OnSaved(const Attempt& attempt, const Result<>& saved)
{
    // A file that arrived but could not be written counts as failed. No other address is tried,
    // since the trouble is local.
    if (!saved)
    {
        TrackingManager::Instance().LogEvent(TrackingEventName::DOWNLOAD_FILE_FAILED, saved.Error());
        return RunIfGiven(attempt.Request.downloadFailed);
    }
    RunIfGiven(attempt.Request.downloadSuccess);
    if (attempt.Request.indexURL >= 1)
        TrackingManager::Instance().LogEvent(TrackingEventName::DOWNLOAD_FILE_BACKUP_URL_SUCCESS, attempt.BaseUrl);
}
} // namespace Zendrik

/*
 * Passes downloads to a storage controller that Initialize adds to this same object, and gives
 * each file a destination under FILE_PATH. Until then a download runs its failure callback before
 * the call returns, and a cancel does nothing.
 */
#include "framework/Storage/StorageManager.h"

#include "engine/Storage/FileSystem.h"
#include "framework/Storage/AmazonStorageController.h"

namespace Zendrik
{
void StorageManager::Initialize(const std::vector<std::string>& urls)
{
    // A second call keeps the controller and its first addresses.
    if (StorageController)
        return;
    FILE_PATH = Use<FileSystem>().Folder();
    StorageController = &Object().Add<AmazonStorageController>();
    StorageController->SetUp(urls);
}

void StorageManager::SetupURLBackup(const std::vector<std::string>& urls)
{
    // Initialize ignores the list if a controller exists, so SetUp has to follow to replace the
    // addresses.
    Initialize(urls);
    StorageController->SetUp(urls);
}

void StorageManager::DownloadFile(const std::string& fileName, bool isEncryption, Action downloadSuccess,
                                  Action downloadFailed, std::function<void(float)> downloadProgress,
                                  bool isUseURLBackup)
{
    if (StorageController)
        StorageController->DownloadFile({fileName, FILE_PATH + "/" + fileName, isEncryption, std::move(downloadSuccess),
                                         std::move(downloadFailed), std::move(downloadProgress), isUseURLBackup});
    else if (downloadFailed)
        downloadFailed();
}

void StorageManager::CancelDownloadFile()
{
    if (StorageController)
        StorageController->CancelDownloadFile();
}
} // namespace Zendrik

// Downloads a file of the storage server to the same relative path under the data folder.
#pragma once

#include "framework/Singleton/SingletonMono.h"
#include "framework/Storage/IStorageController.h"

namespace Zendrik
{
class StorageManager final : public SingletonMono<StorageManager>
{
public:
    static inline std::string& FILE_PATH = ClassWide<std::string>(); // the data folder, once set up

    void Initialize(const std::vector<std::string>& urls);
    void SetupURLBackup(const std::vector<std::string>& urls);

    // Fails at once before the addresses are set up.
    void DownloadFile(const std::string& fileName, bool isEncryption, Action downloadSuccess, Action downloadFailed,
                      std::function<void(float)> downloadProgress, bool isUseURLBackup);
    void CancelDownloadFile();

    IStorageController* StorageController = nullptr; // a component of this same object
};
} // namespace Zendrik

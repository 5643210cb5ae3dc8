// A back end that brings files from the storage server into the data folder.
#pragma once

#include "engine/Core/Callback.h"
#include "engine/Core/Result.h"
#include "framework/Namespace.h"

namespace Zendrik
{
struct DownloadRequest
{
    std::string fileName;        // relative to a base address
    std::string fileDestination; // the whole local path
    bool isEncryption = false;
    Action downloadSuccess; // exactly one of these two runs, once; any callback may be empty
    Action downloadFailed;
    std::function<void(float)> downloadProgress; // 0 to 1
    bool isUseURLBackup = false;                 // a base address that cannot be reached gives way to the next
    int indexURL = 0;                            // the base address of this attempt
};

class IStorageController
{
public:
    virtual ~IStorageController() = default;

    // The base addresses, the preferred one first.
    virtual void SetUp(const std::vector<std::string>& urls) = 0;

    virtual void DownloadFile(DownloadRequest request) = 0;
    virtual void SaveFile(std::string filePath, std::string bytes, bool isEncryption,
                          std::function<void(Result<>)> done) = 0;

    // Aborts the next download to report its progress. One without a progress callback cannot be cancelled.
    virtual void CancelDownloadFile() = 0;
};
} // namespace Zendrik

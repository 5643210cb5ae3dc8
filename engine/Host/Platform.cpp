/*
 * Sets up what hosts have in common: the device's facts, then settings, files, preferences and the
 * save. The host provides its Device before calling ProvidePlatform.
 */
#include "engine/Host/Platform.h"

#include "engine/Core/Device.h"
#include "engine/Core/Services.h"
#include "engine/Host/MemoryKeeper.h"
#include "engine/Storage/FileSystem.h"
#include "engine/Storage/Preferences.h"
#include "engine/Storage/SaveStore.h"
#include "engine/Storage/Settings.h"

namespace Engine
{
namespace
{
struct SaveStoreSettings
{
    std::string Password;
};
BOOST_DESCRIBE_STRUCT(SaveStoreSettings, (), (Password))

Result<> ProvideStorage(const HostOptions& options)
{
    auto& settings = Use<Settings>();
    // Merged before the section below is read, so that the file can override it. A failure stops
    // here, before the storage services are provided.
    if (const Result<> merged = options.SettingsFile.empty() ? Result<>{} : settings.MergeFile(options.SettingsFile);
        !merged)
        return merged;

    // A file system provided earlier is kept, as Provide asserts that there is none yet;
    // DataFolder is then not used here.
    auto& files = TryUse<FileSystem>() ? Use<FileSystem>() : Provide<FileSystem>(options.DataFolder);
    Provide<Preferences>(files);
    Provide<SaveStore>(files, settings.Section<SaveStoreSettings>("SaveStore").Password);
    return files.MakeFolder("");
}
} // namespace

Result<> ProvidePlatform(const HostOptions& options)
{
    Provide<MemoryKeeper>();

    auto& device = Use<Device>();
    device.ApplicationVersion = APPLICATION_VERSION;
    device.ApplicationIdentifier = APPLICATION_IDENTIFIER;
    device.IsInternetReachable = !options.IsOffline;
    device.LaunchDeepLink = options.DeepLink;
    return ProvideStorage(options);
}
} // namespace Engine

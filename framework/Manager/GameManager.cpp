// Start-up, and the local copy of the remote configuration.
#include "framework/Manager/GameManager.h"

#include "engine/Storage/Resources.h"
#include "framework/Ads/AdsManager.h"
#include "framework/Analytics/FirebaseManager.h"
#include "framework/GameConfig/SaveSettings.h"
#include "framework/GameConfig/ZKGameConfig.h"
#include "framework/GameData/GameDataFilePath.h"
#include "framework/Storage/StorageManager.h"

namespace Zendrik
{
namespace
{
// Brings the game up in a fixed order and keeps one remote configuration in memory, read on first
// use from the saved copy, then the packaged one, then defaults. Whatever replaces that
// configuration goes through UpdateNewRemoteconfig, which passes it on to the ads, the storage
// address and the localisation support.
RemoteConfigDataModel ReadLocalRemoteConfig()
{
    constexpr auto NAME = GameDataFilePath::REMOTE_CONFIG_PATH;
    if (Result<RemoteConfigDataModel> saved = ZKGameConfig::SaveSetting().LoadRecord<RemoteConfigDataModel>(NAME))
        return *std::move(saved);
    return LoadRecord<RemoteConfigDataModel>(NAME).ValueOr({});
}
} // namespace

void GameManager::InitializeBasic()
{
    AdsManager::Instance().InitConsent(false);
    LoadLocalRemoteConfig();
    GetCurrentVibrationSetting();
    Use<Scenes>().SceneLoaded.Add(*this, [this](const SceneDefinition&) { ResetActionChangeScene(); });
}

void GameManager::InitializeGameMusic()
{
    InitializeMusic(&GameManager::LoadListSongServers);
}

void GameManager::InitializeGameMusicABTestSong()
{
    InitializeMusic(&GameManager::LoadListSongServersABTestSong);
}

void GameManager::InitializeMusic(void (GameManager::*loadCatalogue)())
{
    // The order matters: InitializeBasic sets the storage address the download needs, the data
    // version decides whether LoadCatalogue may use saved copies, and the download compares the
    // server's version with the catalogue just loaded.
    FirebaseManager::Instance().Initialize();
    InitializeBasic();
    LoadGameDataVersion();
    (this->*loadCatalogue)();
    DownloadGameDataVersion();
}

RemoteConfigDataModel& GameManager::RemoteConfigData()
{
    LoadLocalRemoteConfig();
    return *m_remoteConfigData;
}

void GameManager::LoadLocalRemoteConfig()
{
    if (!m_remoteConfigData)
        UpdateNewRemoteconfig(std::nullopt, false);
}

void GameManager::UpdateNewRemoteconfig(std::optional<RemoteConfigDataModel> record, bool isSaveFile)
{
    // Must come first: LoadLocalizeSupport reads the record through RemoteConfigData, which would
    // call this method again while the record was still unset.
    m_remoteConfigData = record ? *std::move(record) : ReadLocalRemoteConfig();
    AdsManager::Instance().SetupConfig(*m_remoteConfigData);
    UpdateStorageURL();
    LoadLocalizeSupport();
    if (isSaveFile)
        ZKGameConfig::SaveSetting().Save(GameDataFilePath::REMOTE_CONFIG_PATH, ToJson(*m_remoteConfigData));
}

void GameManager::UpdateStorageURL()
{
    const std::vector<std::string>& addresses = ZKGameConfig::Instance().URLStorages;
    // Without addresses the previous one stays in use.
    if (addresses.empty())
        return;
    m_urlStorage = addresses.front();
    StorageManager::Instance().SetupURLBackup(addresses);
}

void GameManager::LoadLocalizeSupport()
{
    const std::string& text = RemoteConfigData().LocalizeSupport;
    // An empty text resets the support to its defaults, while a text that cannot be parsed leaves
    // the current value in place.
    m_localizeSupport = text.empty() ? LocalizeSupport() : FromJson<LocalizeSupport>(text).ValueOr(m_localizeSupport);
}
} // namespace Zendrik

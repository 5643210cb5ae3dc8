// The configuration of the whole launch. Its values are the section "ZKGameConfig" of the settings.
#pragma once

#include "framework/GameConfig/ZKDebugDataModel.h"
#include "framework/GameData/SongDataModel.h"
#include "framework/Singleton/SingletonMono.h"

namespace Zendrik
{
class SaveSettings;

struct Music_GameConfig
{
    int FirstSongID = 0;
    std::string PrefixGameDataURL; // goes before the catalogue's file name
    SongRef SongTutorialConfig;
};
BOOST_DESCRIBE_STRUCT(Music_GameConfig, (), (FirstSongID, PrefixGameDataURL, SongTutorialConfig))

struct ZKGameConfigValues
{
    int FirstSongID = 0;
    SongRef SongTutorialNormalConfig;
    SongRef SongTutorialNobatidaoEasy;
    SongRef SongTutorialNobatidaoHard;
    std::string W_Core_ForceUpdate_URL_Android;
    std::string W_Core_ForceUpdate_URL_IOS;
    Music_GameConfig MusicGameConfig;
    int APKVersionConfig = 0; // the data version of this build
    bool IsWaitRemoteConfigLoaded = true;
    float TimeWaitLoadRemoteConfig = 5; // seconds
    bool IsDebugMode = false;
    ZKDebugDataModel DebugConfig;
    std::vector<std::string> URLStorages; // base addresses of the storage server, the preferred one first
    std::vector<int> ListLTVDay{0, 3};
    std::vector<double> ListLTVCheckpoint{0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0};
    std::vector<int> D7_LevelStartCheckPoint{5, 10, 15, 20, 25, 30};
    std::vector<int> D7_AdsCheckPoint{5, 10, 15, 20, 25, 30, 40};
};
BOOST_DESCRIBE_STRUCT(ZKGameConfigValues, (),
                      (FirstSongID, SongTutorialNormalConfig, SongTutorialNobatidaoEasy, SongTutorialNobatidaoHard,
                       W_Core_ForceUpdate_URL_Android, W_Core_ForceUpdate_URL_IOS, MusicGameConfig, APKVersionConfig,
                       IsWaitRemoteConfigLoaded, TimeWaitLoadRemoteConfig, IsDebugMode, DebugConfig, URLStorages,
                       ListLTVDay, ListLTVCheckpoint, D7_LevelStartCheckPoint, D7_AdsCheckPoint))

class ZKGameConfig final : public SingletonMono<ZKGameConfig>, public ZKGameConfigValues
{
public:
    static const SaveSettings& SaveSetting();

    bool IsSkipAds() const { return IsDebugMode && DebugConfig.IsSkipAds; }

    void SetupScreen();
    void SetupDebugMode();

    // In debug mode, the saved debug record takes the place of the configured one.
    void LoadCachedDebug();
    void SaveDebugConfig() const;

private:
    void InitSingleton() override;
    void FixFPSIssue();
};
} // namespace Zendrik

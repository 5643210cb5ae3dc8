// Loading and saving the profile.
#include "framework/Manager/ProfileManager.h"

#include "engine/Storage/FileSystem.h"
#include "framework/Analytics/TrackingManager.h"
#include "framework/GameConfig/SaveSettings.h"
#include "framework/GameConfig/ZKGameConfig.h"
#include "framework/GameData/GameDataFilePath.h"
#include "framework/Log/ZKLog.h"
#include "framework/Manager/GameManager.h"
#include "framework/Manager/SceneID.h"

namespace Zendrik
{
namespace
{
// It may be all that is left of the player's progress, so neither a new profile nor a later mishap overwrites it.
void SetAsideUnreadableProfile()
{
    auto& files = Use<FileSystem>();
    std::string name;
    for (int number = 1; name.empty() || files.Exists(name); ++number)
        name = fmt::format("{}.unreadable-{}", GameDataFilePath::USER_DATA, number);
    if (const Result<> renamed = files.Rename(GameDataFilePath::USER_DATA, name); !renamed)
        ZKLog::LogError(renamed.Error());
}
} // namespace

void ProfileManager::Initialize()
{
    if (std::exchange(m_isInit, true))
        return;
    LoadUserData();
    TrackingManager::Instance().SetUserProperty({ZKTrackingEvent::RETENTION_TYPE, std::to_string(CountDayPlayGame()),
                                                 ZKTrackingEvent::DAYS_PLAYED, std::to_string(CountRealDayPlayedGame()),
                                                 ZKTrackingEvent::LEVEL, std::to_string(Level())});
    PostEvent(*this, ZKEventID::AdsStatusChange);
}

void ProfileManager::LoadUserData()
{
    const SaveSettings& store = ZKGameConfig::SaveSetting();
    if (Result<UserDataModel> saved = store.LoadRecord<UserDataModel>(GameDataFilePath::USER_DATA))
    {
        UserData = *std::move(saved);
        return;
    }
    if (store.Exists(GameDataFilePath::USER_DATA))
        SetAsideUnreadableProfile();
    CreateNewUserData();
}

void ProfileManager::CreateNewUserData()
{
    UserData = {};
    UserData.FirstTimePlayGame = ToIso8601(Use<WallClock>().Now());
    SaveLocalUserData(true);
}

void ProfileManager::SyncData(UserDataModel userData, bool isReloadGame)
{
    UserData = std::move(userData);
    SaveLocalUserData();
    if (isReloadGame)
        GameManager::Instance().ReloadGame();
}

void ProfileManager::SaveLocalUserData(bool forceSave)
{
    const bool canWait = !forceSave && Use<Scenes>().ActiveIndex() == SceneID::MainGame;
    if (!canWait && !m_isWritePending)
        StartRoutine(SaveSoon());
}

Task ProfileManager::SaveSoon()
{
    m_isWritePending = true;
    co_await Seconds(MIN_TIME_SAVE);
    m_isWritePending = false;
    WriteUserData();
}

void ProfileManager::OnApplicationPause(bool paused)
{
    if (paused)
        WriteUserData();
}

void ProfileManager::WriteUserData()
{
    // Until it has been loaded, the record is a blank that must not replace the file.
    if (m_isInit)
        ZKGameConfig::SaveSetting().Save(GameDataFilePath::USER_DATA, ToJson(UserData));
}
} // namespace Zendrik

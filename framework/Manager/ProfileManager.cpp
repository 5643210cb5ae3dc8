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
#include "framework/UI/UIPopUpManager.h"

#include <algorithm>

namespace Zendrik
{
namespace
{
constexpr auto SAVE_FAILED_TITLE = "Not saved";
constexpr auto SAVE_FAILED_TEXT =
    "Your progress could not be saved on this device. It may be full: until there is room, what you win may be lost.";

// It may be all that is left of the player's progress, so neither a new profile nor a later mishap overwrites it.
void SetAsideUnreadableProfile()
{
    auto& files = Use<FileSystem>();
    std::string name;
    for (int number = 1; name.empty() || files.IsTaken(name); ++number)
        name = fmt::format("{}.unreadable-{}", GameDataFilePath::USER_DATA, number);
    if (const Result<> renamed = files.Rename(GameDataFilePath::USER_DATA, name); !renamed)
        ZKLog::LogError(renamed.Error());
}

} // namespace

// Every profile that the game writes holds all its keys. A text with none of them is some other record, such as
// another save file copied over this one, and reading it would give a blank profile.
Result<UserDataModel> ProfileManager::ReadProfile(std::string_view text)
{
    UserDataModel blank;
    const std::vector<std::string> keys = JsonKeys(text);
    const auto isKey = [&keys](const Field& field) { return std::ranges::count(keys, field.Name) > 0; };
    if (!std::ranges::any_of(FieldsOf(blank), isKey))
        return Failure{"the profile holds none of its keys"};
    return FromJson<UserDataModel>(text);
}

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
    const Result<std::string> text = ZKGameConfig::SaveSetting().Load(GameDataFilePath::USER_DATA);
    if (Result<UserDataModel> saved = text ? ReadProfile(*text) : Failure{text.Error()})
    {
        UserData = *std::move(saved);
        return;
    }
    // A folder or anything else in the file's place would make every save fail.
    if (Use<FileSystem>().IsTaken(GameDataFilePath::USER_DATA))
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

// In real time: a full-screen ad holds the game's time, and so does a time scale of 0, and the player may close the
// game from under either.
Task ProfileManager::SaveSoon()
{
    m_isWritePending = true;
    co_await RealSeconds(MIN_TIME_SAVE);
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
    if (!m_isInit || ZKGameConfig::SaveSetting().Save(GameDataFilePath::USER_DATA, ToJson(UserData)))
        return;
    if (m_saveFailure == SaveFailure::None)
        m_saveFailure = SaveFailure::Untold;
}

void ProfileManager::Update()
{
    if (m_saveFailure == SaveFailure::Untold)
        TellSaveFailure();
}

// Once in a launch, and neither over a run nor in a scene that is about to give way.
void ProfileManager::TellSaveFailure()
{
    const int scene = Use<Scenes>().ActiveIndex();
    UIPopUpManager* popUps = UIPopUpManager::TryInstance();
    if ((scene != SceneID::MenuHome && scene != SceneID::GameResult) || !popUps)
        return;
    m_saveFailure = SaveFailure::Told;
    popUps->CreateNotificationPopUp(SAVE_FAILED_TITLE, SAVE_FAILED_TEXT);
}
} // namespace Zendrik

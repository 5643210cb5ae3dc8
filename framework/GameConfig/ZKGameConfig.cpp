/*
 * Start-up copies one settings section into this object, resolves local storage addresses, then
 * applies frame rate, screen and debug set-up. SetupDebugMode decides the flag that
 * LoadCachedDebug reads, so it has to run first.
 */
#include "framework/GameConfig/ZKGameConfig.h"

#include "engine/Core/Screen.h"
#include "engine/Net/Url.h"
#include "engine/Storage/Resources.h"
#include "engine/Storage/Settings.h"
#include "framework/GameConfig/SaveSettings.h"
#include "framework/GameData/GameDataFilePath.h"
#include "framework/Log/ZKLog.h"

#include <algorithm>

namespace Zendrik
{
namespace
{
constexpr int LOWEST_FRAME_RATE = 60;

// Among the storage addresses, this stands for the storage/ folder beside the program.
constexpr std::string_view LOCAL_STORAGE = "{storage}";
} // namespace

const SaveSettings& ZKGameConfig::SaveSetting()
{
    static constexpr SaveSettings m_saveSetting;
    return m_saveSetting;
}

void ZKGameConfig::InitSingleton()
{
    static_cast<ZKGameConfigValues&>(*this) = Use<Settings>().Section<ZKGameConfigValues>("ZKGameConfig");
    // Works on the list just read, so it must follow the copy. An entry is replaced when it equals
    // the marker exactly; one with a path after the marker stays as it is.
    std::ranges::replace(URLStorages, LOCAL_STORAGE, FileUrl(Use<Resources>().StorageFolder()));

    FixFPSIssue();
    SetupScreen();
    SetupDebugMode();
    LoadCachedDebug();
}

void ZKGameConfig::FixFPSIssue()
{
    auto& screen = Use<Screen>();
    screen.VerticalSync = false;
    // A 144 Hz screen gets 144, a 30 Hz one gets 60.
    screen.TargetFrameRate = std::max(screen.RefreshRate, LOWEST_FRAME_RATE);
}

void ZKGameConfig::SetupScreen()
{
    Use<Screen>().KeepAwake = true;
}

void ZKGameConfig::SetupDebugMode()
{
    // Overrides whatever the settings section said.
    IsDebugMode = false;
    ZKLog::Initialize();
}

void ZKGameConfig::LoadCachedDebug()
{
    if (!IsDebugMode)
        return;
    const auto saved = SaveSetting().LoadRecord<ZKDebugDataModel>(GameDataFilePath::DEBUG_DATA);
    // If the record can't be loaded, defaults replace the configured values too, and are saved at
    // once for the next load.
    DebugConfig = saved ? *saved : ZKDebugDataModel();
    if (!saved)
        SaveDebugConfig();
}

void ZKGameConfig::SaveDebugConfig() const
{
    SaveSetting().Save(GameDataFilePath::DEBUG_DATA, ToJson(DebugConfig));
}
} // namespace Zendrik

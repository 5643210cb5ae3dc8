// Which catalogue this player gets, where it is loaded from, and how a newer one arrives.
#include "framework/Manager/GameManager.h"

#include "engine/Core/Device.h"
#include "engine/Net/Http.h"
#include "engine/Net/Url.h"
#include "engine/Storage/Resources.h"
#include "framework/Analytics/TrackingManager.h"
#include "framework/AndroidHelper/AndroidJavaUti.h"
#include "framework/GameConfig/CountryCodes.h"
#include "framework/GameConfig/SaveSettings.h"
#include "framework/GameConfig/ZKGameConfig.h"
#include "framework/GameData/GameDataFilePath.h"
#include "framework/Log/ZKLog.h"

#include <algorithm>

namespace Zendrik
{
namespace
{
// Picks a catalogue file name from the configured prefix, a song index or the player's location,
// and fills ListSong from the saved copy or the packaged data. Later the server's version file is
// fetched, and if it announces newer songs the catalogue is downloaded, saved and swapped in.
// LoadGameDataVersion has to run before LoadCatalogue, which relies on its verdict about the saved
// copies. The server's version text is held in memory until the catalogue it belongs to has been
// saved.
const std::string DATA_VERSION_FILE = std::string(GameDataFilePath::GAME_CONFIG_VERSION_PATH) + ".json";

// Any JSON object reads as a catalogue, a server's error message too; only one that has songs is taken for one.
Result<ListSongServersConfig> ParseCatalogue(const Result<std::string>& text)
{
    Result<ListSongServersConfig> catalogue = text ? FromJson<ListSongServersConfig>(*text) : Failure{text.Error()};
    if (!catalogue)
        return catalogue;
    // Null entries go before the emptiness check, so a list of nothing but nulls is refused as
    // well. Other code dereferences the songs without testing them.
    std::erase(catalogue->ListSong, nullptr);
    if (catalogue->ListSong.empty())
        return Failure{"the catalogue has no songs"};
    return catalogue;
}

// The country itself, or else its region, if either has a catalogue of its own.
std::optional<std::string> LocationOf(const std::string& country, const LocalizeSupport& supported,
                                      const RemoteConfigDataModel& remote)
{
    // A country of its own wins over a region, and the first region that lists the country wins
    // over later ones. If "FR" is listed only under a region with the ID "EU", the result is "EU".
    if (remote.SongUseCountry && std::ranges::count(supported.ListCountry, country) > 0)
        return country;
    if (remote.SongUseRegion)
        for (const RegionDataModel& region : supported.ListRegion)
            if (std::ranges::count(region.ListCountry, country) > 0)
                return region.ID;
    return std::nullopt;
}
} // namespace

// Prefers the network's country and falls back on one derived from the system language. The code
// is upper-cased because it is compared letter for letter with the configured lists; the letters
// pass as unsigned char since toupper is undefined for negative values.
std::string GameManager::GetCountryCode() const
{
    std::string code = AndroidJavaUti::GetNetworkCountryISO();
    if (code.empty())
        code = CountryOfLanguage(Use<Device>().SystemLanguage);
    std::ranges::transform(code, code.begin(), [](unsigned char letter) { return std::toupper(letter); });
    return code;
}

std::string GameManager::GetFileNameChangeByConfig(const std::string& baseName)
{
    const std::string& prefix = ZKGameConfig::Instance().MusicGameConfig.PrefixGameDataURL;
    // With the prefix "A", the base name "songs" and a song index of 2, the final name is
    // "A_songs_2".
    return GetFileNameSpecificLocation(prefix.empty() ? baseName : prefix + "_" + baseName);
}

std::string GameManager::GetFileNameSpecificLocation(const std::string& name)
{
    const RemoteConfigDataModel& remote = RemoteConfigData();
    // A song index overrides the location entirely, and no location event is logged in that case.
    if (remote.SongIndex != 0)
        return name + "_" + std::to_string(remote.SongIndex);

    const ZKGameConfig& config = ZKGameConfig::Instance();
    // The country set for debugging counts only in debug mode; otherwise the detected one is used.
    const bool isForced = config.IsDebugMode && !config.DebugConfig.CurrentCountry.empty();
    std::optional<std::string> location =
        LocationOf(isForced ? config.DebugConfig.CurrentCountry : GetCountryCode(), m_localizeSupport, remote);

    // It comes from outside, and must not lead out of the folder.
    if (location && !IsPlainName(*location))
        location.reset();
    TrackingManager::Instance().LogEvent(TrackingEventName::USER_LOCATION_DETECTED, location.value_or("global"));
    return location ? name + "_" + *location : name;
}

void GameManager::LoadGameDataVersion()
{
    const auto packaged = LoadRecord<GameConfigVersion>(GameDataFilePath::GAME_CONFIG_VERSION_PATH).ValueOr({});
    const auto saved = ZKGameConfig::SaveSetting().LoadRecord<GameConfigVersion>(DATA_VERSION_FILE);
    // On equal versions the packaged data wins: saved 5 against packaged 5 ignores the saved
    // copies, saved 6 uses them. With no readable saved version the packaged data is used too.
    m_isNewerConfigInAPK = !saved || saved->Version <= packaged.Version;
    m_gameDataVersion = m_isNewerConfigInAPK ? packaged : *saved;
}

void GameManager::LoadListSongServers()
{
    LoadCatalogue(GameDataFilePath::LIST_SONG_SERVERS_PATH);
}

void GameManager::LoadListSongServersABTestSong()
{
    LoadCatalogue(GameDataFilePath::LIST_SONG_SERVERS_PATH_NEW);
}

void GameManager::LoadCatalogue(const std::string& baseName)
{
    const std::string name = GetFileNameChangeByConfig(baseName);
    // Starting out as a failure makes the packaged file the next choice when the saved copy is
    // skipped, just as when it cannot be parsed.
    Result<ListSongServersConfig> catalogue = Failure{"the saved copy is out of date"};
    if (!m_isNewerConfigInAPK)
        catalogue = ParseCatalogue(ZKGameConfig::SaveSetting().Load(name + DATA_EXTENSION));
    if (!catalogue)
        catalogue = ParseCatalogue(Use<Resources>().ReadText(name));
    // The last resort is the plain base name, without prefix, index or location.
    ListSong = catalogue ? *std::move(catalogue) : RequireRecord<ListSongServersConfig>(baseName);
}

void GameManager::DownloadGameDataVersion()
{
    FetchText(DATA_VERSION_FILE, [this](const std::string& text) {
        const Result<GameConfigVersion> offered = FromJson<GameConfigVersion>(text);
        // The version text is kept only if a catalogue download was started for it. With version 3
        // held, an offered 4 whose songs are no newer than ListSong is dropped.
        if (offered && offered->Version > m_gameDataVersion.Version && CheckVersionToDownloadFile(*offered))
            m_announcedDataVersion = text;
    });
}

bool GameManager::CheckVersionToDownloadFile(const GameConfigVersion& offered)
{
    if (ListSong.Version >= offered.VersionSongServes)
        return false;
    DownloadSongServers();
    return true;
}

void GameManager::DownloadSongServers()
{
    // The name is worked out once and captured, so the answer is saved under the name that was
    // requested even if the configuration changes meanwhile.
    const std::string fileName = GetFileNameChangeByConfig(GameDataFilePath::LIST_SONG_SERVERS_PATH) + DATA_EXTENSION;
    FetchText(fileName, [this, fileName](const std::string& text) {
        Result<ListSongServersConfig> catalogue = ParseCatalogue(text);
        if (!catalogue)
            return ZKLog::LogErrorFormat("{0}{1}: {2}", LOG_TAG, fileName, catalogue.Error());
        const SaveSettings& store = ZKGameConfig::SaveSetting();
        // The version test comes first, so a catalogue that needs a newer app is not written to
        // disk. If saving fails, the catalogue in memory stays as it was.
        if (catalogue->MinVersionSupport > ZKGameConfig::Instance().APKVersionConfig || !store.Save(fileName, text))
            return;
        // Songs held elsewhere, such as CurrentSong, may now belong to the replaced catalogue, so
        // compare them by ID.
        ListSong = *std::move(catalogue);

        // Only now: saved any earlier, it would keep the next launch from trying a failed download again.
        if (!m_announcedDataVersion.empty())
            store.Save(DATA_VERSION_FILE, std::exchange(m_announcedDataVersion, {}));
    });
}

// A request that fails is not answered.
void GameManager::FetchText(const std::string& fileName, std::function<void(const std::string&)> onText)
{
    // Until UpdateStorageURL has found an address, requests are dropped silently and onText is not
    // called.
    if (m_urlStorage.empty())
        return;
    Use<Http>().Get(m_urlStorage + "/" + EscapeUrlPart(fileName),
                    Guarded(*this, [onText = std::move(onText)](const HttpResponse& response) {
                        if (response.IsSuccess())
                            onText(response.Body);
                    }));
}
} // namespace Zendrik

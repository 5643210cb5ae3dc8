// The daily song, and what to offer after a run. Songs are told apart by id: the current one may come from a catalogue
// that has since been replaced.
#include "framework/Manager/GameManager.h"

#include "engine/Core/DateTime.h"
#include "engine/Core/Random.h"
#include "engine/Storage/Preferences.h"
#include "framework/GameData/ZKPlayerPrefsDefine.h"
#include "framework/Manager/ProfileManager.h"

#include <algorithm>

namespace Zendrik
{
namespace
{
// Draws a daily song that holds for 24 hours and builds the list offered after a run. TopUp fills
// a list from one source after another without repeating an id, so the order of the calls sets the
// priority. Both ways of choosing what to unlock or offer next ask for the daily song first, which
// may draw and store a new one, and then keep it out of the ordinary picks.
bool Holds(const SongList& songs, int id)
{
    return std::ranges::find(songs, id, &SongDataModel::ID) != songs.end();
}

// Adds those of the candidates that the result lacks, until it has `count` songs.
void TopUp(SongList& result, std::span<const SongRef> candidates, int count, std::optional<int> exceptID = {})
{
    // An unset exceptID differs from any id and so excludes nothing. The candidates must not be a
    // view of the result, since push_back may move its storage.
    for (const SongRef& song : candidates)
        if (std::ssize(result) < count && song->ID != exceptID && !Holds(result, song->ID))
            result.push_back(song);
}

// Empty for the last song, and the whole list for one that is not in it.
std::span<const SongRef> SongsAfter(const SongList& songs, std::optional<int> id)
{
    const auto found = std::ranges::find(songs, id, &SongDataModel::ID);
    return {found == songs.end() ? songs.begin() : found + 1, songs.end()};
}

std::optional<int> IdOf(const SongRef& song)
{
    return song ? std::optional(song->ID) : std::nullopt;
}
} // namespace

std::optional<DateTime> GameManager::DailySongChangeTime()
{
    const std::optional<DateTime> drawn =
        ParseIso8601(Use<Preferences>().GetString(ZKPlayerPrefsDefine::DAILY_SONG_DATE_CHECK));
    // A missing or unreadable date counts as no draw, so the next request draws afresh.
    return drawn ? std::optional(*drawn + std::chrono::days(1)) : std::nullopt;
}

int GameManager::Music_GetRandomDailySong()
{
    auto& preferences = Use<Preferences>();
    const DateTime now = Use<WallClock>().Now();
    // The stored id is returned without checking it again, so the song may have been bought since
    // the draw.
    if (const std::optional<DateTime> change = DailySongChangeTime(); change && now < *change)
        return preferences.GetInt(ZKPlayerPrefsDefine::DAILY_SONG_ID, 0);

    const SongList locked = Music_GetListSongLocked();
    // Nothing is stored here, so the next call looks again.
    if (locked.empty())
        return 0;
    const int id = locked[Use<Random>().Range(0, static_cast<int>(locked.size()))]->ID;
    preferences.SetString(ZKPlayerPrefsDefine::DAILY_SONG_DATE_CHECK, ToIso8601(now));
    preferences.SetInt(ZKPlayerPrefsDefine::DAILY_SONG_ID, id);
    return id;
}

SongList GameManager::Music_GetRandomSongResult(const SongRef& currentSong, int count, int& idDailySongRef)
{
    const ProfileManager& profile = ProfileManager::Instance();
    const SongList& catalogue = ListSong.ListSong;
    const std::optional<int> currentID = IdOf(currentSong);
    const int dailyID = Music_GetRandomDailySong();

    SongList result;
    // Asks for at least one locked song, even when count is 0.
    TopUp(result, Music_GetListSongLocked(), std::max(count, 1), dailyID);
    const std::span<const SongRef> following = SongsAfter(catalogue, currentID);
    // After the last song the choice starts over from the top of the catalogue.
    TopUp(result, following.empty() ? catalogue : following, count, dailyID);
    // Lifts the exclusion of the daily song if the list is still short. With songs 1 to 5, 3 as
    // current, only 5 locked and also the daily one, and a count of 3, the calls add nothing, then
    // 4, then 1 and 2.
    TopUp(result, catalogue, count);

    // One song that is yet to be played goes first: an owned one, or else the daily one.
    const auto isFresh = [&](int id) { return id != currentID && profile.GetMusic_TakePerfect(id) == 0; };
    const auto owned = std::ranges::find_if(catalogue, [&](const SongRef& song) {
        return song->ID != dailyID && profile.IsOwnSong(*song) && isFresh(song->ID) && !Holds(result, song->ID);
    });
    if (owned != catalogue.end())
    {
        // This comes on top of the songs gathered so far, so the list can be one longer than
        // count.
        result.insert(result.begin(), *owned);
        return result;
    }

    const SongRef daily = dailyID == 0 ? nullptr : GetSongData(dailyID);
    if (daily && isFresh(dailyID) && std::ranges::count(profile.UserData.ListSongOwned, dailyID) == 0)
    {
        // Taken out first so that the daily song moves to the front and does not appear twice.
        std::erase(result, daily);
        result.insert(result.begin(), daily);
        // On the other paths the argument is left untouched, so the caller has to give it a
        // starting value.
        idDailySongRef = dailyID;
    }
    return result;
}

SongRef GameManager::Music_GetNextSongUnlock(const SongRef& currentSong)
{
    const int dailyID = Music_GetRandomDailySong();
    // Takes the first locked song in catalogue order, with nothing drawn at random; null means
    // that only the current or daily song, or none, is locked.
    for (const SongRef& song : Music_GetListSongLocked())
        if (song->ID != IdOf(currentSong) && song->ID != dailyID)
            return song;
    return nullptr;
}

SongList GameManager::GetRandomSongResult(int count) const
{
    SongList result;
    // Locked songs come first, at least one if there is any, and the catalogue fills the rest in
    // its order.
    TopUp(result, Music_GetListSongLocked(), std::max(count, 1));
    TopUp(result, ListSong.ListSong, count);
    return result;
}

void GameManager::AddNextSongToPlay(SongList& result, const SongList& list, int& count)
{
    // A negative count takes nothing. Asking for 5 from a list of 3 takes 3 and leaves count at 2,
    // so a further call can go on with another list.
    const int taken = std::clamp(count, 0, static_cast<int>(list.size()));
    result.insert(result.end(), list.begin(), list.begin() + taken);
    count -= taken;
}
} // namespace Zendrik

// The songs that the player owns and likes, and the best results in them.
#include "framework/Manager/ProfileManager.h"

#include "engine/Core/Math.h"
#include "framework/Observer/EventDispatcher.h"

#include <algorithm>

namespace Zendrik
{
namespace
{
// Whether `best` grew.
bool Raise(int& best, int value)
{
    // std::exchange stores the larger value and hands back the old one for the comparison. With a
    // best of 3, a 5 is stored and gives true; a 2 or a 3 leaves it and gives false.
    return value > std::exchange(best, std::max(best, value));
}
} // namespace

bool ProfileManager::IsOwnSong(const SongDataModel& song) const
{
    // A free song counts as owned without an entry in the list, so UnlockSong adds none for it.
    return song.Price.IsType(PriceType::Free) || std::ranges::count(UserData.ListSongOwned, song.ID) > 0;
}

void ProfileManager::UnlockSong(const SongDataModel& song)
{
    if (IsOwnSong(song))
        return;
    UserData.ListSongOwned.push_back(song.ID);
    // Urgent: the list over a run unlocks songs too, and the song is the player's at once.
    SaveLocalUserData(true);
}

bool ProfileManager::IsFavoritedSong(int id) const
{
    return std::ranges::count(UserData.ListSongFavorited, id) > 0;
}

void ProfileManager::ChangeSongFavoriteStatus(int id)
{
    // std::erase returns how many entries it removed. Zero means that the song was not a favorite,
    // so it becomes one; otherwise the erasure was the whole change.
    if (std::erase(UserData.ListSongFavorited, id) == 0)
        UserData.ListSongFavorited.push_back(id);
    SaveLocalUserData();
}

// Returns a copy, so later changes to the profile do not show in it.
MuiscSongDataModel ProfileManager::BestOf(int songID) const
{
    const auto best = std::ranges::find(UserData.ListMusicData, songID, &MuiscSongDataModel::SongID);
    return best == UserData.ListMusicData.end() ? MuiscSongDataModel() : *best;
}

std::optional<SongScoreDataModel> ProfileManager::GetSongHighScore(int id) const
{
    const auto line = std::ranges::find(UserData.ListHighScore, id, &SongScoreDataModel::ID);
    return line == UserData.ListHighScore.end() ? std::nullopt : std::optional(*line);
}

void ProfileManager::SaveSongDataMusic(const MuiscSongDataModel& result)
{
    // A saved best below none, from a damaged save, counts as none.
    const int newStars = std::max(result.HighStar - std::max(BestOf(result.SongID).HighStar, 0), 0);
    // The new stars had to be worked out before this merge, which overwrites the old best. An old
    // best of 2 and a result of 3 give 1 new star; 3 and then 2 give none.
    const auto best = std::ranges::find(UserData.ListMusicData, result.SongID, &MuiscSongDataModel::SongID);
    const bool isFirstResult = best == UserData.ListMusicData.end();
    if (isFirstResult)
        UserData.ListMusicData.push_back(result);
    else
    {
        // Each value is raised on its own, so the entry may combine the score of one run with the
        // stars of another.
        Raise(best->HighScore, result.HighScore);
        Raise(best->HighStar, result.HighStar);
        Raise(best->HighestPerfectQuantity, result.HighestPerfectQuantity);
        Raise(best->MaxPerfectNote, result.MaxPerfectNote);
    }

    // The running total takes only the improvement, so repeating a song with the same stars adds
    // nothing.
    UserData.StarCollected = AddClamped(UserData.StarCollected, newStars);
    // A first result is announced even if it brought no stars.
    if (isFirstResult || newStars > 0)
        PostEvent(*this, Tunefurs::TunefursEventID::User_StarCollected);
    // The same result also goes to ListHighScore, which GetSongHighScore and the rating prompt
    // read. SaveSongScore asks for no save when nothing there improved, hence the request that
    // follows.
    SaveSongScore({result.SongID, result.HighScore, result.HighStar});
    SaveLocalUserData();
}

void ProfileManager::SaveSongScore(const SongScoreDataModel& line)
{
    const auto best = std::ranges::find(UserData.ListHighScore, line.ID, &SongScoreDataModel::ID);
    if (best == UserData.ListHighScore.end())
    {
        UserData.ListHighScore.push_back(line);
        return SaveLocalUserData();
    }
    // Two separate statements, because inside the || a better score would skip the second Raise
    // and lose the stars.
    const bool hasBetterScore = Raise(best->Score, line.Score);
    const bool hasMoreStars = Raise(best->Star, line.Star);
    if (hasBetterScore || hasMoreStars)
        SaveLocalUserData();
}

void ProfileManager::DeleteUserDataPlaySong(int id)
{
    const auto best = std::ranges::find(UserData.ListMusicData, id, &MuiscSongDataModel::SongID);
    if (best == UserData.ListMusicData.end())
        return;
    // Only this list is touched: BestOf gives zeros for the song again, while its line in
    // ListHighScore and the StarCollected total stay.
    UserData.ListMusicData.erase(best);
    SaveLocalUserData();
}
} // namespace Zendrik

/*
 * Looks songs up in the catalogue by id or tag with linear searches, handing out shared references
 * instead of copies of the songs.
 */
#include "framework/GameData/ListSongServersConfig.h"

#include <algorithm>

namespace Zendrik
{
SongRef ListSongServersConfig::GetSongData(int songID) const
{
    const auto found = std::ranges::find(ListSong, songID, &SongDataModel::ID);
    return found == ListSong.end() ? nullptr : *found;
}

SongList ListSongServersConfig::GetListSong(SongTag tag) const
{
    SongList songs = ListSong;
    // Needs a list without null entries, since each one is dereferenced.
    std::erase_if(songs, [tag](const SongRef& song) { return !song->HasTag(tag); });
    return songs;
}

SongList ListSongServersConfig::GetListSong(const std::vector<int>& listIDs) const
{
    SongList songs;
    // The result follows the order of the ids, and a repeated id repeats its song.
    for (const int id : listIDs)
        if (SongRef song = GetSongData(id))
            songs.push_back(std::move(song));
    return songs;
}
} // namespace Zendrik

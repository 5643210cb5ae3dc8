// Questions to the catalogue.
#include "framework/Manager/GameManager.h"

#include "framework/Manager/ProfileManager.h"

#include <boost/describe/enum_from_string.hpp>

#include <algorithm>
#include <ranges>

namespace Zendrik
{
namespace
{
// Answers questions about the catalogue by scanning ListSong in its own order and returning new
// lists, so callers may change the result without touching the catalogue. Ownership, favourites
// and stars come from ProfileManager at the time of the call, and nothing is cached here. The
// filters share Where and IsOwned, and text search compares both sides after LowerCase.
constexpr int ALL_STARS = 3;

bool IsOwned(const SongRef& song)
{
    // The song is dereferenced, so lists passed through here must hold no null entries.
    return ProfileManager::Instance().IsOwnSong(*song);
}

SongList Where(const SongList& songs, const auto& condition)
{
    SongList matches;
    std::ranges::copy_if(songs, std::back_inserter(matches), condition);
    return matches;
}

// UTF-8, with the capitals of ASCII and of Latin-1 lowered.
std::string LowerCase(std::string_view text)
{
    std::string lower(text);
    unsigned char previous = 0;
    for (char& letter : lower)
    {
        const auto byte = static_cast<unsigned char>(letter);
        // In UTF-8 the Latin-1 capitals are 0xC3 followed by 0x80 to 0x9E, and their small forms
        // lie 32 higher, the same distance as in ASCII. "É" is C3 89 and becomes C3 A9. 0x97 is
        // the multiplication sign, which has no small form.
        const bool isAccentedCapital = previous == 0xC3 && byte >= 0x80 && byte <= 0x9E && byte != 0x97;
        if ((byte >= 'A' && byte <= 'Z') || isAccentedCapital)
            letter = static_cast<char>(byte + 'a' - 'A');
        previous = byte;
    }
    return lower;
}
} // namespace

SongList GameManager::Music_GetListSong(int maxSong) const
{
    SongList first;
    // A local copy, because AddNextSongToPlay lowers the count it is given.
    int count = std::max(maxSong, 1);
    AddNextSongToPlay(first, ListSong.ListSong, count);
    return first;
}

SongList GameManager::Music_GetListSongFavorite() const
{
    return ListSong.GetListSong(ProfileManager::Instance().ListSongFavorite());
}

SongList GameManager::Music_GetListSongLocked() const
{
    return Where(ListSong.ListSong, std::not_fn(IsOwned));
}

SongList GameManager::Music_GetListSongUncompleted() const
{
    return Where(ListSong.ListSong, [](const SongRef& song) {
        // A song with 2 stars is still listed, one with 3 is not; songs not owned are left out
        // whatever their stars.
        return IsOwned(song) && ProfileManager::Instance().Music_GetStarTaked(song->ID) < ALL_STARS;
    });
}

SongList GameManager::Music_SearchSong(std::string_view text) const
{
    // Needed because an empty text is found in any string and would match the whole catalogue.
    if (text.empty())
        return {};
    return Where(ListSong.ListSong, [wanted = LowerCase(text)](const SongRef& song) {
        return LowerCase(song->Name).find(wanted) != std::string::npos ||
               LowerCase(song->Author).find(wanted) != std::string::npos;
    });
}

SongList GameManager::Music_SearchSong(SongDifficult songDifficult) const
{
    return Where(ListSong.ListSong, [songDifficult](const SongRef& song) { return song->Difficult == songDifficult; });
}

SongRef GameManager::Music_GetNextSongLocked() const
{
    const auto locked = std::ranges::find_if_not(ListSong.ListSong, IsOwned);
    return locked == ListSong.ListSong.end() ? nullptr : *locked;
}

SongRef GameManager::GetSongNextSong() const
{
    if (!CurrentSong)
        return nullptr;
    const SongList& songs = ListSong.ListSong;
    const auto current = std::ranges::find(songs, CurrentSong->ID, &SongDataModel::ID);
    // Covers the last song and a missing one together. Among five songs, index 3 is 2 from the end
    // and has a successor; index 4 is 1 from it, and a song not found is 0.
    return songs.end() - current > 1 ? current[1] : nullptr;
}

int GameManager::CalculateSongOwnedInAListSong(const SongList& list)
{
    return static_cast<int>(std::ranges::count_if(list, IsOwned));
}

std::vector<SongTag> GameManager::ParseStringToListTag(std::string_view text)
{
    std::vector<SongTag> tags;
    for (const auto word : std::views::split(text, '_'))
    {
        SongTag tag{};
        // The word is copied into a string because enum_from_string needs a terminating zero,
        // which a piece of the split text lacks. An empty word, as in "Pop__Rock", ends the
        // reading too.
        if (!boost::describe::enum_from_string(std::string(word.begin(), word.end()).c_str(), tag))
            break; // what follows a word that is no tag is not read
        tags.push_back(tag);
    }
    return tags;
}
} // namespace Zendrik

// The song catalogue, and the small files that say which catalogue to use.
#pragma once

#include "framework/GameData/SongDataModel.h"
#include "framework/GameData/TunefursPrice.h"

namespace Zendrik
{
struct ListSongServersConfig
{
    // The first song with that id, or null.
    SongRef GetSongData(int songID) const;

    SongList GetListSong(SongTag tag) const;
    SongList GetListSong(const std::vector<int>& listIDs) const; // an id without a song is skipped
    const SongList& GetAllSong() const { return ListSong; }

    int Version = 0;
    int MinVersionSupport = 0; // the lowest data version of a build that may use it
    SongList ListSong;
};
BOOST_DESCRIBE_STRUCT(ListSongServersConfig, (), (Version, MinVersionSupport, ListSong))

struct GameConfigVersion
{
    int Version = 0;           // of the game data as a whole
    int VersionSongServes = 0; // of the catalogue on offer
};
BOOST_DESCRIBE_STRUCT(GameConfigVersion, (), (Version, VersionSongServes))

struct RegionDataModel
{
    std::string ID;
    std::vector<std::string> ListCountry;
};
BOOST_DESCRIBE_STRUCT(RegionDataModel, (), (ID, ListCountry))

// The countries and regions that have a catalogue of their own. Country codes are in upper case.
struct LocalizeSupport
{
    std::vector<std::string> ListCountry;
    std::vector<RegionDataModel> ListRegion;
};
BOOST_DESCRIBE_STRUCT(LocalizeSupport, (), (ListCountry, ListRegion))

struct ListSongID
{
    std::vector<int> ListIDs;
};
BOOST_DESCRIBE_STRUCT(ListSongID, (), (ListIDs))

using ListSongIDs = ListSongID;

struct ListSongAlbum
{
    int ID = 0;
    std::string AlbumName;
    int TopicSongID = 0;
    std::vector<int> SongIDs;
    Tunefurs::ItemPrice Price;
};
BOOST_DESCRIBE_STRUCT(ListSongAlbum, (), (ID, AlbumName, TopicSongID, SongIDs, Price))
} // namespace Zendrik

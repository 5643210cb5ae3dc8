// One song of the catalogue.
#pragma once

#include "framework/Namespace.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Zendrik
{
BOOST_DEFINE_ENUM_CLASS(SongDifficult, Easy, Medium, Hard, Extreme)
BOOST_DEFINE_ENUM_CLASS(ThemeSpecialName, None, Montagem, Nobatidao, Passo, MenteMa)

enum class PriceType
{
    None = 0,
    Ads = 1,
    Coin = 2,
    Free = 4,
    Level = 5,
    Gacha = 6,
    DailyReward = 7
};
BOOST_DESCRIBE_ENUM(PriceType, None, Ads, Coin, Free, Level, Gacha, DailyReward)

enum class SongTag
{
    None,
    Vocals,
    Instrumentals,
    Hot,
    New,
    EDM,
    Pop,
    Rock,
    HipHop,
    Classical,
    Dance,
    Country,
    RnB,
    Folk,
    Jazz,
    Blue,
    Latin,
    NewRelease = 50,
    Christmas,
    Halloween,
    FNF
};
BOOST_DESCRIBE_ENUM(SongTag, None, Vocals, Instrumentals, Hot, New, EDM, Pop, Rock, HipHop, Classical, Dance, Country,
                    RnB, Folk, Jazz, Blue, Latin, NewRelease, Christmas, Halloween, FNF)

inline namespace SongTagExtension
{
std::string ToStringDisplay(SongTag tag);
}

struct ItemPrice
{
    bool IsType(PriceType type) const { return Type == type; }
    bool IsType(std::string_view typeName) const;

    PriceType Type = PriceType::None;
    int Value = 0;
};
BOOST_DESCRIBE_STRUCT(ItemPrice, (), (Type, Value))

struct SongDataModel
{
    bool HasTag(SongTag tag) const;

    SongDifficult Difficult = SongDifficult::Easy;
    ThemeSpecialName ThemeSpecial = ThemeSpecialName::None;
    int ID = 0;
    std::string Name;
    std::string SongNameDownload; // base file name of the audio and the chart
    std::string Author;
    ItemPrice Price;
    std::vector<SongTag> Tags;
    int BackgroundID = 0; // picks the cover
    bool IsLocal = false; // packaged with the game
    int ThemesID = -1;    // -1 for the default
};
BOOST_DESCRIBE_STRUCT(SongDataModel, (),
                      (Difficult, ThemeSpecial, ID, Name, SongNameDownload, Author, Price, Tags, BackgroundID, IsLocal,
                       ThemesID))

// A song is shared: whoever holds one keeps it when a newer catalogue replaces the one it came from.
using SongRef = std::shared_ptr<const SongDataModel>;
using SongList = std::vector<SongRef>;
} // namespace Zendrik

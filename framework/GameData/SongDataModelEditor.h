// A catalogue song as it is authored.
#pragma once

#include "framework/GameData/SongDataModel.h"

namespace Zendrik::Editor
{
struct SongDataModelEditorItem
{
    // Derives the base name of the song's files from its title.
    void OnSongNameChanged(std::string_view value);

    static bool IsNotNullPrice(const ItemPrice& price) { return price.Type != PriceType::None; }
    SongDataModel CloneData() const;

    int ID = 0;
    std::string SongName;
    std::string SongNameDownload;
    std::string Author;
    ItemPrice Price;
    int BackgroundID = 0;
    std::vector<SongTag> Tags;
    SongDifficult Difficult = SongDifficult::Easy;
};

struct SongDataModelEditor
{
    std::string& SongName() { return SongData.SongName; }

    SongDataModelEditorItem SongData;
};
} // namespace Zendrik::Editor

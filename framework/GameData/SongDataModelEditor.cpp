/*
 * Derives a file name from a song's title and converts the authored song to the catalogue's form.
 */
#include "framework/GameData/SongDataModelEditor.h"

#include <cctype>

namespace Zendrik::Editor
{
void SongDataModelEditorItem::OnSongNameChanged(std::string_view value)
{
    constexpr std::string_view DROPPED = "@&'()<>#-?";
    std::string name;
    // "Rock & Roll (Live)" becomes "rock__roll_live": the dropped sign leaves both its spaces
    // behind as underscores.
    for (const char c : value)
        if (DROPPED.find(c) == DROPPED.npos)
            name += c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    SongNameDownload = std::move(name);
}

SongDataModel SongDataModelEditorItem::CloneData() const
{
    // ThemeSpecial, IsLocal and ThemesID keep their defaults: None, false and -1.
    return {.Difficult = Difficult,
            .ID = ID,
            .Name = SongName,
            .SongNameDownload = SongNameDownload,
            .Author = Author,
            .Price = Price,
            .Tags = Tags,
            .BackgroundID = BackgroundID};
}
} // namespace Zendrik::Editor

// The song catalogue from the server, announced by a newer data version. The game takes one that has songs, lists
// it, and plays its first song.
#include "engine/Storage/Json.h"
#include "framework/GameData/ListSongServersConfig.h"
#include "tests/Fuzz/FuzzGame.h"

using namespace Fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text = Text(data, size);
    const auto catalogue = Engine::FromJson<Zendrik::ListSongServersConfig>(text);
    if (!catalogue || catalogue->ListSong.empty())
        return 0;
    FuzzGame game;
    game.Serve("ListSongServers.json", text);
    game.Serve("GameConfigVersion.json", R"({"Version": 1000, "VersionSongServes": 2147483647})");
    game.LaunchAtHome();
    game.Game().Step(1);
    for (const auto& song : catalogue->ListSong)
        if (song)
        {
            game.TryToPlay(song->ID, 1);
            break;
        }
    return 0;
}

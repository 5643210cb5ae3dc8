// The data-version file from the server, read at launch: a newer one fetches the catalogue that it announces, which
// the next launch lists.
#include "engine/Storage/Json.h"
#include "framework/GameData/ListSongServersConfig.h"
#include "tests/Fuzz/FuzzGame.h"

using namespace Fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text = Text(data, size);
    if (!Engine::FromJson<Zendrik::GameConfigVersion>(text))
        return 0;
    FuzzGame game;
    game.Serve("GameConfigVersion.json", text);
    game.Serve("ListSongServers.json", Packaged("storage/ListSongServers.json"));
    game.LaunchAtHome();
    game.Game().Step(1);
    game.RelaunchAtHome();
    return 0;
}

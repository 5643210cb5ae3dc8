// The data-version file from the server, read at launch: one newer than the built-in data, that offers a newer
// catalogue, fetches that catalogue and is saved beside it, so that the next launch lists the saved catalogue.
#include "engine/Storage/Json.h"
#include "framework/GameData/ListSongServersConfig.h"
#include "framework/Manager/GameManager.h"
#include "tests/Fuzz/FuzzGame.h"

#include <fmt/core.h>

using namespace Fuzz;
using Zendrik::GameConfigVersion;
using Zendrik::ListSongServersConfig;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::string builtInText = Packaged("assets/GameConfigVersion.json");
    static const auto builtIn = *Engine::FromJson<GameConfigVersion>(builtInText);
    static const int builtInCatalogue =
        Engine::FromJson<ListSongServersConfig>(Packaged("assets/ListSongServers.json"))->Version;
    // The server's catalogue, told from the built-in one by its version.
    static const int servedCatalogue = builtInCatalogue + 1;
    static const std::string served = *Engine::MergeJson(Packaged("storage/ListSongServers.json"),
                                                         fmt::format(R"({{"Version": {}}})", servedCatalogue));

    const std::string_view text = Text(data, size);
    const auto offered = Engine::FromJson<GameConfigVersion>(text);
    if (!offered)
        return 0;
    FuzzGame game;
    game.Serve("GameConfigVersion.json", text);
    game.Serve("ListSongServers.json", served);
    game.LaunchAtHome();
    const bool isNewer = offered->Version > builtIn.Version && offered->VersionSongServes > builtInCatalogue;
    const int expected = isNewer ? servedCatalogue : builtInCatalogue;
    const auto listed = [] { return Zendrik::GameManager::Instance().ListSong.Version; };
    if (isNewer)
        game.RunUntil([&] { return listed() == expected; }, "list of the catalogue that the data version offers", 5);
    else
        game.Game().Step(1);
    if (listed() != expected)
        Fail(fmt::format("the launch lists the catalogue of version {} in place of {}", listed(), expected));
    // The server offers no more than the built-in data now: what the next launch lists, it has from the first.
    game.Serve("GameConfigVersion.json", builtInText);
    game.RelaunchAtHome();
    if (listed() != expected)
        Fail(fmt::format("the next launch lists the catalogue of version {} in place of {}", listed(), expected));
    return 0;
}

// The song catalogue from the server, announced by a newer data version. The game lists one that has songs and suits
// its build in place of the built-in one, at once and from the next launch on, and plays its first song.
#include "engine/Storage/Json.h"
#include "framework/GameConfig/ZKGameConfig.h"
#include "framework/GameData/ListSongServersConfig.h"
#include "framework/Manager/GameManager.h"
#include "tests/Fuzz/FuzzGame.h"

#include <fmt/core.h>

using namespace Fuzz;
using Zendrik::ListSongServersConfig;

namespace
{
// The catalogue as the game lists it: an empty entry is no song.
std::string Listed(ListSongServersConfig catalogue)
{
    std::erase(catalogue.ListSong, nullptr);
    return Engine::ToJson(catalogue);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::string builtIn =
        Listed(*Engine::FromJson<ListSongServersConfig>(Packaged("assets/ListSongServers.json")));
    const std::string_view text = Text(data, size);
    const auto catalogue = Engine::FromJson<ListSongServersConfig>(text);
    if (!catalogue || catalogue->ListSong.empty())
        return 0;
    FuzzGame game;
    game.Serve("ListSongServers.json", text);
    game.Serve("GameConfigVersion.json", R"({"Version": 1000, "VersionSongServes": 2147483647})");
    game.LaunchAtHome();
    const auto listed = [] { return Listed(Zendrik::GameManager::Instance().ListSong); };
    const bool isTaken = std::ranges::any_of(catalogue->ListSong, [](const auto& song) { return song != nullptr; }) &&
                         catalogue->MinVersionSupport <= Zendrik::ZKGameConfig::Instance().APKVersionConfig;
    const std::string expected = isTaken ? Listed(*catalogue) : builtIn;
    if (isTaken)
        game.RunUntil([&] { return listed() == expected; }, "list of the downloaded catalogue", 5);
    else
    {
        game.Game().Step(1);
        if (listed() != builtIn)
            Fail("a catalogue that the game cannot take replaced the built-in one");
    }

    // The server offers nothing newer now, and no catalogue that could be taken: the next launch lists what the first
    // saved, or the built-in one still.
    game.Serve("GameConfigVersion.json", Packaged("assets/GameConfigVersion.json"));
    game.Serve("ListSongServers.json", "{}");
    game.LaunchAtHome();
    if (listed() != expected)
        Fail(fmt::format("the next launch lists\n{}\nin place of\n{}", listed(), expected));
    for (const auto& song : Zendrik::GameManager::Instance().ListSong.ListSong)
        if (song)
        {
            game.TryToPlay(song->ID, 1);
            break;
        }
    return 0;
}

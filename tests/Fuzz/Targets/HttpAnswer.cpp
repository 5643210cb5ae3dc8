// Whatever a storage server answers when a song's chart is downloaded, status line and headers included. What lands
// in the cache, and reads as a chart, is played.
#include "framework/Manager/GameManager.h"
#include "framework/Storage/StorageManager.h"
#include "game/MainGame/Level/ChartReader.h"
#include "tests/Fuzz/FuzzGame.h"
#include "tests/Fuzz/RawServer.h"

#include <filesystem>
#include <fmt/core.h>

using namespace Fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static std::mutex answering;
    static std::string answer;
    static RawServer& server = *new RawServer([](const std::string&) {
        const std::lock_guard lock(answering);
        return answer;
    });
    static FuzzGame& game =
        FuzzGame::AtHome(fmt::format(R"({{"ZKGameConfig": {{"URLStorages": ["{}"]}}}})", server.Address()));
    static const std::string audio = Packaged("assets/SoundFX/Continued.ogg");
    {
        const std::lock_guard lock(answering);
        answer = Text(data, size);
    }

    // As the sound manager asks for a chart that it does not have.
    const std::string file = game.CachedSong(".json");
    std::filesystem::remove(game.Data() / file);
    std::optional<bool> isSaved;
    Zendrik::StorageManager::Instance().DownloadFile(
        file, false, [&] { isSaved = true; }, [&] { isSaved = false; }, {}, false);
    game.RunUntil([&] { return isSaved.has_value(); }, "the download's end");

    const std::string chart = game.Data().Read(file);
    const float minDuration = Zendrik::GameManager::Instance().RemoteConfigData().Gameplay_MinDuration;
    if (*isSaved && Zendrik::Tunefurs::ReadChart(chart, minDuration))
    {
        if (!game.PlayCached(chart, audio, 2))
            Fail("an accepted chart did not become a level");
        game.GoHome();
    }
    return 0;
}

// The remote configuration, as its service fetches it. An accepted document is applied to the record, whose cached
// copy is saved, and a song is played under it; then the record as it was is put back.
#include "engine/Storage/Json.h"
#include "framework/Analytics/FirebaseManager.h"
#include "framework/Manager/GameManager.h"
#include "tests/Fuzz/FuzzGame.h"

#include <fmt/core.h>

using namespace Fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const TemporaryFolder server;
    static FuzzGame& game = FuzzGame::AtHome(fmt::format(
        R"({{"Analytics": {{"RemoteConfigURL": "file://{}/remote.json", "AnswerSeconds": 0}}}})", server.Path()));
    static const Zendrik::RemoteConfigDataModel original = Zendrik::GameManager::Instance().RemoteConfigData();

    const std::string_view document = Text(data, size);
    if (!Engine::FromJson<std::map<std::string, std::string>>(document))
        return 0;
    server.Write("remote.json", document);
    auto& remote = Zendrik::FirebaseManager::Instance();
    remote.IsLoadRemoteCompleted = false;
    remote.InitializeRemoteConfig();
    game.RunUntil([&] { return remote.IsLoadRemoteCompleted; }, "the remote record applied");
    game.TryToPlay(1, 2);
    Zendrik::GameManager::Instance().UpdateNewRemoteconfig(original, true);
    game.GoHome();
    return 0;
}

// The remote configuration, as its service fetches it. An accepted document is applied to the record, whose cached
// copy is saved, and a song is played under it; then the record as it was is put back.
#include "engine/Storage/Json.h"
#include "framework/Analytics/FirebaseManager.h"
#include "framework/GameConfig/SaveSettings.h"
#include "framework/GameConfig/ZKGameConfig.h"
#include "framework/GameData/GameDataFilePath.h"
#include "framework/Manager/GameManager.h"
#include "tests/Fuzz/FuzzGame.h"

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <fmt/core.h>

using namespace Fuzz;

namespace
{
using Document = std::map<std::string, std::string>;

// A text field takes the document's text as it is, and one that the document leaves out is emptied.
void ExpectTextsInForce(const Zendrik::RemoteConfigDataModel& record, const Document& document)
{
    using Keys = boost::describe::describe_members<Zendrik::RemoteConfigDataModel, boost::describe::mod_public>;
    boost::mp11::mp_for_each<Keys>([&](auto key) {
        if constexpr (std::is_same_v<std::decay_t<decltype(record.*key.pointer)>, std::string>)
        {
            const auto given = document.find(key.name);
            if (record.*key.pointer != (given == document.end() ? "" : given->second))
                Fail(fmt::format("the remote {} is not in force", key.name));
        }
    });
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const TemporaryFolder server;
    static FuzzGame& game = FuzzGame::AtHome(fmt::format(
        R"({{"Analytics": {{"RemoteConfigURL": "file://{}/remote.json", "AnswerSeconds": 0}}}})", server.Path()));
    static const Zendrik::RemoteConfigDataModel original = Zendrik::GameManager::Instance().RemoteConfigData();

    const std::string_view text = Text(data, size);
    const auto document = Engine::FromJson<Document>(text);
    if (!document)
        return 0;
    server.Write("remote.json", text);
    auto& remote = Zendrik::FirebaseManager::Instance();
    remote.IsLoadRemoteCompleted = false;
    remote.InitializeRemoteConfig();
    game.RunUntil([&] { return remote.IsLoadRemoteCompleted; }, "the remote record applied");

    const Zendrik::RemoteConfigDataModel& record = Zendrik::GameManager::Instance().RemoteConfigData();
    ExpectTextsInForce(record, *document);
    if (Zendrik::ZKGameConfig::SaveSetting().Load(Zendrik::GameDataFilePath::REMOTE_CONFIG_PATH).ValueOr("") !=
        Engine::ToJson(record))
        Fail("the saved copy of the remote record is not the one in force");
    game.TryToPlay(1, 2);
    Zendrik::GameManager::Instance().UpdateNewRemoteconfig(original, true);
    game.GoHome();
    return 0;
}

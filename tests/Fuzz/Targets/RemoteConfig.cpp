// The remote configuration, as its service fetches it. An accepted document is applied to the record, whose cached
// copy is saved, and a song is played under it; then the record as it was is put back.
#include "services/RemoteConfig/RemoteConfig.h"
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

#include <cmath>
#include <limits>

using namespace Fuzz;

namespace
{
using Document = std::map<std::string, std::string>;

// A field as the game takes the document's text for it, the reader's way for its type: one that the document leaves
// out reads as the empty text. A value that cannot be read that way, or is beyond the field's range, leaves the field
// as it was; a whole number keeps its low 32 bits.
template <class Field>
Field Taken(const Services::RemoteValue& value, const Field& before)
{
    if constexpr (std::is_same_v<Field, bool>)
        return value.BooleanValue().value_or(before);
    else if constexpr (std::is_same_v<Field, int>)
        return value.LongValue() ? static_cast<int>(*value.LongValue()) : before;
    else if constexpr (std::is_same_v<Field, float>)
    {
        const std::optional<double> number = value.DoubleValue();
        return number && std::abs(*number) <= std::numeric_limits<float>::max() ? static_cast<float>(*number) : before;
    }
    else
        return value.StringValue();
}

// Every field of the record, as its description lists them, against what the document gives it.
void ExpectInForce(const Zendrik::RemoteConfigDataModel& record, const Zendrik::RemoteConfigDataModel& before,
                   const Document& document)
{
    using Keys = boost::describe::describe_members<Zendrik::RemoteConfigDataModel, boost::describe::mod_public>;
    boost::mp11::mp_for_each<Keys>([&](auto key) {
        const auto given = document.find(key.name);
        const Services::RemoteValue value(given == document.end() ? "" : given->second);
        if (const auto expected = Taken(value, before.*key.pointer); record.*key.pointer != expected)
            Fail(fmt::format("the remote {} is {} in place of {}, for the text \"{}\"", key.name, record.*key.pointer,
                             expected, value.StringValue()));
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
    const Zendrik::RemoteConfigDataModel before = Zendrik::GameManager::Instance().RemoteConfigData();
    auto& remote = Zendrik::FirebaseManager::Instance();
    remote.IsLoadRemoteCompleted = false;
    remote.InitializeRemoteConfig();
    game.RunUntil([&] { return remote.IsLoadRemoteCompleted; }, "the remote record applied");

    const Zendrik::RemoteConfigDataModel& record = Zendrik::GameManager::Instance().RemoteConfigData();
    ExpectInForce(record, before, *document);
    if (Zendrik::ZKGameConfig::SaveSetting().Load(Zendrik::GameDataFilePath::REMOTE_CONFIG_PATH).ValueOr("") !=
        Engine::ToJson(record))
        Fail("the saved copy of the remote record is not the one in force");
    game.TryToPlay(1, 2);
    Zendrik::GameManager::Instance().UpdateNewRemoteconfig(original, true);
    game.GoHome();
    return 0;
}

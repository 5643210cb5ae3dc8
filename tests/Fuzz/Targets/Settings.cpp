// The settings file laid over the built-in settings at launch. The game starts with any that can be merged, puts
// each section of the two in force where it is read, and offers a way on.
#include "engine/Storage/Settings.h"
#include "engine/Net/Url.h"
#include "engine/Storage/FileSystem.h"
#include "engine/Storage/Json.h"
#include "engine/Storage/Resources.h"
#include "engine/Storage/SaveStore.h"
#include "framework/Analytics/FirebaseManager.h"
#include "framework/GameConfig/GameConfig.h"
#include "framework/GameConfig/RemoteConfigDataModel.h"
#include "framework/GameConfig/SaveSettings.h"
#include "framework/GameConfig/ZKGameConfig.h"
#include "framework/GameData/GameDataFilePath.h"
#include "services/Ads/Local/LocalAdNetwork.h"
#include "services/Analytics/LocalAnalytics.h"
#include "services/RemoteConfig/LocalRemoteConfig.h"
#include "tests/Fuzz/FuzzGame.h"

#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>

using namespace Fuzz;

namespace
{
// The sections as their readers declare them, where those declarations are not to be had here.
struct LegalPages
{
    std::string URL_POLICY;
    std::string URL_TERM;
};
BOOST_DESCRIBE_STRUCT(LegalPages, (), (URL_POLICY, URL_TERM))

struct SaveStoreSettings
{
    std::string Password;
};
BOOST_DESCRIBE_STRUCT(SaveStoreSettings, (), (Password))

using RemoteTexts = std::map<std::string, std::string>;

// The texts that the remote configuration holds for the section: a text as it is, and a number or true or false as the
// merged settings write it; nothing for another kind of value. A section that is no object is read as it was built in.
RemoteTexts ExpectedRemoteTexts(const std::string& builtIn, const std::string& settings)
{
    const auto section = [](std::string_view json) {
        return nlohmann::json::parse(Engine::JsonMember(json, "RemoteConfig"), nullptr, false);
    };
    nlohmann::json document = section(*Engine::MergeJson(builtIn, settings));
    if (!document.is_object())
        document = section(builtIn);
    RemoteTexts texts;
    for (const auto& [key, value] : document.items())
        if (value.is_string())
            texts.emplace(key, value.get<std::string>());
        else if (value.is_primitive() && !value.is_null())
            texts.emplace(key, value.dump());
    return texts;
}

template <class Section>
void Expect(const Section& inForce, const Section& expected, std::string_view name)
{
    if (const std::string found = Engine::ToJson(inForce), wanted = Engine::ToJson(expected); found != wanted)
        Fail(fmt::format("the section {} in force is\n{}\nin place of\n{}", name, found, wanted));
}

// As a launch reads its configuration, with debugging off and the storage folder for its stand-in.
void ExpectGameConfiguration(const Engine::Settings& merged)
{
    auto expected = merged.Section<Zendrik::ZKGameConfigValues>("ZKGameConfig");
    std::ranges::replace(expected.URLStorages, std::string("{storage}"),
                         Engine::FileUrl(Engine::Use<Engine::Resources>().StorageFolder()));
    expected.IsDebugMode = false;
    Expect(static_cast<const Zendrik::ZKGameConfigValues&>(Zendrik::ZKGameConfig::Instance()), expected,
           "ZKGameConfig");
    Expect(LegalPages{Zendrik::GameConfig::URL_POLICY(), Zendrik::GameConfig::URL_TERM()},
           merged.Section<LegalPages>("GameConfig"), "GameConfig");
}

// The stand-ins of the outside services, each as its section says.
void ExpectServices(const Engine::Settings& merged, const RemoteTexts& remoteTexts)
{
    Expect(Engine::Use<Services::LocalAdNetwork>().Settings, merged.Section<Services::LocalAdSettings>("Ads"), "Ads");
    const auto analytics = merged.Section<Services::AnalyticsSettings>("Analytics");
    const auto& remote = dynamic_cast<const Services::LocalRemoteConfig&>(Engine::Use<Services::RemoteConfig>());
    Expect(dynamic_cast<const Services::LocalAnalytics&>(Engine::Use<Services::Analytics>()).SettingsInForce(),
           analytics, "Analytics of the analytics");
    Expect(remote.SettingsInForce(), analytics, "Analytics of the remote configuration");

    // Once it has been fetched from the settings, the remote configuration holds the section's texts.
    if (!analytics.RemoteConfigURL.empty() || !Zendrik::FirebaseManager::IsInitSuccess ||
        !Zendrik::FirebaseManager::Instance().IsLoadRemoteCompleted)
        return;
    using Keys = boost::describe::describe_members<Zendrik::RemoteConfigDataModel, boost::describe::mod_public>;
    boost::mp11::mp_for_each<Keys>([&](auto key) {
        const auto given = remoteTexts.find(key.name);
        if (remote.GetValue(key.name).StringValue() != (given == remoteTexts.end() ? "" : given->second))
            Fail(fmt::format("the remote {} in force is not that of the section RemoteConfig", key.name));
    });
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::string builtIn = Packaged("assets/Settings.json");
    const std::string settings(Text(data, size));
    if (!Engine::MergeJson(builtIn, settings))
        return 0;
    FuzzGame game;
    game.Launch(settings);
    game.Game().Step(1);
    game.RunUntil([&] { return !game.Game().Buttons().empty(); }, "a button to press", 40);

    Engine::Settings merged;
    if (!merged.Merge(settings))
        Fail("settings that merge with the built-in ones were refused");
    ExpectGameConfiguration(merged);
    ExpectServices(merged, ExpectedRemoteTexts(builtIn, settings));

    // As it quits, the game seals the profile that it holds with the password of the settings.
    game.Quit();
    Engine::FileSystem files(game.Data().Path());
    const std::string password = merged.Section<SaveStoreSettings>("SaveStore").Password;
    if (!Engine::SaveStore(files, password).Load(Zendrik::GameDataFilePath::USER_DATA, Zendrik::SaveSettings::KEY))
        Fail("the profile that the game saved is not sealed with the password of the settings");
    return 0;
}

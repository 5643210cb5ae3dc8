// The settings file laid over the built-in settings at launch. The game starts with any that can be merged, takes
// its configuration from the two, and offers a way on.
#include "engine/Storage/Settings.h"
#include "engine/Net/Url.h"
#include "engine/Storage/Json.h"
#include "engine/Storage/Resources.h"
#include "framework/GameConfig/ZKGameConfig.h"
#include "tests/Fuzz/FuzzGame.h"

#include <algorithm>

using namespace Fuzz;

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

    // As a launch reads its configuration, with debugging off and the storage folder for its stand-in.
    Engine::Settings merged;
    if (!merged.Merge(settings))
        Fail("settings that merge with the built-in ones were refused");
    auto expected = merged.Section<Zendrik::ZKGameConfigValues>("ZKGameConfig");
    std::ranges::replace(expected.URLStorages, std::string("{storage}"),
                         Engine::FileUrl(Engine::Use<Engine::Resources>().StorageFolder()));
    expected.IsDebugMode = false;
    const auto& inForce = static_cast<const Zendrik::ZKGameConfigValues&>(Zendrik::ZKGameConfig::Instance());
    if (Engine::ToJson(inForce) != Engine::ToJson(expected))
        Fail("the configuration in force is not that of the settings");
    return 0;
}

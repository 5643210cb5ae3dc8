// The settings file laid over the built-in settings at launch. The game starts with any that can be merged, and
// offers a way on.
#include "engine/Storage/Json.h"
#include "engine/Storage/Resources.h"
#include "tests/Fuzz/FuzzGame.h"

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
    return 0;
}

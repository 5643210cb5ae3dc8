// The address with which the system opens the game, while it is running.
#include "engine/Core/Device.h"
#include "tests/Fuzz/FuzzGame.h"

using namespace Fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static FuzzGame& game = FuzzGame::AtHome();
    Engine::Use<Engine::Device>().DeepLinkActivated(std::string(Text(data, size)));
    game.Game().Step(0.1);
    game.RunUntil([&] { return !game.Game().Buttons().empty(); }, "a button to press");
    return 0;
}

// A chart from the server. One that the reader accepts becomes the level, played for a few seconds by the steering
// finger; one that it refuses is reported, and the player is led home.
#include "tests/Fuzz/FuzzGame.h"

using namespace Fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static FuzzGame& game = FuzzGame::AtHome(R"({"ZKGameConfig": {"URLStorages": []}})");
    static const std::string audio = Packaged("assets/SoundFX/Continued.ogg");
    game.PlayChart(Text(data, size), audio);
    return 0;
}

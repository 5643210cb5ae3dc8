// A chart from the server, in the cache. One that the reader accepts becomes the level, played for a few seconds by
// the steering finger while each fish is looked at as the road lays it; one that it refuses is dropped and reported,
// and the player is offered a way on.
#include "tests/Fuzz/FuzzGame.h"

using namespace Fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Without a storage server, no download can put a real chart in the cache in place of the input.
    static FuzzGame& game = FuzzGame::AtHome(R"({"ZKGameConfig": {"URLStorages": []}})");
    static const std::string audio = Packaged("assets/SoundFX/Continued.ogg");
    game.PlayChart(Text(data, size), audio);
    return 0;
}

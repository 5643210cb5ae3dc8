// A chart from the server, in the cache, over the catalogue's longest audio. One that the reader accepts, and that ends
// within the audio, becomes the level, played for a few seconds by the steering finger while each fish is looked at as
// the road lays it; another is dropped and reported, and the player is offered a way on.
#include "tests/Fuzz/FuzzGame.h"

using namespace Fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Without a storage server, no download can put a real chart in the cache in place of the input.
    static FuzzGame& game = FuzzGame::AtHome(R"({"ZKGameConfig": {"URLStorages": []}})");
    static const std::string audio = Packaged("storage/Music/Saints.ogg"); // the longest, which every seed lies within
    game.PlayChart(Text(data, size), audio);
    return 0;
}

// A song's audio from the server. Audio that decodes is played under a real chart.
#include "engine/Audio/Vorbis.h"
#include "tests/Fuzz/FuzzGame.h"

using namespace Fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static FuzzGame& game = FuzzGame::AtHome();
    static const std::string chart = Packaged("assets/Music/Tutorial.json");
    const std::string_view audio = Text(data, size);
    if (!Engine::DecodeVorbis(audio))
        return 0;
    game.PlayCached(chart, audio, 2);
    game.GoHome();
    return 0;
}

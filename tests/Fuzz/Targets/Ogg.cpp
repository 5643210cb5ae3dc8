// A song's audio from the server. Audio that decodes is the song of a run under a real chart.
#include "engine/Audio/Vorbis.h"
#include "framework/Sound/SoundManager.h"
#include "tests/Fuzz/FuzzGame.h"

#include <cmath>
#include <fmt/core.h>

using namespace Fuzz;

namespace
{
constexpr int ANOTHER_SERVER_SONG = 5;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static FuzzGame& game = FuzzGame::AtHome();
    static const std::string chart = Packaged("assets/Music/Tutorial.json");
    const std::string_view audio = Text(data, size);
    const auto samples = Engine::DecodeVorbis(audio);
    if (!samples)
        return 0;
    // The audio of the song that is loaded already is not read again, so the inputs take turns between two songs.
    static int song = FuzzGame::SERVER_SONG;
    song = song == FuzzGame::SERVER_SONG ? ANOTHER_SERVER_SONG : FuzzGame::SERVER_SONG;
    if (!game.PlayCached(chart, audio, 2, song))
        Fail("audio that decodes did not become the song of a run");
    const auto& sound = Zendrik::SoundManager::Instance();
    const double length = static_cast<double>(samples->Interleaved.size()) / samples->Channels / samples->SampleRate;
    if (sound.CurrentSongIDLoaded() != song || std::abs(sound.GetCurrentSongLength() - length) > 1e-3)
        Fail(fmt::format("the song of the run, {} s of song {}, is not the cached audio of {} s",
                         sound.GetCurrentSongLength(), sound.CurrentSongIDLoaded(), length));
    game.GoHome();
    return 0;
}

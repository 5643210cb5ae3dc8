// A song's audio from the server. Audio that decodes, and lasts until the last note of a chart of two notes a second
// apart, is the song of a run under that chart; audio that ends sooner is refused as damaged, and dropped with the
// chart. The effects of the seeds end on either side of the last note.
#include "engine/Audio/Vorbis.h"
#include "framework/Sound/SoundManager.h"
#include "game/MainGame/Level/ChartReader.h"
#include "tests/Fuzz/FuzzGame.h"

#include <cmath>
#include <fmt/core.h>

using namespace Fuzz;

namespace
{
constexpr int ANOTHER_SERVER_SONG = 5;
constexpr auto CHART = R"({"DurationNote": 0.4, "eventList": [{"IsMainNote": true, "StartTime": 0, "EndTime": 0.2},
                                                           {"IsMainNote": true, "StartTime": 1, "EndTime": 1.2}]})";
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static FuzzGame& game = FuzzGame::AtHome();
    static const auto chart = *Zendrik::Tunefurs::ReadChart(CHART, 0);
    const std::string_view audio = Text(data, size);
    const auto samples = Engine::DecodeVorbis(audio);
    if (!samples)
        return 0;
    // The audio of the song that is loaded already is not read again, so the inputs take turns between two songs.
    static int song = FuzzGame::SERVER_SONG;
    song = song == FuzzGame::SERVER_SONG ? ANOTHER_SERVER_SONG : FuzzGame::SERVER_SONG;
    const double length = samples->Length();
    const bool isHeard = static_cast<bool>(Zendrik::Tunefurs::CheckWithinAudio(chart, length));
    if (game.PlayCached(CHART, audio, 2, song) != isHeard)
        Fail(fmt::format("audio of {} s {} the song of a run", length, isHeard ? "did not become" : "became"));
    const auto& sound = Zendrik::SoundManager::Instance();
    if (isHeard && (sound.CurrentSongIDLoaded() != song || std::abs(sound.GetCurrentSongLength() - length) > 1e-3))
        Fail(fmt::format("the song of the run, {} s of song {}, is not the cached audio of {} s",
                         sound.GetCurrentSongLength(), sound.CurrentSongIDLoaded(), length));
    if (!isHeard && (game.Data().Has(game.CachedSong(".ogg", song)) || game.Data().Has(game.CachedSong(".json", song))))
        Fail(fmt::format("audio of {} s, which the chart outlasts, was kept in the cache with its chart", length));
    game.GoHome();
    return 0;
}

/*
 * Two benchmarks that watch the resident memory of the process while the game plays on its
 * simulated clock. Both take a base reading after a warm-up, track the peak between steps and hand
 * the two to Report, which takes the last reading itself, so it has to run while the player still
 * exists.
 */
#include "framework/Manager/GameManager.h"
#include "tools/Benchmarks/Benchmarks.h"
#include "tools/Benchmarks/Player.h"

#include <fstream>
#include <unistd.h>

namespace Bench
{
namespace
{
double ResidentMegabytes()
{
    double pages = 0;
    // The first field is the total size and the second the resident one; reading both into one
    // variable keeps the second.
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

void Report(benchmark::State& state, double before, double peak)
{
    state.counters["peak_MB"] = peak;
    state.counters["growth_percent"] = 100 * (ResidentMegabytes() / before - 1);
    state.SetLabel("aim: under 120 MB, within 5 %");
}
} // namespace

// Measured from the end of the second song to the end of the fiftieth, which is the same one.
void MemoryOverFiftySongs(benchmark::State& state)
{
    for (auto _ : state)
    {
        Player player;
        const Zendrik::SongList songs = Zendrik::GameManager::Instance().Music_GetListSong();
        double before = 0, peak = 0;
        for (std::size_t count = 1; count <= 50; ++count)
        {
            // Counts 1 to 49 walk the catalogue and wrap around: of 20 songs, count 21 plays index
            // 1. Count 50 goes back to the song of count 2, so both readings follow the same one.
            player.Begin(songs[(count < 50 ? count : 2) % songs.size()]);
            for (; player.IsRunning(); player.Game().Step(1))
                peak = std::max(peak, ResidentMegabytes());
            player.Reach("GameResult");
            player.Game().Step(3);
            if (count == 2)
                before = ResidentMegabytes();
        }
        Report(state, before, peak);
    }
}

void MemoryInEndlessPlay(benchmark::State& state)
{
    constexpr int FIRST_ROUND = 2, MINUTES = 30;
    for (auto _ : state)
    {
        Player player;
        player.Begin(player.DensestSong(), true);
        player.Game().Step(60 * FIRST_ROUND);
        const double before = ResidentMegabytes();
        double peak = 0;
        for (int minute = 0; minute < MINUTES; ++minute)
        {
            player.Game().Step(60);
            peak = std::max(peak, ResidentMegabytes());
        }
        // A run that ended early would leave the later readings without a game in play.
        if (!player.IsRunning())
            state.SkipWithError("the run ended");
        Report(state, before, peak);
    }
}
} // namespace Bench

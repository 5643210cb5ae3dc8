/*
 * Measures what drawing costs, in a whole run and in a fresh process up to its first frame.
 * DrawnRun steps the game and times each drawn frame next to a yardstick quad, so its main figures
 * are ratios that depend less on the machine. StartToFirstFrame spawns this program again, and the
 * child answers through its exit status from DrawFirstFrame.
 */
#include "engine/Host/Offscreen.h"
#include "tools/Benchmarks/Benchmarks.h"
#include "tools/Benchmarks/Player.h"
#include "tools/Benchmarks/Timings.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Bench
{
using namespace Engine;

namespace
{
// So that a whole song takes a minute or two to measure. Whatever is new since the last one falls into a drawn frame.
constexpr int FRAMES_PER_DRAWN = 4;

FrameCost Require(const Result<FrameCost>& cost)
{
    if (!cost)
        throw std::runtime_error(cost.Error());
    return *cost;
}
} // namespace

void DrawnRun(benchmark::State& state)
{
    Player player;
    player.Begin(player.DensestSong());
    for (int frame = 0; frame < Player::FPS; ++frame) // the second for which a player looks at the pre-game menu
        Require(DrawOffscreen());
    // Drawn once untimed, so that the cost of its first use stays out of the figures.
    Require(DrawOffscreenYardstick());

    Timings frames, quads;
    FrameCost most;
    const auto playAndDraw = [&] {
        player.Game().Step(1.0 * FRAMES_PER_DRAWN / Player::FPS);
        if (!player.IsRunning())
            return false;
        frames.Measure([&] {
            const FrameCost cost = Require(DrawOffscreen());
            // The two maxima are kept apart and may come from different frames.
            most = {std::max(most.DrawCalls, cost.DrawCalls), std::max(most.Triangles, cost.Triangles)};
        });
        return true;
    };
    for (auto _ : state)
        while (playAndDraw())
            quads.Measure([] { Require(DrawOffscreenYardstick()); });

    state.counters["median_ms"] = frames.Wall.Median();
    state.counters["times_one_quad"] = frames.Wall.Median() / quads.Wall.Median();
    state.counters["times_one_quad_cpu"] = frames.Processor.Median() / quads.Processor.Median();
    state.counters["slowest_to_median"] = frames.Wall.Slowest() / frames.Wall.Median();
    state.counters["slowest_to_median_cpu"] = frames.Processor.Slowest() / frames.Processor.Median();
    state.counters["most_draw_calls"] = most.DrawCalls;
    state.counters["most_triangles"] = most.Triangles;
    state.SetLabel("aim: at most 12 quads and 60 draw calls; the slowest at most 3 medians");
}

void StartToFirstFrame(benchmark::State& state)
{
    for (auto _ : state)
    {
        // New for each start, so no child finds data saved by the one before; it outlives the
        // child, which is waited for below.
        const TemporaryFolder data;
        const char* arguments[] = {"/proc/self/exe", FIRST_FRAME_OPTION, data.Path().c_str(), nullptr};
        pid_t process = 0;
        int status = 0;
        if (posix_spawn(&process, arguments[0], nullptr, nullptr, const_cast<char**>(arguments), environ) != 0 ||
            waitpid(process, &status, 0) != process || status != 0)
            state.SkipWithError("no frame was drawn");
    }
    state.SetLabel("aim: a time under 0.5 s");
}

void DrawFirstFrame(const char* dataFolder)
{
    Drive::Options options;
    options.DataFolder = dataFolder;
    const auto game = Drive::Driver::Launch(options);
    if (game)
        (*game)->StepFrame();
    // Leaves without running destructors or exit handlers, so that tearing down does not count
    // towards the parent's time.
    std::_Exit(game && DrawOffscreen() ? EXIT_SUCCESS : EXIT_FAILURE);
}
} // namespace Bench

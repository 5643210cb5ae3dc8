#include "engine/Core/Screen.h"
#include "framework/Manager/GameManager.h"
#include "framework/Manager/ZKSceneManager.h"
#include "tools/Benchmarks/Benchmarks.h"
#include "tools/Benchmarks/Player.h"
#include "tools/Benchmarks/Timings.h"

namespace Bench
{
using namespace Zendrik;

namespace
{
double CostOfChart(int noteCount)
{
    Player player;
    player.Begin(player.MakeSong(noteCount));
    Timings frames;
    for (int frame = 0; frame < 30 * Player::FPS; ++frame)
        frames.Measure([&] { player.Game().StepFrame(); });
    return frames.Processor.Total();
}

void FillCatalogue(std::size_t songCount)
{
    SongList& songs = GameManager::Instance().ListSong.ListSong;
    for (std::size_t model = 0; songs.size() < songCount; ++model)
    {
        SongDataModel song = *songs[model];
        song.ID = 1000 + static_cast<int>(model);
        songs.push_back(std::make_shared<const SongDataModel>(song));
    }
}

// Down the list and up again, no further than the short one reaches.
double CostOfScrolling(std::size_t songCount)
{
    Player player;
    FillCatalogue(songCount);
    ZKSceneManager::Instance().LoadScene(SceneID::MenuHome);
    player.Reach("MenuHome");
    player.Game().Step(2);

    const Vec2 size = Use<Screen>().Size();
    Timings frames;
    for (int swipe = 0; swipe < 60; ++swipe)
    {
        const float way = swipe % 4 < 2 ? -1 : 1;
        Vec2 finger = size * Vec2(0.5f, 0.65f - 0.2f * way);
        player.Game().TouchDown(finger);
        for (int frame = 0; frame < 40; ++frame)
        {
            frames.Measure([&] { player.Game().StepFrame(); });
            finger.y += way * size.y / 100;
            player.Game().TouchMove(finger);
        }
        player.Game().TouchUp(finger);
        player.Game().StepFrame();
    }
    return frames.Processor.Total();
}
} // namespace

void DensestSongUndrawn(benchmark::State& state)
{
    Player player;
    player.Begin(player.DensestSong());
    Timings frames;
    for (auto _ : state)
        while (player.IsRunning())
            frames.Measure([&] { player.Game().StepFrame(); });

    const double milliseconds = 1000.0 * static_cast<double>(frames.Wall.Count()) / Player::FPS;
    state.counters["times_real_time"] = milliseconds / frames.Wall.Total();
    state.counters["percentile_99_ms"] = frames.Wall.Percentile(0.99);
    state.SetLabel("aim: 100 times or more, under 0.5 ms");
}

void LongChart(benchmark::State& state)
{
    for (auto _ : state)
        state.counters["20000_notes_to_200"] = CostOfChart(20'000) / CostOfChart(200);
    state.SetLabel("aim: at most 1.2");
}

void LongCatalogue(benchmark::State& state)
{
    for (auto _ : state)
        state.counters["10000_songs_to_20"] = CostOfScrolling(10'000) / CostOfScrolling(20);
    state.SetLabel("aim: at most 1.2");
}
} // namespace Bench

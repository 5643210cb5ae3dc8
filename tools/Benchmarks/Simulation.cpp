#include "engine/Core/Screen.h"
#include "engine/Storage/Json.h"
#include "framework/Manager/GameManager.h"
#include "framework/Manager/ZKSceneManager.h"
#include "game/MainGame/Level/TF_GameConfig.h"
#include "tools/Benchmarks/Benchmarks.h"
#include "tools/Benchmarks/Player.h"
#include "tools/Benchmarks/Timings.h"

#include <limits>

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

// The most notes of that kind that a chart file may hold.
int LongestChart()
{
    const auto size = [](int notes) { return static_cast<double>(ToJson(Player::EvenChart(notes)).size()); };
    const double perNote = (size(2000) - size(1000)) / 1000;
    int notes = static_cast<int>(static_cast<double>(SongMusicDataModel::LARGEST_FILE) / perNote);
    while (size(notes) > static_cast<double>(SongMusicDataModel::LARGEST_FILE))
        notes = notes * 99 / 100;
    return notes;
}

struct Cost
{
    double Opening = 0; // ms, from the song's row to the start of the run
    Samples Steps;      // ms of each step of the first half minute
};

Cost CostOfPlaying(const std::function<SongRef(Player&)>& choose, std::optional<float> remoteMinDuration = {})
{
    Player player(remoteMinDuration);
    const SongRef song = choose(player);
    Timings opening;
    opening.Measure([&] { player.Begin(song); });
    Timings steps;
    for (int frame = 0; frame < 30 * Player::FPS && player.IsRunning(); ++frame)
        steps.Measure([&] { player.Game().StepFrame(); });
    return {opening.Processor.Total(), steps.Processor};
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
    {
        // The cheapest of a few runs of each, taken in turn: half a minute of play is easily disturbed.
        const int longest = LongestChart();
        double longestCost = std::numeric_limits<double>::infinity(), shortCost = longestCost;
        for (int run = 0; run < 3; ++run)
        {
            longestCost = std::min(longestCost, CostOfChart(longest));
            shortCost = std::min(shortCost, CostOfChart(200));
        }
        state.counters["longest_notes"] = longest;
        state.counters["longest_to_200_notes"] = longestCost / shortCost;
    }
    state.SetLabel("aim: at most 1.2");
}

// The densest song of the catalogue, and charts as crowded as may be, with its audio: on the slowest road of the
// catalogue, on which the sight distance covers the most; written with a tiny note duration, so played at the floor,
// with notes as close as may be and spikes; under the slowest remote floor that still brings the first fish within
// the longest lead-in, on which the sight distance covers 40 s; and written with a tiny note duration under that
// floor, which is then passed over.
void CrowdedChart(benchmark::State& state)
{
    constexpr float SLOWEST_SONG = 0.4f, TINY = 0.01f, FLOOR = 0.1f, SLOW_REMOTE_FLOOR = 2.5f;
    const struct
    {
        const char* Name;
        float Slot, Played;
        std::optional<float> RemoteMinDuration;
    } charts[] = {
        {"crowded", SLOWEST_SONG, SLOWEST_SONG, {}},
        {"tiny_slot", TINY, FLOOR, {}},
        {"slow_floor", SLOWEST_SONG, SLOW_REMOTE_FLOOR, SLOW_REMOTE_FLOOR},
        {"passed_over", TINY, FLOOR, SLOW_REMOTE_FLOOR},
    };
    for (auto _ : state)
    {
        const Cost song = CostOfPlaying([](Player& player) { return player.DensestSong(); });
        state.counters["song_step_ms"] = song.Steps.Median();
        for (const auto& [name, slot, played, remoteMinDuration] : charts)
        {
            const Cost crowded = CostOfPlaying(
                [&](Player& player) {
                    // Long enough for the sight distance to be full all through.
                    const auto& config = Tunefurs::TF_GameConfig::Instance();
                    const float seconds = std::max(40.0f, 2 * config.SightDistance / config.SizeNoteZ * played);
                    return player.MakeCrowdedSong(seconds, *player.DensestSong(), slot, played);
                },
                remoteMinDuration);
            const std::string prefix = std::string(name) + "_";
            state.counters[prefix + "step_ms"] = crowded.Steps.Median();
            state.counters[prefix + "steps_to_song"] = crowded.Steps.Total() / song.Steps.Total();
            state.counters[prefix + "slowest_1_percent_to_song"] =
                crowded.Steps.Percentile(0.99) / song.Steps.Percentile(0.99);
            state.counters[prefix + "opening_to_song"] = crowded.Opening / song.Opening;
        }
    }
    state.SetLabel("aim: at most 2.5, as a chart may crowd the road twice as much as the busiest song");
}

void LongCatalogue(benchmark::State& state)
{
    for (auto _ : state)
        state.counters["10000_songs_to_20"] = CostOfScrolling(10'000) / CostOfScrolling(20);
    state.SetLabel("aim: at most 1.2");
}
} // namespace Bench

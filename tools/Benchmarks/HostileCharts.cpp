// Charts that a broken or hostile server might send, as large as a chart file may be and at the edges of what the
// reader accepts, each opened from the song list as a player would, against the densest song of the catalogue.
#include "framework/GameConfig/RemoteConfigDataModel.h"
#include "framework/Manager/GameManager.h"
#include "game/MainGame/Level/ChartReader.h"
#include "game/MainGame/Level/TF_GameConfig.h"
#include "game/MainGame/Run/TF_GamePlay.h"
#include "tools/Benchmarks/Benchmarks.h"
#include "tools/Benchmarks/Player.h"
#include "tools/Benchmarks/Timings.h"

#include <fmt/core.h>

#include <algorithm>

namespace Bench
{
using namespace Zendrik;
using namespace Zendrik::Tunefurs;

namespace
{
constexpr double PATIENCE = 600; // seconds of the game's clock
constexpr int RUNS = 3; // of each opening, of which the quickest counts, as the rest of the machine disturbs it

// A chart in the fewest bytes, its things added in the order of their times for as long as the file may grow.
class ChartText
{
public:
    explicit ChartText(float slot) : m_head(fmt::format(R"({{"DurationNote":{})", slot)) {}

    // False, and nothing added, once the file would be too large.
    bool Fish(float time, float x = 0)
    {
        return Add(m_fish, fmt::format(R"({{"StartTime":{},"EndTime":{}{}}})", time, time, Place(x)));
    }

    bool MainFish(float time, int index)
    {
        return Add(m_fish, fmt::format(R"({{"StartTime":{},"EndTime":{},"IsMainNote":true,"IndexNote":{}}})", time,
                                       time, index));
    }

    bool Spike(float time, float x)
    {
        const std::string when = time == 0 ? "" : fmt::format(R"("StartTime":{},)", time); // absent is 0
        return Add(m_spikes, "{" + when + Place(x).substr(1) + "}");
    }

    // Over the main fish from `first` up to `end`.
    bool BlankRoad(int first, int end)
    {
        return Add(m_blankRoads, fmt::format(R"({{"IndexNoteStart":{},"IndexNoteEnd":{}}})", first, end));
    }

    std::string Text() const
    {
        return fmt::format(R"({},"eventList":[{}],"obstacleList":[{}],"blankRoads":[{}]}})", m_head, m_fish, m_spikes,
                           m_blankRoads);
    }

private:
    static std::string Place(float x) { return x == 0 ? "" : fmt::format(R"(,"PosX":{})", x); }

    bool Add(std::string& list, const std::string& item)
    {
        const std::size_t added = item.size() + (list.empty() ? 0 : 1);
        if (m_size + added > SongMusicDataModel::LARGEST_FILE)
            return false;
        list += (list.empty() ? "" : ",") + item;
        m_size += added;
        return true;
    }

    std::string m_head;
    std::string m_fish;
    std::string m_spikes;
    std::string m_blankRoads;
    std::size_t m_size = Text().size();
};

enum class Outcome
{
    Played,
    Refused,
    RefusedForItsAudio, // once the reader has accepted it
};

struct HostileChart
{
    const char* Name;
    std::string Text;
    Outcome Expected;
};

constexpr float SLOT = 0.1f;       // the floor that ships, on which the sight distance covers the least time
constexpr float OFF_ROAD = 9;      // sideways, out of the cat's reach
constexpr float FISH_APART = 9.9f; // seconds, just within the longest wait between two fish

// Fish every `fishGap` seconds, and spikes as close as the road may hold them from `spikesFrom` on, on either side of
// the fish in turn, in the order of their times until the file is full or the longest song is over.
std::string FishAndSpikes(float fishGap, float spikesFrom)
{
    const TF_GameConfig& config = TF_GameConfig::Instance();
    const float spikeGap = config.SightDistance / config.SizeNoteZ * SLOT / (MOST_SPIKES_IN_SIGHT - 1) * 1.001f;
    ChartText chart(SLOT);
    for (int fish = 0, spike = 0;;)
    {
        const float fishTime = static_cast<float>(fish) * fishGap;
        const float spikeTime = spikesFrom + static_cast<float>(spike) * spikeGap;
        if (std::min(fishTime, spikeTime) > LONGEST_SONG)
            return chart.Text();
        if (fishTime <= spikeTime ? !chart.Fish(fishTime) : !chart.Spike(spikeTime, spike % 2 ? 2.0f : -2.0f))
            return chart.Text();
        ++(fishTime <= spikeTime ? fish : spike);
    }
}

std::vector<HostileChart> HostileCharts()
{
    ChartText atOneMoment(SLOT);
    atOneMoment.Fish(0);
    atOneMoment.Fish(1);
    while (atOneMoment.Spike(0, OFF_ROAD))
        ;

    ChartText overAnHour(SLOT);
    for (int index = 0; index < 6; ++index)
        overAnHour.Fish(0.5f * static_cast<float>(index));
    for (int index = 0; 3 + 0.12f * static_cast<float>(index) <= LONGEST_SONG; ++index)
        if (!overAnHour.Spike(3 + 0.12f * static_cast<float>(index), OFF_ROAD))
            throw std::runtime_error("The spikes over an hour do not fit in a chart file");

    const TF_GameConfig& config = TF_GameConfig::Instance();
    const float closestFish =
        std::max(config.SightDistance / config.SizeNoteZ * SLOT / (MOST_NOTES_IN_SIGHT - 1), SHORTEST_NOTE_GAP) *
        1.001f;
    // Each main fish closes a blank road, and the next opens at the one after it.
    ChartText blankRoads(SLOT);
    for (int index = 0; blankRoads.MainFish(static_cast<float>(index) * closestFish, index) &&
                        blankRoads.BlankRoad(index + 1, index + 2);
         ++index)
        ;
    // The last three go on far longer than any audio, for which they are refused once they have been read.
    return {
        {"spikes_at_one_moment", atOneMoment.Text(), Outcome::Refused},
        {"spikes_over_an_hour", overAnHour.Text(), Outcome::Played},
        {"fish_and_spikes_at_the_limits", FishAndSpikes(closestFish, closestFish / 2), Outcome::RefusedForItsAudio},
        {"spikes_between_fish_far_apart", FishAndSpikes(FISH_APART, 0.5f), Outcome::RefusedForItsAudio},
        {"blank_roads_one_a_fish", blankRoads.Text(), Outcome::RefusedForItsAudio},
    };
}

struct Opening
{
    double Processor = 0; // ms, from the song's row to the start of the run, or to the word that the song is damaged
    Outcome Ended = Outcome::Played;
};

Opening Open(Player& player, const SongRef& song)
{
    Drive::Driver& game = player.Game();
    Timings frames;
    frames.Measure([&] { GameManager::Instance().PlaySongWithMode(song); });
    for (const double deadline = game.Clock() + PATIENCE; !TF_GamePlay::IsPlaying();)
    {
        if (game.Clock() > deadline)
            throw std::runtime_error("The song neither started nor was refused");
        if (game.Scene() != "MainGame")
        {
            frames.Measure([&] { game.StepFrame(); });
            continue;
        }
        if (const auto popUps = game.PopUps(); std::ranges::count(popUps, "UI_PopUp_Notification") > 0)
            return {frames.Processor.Total(), Outcome::Refused};
        const auto buttons = game.Buttons();
        const auto start = std::ranges::find(buttons, "OnButtonStartGame", &ReachableButton::Name);
        frames.Measure([&] { start == buttons.end() ? game.StepFrame() : game.Tap(start->Position); });
    }
    return {frames.Processor.Total(), Outcome::Played};
}

// The quickest of a few, each in a game of its own.
Opening QuickestOpening(const std::function<SongRef(Player&)>& choose)
{
    Opening quickest{INFINITY};
    for (int run = 0; run < RUNS; ++run)
    {
        Player player;
        const Opening opening = Open(player, choose(player));
        quickest = {std::min(quickest.Processor, opening.Processor), opening.Ended};
    }
    return quickest;
}
} // namespace

void HostileChartOpening(benchmark::State& state)
{
    for (auto _ : state)
    {
        std::vector<HostileChart> charts;
        {
            const Player player; // the charts are written by the tuning of the game
            charts = HostileCharts();
            for (const auto& [name, text, expected] : charts)
            {
                if (expected != Outcome::RefusedForItsAudio)
                    continue;
                if (const auto read = ReadChartToPlay(text, RemoteConfigDataModel().Gameplay_MinDuration); !read)
                    throw std::runtime_error(fmt::format("The chart of {} is refused as read: {}", name, read.Error()));
            }
        }
        const Opening song = QuickestOpening([](Player& player) { return player.DensestSong(); });
        state.counters["song_opening_ms"] = song.Processor;
        for (const auto& [name, text, expected] : charts)
        {
            const Opening hostile =
                QuickestOpening([&](Player& player) { return player.CacheChart(text, *player.DensestSong(), 3000); });
            if ((hostile.Ended == Outcome::Played) != (expected == Outcome::Played))
                throw std::runtime_error(fmt::format("The chart of {} is {}", name,
                                                     hostile.Ended == Outcome::Played ? "played" : "refused"));
            const std::string prefix = std::string(name) + "_";
            state.counters[prefix + "kB"] = static_cast<double>(text.size()) / 1024;
            state.counters[prefix + "opening_to_song"] = hostile.Processor / song.Processor;
        }
    }
    state.SetLabel("aim: at most 3, as reading any chart that a file may hold costs a few times a real song's");
}
} // namespace Bench

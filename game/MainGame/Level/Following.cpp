#include "game/MainGame/Level/Following.h"

#include "engine/Scene/Application.h"
#include "game/MainGame/Level/ChartReader.h"
#include "game/MainGame/Level/LevelLoader.h"
#include "game/MainGame/Level/TF_GameConfig.h"
#include "game/MainGame/Run/Contacts.h"

#include <boost/container/small_vector.hpp>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

namespace Zendrik::Tunefurs
{
namespace
{
// The road is run in steps of at most this, and contacts are looked for at the end of each.
constexpr double LONGEST_STEP = Engine::Application::MAX_STEP;

// Before the first move: the touch on the start button ends, then a finger is put down, which moves nothing itself.
constexpr int FRAMES_TO_TAKE_HOLD = 2;

// How finely a finger places the cat, in units sideways: four pixels of a small phone's screen.
constexpr double CARE = 0.05;

// The old drag: a swipe across the screen, kept clear of its edges, then a frame to lift the finger and one to put it
// down at the other side.
constexpr double SWIPE = 0.9; // of the screen's width
constexpr int FRAMES_A_SWIPE = 3;

// Beyond this many halvings, what is left of the way is far below a float's step.
constexpr int MOST_HALVINGS = 64;

// A gap of whole frames may be read as a hair shorter, and must not lose one of them for that.
int FramesWithin(double seconds)
{
    return seconds <= 0 ? 0 : static_cast<int>(std::floor((seconds + TIME_PRECISION) * SLOWEST_FRAME_RATE));
}

struct Span
{
    double Low;
    double High;
};

// Spans, held within the list itself while they are few, as they are but on a road crowded with spikes: a set of places
// is copied and narrowed many times for each question that the steering finger asks in a frame.
using SpanList = boost::container::small_vector<Span, 8>;

// The places where the cat can be: spans apart from one another, in ascending order.
class Places
{
public:
    Places() = default;
    explicit Places(Span span) : m_spans{span} {}

    bool IsEmpty() const { return m_spans.empty(); }

    void Keep(Span within)
    {
        for (Span& span : m_spans)
            span = {std::max(span.Low, within.Low), std::min(span.High, within.High)};
        const auto isEmpty = [](Span span) { return !(span.Low <= span.High); };
        m_spans.erase(std::remove_if(m_spans.begin(), m_spans.end(), isEmpty), m_spans.end());
    }

    // Everything within the span, its ends too.
    void Clear(Span away)
    {
        for (std::size_t i = 0; i < m_spans.size(); ++i)
        {
            const Span span = m_spans[i];
            if (span.High < away.Low || span.Low > away.High)
                continue;
            const bool isLeftKept = span.Low < away.Low;
            const bool isRightKept = span.High > away.High;
            const Span left{span.Low, std::min(span.High, std::nextafter(away.Low, -INFINITY))};
            const Span right{std::max(span.Low, std::nextafter(away.High, INFINITY)), span.High};
            if (isLeftKept && isRightKept)
            {
                m_spans[i] = left;
                m_spans.insert(m_spans.begin() + static_cast<std::ptrdiff_t>(++i), right);
            }
            else if (isLeftKept || isRightKept)
                m_spans[i] = isLeftKept ? left : right;
            else
                m_spans.erase(m_spans.begin() + static_cast<std::ptrdiff_t>(i--));
        }
    }

    void Add(const Places& other)
    {
        for (const Span span : other.m_spans)
            m_spans.push_back(span);
        Merge();
    }

    // Each span grows as `grow` says, but no further than the nearest barrier to either side of it.
    template <typename Growth>
    void Grow(Growth grow, std::span<const Span> barriers)
    {
        for (Span& span : m_spans)
        {
            Span grown = grow(span);
            for (const Span barrier : barriers)
            {
                if (barrier.High < span.Low)
                    grown.Low = std::max(grown.Low, std::nextafter(barrier.High, INFINITY));
                else if (barrier.Low > span.High)
                    grown.High = std::min(grown.High, std::nextafter(barrier.Low, -INFINITY));
            }
            span = grown;
        }
        Merge();
    }

private:
    void Merge()
    {
        std::sort(m_spans.begin(), m_spans.end(), [](Span one, Span other) { return one.Low < other.Low; });
        std::size_t kept = 0;
        for (const Span span : m_spans)
        {
            if (kept > 0 && span.Low <= m_spans[kept - 1].High)
                m_spans[kept - 1].High = std::max(m_spans[kept - 1].High, span.High);
            else
                m_spans[kept++] = span;
        }
        m_spans.resize(kept);
    }

    SpanList m_spans;
};

// The cat's places held from a moment of the song until the finger may move it on.
struct Held
{
    Places Where;
    double Until;
    // For a place known rather than reckoned: from when the cat is surely there, so that it meets what comes before
    // the finger may move it on.
    double Since = INFINITY;
};

// A contact is looked for at the end of every step, so a fish whose box meets the cat's over a stretch of road is
// met at some step within it. The cat can be in place as it comes, and be moved on once a step has seen it; or it
// can arrive while the fish is still met, moved there by the last frame before the last step that meets it.
struct Meeting
{
    double ArriveBy;
    double LeaveAfter;
};

class Follower
{
public:
    Follower(const SongMusicDataModel& chart, const CatSteering& steering)
        : m_steering(steering), m_speed(TF_GameConfig::Instance().SizeNoteZ / double{chart.DurationNote}),
          m_spikeSeconds((2 * CAT_HALF_DEPTH + SPIKE_DEPTH) / m_speed)
    {
        SortSpikes(chart);
    }

    double Speed() const { return m_speed; }

    // Where the cat can be at `to`, moved by the frames after `from`, never across a spike as it passes. Two ways of
    // keeping clear, each of which a finger can follow: stay to one side of every spike of the stretch throughout, or
    // take the stretch piece by piece between the moments that spikes come and go, which loses the frames that
    // straddle them.
    Places Follow(const Places& places, double from, double to) const
    {
        const auto [first, last] = SpikesAround(from, to);
        if (first == last)
        {
            Places moved = places;
            Move(moved, FramesWithin(to - from), {});
            return moved;
        }
        Places aside = places;
        const std::span<const Span> barriers = Strikes(first, last);
        for (const Span barrier : barriers)
            aside.Clear(barrier);
        Move(aside, FramesWithin(to - from), barriers);
        aside.Add(FollowPieceByPiece(places, from, to));
        return aside;
    }

    // What of `places` no spike strikes while the cat stays there; the chart's time of the spike that leaves none.
    std::optional<float> ClearOfSpikes(Places& places, double from, double to) const
    {
        const auto [first, last] = SpikesAround(from, to);
        for (std::size_t i = first; i < last && !places.IsEmpty(); ++i)
            if (places.Clear(m_strikes[i]); places.IsEmpty())
                return m_spikes[i].Time;
        return {};
    }

    double LastSpikeGone() const { return m_spikes.empty() ? -INFINITY : m_spikes.back().Ends; }

private:
    // The spikes that pass within a piece are a run of those of the stretch, as each is met for as long: the run moves
    // on as the pieces do, so the stretch is swept once.
    Places FollowPieceByPiece(Places places, double from, double to) const
    {
        const auto [first, last] = SpikesAround(from, to);
        std::vector<double> cuts{from, to};
        for (std::size_t i = first; i < last; ++i)
            for (const double cut : {m_spikes[i].Begins, m_spikes[i].Ends})
                if (cut > from && cut < to)
                    cuts.push_back(cut);
        std::ranges::sort(cuts);
        // A piece of no time between two others moves nothing, and its spikes are among those of the piece before; a
        // stretch of no time is one such piece all the same.
        cuts.erase(std::unique(cuts.begin() + 1, cuts.end()), cuts.end());

        std::size_t gone = first; // the first of the stretch that is still to pass, or passing
        std::size_t come = first; // the first that is still to come
        for (std::size_t cut = 0; cut + 1 < cuts.size() && !places.IsEmpty(); ++cut)
        {
            while (gone < last && m_spikes[gone].Ends <= cuts[cut])
                ++gone;
            while (come < last && m_spikes[come].Begins < cuts[cut + 1])
                ++come;
            const std::span<const Span> barriers = Strikes(gone, come);
            for (const Span barrier : barriers)
                places.Clear(barrier);
            Move(places, FramesWithin(cuts[cut + 1] - cuts[cut]), barriers);
        }
        return places;
    }

    struct Spike
    {
        double Begins; // while the cat might be swept across it
        double Ends;
        float Time; // of the chart
    };

    void SortSpikes(const SongMusicDataModel& chart)
    {
        std::vector<EventObstacleData> spikes = chart.obstacleList;
        std::ranges::stable_sort(spikes, {}, &EventObstacleData::StartTime);
        // Met from its moment, over the depth of its box and the cat's; the step that ends on either side of that
        // sweeps the cat from its place before to its place after.
        const double reach = (CAT_WIDTH + SPIKE_WIDTH) / 2 + CARE;
        for (const EventObstacleData& spike : spikes)
        {
            m_spikes.push_back(
                {spike.StartTime - LONGEST_STEP, spike.StartTime + m_spikeSeconds + LONGEST_STEP, spike.StartTime});
            m_strikes.push_back({spike.PosX - reach, spike.PosX + reach});
        }
    }

    // The places struck by the spikes of that run.
    std::span<const Span> Strikes(std::size_t first, std::size_t last) const
    {
        return std::span(m_strikes).subspan(first, last - first);
    }

    // Those that pass within the stretch of time.
    std::pair<std::size_t, std::size_t> SpikesAround(double from, double to) const
    {
        const auto first = std::ranges::lower_bound(m_spikes, from, {}, &Spike::Ends);
        const auto last = std::ranges::upper_bound(m_spikes, to, {}, &Spike::Begins);
        return {static_cast<std::size_t>(first - m_spikes.begin()),
                static_cast<std::size_t>(std::max(first, last) - m_spikes.begin())};
    }

    void Move(Places& places, int frames, std::span<const Span> barriers) const
    {
        if (frames == 0)
            return;
        const CatReach reach = m_steering.Reach;
        if (m_steering.IsNewMove)
        {
            // Each frame, half of the way to wherever the finger points, up to either limit. The window's width is not
            // weighed: a drag across it moves the cat further than from one limit to the other (asserted where the cat
            // is handed its steering, CatMovementController::Steer), so a finger can point anywhere within them.
            const double left = std::ldexp(1.0, -std::min(frames, MOST_HALVINGS));
            places.Grow(
                [&](Span span) {
                    return Span{reach.Left + (span.Low - reach.Left) * left,
                                reach.Right - (reach.Right - span.High) * left};
                },
                barriers);
            return;
        }
        const int swipes = frames / FRAMES_A_SWIPE;
        const double swipe = double{m_steering.PlayerSpeed} * m_speed * SWIPE;
        if (swipes == 0 || !(swipe > 0))
            return;
        const double shift = swipes * swipe;
        places.Grow(
            [&](Span span) {
                return Span{std::max(span.Low - shift, double{reach.Left}),
                            std::min(span.High + shift, double{reach.Right})};
            },
            barriers);
    }

    CatSteering m_steering;
    double m_speed;
    double m_spikeSeconds;
    std::vector<Spike> m_spikes; // in the order of their moments, so also of their ends
    std::vector<Span> m_strikes; // the places of the cat that each of them strikes
};

// Their boxes overlap sideways.
double CatchReach(const TileData& tile)
{
    return (CAT_WIDTH + (tile.type == TileType::ColorFul ? GATE_WIDTH : FISH_WIDTH)) / 2 - CARE;
}

Span Catches(const TileData& tile)
{
    return {tile.FishPosX() - CatchReach(tile), tile.FishPosX() + CatchReach(tile)};
}

double MetSeconds(const Follower& follower)
{
    return (2 * CAT_HALF_DEPTH + FISH_DEPTH) / follower.Speed();
}

// The notes as the road lays them, with the zones that they lie in.
std::vector<TileData> TilesOf(const SongMusicDataModel& chart)
{
    const std::vector<ZoneFlags> zones = LevelLoader::ZonesOfNotes(chart);
    std::vector<TileData> tiles;
    tiles.reserve(zones.size());
    for (std::size_t i = 0; i < zones.size(); ++i)
        tiles.emplace_back(chart.eventList[i], 0, zones[i]);
    return tiles;
}
} // namespace

struct Reckoning::Worked
{
    Worked(const SongMusicDataModel& chart, const CatSteering& steering)
        : Road(chart, steering), Tiles(TilesOf(chart)), FishMetFor(MetSeconds(Road)),
          Start(chart.eventList.empty() ? 0 : chart.eventList.front().StartTime - LeadIn(chart))
    {
    }

    // From the places held before the fish of `first`, through the fish and the spikes that come by `until`.
    Result<> FollowOn(Held early, Held late, std::size_t first, double until) const
    {
        for (std::size_t i = first; i < Tiles.size() && Tiles[i].startTime <= until; ++i)
        {
            const TileData& tile = Tiles[i];
            const double time = tile.startTime;
            const Span meets = Catches(tile);
            const auto meet = [&](Meeting meeting) {
                Held held{{}, meeting.LeaveAfter};
                for (const Held* before : {&early, &late})
                    if (before->Until <= meeting.ArriveBy)
                        held.Where.Add(Road.Follow(before->Where, before->Until, meeting.ArriveBy));
                    else if (before->Since <= meeting.ArriveBy)
                        held.Where.Add(before->Where);
                held.Where.Keep(meets);
                Road.ClearOfSpikes(held.Where, meeting.ArriveBy, meeting.LeaveAfter);
                return held;
            };
            Held nextEarly = meet({time, time + LONGEST_STEP});
            Held nextLate = meet({time + FishMetFor - LONGEST_STEP, time + FishMetFor});
            if (nextEarly.Where.IsEmpty() && nextLate.Where.IsEmpty())
                return Failure{fmt::format("the cat cannot reach its fish at {:.3f} s", time)};
            early = std::move(nextEarly);
            late = std::move(nextLate);
        }

        // On to the last spike, which the road lays by the finish line at the latest.
        const double end = std::min(Road.LastSpikeGone(), until);
        if (end > late.Until)
        {
            Places after = Road.Follow(early.Where, early.Until, end);
            after.Add(Road.Follow(late.Where, late.Until, end));
            if (after.IsEmpty())
                return Failure{fmt::format("the cat cannot pass its last spikes, gone by {:.3f} s", end)};
        }
        return {};
    }

    Follower Road;
    std::vector<TileData> Tiles;
    double FishMetFor; // seconds
    double Start;      // of the run, in the chart's time
};

double LeadIn(const SongMusicDataModel& chart)
{
    const double speed = TF_GameConfig::Instance().SizeNoteZ / double{chart.DurationNote};
    return LevelLoader::CalculateStartNotePositionZ(chart.eventList.front()) / speed;
}

Reckoning::Reckoning(const SongMusicDataModel& chart, const CatSteering& steering)
    : m_worked(std::make_unique<const Worked>(chart, steering))
{
}

Reckoning::Reckoning(Reckoning&&) noexcept = default;
Reckoning& Reckoning::operator=(Reckoning&&) noexcept = default;
Reckoning::~Reckoning() = default;

Result<> Reckoning::CheckFromStart() const
{
    // The run starts with the cat at x 0, as far ahead of the first fish as the road before it.
    const Worked& worked = *m_worked;
    Held early{Places({0, 0}), worked.Start + FRAMES_TO_TAKE_HOLD / SLOWEST_FRAME_RATE, worked.Start};
    if (const std::optional<float> spike = worked.Road.ClearOfSpikes(early.Where, early.Since, early.Until))
        return Failure{fmt::format("the cat cannot pass a spike at {:.3f} s", *spike)};
    return worked.FollowOn(early, {{}, early.Until}, 0, INFINITY);
}

bool Reckoning::CanStillFollow(const Standing& standing) const
{
    const Worked& worked = *m_worked;
    Held early{Places({standing.Place, standing.Place}), standing.Time + standing.FrameSeconds, standing.Time};
    if (worked.Road.ClearOfSpikes(early.Where, early.Since, early.Until))
        return false;
    std::size_t next = standing.NextNote;
    // A fish already passing is met by the step that has taken the cat there, if it is within reach.
    if (next < worked.Tiles.size() && worked.Tiles[next].startTime <= standing.Time)
    {
        const TileData& tile = worked.Tiles[next];
        if (standing.Time > tile.startTime + worked.FishMetFor)
            return false;
        early.Where.Keep(Catches(tile));
        ++next;
    }
    return !early.Where.IsEmpty() && worked.FollowOn(early, {{}, early.Until}, next, standing.Time + standing.Horizon);
}

Result<> CheckFollowable(const SongMusicDataModel& chart, const CatSteering& steering)
{
    return Reckoning(chart, steering).CheckFromStart();
}
} // namespace Zendrik::Tunefurs

#include "tools/Driver/Steering.h"

#include "engine/Core/Screen.h"
#include "engine/Core/Time.h"
#include "engine/Scene/Application.h"
#include "framework/Manager/GameManager.h"
#include "game/MainGame/Cat/CatMovementController.h"
#include "game/MainGame/Level/Following.h"
#include "game/MainGame/Level/TF_GameConfig.h"
#include "game/MainGame/Notes/NoteFish.h"
#include "game/MainGame/Notes/NoteObstacle.h"
#include "game/MainGame/Run/PoolContainer.h"
#include "game/MainGame/Run/SpeedGameController.h"
#include "game/MainGame/Run/TF_GamePlay.h"

#include <cmath>
#include <limits>

namespace Drive
{
namespace
{
using namespace Zendrik::Tunefurs;

constexpr float FLICK_RATIO = CatMovementController::FLICK_RATIO;
constexpr float FLICK_DOUBT = 0.05f; // of that ratio, on either side of which the cat may tell it either way

constexpr float FINGER_HEIGHT = 0.3f;  // of the screen, clear of every button
constexpr float SPIKE_MARGIN = 0.05f;  // units that the cat keeps between its box and a spike's
constexpr float FISH_MARGIN = 0.1f;    // units within the reach of a fish, or within that of a perfect catch
constexpr float SPIKE_NOTICE = 1;      // seconds ahead
constexpr double PLAN_AHEAD = 1;       // seconds, over which the finger keeps to a way that the reader would see
constexpr float TIME_MARGIN = 0.002f;  // seconds by which a spike may come sooner than it seems to
constexpr float CORNERED = 1.0f / 3;   // of the room that a finger put down again would have, under which it lifts
constexpr float SMALLEST_MOVE = 0.01f; // pixels
constexpr int NEVER = 1 << 20;         // frames
constexpr float FAR = std::numeric_limits<float>::max();

// A thing on the road, by when and where the cat could meet it.
struct Sighting
{
    float X;
    float Reach;     // sideways
    float ArrivesIn; // seconds
    float LeavesIn;
};

Sighting Sight(const GameObject& thing)
{
    const Vec3 place = thing.WorldPosition();
    const Vec3 size = thing.Get<BoxCollider>().Size;
    const float speed = SpeedGameController::CurrentRunSpeed;
    return {place.x, (size.x + CAT_WIDTH) / 2, place.z / speed, (place.z + size.z + 2 * CAT_HALF_DEPTH) / speed};
}

struct Fish
{
    Sighting Where;
    float PerfectReach; // sideways, within which the catch is perfect
    float StartTime;    // of the chart, when the cat can first meet it
};

// Those not yet met and still within reach, soonest first.
std::vector<Fish> FishAhead(const PoolContainer& road)
{
    std::vector<Fish> fish;
    for (const Handle<NoteFish>& note : road.listFishes)
        if (const Sighting where = Sight(note->Trans()); !note->IsEaten() && where.LeavesIn > 0)
        {
            const float perfect = TF_GameConfig::Instance().DistanceForPerfect;
            fish.push_back({where, note->IsNoteColorFull() ? where.Reach : std::min(where.Reach, perfect),
                            note->Tile().startTime});
        }
    std::ranges::sort(fish, {}, [](const Fish& one) { return one.Where.ArrivesIn; });
    return fish;
}

std::vector<Sighting> SpikesAhead(const PoolContainer& road)
{
    std::vector<Sighting> spikes;
    for (const auto& thing : road.Trans().Children())
        if (thing->IsActive() && thing->Find<NoteObstacle>())
            if (const Sighting spike = Sight(*thing); spike.LeavesIn > 0 && spike.ArrivesIn < SPIKE_NOTICE)
                spikes.push_back(spike);
    std::ranges::sort(spikes, {}, &Sighting::ArrivesIn);
    return spikes;
}

// The frame that is about to run. The cat answers the finger in its first step, of at most the longest step, and the
// finger acts again before the next frame.
struct Frame
{
    float Seconds;
    float FirstStep;
};

// How the cat answers the finger in the coming frame, as the cat works it out. The cat's places are units on the road,
// the finger's pixels.
class Drag
{
public:
    Drag(const CatMovementController& cat, float finger, float lastVelocity)
        : m_mover(cat), m_isNewMove(cat.IsNewMove()), m_unitsPerPixel(cat.UnitsPerPixel()),
          m_flickGain(cat.PlayerSpeedAccelerate()), m_limits(cat.Reach()), m_cat(cat.PosTrans().x), m_finger(finger),
          m_lastVelocity(lastVelocity), m_rightmost(Use<Screen>().Size().x - 1)
    {
    }

    float Cat() const { return m_cat; }
    float Within(float x) const { return std::clamp(x, m_limits.Left, m_limits.Right); }

    // Pixels that take the cat as near to `place` as it goes in one frame, had the finger the room: under the drag by
    // distance half of the way to where the finger points, and never past a limit.
    float PixelsToward(float place) const
    {
        if (!CanSteer())
            return 0;
        if (m_isNewMove)
        {
            const float half = std::clamp(place, (m_cat + m_limits.Left) / 2, (m_cat + m_limits.Right) / 2);
            return (half - m_cat) / m_unitsPerPixel;
        }
        return ByVelocity(Within(place) - m_cat);
    }

    // Where the finger goes, within the window; a move too small to tell apart from a finger at rest is none.
    float FingerAfter(float pixels) const
    {
        const float place = std::clamp(m_finger + pixels, 0.0f, m_rightmost);
        return std::abs(place - m_finger) < SMALLEST_MOVE ? m_finger : place;
    }
    float Finger() const { return m_finger; }
    bool IsBeyondWindow(float pixels) const { return m_finger + pixels < 0 || m_finger + pixels > m_rightmost; }

    // Where the cat goes when the finger moves by `pixels`, by the cat's own rule.
    float After(float pixels) const { return m_mover.PlaceAfterDrag(pixels, m_lastVelocity); }

    // The most that it takes the cat to get from `from` to `to` or beyond, or NEVER past its limits.
    int FramesToReach(float from, float to) const
    {
        if (to == from)
            return 0;
        if (to != Within(to) || !CanSteer())
            return NEVER;
        if (m_isNewMove)
        {
            // Each frame halves what is left of the way to the limit.
            const float limit = to > from ? m_limits.Right : m_limits.Left;
            const float left = std::abs(limit - to);
            return left > 0 ? static_cast<int>(std::ceil(std::log2(std::abs(limit - from) / left))) : NEVER;
        }
        // A swipe across the window every three frames: lifted, put down and moved.
        const float swipes = std::max(std::ceil(std::abs(to - from) / (m_rightmost * m_unitsPerPixel)), 1.0f);
        return static_cast<int>(std::min(3 * swipes - 2, float{NEVER}));
    }

    // Where a finger put down has room for the cat to go to either limit, or at least to the one in `direction`.
    float PutDownPlace(float direction) const
    {
        if (!CanSteer())
            return m_rightmost / 2;
        const float toLeft = (m_cat - m_limits.Left) / m_unitsPerPixel;
        const float toRight = (m_limits.Right - m_cat) / m_unitsPerPixel;
        const float slack = m_rightmost - toLeft - toRight;
        float place = toLeft + slack / 2;
        if (slack < 0 && direction != 0)
            place = direction > 0 ? m_rightmost - toRight : toLeft;
        return std::clamp(place, 0.0f, m_rightmost);
    }

    // Pixels that the finger can still move in `direction`.
    float Room(float direction) const { return direction > 0 ? m_rightmost - m_finger : m_finger; }
    float RoomAfterPutDown(float direction) const
    {
        const float place = PutDownPlace(direction);
        return direction > 0 ? m_rightmost - place : place;
    }

private:
    // A remote speed of 0 or beyond all reason leaves the cat where it is.
    bool CanSteer() const { return std::isfinite(m_unitsPerPixel) && m_unitsPerPixel > 0; }

    // On a flick the cat goes further, so the finger goes less far. Where it is in doubt, it goes less far still.
    float ByVelocity(float move) const
    {
        const float ratio = m_lastVelocity == 0 ? 0 : move / m_lastVelocity;
        if (ratio <= FLICK_RATIO * (1 - FLICK_DOUBT))
            return move / m_unitsPerPixel;
        if (m_flickGain > 0 && ratio / m_flickGain > FLICK_RATIO * (1 + FLICK_DOUBT))
            return move / m_flickGain / m_unitsPerPixel;
        return FLICK_RATIO * (1 - FLICK_DOUBT) * m_lastVelocity / m_unitsPerPixel;
    }

    const CatMovementController& m_mover;
    bool m_isNewMove;
    float m_unitsPerPixel;
    float m_flickGain;
    CatReach m_limits;
    float m_cat;
    float m_finger;
    float m_lastVelocity;
    float m_rightmost; // the last pixel of the window
};

// The places struck by `spike` and by every spike that touches them while it passes, and the soonest that one of
// them comes: the way out of the fence, to either side, crosses the others.
struct Fence
{
    float Low;
    float High;
    float ArrivesIn;
};

Fence FenceAround(const std::vector<Sighting>& spikes, const Sighting& spike, float margin)
{
    Fence fence{spike.X - spike.Reach - margin, spike.X + spike.Reach + margin, spike.ArrivesIn};
    for (bool isGrown = true; isGrown;)
    {
        isGrown = false;
        for (const Sighting& other : spikes)
        {
            const float left = other.X - other.Reach - margin;
            const float right = other.X + other.Reach + margin;
            const bool isBeside = other.ArrivesIn < spike.LeavesIn && other.LeavesIn > spike.ArrivesIn;
            if (isBeside && left < fence.High && right > fence.Low && (left < fence.Low || right > fence.High))
            {
                fence = {std::min(fence.Low, left), std::max(fence.High, right),
                         std::min(fence.ArrivesIn, other.ArrivesIn)};
                isGrown = true;
            }
        }
    }
    return fence;
}

// Whether the cat, gone from `from` to `to` in the first step, keeps `margin` clear of every spike while it stays
// there for `seconds`, and can get out of the way of those that come later.
bool IsClear(const std::vector<Sighting>& spikes, float from, float to, float seconds, const Frame& frame,
             const Drag& drag, float margin = SPIKE_MARGIN)
{
    return std::ranges::none_of(spikes, [&](const Sighting& spike) {
        const float reach = spike.Reach + margin;
        const bool isCrossed = std::max(from, to) > spike.X - reach && std::min(from, to) < spike.X + reach;
        const float arrivesIn = spike.ArrivesIn - TIME_MARGIN;
        if (arrivesIn < frame.FirstStep && isCrossed)
            return true;
        if (std::abs(to - spike.X) >= reach)
            return false;
        if (arrivesIn < seconds)
            return true;
        // The way out is past the spikes that pass beside this one too, before the first of them comes.
        const Fence fence = FenceAround(spikes, spike, margin);
        const int frames = std::min(drag.FramesToReach(to, fence.Low), drag.FramesToReach(to, fence.High));
        return static_cast<float>(frames) * frame.Seconds + frame.FirstStep > fence.ArrivesIn - TIME_MARGIN;
    });
}

// `to` brought within `reach` of `x`, less the margin.
float Nearest(float x, float reach, float to)
{
    const float within = std::max(reach - FISH_MARGIN, 0.0f);
    return std::clamp(to, x - within, x + within);
}

// Where the cat should head for: within the perfect catch of the next fish, as near as that is to the fish after it;
// or only within reach of the next when the one after could not be met in time from there.
float Wish(const std::vector<Fish>& fish, const Drag& drag, const Frame& frame)
{
    if (fish.empty())
        return drag.Cat();
    const Sighting& next = fish[0].Where;
    if (fish.size() == 1)
        return drag.Within(Nearest(next.X, fish[0].PerfectReach, drag.Cat()));

    const Sighting& after = fish[1].Where;
    const float perfect = drag.Within(Nearest(next.X, fish[0].PerfectReach, after.X));
    const int frames = drag.FramesToReach(perfect, Nearest(after.X, after.Reach, perfect));
    // The cat sets off for it once the next has been met, which the finger sees a frame later.
    const float time = after.LeavesIn - std::max(next.ArrivesIn, 0.0f) - frame.Seconds;
    if (static_cast<float>(frames) * frame.Seconds + frame.FirstStep <= time)
        return perfect;
    return drag.Within(Nearest(next.X, next.Reach, after.X));
}

struct Move
{
    float Finger;    // its place after the move
    float Pixels;    // as the cat reads them
    float Place;     // of the cat, after the move
    bool IsCornered; // by the edge of the window, short of the way
    float Direction; // of the way
};

// Whether the cat, once it has gone to a place in this frame, can still follow the chart as its reader reckons.
using Plan = std::function<bool(float place)>;

// Where the reader reckons the cat has to be: the next fish and the one after, to either side and in the middle.
std::vector<float> PlacesOfFish(const std::vector<Fish>& fish)
{
    std::vector<float> places;
    for (std::size_t i = 0; i < std::min<std::size_t>(fish.size(), 2); ++i)
        for (const float side : {-1.0f, 0.0f, 1.0f})
            places.push_back(Nearest(fish[i].Where.X, fish[i].Where.Reach, fish[i].Where.X + side * FAR));
    return places;
}

// Of the places that the cat can reach in this frame, the nearest to the wish that keeps clear of the spikes, and
// first of those the nearest that keeps to the plan. When none does, the margin gives way first, and then the
// furthest spikes.
Move ChooseMove(const Drag& drag, float wish, std::vector<Sighting> spikes, const std::vector<Fish>& fish,
                const Frame& frame, const Plan& plan)
{
    std::vector<float> places{wish, drag.Cat(), -FAR, FAR};
    // Beside each spike, past its margin by half a margin more: the place that the cat really reaches is worked out
    // from the finger's move through the drag in single precision, and aimed at the margin itself it may fall a
    // rounding short of it.
    for (const Sighting& spike : spikes)
        for (const float side : {-1.0f, 1.0f})
            places.push_back(spike.X + side * (spike.Reach + 1.5f * SPIKE_MARGIN));
    if (plan)
        std::ranges::copy(PlacesOfFish(fish), std::back_inserter(places));
    std::vector<Move> moves;
    for (const float place : places)
    {
        const float wanted = drag.PixelsToward(place);
        const float finger = drag.FingerAfter(wanted);
        const float pixels = finger - drag.Finger();
        moves.push_back({finger, pixels, drag.After(pixels), drag.IsBeyondWindow(wanted), wanted > 0 ? 1.0f : -1.0f});
    }
    std::ranges::sort(moves, {}, [wish](const Move& move) { return std::abs(move.Place - wish); });
    const auto isClear = [&](const Move& move, float margin) {
        return IsClear(spikes, drag.Cat(), move.Place, frame.Seconds + frame.FirstStep, frame, drag, margin);
    };
    if (plan)
        for (const float margin : {SPIKE_MARGIN, 0.0f})
            for (const Move& move : moves)
                if (isClear(move, margin) && plan(move.Place))
                    return move;
    // This ends: with no spike left every move is clear, and there are always moves, one to each place above.
    for (;; spikes.pop_back())
        for (const float margin : {SPIKE_MARGIN, 0.0f})
            for (const Move& move : moves)
                if (isClear(move, margin))
                    return move;
}

// The reader's reckoning from the next fish on, where the chart is that of the run; none once every fish is met.
Plan PlanFor(const std::vector<Fish>& fish, const Reckoning& reckoning, const Frame& frame)
{
    const SongMusicDataModel& chart = Zendrik::GameManager::Instance().CurrentSongMusicData;
    if (fish.empty())
        return {};
    const auto next = std::ranges::lower_bound(chart.eventList, fish[0].StartTime, {}, &EventNoteData::StartTime);
    if (next == chart.eventList.end() || next->StartTime != fish[0].StartTime)
        return {};
    const double now = double{fish[0].StartTime} - fish[0].Where.ArrivesIn + frame.FirstStep;
    const std::size_t index = static_cast<std::size_t>(next - chart.eventList.begin());
    return [&reckoning, now, index, frame](float place) {
        return reckoning.CanStillFollow({now, place, index, frame.Seconds, PLAN_AHEAD});
    };
}
} // namespace

Steering::Steering(std::function<void(const Touch&)> watch) : m_watch(std::move(watch)) {}

Steering::~Steering()
{
    Lift();
}

bool Steering::IsFingerDown() const
{
    const Input& input = Use<Input>();
    return input.FirstTouch() && !input.TouchEnded() && input.FirstTouch()->Position == m_finger;
}

void Steering::TouchScreen(TouchPhase phase)
{
    Input& input = Use<Input>();
    if (phase == TouchPhase::Began)
        input.PressAt(m_finger);
    else if (phase == TouchPhase::Moved)
        input.MoveTo(m_finger);
    else
        input.ReleaseAt(m_finger);
    if (m_watch)
        m_watch({phase, m_finger});
}

void Steering::Lift()
{
    if (IsFingerDown() && !Use<Input>().HasPendingTouch())
        TouchScreen(TouchPhase::Ended);
}

void Steering::Act(double frameSeconds)
{
    // The cat tells a flick by the step before, which is this finger's move only when that frame had one step.
    if (Time::StepCount() != m_stepBeforeLastMove + 1)
        m_lastVelocity = 0;

    const Input& input = Use<Input>();
    const PoolContainer* road = PoolContainer::Instance.Get();
    if (!road || !TF_GamePlay::IsPlaying())
    {
        m_reckoning.reset();
        return Lift();
    }
    if (input.HasPendingTouch() || (input.FirstTouch() && !input.TouchEnded() && !IsFingerDown()))
        return;
    Steer(frameSeconds);
}

void Steering::Steer(double frameSeconds)
{
    const PoolContainer& road = *PoolContainer::Instance;
    const CatMovementController& cat = *road.catMovementController;
    const Frame frame{static_cast<float>(frameSeconds),
                      static_cast<float>(std::min(frameSeconds, Application::MAX_STEP))};
    const Drag drag(cat, m_finger.x, m_lastVelocity);
    const std::vector<Fish> fish = FishAhead(road);
    const float wish = Wish(fish, drag, frame);
    const std::vector<Sighting> spikes = SpikesAhead(road);

    if (!IsFingerDown())
    {
        const float direction = wish > drag.Cat() ? 1.0f : wish < drag.Cat() ? -1.0f : 0.0f;
        m_finger = {drag.PutDownPlace(direction), Use<Screen>().Size().y * FINGER_HEIGHT};
        m_lastVelocity = 0;
        return TouchScreen(TouchPhase::Began);
    }

    // The chart and the cat's steering stay as they are while the run is played.
    if (!m_reckoning)
        m_reckoning.emplace(Zendrik::GameManager::Instance().CurrentSongMusicData, cat.Steering());
    const Move move = ChooseMove(drag, wish, spikes, fish, frame, PlanFor(fish, *m_reckoning, frame));
    // A finger at the edge of the window is lifted, to be put down where it has room, if the cat may wait meanwhile.
    const bool isWorthLifting =
        move.IsCornered && drag.Room(move.Direction) < CORNERED * drag.RoomAfterPutDown(move.Direction);
    // The cat stays where it is for this frame, in which the finger is lifted, and the next, in which it is put down
    // without moving the cat; it moves again in the first step of the frame after.
    if (isWorthLifting && IsClear(spikes, drag.Cat(), drag.Cat(), 2 * frame.Seconds + frame.FirstStep, frame, drag))
        return TouchScreen(TouchPhase::Ended);

    m_lastVelocity = move.Pixels * cat.UnitsPerPixel();
    m_stepBeforeLastMove = Time::StepCount();
    if (move.Pixels == 0)
        return;
    m_finger.x = move.Finger;
    TouchScreen(TouchPhase::Moved);
}
} // namespace Drive

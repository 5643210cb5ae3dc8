#include "tools/Driver/Steering.h"

#include "engine/Core/Input.h"
#include "engine/Core/Screen.h"
#include "engine/Core/Time.h"
#include "engine/Scene/Application.h"
#include "engine/Scene/Scenes.h"
#include "framework/Manager/GameManager.h"
#include "game/MainGame/Cat/CatMovementController.h"
#include "game/MainGame/Notes/NoteFish.h"
#include "game/MainGame/Notes/NoteObstacle.h"
#include "game/MainGame/Run/PoolContainer.h"
#include "game/MainGame/Run/SpeedGameController.h"
#include "game/MainGame/Run/TF_GamePlay.h"

namespace Drive
{
namespace
{
using namespace Zendrik::Tunefurs;

constexpr float FINGER_HEIGHT = 0.3f; // of the screen, clear of every button
constexpr float ROAD_REACH = 2.3f;    // the furthest that the finger tries to take the cat
constexpr float SPIKE_MARGIN = 0.08f;
constexpr float SPIKE_NOTICE = 0.25f; // seconds ahead
constexpr float HASTE = 0.6f;         // of the time that is left, in which the cat should arrive
constexpr float STEP = Application::MAX_STEP;
constexpr float CROSSING = 3 * STEP; // seconds that it may take to get past a spike near the edge of the road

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

std::optional<Sighting> NextFish(const PoolContainer& road)
{
    for (const Handle<NoteFish>& fish : road.listFishes)
        if (const Sighting sighting = Sight(fish->Trans()); sighting.LeavesIn > 0)
            return sighting;
    return std::nullopt;
}

std::vector<Sighting> SpikesWithin(const PoolContainer& road, float seconds)
{
    std::vector<Sighting> spikes;
    for (const auto& thing : road.Trans().Children())
        if (thing->IsActive() && thing->Find<NoteObstacle>())
            if (const Sighting spike = Sight(*thing); spike.LeavesIn >= 0 && spike.ArrivesIn < seconds)
                spikes.push_back(spike);
    std::ranges::sort(spikes, {}, &Sighting::ArrivesIn);
    return spikes;
}

// The place nearest to `wish` that no spike will strike and that can be reached without crossing one.
std::optional<float> SafePlace(float catX, float wish, const std::vector<Sighting>& spikes)
{
    std::vector<float> places{wish, catX};
    for (const Sighting& spike : spikes)
        for (const float side : {-1.0f, 1.0f})
            places.push_back(spike.X + side * (spike.Reach + SPIKE_MARGIN));
    std::erase_if(places, [&](float x) {
        return (x != catX && std::abs(x) > ROAD_REACH) || std::ranges::any_of(spikes, [&](const Sighting& spike) {
                   const bool isAlongside = spike.ArrivesIn < CROSSING && std::abs(catX - spike.X) > spike.Reach;
                   const bool isAcross = (x < spike.X) != (catX < spike.X);
                   return std::abs(x - spike.X) < spike.Reach + SPIKE_MARGIN / 2 || (isAlongside && isAcross);
               });
    });
    if (places.empty())
        return std::nullopt;
    return std::ranges::min(places, {}, [wish](float x) { return std::abs(x - wish); });
}

// How far the cat should move in this step.
float PlanMove(const PoolContainer& road, float catX)
{
    const std::optional<Sighting> fish = NextFish(road);
    const float wish = fish ? std::clamp(fish->X, -ROAD_REACH, ROAD_REACH) : catX;
    float deadline = fish ? fish->ArrivesIn : SPIKE_NOTICE;

    // A spike beyond the fish can wait its turn, and so can the furthest when there is no way past them all.
    std::vector<Sighting> spikes = SpikesWithin(road, std::min(SPIKE_NOTICE, std::max(deadline, 0.0f) + CROSSING));
    const auto givesUpTheFishTooSoon = [&](float x) {
        return fish && std::abs(x - wish) > fish->Reach && spikes.back().ArrivesIn > fish->ArrivesIn + STEP;
    };
    std::optional<float> place;
    while (!(place = SafePlace(catX, wish, spikes)) || givesUpTheFishTooSoon(*place))
        spikes.pop_back();
    if (!spikes.empty())
        deadline = std::min(deadline, spikes.front().ArrivesIn);

    const float step = Time::Delta();
    return (*place - catX) * step / std::max(step, HASTE * deadline - 2 * STEP);
}

// The drag by velocity carries the cat further when the finger speeds up sharply. This never overshoots.
float AllowForFlick(float move, float lastMove)
{
    constexpr float STEADY_RATIO = 1.9f;
    const auto& remote = Zendrik::GameManager::Instance().RemoteConfigData();
    if (remote.NewMove == 1 || lastMove == 0 || move / lastMove <= STEADY_RATIO)
        return move;
    return lastMove * std::max(move / lastMove / remote.PlayerSpeedAccelerate, STEADY_RATIO);
}
} // namespace

Steering::Steering()
{
    Use<Input>().Polling.Add(*this, [this] { OnPolling(); });
}

Steering::~Steering()
{
    Lift();
}

bool Steering::IsFingerDown() const
{
    const Input& input = Use<Input>();
    return input.FirstTouch() && !input.TouchEnded() && input.FirstTouch()->Position == m_finger;
}

void Steering::Lift()
{
    if (IsFingerDown() && !Use<Input>().HasPendingTouch())
        Use<Input>().ReleaseAt(m_finger);
}

void Steering::OnPolling()
{
    Input& input = Use<Input>();
    const PoolContainer* road = PoolContainer::Instance.Get();
    if (!road || !TF_GamePlay::IsPlaying())
        return Lift();
    if (input.HasPendingTouch())
        return;

    const CatMovementController& cat = *road->catMovementController;
    const Vec2 screen = Use<Screen>().Size();
    if (IsFingerDown())
    {
        m_lastMove = AllowForFlick(PlanMove(*road, cat.PosTrans().x), m_lastMove);
        m_finger.x += m_lastMove / cat.UnitsPerPixel();
        input.MoveTo(m_finger);
    }
    else if (!input.FirstTouch() || input.TouchEnded())
    {
        m_finger = {screen.x / 2 + cat.PosTrans().x / cat.UnitsPerPixel(), screen.y * FINGER_HEIGHT};
        m_lastMove = 0;
        input.PressAt(m_finger);
    }
}
} // namespace Drive

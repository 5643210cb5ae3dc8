#include "game/MainGame/Run/PoolContainer.h"

#include "engine/Core/Time.h"
#include "engine/Physics/Physics.h"
#include "engine/Scene/Application.h"
#include "engine/Scene/ObjectPool.h"
#include "framework/Analytics/TrackingManager.h"
#include "framework/Manager/GameManager.h"
#include "framework/Observer/EventDispatcher.h"
#include "game/MainGame/Cat/CatMovementController.h"
#include "game/MainGame/Cushions/CushionRevive.h"
#include "game/MainGame/Cushions/NoteCushionSlide.h"
#include "game/MainGame/Level/TF_GameConfig.h"
#include "game/MainGame/Notes/NoteFish.h"
#include "game/MainGame/Road/RoadMainGameManager.h"
#include "game/MainGame/Run/SpeedGameController.h"
#include "game/MainGame/Run/TF_GamePlay.h"
#include "game/MainGame/Zones/Finish.h"

#include <limits>
#include <ranges>

namespace Zendrik::Tunefurs
{
namespace
{
// Far enough for the start box to notice a note, and too little to be heard.
constexpr double START_BOX_OVERLAP = 0.01;

NoteFish* FirstOf(const std::vector<Handle<NoteFish>>& fishes, auto matches)
{
    const auto found = std::ranges::find_if(fishes, [&](const Handle<NoteFish>& fish) { return matches(*fish); });
    return found == fishes.end() ? nullptr : found->Get();
}

float WorldZOf(const NoteCushion* cushion)
{
    return cushion->Trans().WorldPosition().z;
}
} // namespace

void PoolContainer::Awake()
{
    Instance = *this;
}

void PoolContainer::Update()
{
    if (!levelData || !TF_GamePlay::IsPlaying())
        return;
    Move();
    Use<Physics>().SettleContacts(); // a fish that this move brought to the cat is taken, not missed
    CheckMissingNote();
    CheckCreateNewNote();
}

void PoolContainer::Move()
{
    const double distance = static_cast<double>(SpeedGameController::CurrentRunSpeed) * Time::Delta();
    m_roadZ -= std::min(distance, DistanceToSongStart());
    Object().Local.Position.z = static_cast<float>(m_roadZ);
}

// Sound can only begin between two frames. The note that starts the song waits at the start box for the rest of its
// frame, so that road and song set off together and nothing is cut from the first beat.
double PoolContainer::DistanceToSongStart() const
{
    const NoteFish* first = FirstOf(listFishes, [this](const NoteFish& fish) {
        return fish.IsFistNote && WorldZ(fish.Trans().Local.Position.z) > -START_BOX_OVERLAP / 2;
    });
    if (!first)
        return std::numeric_limits<double>::infinity();

    // A long frame is not waited out: there the song starts as much further in.
    const bool isOneStepEarly = Time::Lag() > 0 && Time::Lag() <= Application::MAX_STEP;
    const double stopAt = isOneStepEarly ? START_BOX_OVERLAP : -START_BOX_OVERLAP;
    return std::max(first->Trans().Local.Position.z + m_roadZ - stopAt, 0.0);
}

// The fish lie in the order of the road, so the walk ends at the first that is still to come.
void PoolContainer::CheckMissingNote()
{
    for (std::size_t i = 0; i < listFishes.size() && HasGoneBy(*listFishes[i]); ++i)
        CheckMissed(*listFishes[i]);
}

bool PoolContainer::HasGoneBy(const NoteFish& fish) const
{
    return WorldZ(fish.Trans().Local.Position.z) < -TF_GameConfig::Instance().FishSize;
}

void PoolContainer::CheckMissed(NoteFish& fish)
{
    if (!HasGoneBy(fish) || fish.IsFinish || !TF_GamePlay::IsPlaying() || std::exchange(fish.IsMissed, true))
        return;

    PostEvent(*this, TunefursEventID::OnCatDie,
              fish.Tile().isInBlankRoad ? LoseReason::MissingCushion : LoseReason::MissingNote);
    const int progress = TF_GamePlay::NumTileTaked;
    const float percent = static_cast<float>(progress) * 100 / static_cast<float>(TF_GamePlay::MaxPerfectNote);
    TrackingManager::Instance().LogSongFail(*GameManager::Instance().CurrentSong, static_cast<int>(percent), progress,
                                            "MissingNote");
}

NoteFish* PoolContainer::FindFirstNoteActive() const
{
    return listFishes.empty() ? nullptr : listFishes.front().Get();
}

NoteFish* PoolContainer::FindNextMainNote(float startTime) const
{
    return FirstOf(listFishes, [startTime](const NoteFish& fish) {
        const TileData& tile = fish.Tile();
        const bool opensNextRound = tile.startTime == 0 && startTime != 0;
        return (tile.isMainNote && tile.startTime > startTime) || opensNextRound;
    });
}

NoteFish* PoolContainer::FindNextNote(float startTime) const
{
    return FirstOf(listFishes, [startTime](const NoteFish& fish) { return fish.Tile().startTime > startTime; });
}

NoteFish* PoolContainer::FindNextNoteTarget() const
{
    return FirstOf(listFishes, [](const NoteFish& fish) { return !fish.IsFinish; });
}

float PoolContainer::PosDesination() const
{
    return finishLine->Object().WorldPosition().z;
}

std::vector<NoteCushion*> PoolContainer::GetNextNoteCushions(float posZ, int maxSize) const
{
    std::vector<NoteCushion*> cushions = GetNextNoteCushionsActive();
    std::erase_if(cushions, [posZ](const NoteCushion* cushion) { return WorldZOf(cushion) <= posZ; });
    cushions.resize(std::clamp<std::ptrdiff_t>(maxSize, 0, std::ssize(cushions)));
    return cushions;
}

std::vector<NoteCushion*> PoolContainer::GetNextNoteCushionsActive() const
{
    std::vector<NoteCushion*> cushions;
    for (const GameObject* item : Use<ObjectPool>().LiveItems(CUSHION_CATEGORY))
        if (item->IsActiveSelf())
            cushions.push_back(&item->Get<NoteCushion>());
    std::ranges::stable_sort(cushions, {}, WorldZOf);
    return cushions;
}

void PoolContainer::RemoveNoteFish(NoteFish& noteFish)
{
    // Nearly always the first.
    if (const auto found = std::ranges::find(listFishes, Handle<NoteFish>(noteFish)); found != listFishes.end())
        listFishes.erase(found);
}

void PoolContainer::StopMoveAndForceCatRunOut()
{
    catMovementController->IsRunning = true;
    PostEvent(*this, TunefursEventID::OnFinishCollectCoin);
}

void PoolContainer::OnChangeColorRoad()
{
    if (levelData)
        roadManager->ClearListSimpleRoads();
}

void PoolContainer::RewindPosition(Vec3 newPosition)
{
    Object().Local.Position = newPosition;
    // When the next note is far off the road leaps forward instead, and the end box must see what goes by.
    if (std::exchange(m_roadZ, newPosition.z) < newPosition.z)
        Use<Physics>().Teleport(Object());
    for (const Handle<NoteFish>& fish : listFishes)
        fish->IsMissed = false;
}

void PoolContainer::DisableCushions(Vec3 firstNotePos, const GameObject* cushionIgnore)
{
    const float limit = firstNotePos.z - TF_GameConfig::Instance().CushionSize;
    const std::vector<GameObject*> cushions = Use<ObjectPool>().LiveItems(CUSHION_CATEGORY);
    for (GameObject* cushion : cushions | std::views::reverse)
    {
        const bool isBehind = cushion->Local.Position.z < limit;
        if (isBehind && cushion != cushionIgnore && !cushion->Find<NoteCushionSlide>())
            Use<ObjectPool>().Despawn(*cushion);
    }
    cushionRevive = nullptr;
}

// A rewind puts the cat in the lane of the first remaining fish and throws it there, over a road that has come back
// or leapt forward; with no fish to wind back to, the cat resumes where it stopped. Either way a spike on the way
// would end the resumed run before the player could steer.
void PoolContainer::DisableObstacles(Vec3 untilPos)
{
    for (GameObject* spike : Use<ObjectPool>().LiveItems(OBSTACLE_CATEGORY))
        if (spike->Local.Position.z < untilPos.z)
            Use<ObjectPool>().Despawn(*spike);
}

bool PoolContainer::RestoreGround(Vec3 point)
{
    // A fast song winds back past its first segment, onto the road before the first note.
    const bool isOnSegment = roadManager->FindOnGround(point) != nullptr;
    return isOnSegment || roadManager->IsOnLeadIn(point);
}

void PoolContainer::CreateCushionRevive(const NoteFish& firstNoteActive)
{
    // Measured from the fish, which holds in every endless round and at every speed.
    const float rewindTime = TF_GameConfig::Instance().RewindTime;
    const Vec3 point =
        firstNoteActive.Trans().Local.Position - Vec3(0, 0, rewindTime * SpeedGameController::CurrentRunSpeed);
    if (!RestoreGround(point))
        SpawnCushionRevive(point, firstNoteActive.Tile().startTime - rewindTime);
}
} // namespace Zendrik::Tunefurs

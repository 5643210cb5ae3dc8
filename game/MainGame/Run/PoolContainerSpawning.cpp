// What is put on the road, and when: notes with their companions, spikes, then the finish or the next endless round.
#include "game/MainGame/Run/PoolContainer.h"

#include "engine/Core/Time.h"
#include "engine/Scene/Application.h"
#include "engine/Scene/ObjectPool.h"
#include "framework/Observer/EventDispatcher.h"
#include "game/MainGame/Cushions/CushionRevive.h"
#include "game/MainGame/Level/ChartReader.h"
#include "game/MainGame/Level/TF_GameConfig.h"
#include "game/MainGame/Level/TF_LevelEditorConfig.h"
#include "game/MainGame/Notes/NoteCoin.h"
#include "game/MainGame/Notes/NoteFish.h"
#include "game/MainGame/Notes/NoteJump.h"
#include "game/MainGame/Road/RoadMainGameManager.h"
#include "game/MainGame/Run/SpeedGameController.h"
#include "game/MainGame/Run/TF_GamePlay.h"
#include "game/MainGame/Templates/RoadTemplates.h"
#include "game/MainGame/Themes/ThemeCatControl.h"
#include "game/MainGame/Themes/ThemesInGameDatabase.h"
#include "game/MainGame/Zones/Finish.h"

namespace Zendrik::Tunefurs
{
namespace
{
constexpr float GAP_BETWEEN_ROUNDS = 5;
constexpr float COIN_ROAD_MARGIN = 10;
constexpr float RUN_OUT_ROAD_SECONDS = 5; // of road beyond the coins, to last until the result scene
constexpr int COIN_LANES[] = {1, 3, 5};

// A note this close in time cannot wait for a step of its own. A step moves the road by at most MAX_STEP seconds of
// play, at endless play's top speed MAX_SPEED_FACTOR times as many seconds of the chart, in which notes at least
// CLOSEST_NOTES_READ apart are at most five: as many as there are whole gaps in that stretch, and one more. A step
// spawns them all as they come this close, so that each is on the road three steps before the cat meets it.
constexpr float URGENT_SECONDS = 4 * Application::MAX_STEP;
constexpr int MOST_NOTES_A_STEP =
    1 + static_cast<int>(Application::MAX_STEP * SpeedGameController::MAX_SPEED_FACTOR / CLOSEST_NOTES_READ);
static_assert(MOST_NOTES_A_STEP == 5, "as counted above");
// Accepted charts hold no more spikes in sight than a step spawns at once.
constexpr int MOST_SPIKES_A_STEP = MOST_SPIKES_IN_SIGHT;

const Template& CushionFor(const TileData& tile)
{
    if (tile.type == TileType::LongNoteEnd)
        return SLIDE_END_CUSHION;
    if (tile.type == TileType::LongNoteStart)
        return SLIDE_CUSHION;
    const TypeSpecialShortNote special = tile.eventNoteData.specialShortNoteType;
    const bool isButton = special == TypeSpecialShortNote::ButtonCoin || special == TypeSpecialShortNote::ButtonMove;
    return isButton ? BUTTON_CUSHION : PLAIN_CUSHION;
}
} // namespace

void PoolContainer::Start()
{
    auto& startingPad = Spawn(PLAIN_CUSHION, -Object().WorldPosition(), CUSHION_CATEGORY).Get<NoteCushion>();
    startingPad.Init(nullptr, nullptr);
    startingPad.ForcePlayFxHit();
    startingPad.IsTriggered = true;
}

void PoolContainer::Init(LevelDataModel& level)
{
    levelData = &level;
    noteCount = static_cast<int>(level.ListTilesData.size());
    obstacleCount = static_cast<int>(level.ListObstacleData.size());
    listFishes.clear();
    canCreateFinishLine = canCreateCoinEndGame = false;
    numCoinRowGenerated = 0;
    startSpawnCoinTime = 0;

    FillPools();
    PrepareNotes();
    roadManager->Init();
    finishLine->SetActive(false);
}

// Enough for the most crowded chart that is accepted, with what has passed the cat but not yet the end box, so that
// nothing is built while it plays.
void PoolContainer::FillPools()
{
    constexpr int NOTES = MOST_NOTES_IN_SIGHT + 8;
    constexpr int SPIKES = MOST_SPIKES_IN_SIGHT + 4;
    const std::pair<const Template&, int> stock[] = {
        {PLAIN_FISH, NOTES},    {INVISIBLE_FISH, 2}, {COLORFUL_FISH, 2},     {PLAIN_CUSHION, NOTES},
        {BUTTON_CUSHION, 3},    {SLIDE_CUSHION, 6},  {SLIDE_END_CUSHION, 6}, {REVIVE_CUSHION, 1},
        {CHARACTER_MARKER, 20}, {JUMP_PAD, 1},       {SPIKE, SPIKES},        {COIN, 78},
        {COIN_BURST, 8},        {COIN_TRAIL, 8},     {FINISH_ROAD, 1}};
    for (const auto& [kind, count] : stock)
        Use<ObjectPool>().Prewarm(kind, Object(), count);
}

bool PoolContainer::IsInSight(float z) const
{
    return WorldZ(z) < TF_GameConfig::Instance().SightDistance;
}

GameObject& PoolContainer::Spawn(const Template& kind, Vec3 position, std::string_view category)
{
    return Use<ObjectPool>().Spawn(kind, Object(), position, category);
}

void PoolContainer::PrepareNotes()
{
    while (numTileGenerated < noteCount && IsInSight(levelData->ListTilesData[numTileGenerated].posZ()))
        CreateNextNote().SetStartAnim();
    SpawnObstacles();
}

void PoolContainer::CheckCreateNewNote()
{
    if (numTileGenerated < noteCount)
        SpawnNotes();
    else if (canCreateFinishLine && TF_GamePlay::IsEndLessMode)
        StartNextRound();
    else if (canCreateFinishLine)
        SpawnFinish();
    else if (canCreateCoinEndGame)
        SpawnCoinRow();
    SpawnObstacles();
}

// One a step, to spread the work, unless the road is so fast that the notes would come too late.
void PoolContainer::SpawnNotes()
{
    const auto isDue = [this](int spawned) {
        if (numTileGenerated == noteCount)
            return false;
        const float z = levelData->ListTilesData[numTileGenerated].posZ();
        const bool isUrgent = WorldZ(z) < URGENT_SECONDS * SpeedGameController::CurrentRunSpeed;
        return isUrgent || (spawned == 0 && IsInSight(z));
    };
    for (int spawned = 0; spawned < MOST_NOTES_A_STEP && isDue(spawned); ++spawned)
        CreateNextNote();
}

void PoolContainer::StartNextRound()
{
    numTileGenerated = 0;
    PostEvent(*this, TunefursEventID::OnLoopEndlessMode);
    canCreateFinishLine = false;
}

NoteFish& PoolContainer::CreateNextNote()
{
    std::vector<TileData>& tiles = levelData->ListTilesData;
    const auto tile = tiles.begin() + numTileGenerated;
    const auto end = tile->type == TileType::LongNoteStart
                         ? std::ranges::find(tile + 1, tiles.end(), TileType::LongNoteEnd, &TileData::type)
                         : tiles.end();
    return CreateNoteFish(*tile, end == tiles.end() ? nullptr : &*end);
}

const Template& PoolContainer::GetFishToSpawn(const TileData& tileData)
{
    if (tileData.type == TileType::ColorFul)
        return COLORFUL_FISH;
    return tileData.isFirstNoteInBlankRoad ? INVISIBLE_FISH : PLAIN_FISH;
}

NoteFish& PoolContainer::CreateNoteFish(TileData& tileData, const TileData* nextTileData)
{
    const Vec3 position(tileData.FishPosX(), 0, tileData.posZ());
    const bool isFirst = std::exchange(m_nextNoteStartsMusic, false) || numTileGenerated == 0;
    const bool isLast = ++numTileGenerated == noteCount;

    auto& fish = Spawn(GetFishToSpawn(tileData), position).Get<NoteFish>();
    fish.Init(*this, tileData, isFirst, isLast);
    listFishes.emplace_back(fish);
    CreateCompanion(fish, nextTileData);

    if (isLast)
    {
        canCreateFinishLine = true;
        endLessStart = position.z + GAP_BETWEEN_ROUNDS;
        roadManager->LoopRoad({0, 0, endLessStart}, tileData.posZOrigin());
    }
    return fish;
}

void PoolContainer::CreateCompanion(NoteFish& fish, const TileData* nextTileData)
{
    const TileData& tile = fish.Tile();
    const Vec3 position = fish.Trans().Local.Position;
    const bool isOverGap = tile.isMainNote && tile.isInBlankRoad && !tile.isFirstNoteInBlankRoad;
    const bool isOnBridge = tile.isMainNote && tile.isInCharacterRoad && !tile.isFirstNoteInCharacterRoad;

    if (!isOverGap && tile.isEndNoteInCharacterRoad)
        Spawn(JUMP_PAD, {0, position.y, position.z}).Get<NoteJump>().Init(fish);
    else if (!isOverGap && isOnBridge)
        Spawn(CHARACTER_MARKER, position).Get<NoteCharacter>().Init(fish);
    else if (tile.isMainNote || tile.type == TileType::LongNoteEnd)
        Spawn(CushionFor(tile), position, CUSHION_CATEGORY).Get<NoteCushion>().Init(&fish, nextTileData);
}

// Spikes are laid in the first round only, where the chart puts them, however soon the next round is due.
void PoolContainer::SpawnObstacles()
{
    const std::vector<BaseTileData>& spikes = levelData->ListObstacleData;
    for (int spawned = 0; spawned < MOST_SPIKES_A_STEP && numObstacleGenerated < obstacleCount &&
                          IsInSight(spikes[numObstacleGenerated].posZOrigin());
         ++spawned)
        CreateNoteObstalce(spikes[numObstacleGenerated]);
}

void PoolContainer::CreateNoteObstalce(const BaseTileData& obstacle)
{
    Spawn(SPIKE, {obstacle.posX, 0, obstacle.posZOrigin()}, OBSTACLE_CATEGORY);
    ++numObstacleGenerated;
}

void PoolContainer::SpawnFinish()
{
    if (!std::exchange(isCreatedRoadEndGame, true))
        CreateRoadEndGame({0, 0, levelData->FinishLinePosZ});
    if (!IsInSight(levelData->FinishLinePosZ))
        return;
    CreateFinishLine();
    canCreateFinishLine = false;
    canCreateCoinEndGame = true;
}

void PoolContainer::CreateRoadEndGame(Vec3 pos)
{
    const float coinRoad = levelData->ListCoinPosZ.back() - levelData->FinishLinePosZ;
    const float runOut = RUN_OUT_ROAD_SECONDS * SpeedGameController::CurrentRunSpeed;
    const float length = coinRoad + runOut + TF_GameConfig::Instance().SightDistance;
    Spawn(FINISH_ROAD, pos).Get<RoadEndGame>().SetUp(MainGame::ThemeCatControl::GetNextTheme().Road, length);
}

void PoolContainer::CreateFinishLine()
{
    finishLine->Object().Local.Position = {0, 0, levelData->FinishLinePosZ};
    finishLine->TimeMoveToEndCoin =
        (levelData->ListCoinPosZ.back() - levelData->FinishLinePosZ) / SpeedGameController::CurrentRunSpeed;
    finishLine->SetActive(true);
}

void PoolContainer::SpawnCoinRow()
{
    const float z = levelData->ListCoinPosZ[numCoinRowGenerated];
    if (!IsInSight(z))
        return;
    if (startSpawnCoinTime == 0)
        startSpawnCoinTime = Time::Now();
    CreateRowCoin(z);
    if (++numCoinRowGenerated < std::ssize(levelData->ListCoinPosZ))
        return;
    canCreateCoinEndGame = false;
    finishCoinRoad->Object().Local.Position = {0, 0, z + COIN_ROAD_MARGIN};
    finishCoinRoad->Object().SetActive(true);
}

void PoolContainer::CreateRowCoin(float z)
{
    const std::vector<float> lanes = MapEditor::TF_LevelEditorConfig::Instance().AllLanePosX();
    const float phase = static_cast<float>(Time::Now() - startSpawnCoinTime) / ANIM_COIN_DURATION;
    const bool isLastRow = numCoinRowGenerated + 1 == TF_GameConfig::Instance().FinishCoinRows;
    for (const int lane : COIN_LANES)
        Spawn(COIN, {lanes.at(lane), 0, z}).Get<NoteCoin>().Init(Object(), phase, isLastRow);
}

void PoolContainer::CreateCoin(Vec3 worldPosition, float timeDelay)
{
    auto& coin = Spawn(COIN, worldPosition - Object().WorldPosition()).Get<NoteCoin>();
    coin.Init(Object(), 0, false);
    coin.DoScale(timeDelay);
}

void PoolContainer::SpawnEatFishFx(Vec3 worldPosition)
{
    Spawn(EAT_FISH_FX, worldPosition - Object().WorldPosition());
}

void PoolContainer::SpawnCushionRevive(Vec3 spawnPoint, float startTime)
{
    cushionRevive = Spawn(REVIVE_CUSHION, spawnPoint, CUSHION_CATEGORY).Get<CushionRevive>();
    cushionRevive->Setup(spawnPoint, startTime);
}
} // namespace Zendrik::Tunefurs

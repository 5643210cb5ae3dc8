// The road that slides toward the cat, and the spawner that hangs on it whatever comes into sight.
// Positions are local to the container unless they are called world positions.
#pragma once

#include "engine/Core/ClassWide.h"
#include "engine/Scene/GameObject.h"
#include "game/MainGame/Level/LevelDataModel.h"

namespace Engine
{
class Template;
}

namespace Zendrik::Tunefurs
{
class CatMovementController;
class CushionRevive;
class FinishCoinRoad;
class FinishTrigger;
class NoteCushion;
class NoteFish;
class RoadMainGameManager;

class PoolContainer final : public Component
{
public:
    static constexpr std::string_view CUSHION_CATEGORY = "Cushion";
    static constexpr std::string_view OBSTACLE_CATEGORY = "Obstacle";
    static constexpr float ANIM_COIN_DURATION = 3;

    static inline Handle<PoolContainer>& Instance = ClassWide<Handle<PoolContainer>>();

    Handle<FinishTrigger> finishLine;
    Handle<FinishCoinRoad> finishCoinRoad;
    Handle<RoadMainGameManager> roadManager;
    Handle<CatMovementController> catMovementController;

    std::vector<Handle<NoteFish>> listFishes; // neither taken nor passed, oldest first
    Handle<CushionRevive> cushionRevive;      // of the last rewind
    float endLessStart = 0;                   // added to the level's distances in the round that is being spawned

    // The level must live as long as the scene.
    void Init(LevelDataModel& level);
    GameObject& Trans() const { return Object(); }
    const LevelDataModel* Level() const { return levelData; } // none before Init

    bool IsRemainFish() const { return !listFishes.empty(); }
    NoteFish* FindFirstNoteActive() const;
    NoteFish* FindNextMainNote(float startTime) const;
    NoteFish* FindNextNote(float startTime) const;
    NoteFish* FindNextNoteTarget() const;
    float PosDesination() const; // world z of the finish line

    // Nearest first; `posZ` is a world z.
    std::vector<NoteCushion*> GetNextNoteCushions(float posZ, int maxSize) const;
    std::vector<NoteCushion*> GetNextNoteCushionsActive() const;

    static const Template& GetFishToSpawn(const TileData& tileData);
    void RemoveNoteFish(NoteFish& noteFish);
    void CreateCoin(Vec3 worldPosition, float timeDelay);
    void SpawnEatFishFx(Vec3 worldPosition);
    void StopMoveAndForceCatRunOut();
    void OnChangeColorRoad();

    // Posts the death, once, if the fish has gone by untaken.
    void CheckMissed(NoteFish& fish);

    void RewindPosition(Vec3 newPosition);
    void DisableCushions(Vec3 firstNotePos, const GameObject* cushionIgnore);
    void DisableObstacles(Vec3 untilPos); // from the cat up to that point
    void CreateCushionRevive(const NoteFish& firstNoteActive);

    // Brings back the road that the cat had left behind, and tells whether there is any at the point.
    bool RestoreGround(Vec3 point);

    // For a pause in a rest so long that there is no fish to wind back to.
    void StartMusicAtNextNote() { m_nextNoteStartsMusic = true; }

private:
    // After the cat has moved, so that both moves are swept together.
    int ExecutionOrder() const override { return 10; }
    void Awake() override;
    void Start() override;
    void Update() override;

    void Move();
    double DistanceToSongStart() const;
    void CheckMissingNote();
    bool HasGoneBy(const NoteFish& fish) const;
    float WorldZ(float z) const { return static_cast<float>(z + m_roadZ); }
    bool IsInSight(float z) const;

    void FillPools();
    void PrepareNotes();
    void CheckCreateNewNote();
    void SpawnNotes();
    void StartNextRound();
    void SpawnObstacles();
    void SpawnFinish();
    void SpawnCoinRow();
    NoteFish& CreateNextNote();
    NoteFish& CreateNoteFish(TileData& tileData, const TileData* nextTileData);
    void CreateCompanion(NoteFish& fish, const TileData* nextTileData);
    void CreateNoteObstalce(const BaseTileData& obstacle);
    void CreateRoadEndGame(Vec3 pos);
    void CreateFinishLine();
    void CreateRowCoin(float z);
    void SpawnCushionRevive(Vec3 spawnPoint, float startTime);
    GameObject& Spawn(const Template& kind, Vec3 position, std::string_view category = {});

    LevelDataModel* levelData = nullptr;
    int noteCount = 0;
    int obstacleCount = 0;
    int numTileGenerated = 0; // in this round
    int numObstacleGenerated = 0;
    int numCoinRowGenerated = 0;
    double startSpawnCoinTime = 0;
    bool canCreateFinishLine = false; // the finish, or the next endless round, is due
    bool canCreateCoinEndGame = false;
    bool isCreatedRoadEndGame = false;

    double m_roadZ = 0; // summed in single precision it would drift from the music
    bool m_nextNoteStartsMusic = false;
};
} // namespace Zendrik::Tunefurs

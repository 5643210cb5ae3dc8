// The lanes of the road, as charts are authored on them. The run takes the places of its coin rows from here.
#pragma once

#include "engine/Core/Math.h"
#include "engine/Tween/Ease.h"
#include "framework/Namespace.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace Zendrik::Tunefurs::MapEditor
{
// Three plain described floats that stand in for a Vec3 where a record is stored, with a
// conversion each way.
struct SerializableVector3
{
    // Doubles as the default constructor, giving the origin. It is not explicit, so a lone float
    // converts to a vector along x.
    SerializableVector3(float x = 0, float y = 0, float z = 0) : x(x), y(y), z(z) {}
    explicit SerializableVector3(Vec3 vector) : x(vector.x), y(vector.y), z(vector.z) {}

    Vec3 ToVector3() const { return {x, y, z}; }

    float x, y, z;
};
BOOST_DESCRIBE_STRUCT(SerializableVector3, (), (x, y, z))

// A note while it is being authored.
struct TileData
{
    // May lie outside the road: CalculateTilePosition clamps it to the nearest lane.
    int IndexLane = 0;
    float StartTime = 0;
    float EndTime = 0;
    std::vector<SerializableVector3> ControlPoints;
};

class TF_LevelEditorConfig
{
public:
    // The reference is mutable and shared, so a change made through it is seen by every later
    // caller.
    static TF_LevelEditorConfig& Instance();

    // Call it again after a change to laneWidth or amountLane: Instance works the lanes out only
    // while the list is empty, so the old places would otherwise stay.
    void InitSingleton();
    // Returns the places without storing them, yet does update maxIndexLane and lineSpacing, so
    // calling it alone can leave those out of step with the stored list.
    std::vector<float> AllLanePosX();

    int ClampIndexLane(int index) const;
    int ClosestIndexLane(Vec3 point) const;
    float LanePosX(int index) const;
    // Moves a point sideways onto a lane and leaves its height and its distance along the road
    // alone.
    Vec3 LanePos(int index, Vec3 current) const { return {LanePosX(index), current.y, current.z}; }
    Vec3 CalculateTilePosition(const TileData& tile) const;
    // Spans from the centre of the first lane to that of the last, so it is one lane less than
    // laneWidth: 6 at the defaults, where laneWidth is 7.
    float LaneWidth() const { return 2 * std::abs(LeftLanePoxX()); }
    float LeftLanePoxX() const { return LanePosX(0); }
    float RightLanePosX() const { return LanePosX(maxIndexLane); }

    float LineSpacing() const { return lineSpacing; }
    float ObstacleStepZ() const { return obstacleStepZ; }
    float IngameSpeed() const { return ingameSpeed; }
    const std::string& CustomDurationNote() const { return customDurationNote; }
    const std::string& CustomMinTimeBigNote() const { return customMinTimeBigNote; }
    float TileInfoPosX() const { return tileInfoPosX; }
    float RoadScrollingSpeed() const { return roadScrollingSpeed; }
    float VfxStepRate() const { return vfxStepRate; }
    float PlayerSpeed() const { return playerSpeed; }
    bool IsShowDebug() const { return isShowDebug; }
    float LeftLimit() const { return leftLimit; }
    const std::string& JumpFxName() const { return jumpFxName; }
    float FirstRestDistance() const { return firstRestDitance; }
    float MinTimePlayPerfect() const { return minTimePlayPerfect; }
    bool IsTest() const { return isTest; }
    float OffsetDespawn() const { return offsetDespawn; }
    int FinishCoinRows() const { return finishCoinRows; }
    float CoinTrailDuration() const { return coinTrailDuration; }
    Ease CoinTrailEase() const { return coinTrailEase; }
    float StepInLongNote() const { return stepInLongNote; }
    float MinTimeBigNote() const { return minTimeBigNote; }

    float laneWidth = 7; // of all lanes together
    // At least 1: with 0 the lane list stays empty and LanePosX throws.
    int amountLane = 7;
    float obstacleStepZ = 1.5f;
    // Road units for each second of a chart in CalculateTilePosition: a note at 2 s lies at z 63.
    float ingameSpeed = 31.5f;
    std::string customDurationNote = "DurationNote";
    std::string customMinTimeBigNote = "MinTimeBigNote";
    float tileInfoPosX = -10;
    float roadScrollingSpeed = 0;
    float vfxStepRate = 0;
    float playerSpeed = 0;
    bool isShowDebug = false;
    float leftLimit = 0;
    std::string jumpFxName;
    float firstRestDitance = 15;
    float minTimePlayPerfect = 0;
    bool isTest = false;
    float offsetDespawn = 0;
    int finishCoinRows = 0;
    float coinTrailDuration = 0;
    Ease coinTrailEase{};
    float stepInLongNote = 0;
    float minTimeBigNote = 1.5f;

private:
    // Follows from amountLane, and stays 0 until the lanes are worked out, which would clamp every
    // index to the first lane.
    int maxIndexLane = 0;
    float lineSpacing = 0;
    // In ascending order from the left, so an index into it is the lane's index.
    std::vector<float> listLanePosX;
};
// Leaves out the three private fields, as they are derived from laneWidth and amountLane and are
// worked out afresh.
BOOST_DESCRIBE_STRUCT(TF_LevelEditorConfig, (),
                      (laneWidth, amountLane, obstacleStepZ, ingameSpeed, customDurationNote, customMinTimeBigNote,
                       tileInfoPosX, roadScrollingSpeed, vfxStepRate, playerSpeed, isShowDebug, leftLimit, jumpFxName,
                       firstRestDitance, minTimePlayPerfect, isTest, offsetDespawn, finishCoinRows, coinTrailDuration,
                       coinTrailEase, stepInLongNote, minTimeBigNote))
} // namespace Zendrik::Tunefurs::MapEditor

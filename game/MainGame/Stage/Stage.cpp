/*
 * Builds the fixed part of the play scene from one configuration record and wires its pieces
 * together. BuildStage adds the camera rig first, then the road, the roadside rows and the theme
 * switcher, because the last of these needs both the rig's Horizon and the road's LeadIn. What has
 * to move with the road hangs under the container's object or, like the roadside loops, follows
 * it. What has to stay with the view hangs under the camera.
 */
#include "game/MainGame/Stage/Stage.h"

#include "engine/Animation/SkeletonAnimation.h"
#include "engine/Render/Camera.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Storage/Resources.h"
#include "game/MainGame/Road/RoadMainGameManager.h"
#include "game/MainGame/Road/RoadMesh.h"
#include "game/MainGame/Road/SimpleRoad.h"
#include "game/MainGame/Run/PoolContainer.h"
#include "game/MainGame/Stage/CameraController.h"
#include "game/MainGame/Stage/Landscape.h"
#include "game/MainGame/Stage/ObstacleLoop.h"
#include "game/MainGame/Stage/StageFraming.h"
#include "game/MainGame/Stage/StageLayout.h"
#include "game/MainGame/Themes/ThemeCatControl.h"
#include "game/MainGame/Themes/ThemeFxControler.h"
#include "game/MainGame/Zones/BlankRoad.h"

namespace Zendrik::Tunefurs
{
namespace
{
// One ObstacleLoop's worth of settings. X is a distance from the middle, which the loop uses on
// both sides, so a single row lines the left and the right.
struct RoadsideRow
{
    float X = 0;
    Vec2 Gap{1};
};
// Boost.Describe exposes just the members listed here, so a new field has to be added to the list
// too before code that goes by these descriptions can see it.
BOOST_DESCRIBE_STRUCT(RoadsideRow, (), (X, Gap))

struct StageConfig
{
    Vec3 CameraPosition{0};
    float FieldOfView = 0;
    float HorizonFromTop = 0;
    float SmoothFollowWidth = 0;
    float SmoothFollowSpeed = 0;
    Vec2 HazeDepths{0};
    Vec2 RoadsideRange{0}; // far enough behind the cat for a rewind to find things standing
    std::vector<RoadsideRow> RoadsideRows;
};
BOOST_DESCRIBE_STRUCT(StageConfig, (),
                      (CameraPosition, FieldOfView, HorizonFromTop, SmoothFollowWidth, SmoothFollowSpeed, HazeDepths,
                       RoadsideRange, RoadsideRows))

void BuildRoadsideThing(GameObject& root)
{
    constexpr Vec2 SIZE{3.4f, 4.25f};
    // The pivot lies 0.08 of the way up, so 0.34 of the 4.25 units hang below the point where the
    // thing stands.
    constexpr Vec2 FOOT{0.5f, 0.08f};
    // There is no picture yet: ObstacleObject::Init supplies one each time the loop takes the item
    // from its pool.
    auto& picture = root.Add<SpriteRenderer>(nullptr, SIZE, Facing::Billboard);
    picture.Pivot = FOOT;
    picture.SortingOrder = StageOrder::ROADSIDE;
    root.Add<Tunefur::ObstacleObject>().sprObstacle = picture;
}

// The loops keep a pointer to this, so it has to outlive them, which its static storage ensures.
const Template ROADSIDE_THING("Prefabs/Ingame/ObstacleObject", BuildRoadsideThing);

// The rig shakes and the camera on it follows, so that neither undoes the other's move.
CameraController& AddCamera(GameObject& stage, const StageConfig& config, GameObject& cat)
{
    GameObject& rig = stage.AddChild("CameraRig");
    auto& camera = rig.AddChild("Camera").Add<Camera>();
    camera.FieldOfView = config.FieldOfView;
    // The first haze depth is also the distance at which Floor::Draw stops leaving out the ground
    // under the road.
    camera.Distance = {WHITE, config.HazeDepths.x, config.HazeDepths.y};

    // StageFraming uses Eye and Horizon as early as Awake, so both are set here while the stage is
    // still being built. It writes the camera's local y and z and keeps its x.
    auto& framing = rig.Add<StageFraming>();
    framing.Eye = camera;
    framing.Horizon = camera.Object().AddChild("Horizon");
    framing.CameraPosition = config.CameraPosition;
    framing.HorizonFromTop = config.HorizonFromTop;

    auto& follow = rig.Add<CameraController>();
    follow.camTrans = camera.Object();
    // One camera fills both roles, so the road and its surroundings are seen from the same place.
    follow.mainCam = follow.envCam = camera;
    follow._followTarget = cat;
    follow.m_widthCameraRangeNew = config.SmoothFollowWidth;
    follow.m_speedMovementNew = config.SmoothFollowSpeed;
    return follow;
}

RoadMainGameManager& AddRoad(GameObject& stage, GameObject& movingRoad)
{
    auto& manager = stage.AddChild("RoadManager").Add<RoadMainGameManager>();
    manager.roadParent = movingRoad;
    manager.SegmentTemplate = &SIMPLE_ROAD;
    manager.BlankZoneTemplate = &Template::Get("Prefabs/Ingame/BlankRoad");
    manager.CharacterZoneTemplate = &Template::Get("Prefabs/Ingame/CharacterRoad");
    // The lead-in lies under the moving road and takes its pattern origin from there, so the
    // pattern travels with it. AddThemes reads this handle, so it must be set by then.
    manager.LeadIn = movingRoad.AddChild("LeadIn").Add<RoadMesh>();
    manager.LeadIn->PatternOrigin = movingRoad;
    return manager;
}

void AddRoadside(GameObject& stage, const StageConfig& config)
{
    for (const RoadsideRow& row : config.RoadsideRows)
    {
        // Each row gets a loop with its own pool and spawn position, so rows with different gaps
        // do not disturb one another.
        auto& loop = stage.AddChild("Roadside").Add<Tunefur::ObstacleLoop>();
        loop.ItemTemplate = &ROADSIDE_THING;
        loop.rangeVisible = config.RoadsideRange;
        loop.ranceDistanceGenObstacle = row.Gap;
        loop.posBorderX = row.X;
    }
}

void AddThemes(GameObject& stage, GameObject& horizon, PoolContainer& container, RoadMainGameManager& road)
{
    auto& scenery = horizon.AddChild("Scenery").Add<SkeletonAnimation>();
    // The scenery hangs 160 units before the camera, where hazing by depth would tint it as a
    // whole. The mist that Floor draws veils its foot instead.
    scenery.Haze = Hazing::None;
    scenery.SortingOrder = StageOrder::SCENERY;

    auto& themes = stage.AddChild("Themes").Add<ThemeCatControl>();
    themes.poolContainer = container;
    themes._roadspr = road.LeadIn;
    // The sky sits on the Horizon object itself, since Sky::Draw takes its lower edge from that
    // position. The object's scale is meant for the scenery below it and does not affect the sky.
    themes._bgr = horizon.Add<Sky>();
    themes.m_bgAnimation = scenery;
    // Hung under the container so that its world z changes with the road, which is what makes the
    // floor's tiles slide.
    themes.sprCaro = container.Trans().AddChild("Floor").Add<Floor>();
    themes.sprCaro->Road = road;
    stage.AddChild("HitEffects").Add<ThemeFxControler>();
}
} // namespace

Stage BuildStage(GameObject& scene, PoolContainer& container, GameObject& cat)
{
    const auto config = RequireRecord<StageConfig>("StageConfig");
    // Handles, because the objects come into being inside the callback and a reference could not
    // be bound later. The Stage returned holds plain references, valid as long as the scene keeps
    // these objects.
    Handle<CameraController> follow;
    Handle<RoadMainGameManager> road;
    scene.BuildChild("Stage", [&](GameObject& stage) {
        follow = AddCamera(stage, config, cat);
        road = AddRoad(stage, container.Trans());
        AddRoadside(stage, config);
        AddThemes(stage, *follow->Object().Get<StageFraming>().Horizon, container, *road);
    });
    return {*follow->mainCam, *follow, *road};
}
} // namespace Zendrik::Tunefurs

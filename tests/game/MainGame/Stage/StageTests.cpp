/*
 * Checks the road, themes, roadside and camera of a stage that is driven by hand. StageTest sets
 * up a headless host, the services and the stage in that order; a test then lays a chart by way of
 * GameManager and pushes the pool container back instead of running, so places on the road keep
 * their local coordinates while world ones shift. Run speed, first-note position and theme index
 * are statics that the tests set and the stage shares.
 */
#include "engine/Animation/SkeletonAnimation.h"
#include "engine/Core/Screen.h"
#include "engine/Host/Headless.h"
#include "engine/Particles/ParticleSystem.h"
#include "engine/Render/Camera.h"
#include "engine/Render/SpriteRenderer.h"
#include "framework/Manager/GameManager.h"
#include "game/MainGame/Level/LevelLoader.h"
#include "game/MainGame/Road/RoadMainGameManager.h"
#include "game/MainGame/Road/RoadMesh.h"
#include "game/MainGame/Road/SimpleRoad.h"
#include "game/MainGame/Run/PoolContainer.h"
#include "game/MainGame/Run/SpeedGameController.h"
#include "game/MainGame/Stage/CameraController.h"
#include "game/MainGame/Stage/Landscape.h"
#include "game/MainGame/Stage/ObstacleLoop.h"
#include "game/MainGame/Stage/Stage.h"
#include "game/MainGame/Stage/StageLayout.h"
#include "game/MainGame/Themes/ThemeCatControl.h"
#include "game/MainGame/Themes/ThemesInGameDatabase.h"
#include "game/MainGame/Zones/BlankRoad.h"
#include "services/LocalServices.h"
#include "tests/Support/EngineTest.h"

using namespace Zendrik;
using namespace Zendrik::Tunefurs;

namespace
{
using Zones = std::vector<MapEditor::BlankRoadEditorData>;
using Pairs = std::vector<RoadMainGameManager::NotePair>;
using Spans = std::vector<std::pair<float, float>>;

// A main note every second.
SongMusicDataModel ChartOf(int lastNote, Zones blank = {}, Zones character = {})
{
    SongMusicDataModel chart;
    for (int i = 0; i <= lastNote; ++i)
        chart.eventList.emplace_back(i, i, false, 0, i, true, TileType::Normal, 1);
    chart.blankRoads = std::move(blank);
    chart.characterRoads = std::move(character);
    return chart;
}

TEST(RoadPairs, EachZoneCutsTheLastSegment)
{
    // In the second case the zones 20 to 30 and 50 to 60 cut notes 0 to 100 into 0 to 20, 30 to 50
    // and 60 to 100. The others pin the edges: a zone at either end leaves no empty piece there,
    // nor do two zones that touch at 20, and a zone over everything leaves no pair at all.
    const std::tuple<Zones, Zones, Pairs> cases[] = {
        {{}, {}, {{0, 100}}},       {{{20, 30}}, {{50, 60}}, {{0, 20}, {30, 50}, {60, 100}}},
        {{{0, 5}}, {}, {{5, 100}}}, {{{10, 20}, {20, 30}}, {{90, 100}}, {{0, 10}, {30, 90}}},
        {{{0, 100}}, {{5, 9}}, {}},
    };
    for (const auto& [blank, character, pairs] : cases)
    {
        const SongMusicDataModel chart = ChartOf(100, blank, character);
        EXPECT_EQ(RoadMainGameManager::GenIndexSimpleRoads(chart, chart.eventList.back()), pairs);
    }
}

// The stage alone, with note n at 20 + 10 n, and a road that is moved by hand.
class StageTest : public EngineTest
{
protected:
    // A fatal failure in here keeps the test body from running, so no test reaches into an empty
    // m_stage.
    void SetUp() override
    {
        HeadlessOptions options;
        options.DataFolder = m_folder.Path();
        ASSERT_TRUE(ProvideHeadlessHost(options));
        Services::ProvideLocalServices();
        // Speed 10 over the second between two notes gives their spacing of 10, and this gives the
        // offset; the positions that the road tests expect rest on both.
        LevelLoader::startNotePositionZ = 20;
        SpeedGameController::CurrentRunSpeed = 10;
        m_container = NewObject().Add<PoolContainer>();
        m_cat = NewObject();
        m_stage.emplace(BuildStage(Scene(), *m_container, *m_cat));
        RunFrames();
    }

    RoadMainGameManager& Road() { return m_stage->RoadManager; }
    float CameraX() { return m_stage->MainCamera.Object().WorldPosition().x; }

    // Init is handed no chart and works from the one in GameManager, so that has to be set first.
    void Lay(SongMusicDataModel chart)
    {
        GameManager::Instance().CurrentSongMusicData = std::move(chart);
        Road().Init();
    }

    // The road comes to the cat: the container is put at -z, an absolute place, so a smaller z
    // than last time is a rewind. The frames afterwards let the stage react.
    void TravelTo(float z)
    {
        m_container->Trans().Local.Position.z = -z;
        RunFrames(2);
    }

    // Start and end of each segment in local coordinates, which TravelTo leaves alone, so lists
    // taken before and after a rebuild can be compared.
    Spans Segments()
    {
        Spans spans;
        for (const Handle<SimpleRoad>& road : Road().listSimpleRoads)
            spans.emplace_back(road->Object().Local.Position.z,
                               road->Object().Local.Position.z + road->meshCreator->Length);
        return spans;
    }

    Handle<PoolContainer> m_container;
    Handle<GameObject> m_cat;
    std::optional<Stage> m_stage;
};

TEST_F(StageTest, SegmentsReachJustBeyondTheirNotesAndAZoneThatNamesNoNoteIsSkipped)
{
    Lay(ChartOf(12, {{2, 4}}, {{8, 99}}));
    // Notes 0, 2, 4, 8 and 12 lie at 20, 40, 60, 100 and 140. Pieces end 2.5 past their last note
    // and begin 2.5 before their first, except that the first piece begins 17.5 before, where the
    // lead-in ends. The zone from 8 to 99 still cuts the road at 8 but opens no gap, so its
    // neighbours overlap from 97.5 to 102.5.
    EXPECT_EQ(Segments(), (Spans{{2.5f, 42.5f}, {57.5f, 102.5f}, {97.5f, 142.5f}}));
    EXPECT_EQ(Road().LeadIn->EndZ(), 2.5f);
    EXPECT_EQ(Road().listSimpleRoads[1]->roadSideFxs[0]->Effect.Rate, 9);

    EXPECT_EQ(Road().FindOnGround({0, 0, 70}), Road().listSimpleRoads[1].Get());
    // 50 falls in the gap from 42.5 to 57.5, where UnbrokenUntil just gives back the place it was
    // asked about. From -7, the lead-in and the first segment count as one stretch.
    EXPECT_EQ(Road().FindOnGround({0, 0, 50}), nullptr);
    EXPECT_EQ(Road().UnbrokenUntil(-7), 42.5f);
    EXPECT_EQ(Road().UnbrokenUntil(50), 50);
    TravelTo(100);
    EXPECT_EQ(Use<Scenes>().FindAll<RoadZone>().size(), 1u);
}

TEST_F(StageTest, OnlyPiecesThatHaveComeNearAreActiveAndARewindShowsTheGroundAgain)
{
    Zones gaps;
    for (int note = 10; note < 300; note += 10)
        gaps.push_back({note, note + 2});
    Lay(ChartOf(300, gaps));
    // 29 gaps make 30 segments. The first runs from 2.5 to 122.5 and the second begins at 137.5,
    // so only one is active yet, and no zone.
    EXPECT_EQ(Use<Scenes>().FindAll<SimpleRoad>().size(), 1u);
    EXPECT_EQ(Use<Scenes>().FindAll<RoadZone>().size(), 0u);

    TravelTo(130);
    GameObject& first = Road().listSimpleRoads[0]->Object();
    EXPECT_TRUE(Road().listSimpleRoads[1]->Object().IsActive());
    // At 130 the first segment, which ends at 122.5, has been passed. Switching it off by hand
    // means that the rewind to 110 has to switch it on again.
    first.SetActive(false);

    EXPECT_TRUE(Road().FindOnGround({0, 0, 110}));
    TravelTo(110);
    EXPECT_TRUE(first.IsActive());
    EXPECT_EQ(Use<Scenes>().FindAll<SimpleRoad>().size(), 2u);
}

TEST_F(StageTest, AThemeChangeKeepsEverySegmentInPlaceAndOldRoundsAreGivenUp)
{
    Lay(ChartOf(20, {{5, 8}}));
    for (int round = 1; round <= 30; ++round)
    {
        // The charted road ends at 222.5, 2.5 past note 20, so the rounds follow at 225, 450 and
        // so on, each added while 60 short of it.
        const float start = 225.0f * static_cast<float>(round);
        TravelTo(start - 60);
        Road().LoopRoad({0, 0, start}, 220);
        const Spans before = Segments();

        // Anything placed anew from note times would shift with the speed, so raising it here
        // shows that the rebuild keeps the old positions.
        SpeedGameController::CurrentRunSpeed += 1;
        ++ThemeCatControl::CurrentTheme;
        Road().ClearListSimpleRoads();
        ASSERT_EQ(Segments(), before);
        EXPECT_EQ(Road().listSimpleRoads.back()->meshRenderer->Picture,
                  ThemesInGameDatabase::Instance().GetCurrentTheme().Road);
        EXPECT_TRUE(Road().FindOnGround({0, 0, start - 60}));
    }
    RunFrames();
    EXPECT_EQ(Road().listSimpleRoads.size(), 2u);
    // Counted apart from the list, since an object could leave the list and still stay in the
    // scene.
    EXPECT_LE(m_container->Trans().Children().size(), 5u);
}

TEST_F(StageTest, AThemeChangeDressesSkyFloorHazeAirAndRoadside)
{
    ThemeCatControl::CurrentTheme = 2;
    // The event carries no theme index, so CurrentTheme has to be set before it is posted.
    PostEvent(*this, TunefursEventID::OnChangeTheme);
    RunFrames();

    const ThemesInGameConfig& theme = ThemesInGameDatabase::Instance().GetTheme(2);
    EXPECT_EQ(Use<Scenes>().Find<Sky>()->Picture, theme.BGTexture);
    EXPECT_EQ(Use<Scenes>().Find<Floor>()->Picture, theme.CaroSprite);
    EXPECT_EQ(m_stage->MainCamera.Distance.Tint, theme.HazeColor);
    EXPECT_EQ(&ThemeCatControl::GetNextTheme(), &ThemesInGameDatabase::Instance().GetTheme(0));
    EXPECT_EQ(Use<Scenes>().Find<SkeletonAnimation>()->CurrentAnimation(0), theme.AnimationNameIntro);

    const auto air = Use<Scenes>().FindAll<EnviromentTheme>();
    // Exactly one, so the air of the former theme must be gone as well.
    ASSERT_EQ(air.size(), 1u);
    EXPECT_TRUE(air[0]->_particleSystem->IsPlaying());
    for (const auto* thing : Use<Scenes>().FindAll<Tunefur::ObstacleObject>())
        EXPECT_EQ(thing->sprObstacle->Picture, theme.obstacleSprites.at(static_cast<std::size_t>(thing->id)));
}

TEST_F(StageTest, TheRoadsideKeepsUpOnBothSidesWithoutGrowing)
{
    for (float z = 0; z <= 3000; z += 25)
        TravelTo(z);
    const auto things = Use<Scenes>().FindAll<Tunefur::ObstacleObject>();
    EXPECT_LT(things.size(), 80u);
    // Multiplying by side folds the left half onto the right, so one comparison serves both. World
    // positions make 0 to 60 the stretch just ahead, however far the road has travelled.
    for (const float side : {-1.0f, 1.0f})
        EXPECT_TRUE(std::ranges::any_of(things, [side](const auto* thing) {
            const Vec3 position = thing->Object().WorldPosition();
            return position.x * side > ROAD_WIDTH / 2 && position.z > 0 && position.z < 60;
        }));
}

TEST_F(StageTest, EitherFollowGoesPartOfTheWayAndTheSmoothOneIgnoresATremble)
{
    m_cat->Local.Position.x = 1.3f;
    RunFrames();
    // The first follow aims at 0.7 for a cat at 1.3 and covers a share of 4 * FRAME of the
    // distance in one frame.
    EXPECT_NEAR(CameraX(), 0.7 * 4 * FRAME, 1e-4);
    m_stage->CameraFollow.ShakeCamera();
    RunSeconds(0.2);
    // This shake starts 0.2 s after the other; once both are over, the camera must rest at 0.7
    // with no offset left behind.
    m_stage->CameraFollow.ShakeCamera();
    RunSeconds(3);
    EXPECT_NEAR(CameraX(), 0.7, 1e-3);

    GameManager::Instance().RemoteConfigData().VersionCamera = 1;
    m_stage->CameraFollow.SetupCameraVersion();
    m_stage->CameraFollow.camTrans->Local.Position.x = 0;
    const float resting = CameraX();
    for (int frame = 0; frame < 60; ++frame)
    {
        m_cat->Local.Position.x = frame % 8 < 4 ? 0.04f : -0.04f;
        RunFrames();
    }
    // Compared exactly, as even a slight drift would mean that the camera follows a swing of 0.04.
    EXPECT_EQ(CameraX(), resting);
    m_cat->Local.Position.x = -2;
    RunSeconds(1);
    EXPECT_NEAR(CameraX(), -2 * m_stage->CameraFollow.m_widthCameraRangeNew / 1.3, 0.15);
}

TEST_F(StageTest, OnAnyScreenTheCatIsLowAndAtEitherEdgeStillInView)
{
    m_cat->Local.Position.x = 2;
    RunSeconds(2);
    for (const auto& [width, height] : {std::pair{1080, 1920}, {1080, 2520}, {1536, 2048}, {1920, 1080}})
    {
        Use<Screen>().Width = width;
        Use<Screen>().Height = height;
        RunFrames();
        // A share of the screen, counted from the bottom in y, so that the same figures hold from
        // 9:21 to 16:9.
        const auto shareOf = [&](Vec3 point) {
            return Vec2(m_stage->MainCamera.WorldToScreenPoint(point)) / Use<Screen>().Size();
        };
        EXPECT_NEAR(shareOf({0, FLOOR_Y, HORIZON_Z}).y, 0.7, 0.002) << width << "x" << height;
        EXPECT_NEAR(shareOf(Use<Scenes>().Find<Sky>()->Object().WorldPosition()).y, 0.7, 0.002);
        EXPECT_NEAR(shareOf(Vec3(0)).y, 0.22, 0.04);
        EXPECT_LT(shareOf({2.6f, 0, 0}).x, 0.9f);
    }
}
} // namespace

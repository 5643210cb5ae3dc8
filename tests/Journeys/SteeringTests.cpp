// The steering finger, which the other journeys lean on to win a run, at the frame rates that a phone may have. It can
// do no more than a player's finger, so a chart that it wins is one that a player could win.
#include "engine/Core/Screen.h"
#include "game/MainGame/Level/ChartReader.h"
#include "tests/Support/RunJourney.h"

#include <ranges>

namespace
{
using Drive::SteeredTouch;
using namespace Engine;

class Steering : public RunJourney, public testing::WithParamInterface<int>
{
protected:
    void SetUp() override { m_options.Fps = GetParam(); }

    // With no life to fall back on, and the frames `phase` of one later against the song.
    void Win(int notes, double seconds = 20, double phase = 0)
    {
        StartSteering();
        Game().Hitch(phase / GetParam()); // while the first fish is still far
        ASSERT_TRUE(Progresses(notes, seconds)) << "at note " << Record::NumTileTaked;
        ASSERT_TRUE(Reaches("GameResult"));
    }

    int CountSteered(TouchPhase phase) const
    {
        return static_cast<int>(std::ranges::count(SteeredTouches(), phase, &SteeredTouch::Phase));
    }
};

// The tightest charts that a cat steered once a frame at 30 frames a second can follow: at 0.1 s a note a fish is met
// within 24 ms of its moment, and the limits of the cat are 0.7 short of the outermost lanes.
TEST_P(Steering, WinsTheTightestChartsThatAPlayerCould)
{
    TestChart inTurn(0.1f);
    inTurn.InTurn(-3, 3, 16, 0.2f);
    TestChart crossings(0.1f);
    for (int i = 0; i < 16; ++i)
        crossings.Note(i % 2 ? 3.0f : -3.0f, Type::Normal, i % 4 == 1 ? 0.185f : 0.5f);
    TestChart nearLanes(0.1f);
    nearLanes.InTurn(-1.6f, 1.6f, 16, 0.06f);
    TestChart betweenSpikes(0.1f);
    for (int i = 0; i < 8; ++i)
    {
        betweenSpikes.Note(i % 2 ? 3.0f : -3.0f, Type::Normal, 0.2f);
        betweenSpikes.Note(0, Type::Normal, 0.2f);
        betweenSpikes.Spike(-0.9f).Spike(0.9f);
    }

    const struct
    {
        const char* Name;
        const TestChart& Chart;
    } cases[] = {{"the outermost lanes in turn", inTurn},
                 {"crossings from one outermost lane to the other", crossings},
                 {"nearer lanes, each fish met from the side of the next", nearLanes},
                 {"a fish between spikes", betweenSpikes}};
    for (const auto& test : cases)
        for (const double phase : {0.0, 0.25, 0.5, 0.75})
        {
            SCOPED_TRACE(testing::Message() << test.Name << ", " << phase << " of a frame later");
            GoHome();
            Open(test.Chart);
            Record::IsEndLessMode = false; // which the stars of the case before would switch on
            Game().Notes();
            Win(test.Chart.Count(), 20, phase);
            EXPECT_EQ(std::ssize(Game().Notes()), test.Chart.Count());
        }
}

// Spikes pass just after a fish on the side of the next: the cat has to take the fish on its far side and hold there
// until they have gone, or cross to the far side of the next while the fish is still being met, and then in a frame
// or two to the next fish.
TEST_P(Steering, TakesAFishOnItsFarSideFromTheSpikesThatComeAfterIt)
{
    TestChart holding(0.1f);
    holding.Note(1.95f);
    holding.Spike(1.55f, 0.035f);
    holding.Note(1.38f, Type::Normal, 0.072f);
    holding.Note(2.85f, Type::Normal, 0.148f);
    holding.Spike(-0.96f, -0.1f);
    holding.Note(-2.0f, Type::Normal, 0.102f);
    TestChart crossing(0.1f);
    crossing.Note(0.76f);
    crossing.Note(-2.21f, Type::Normal, 0.233f);
    crossing.Note(0.62f, Type::Normal, 0.068f);
    crossing.Spike(1.36f, 0.151f).Spike(0.88f, 0.155f);
    crossing.Note(1.96f, Type::Normal, 0.185f);
    crossing.Note(0.12f, Type::Normal, 0.061f);

    for (const TestChart& chart : {holding, crossing})
    {
        GoHome();
        ASSERT_TRUE(Zendrik::Tunefurs::ReadChart(ToJson<SongMusicDataModel>(chart), 0.1f));
        Open(chart);
        Record::IsEndLessMode = false; // which the stars of the chart before would switch on
        Win(chart.Count());
    }
}

TEST_P(Steering, WinsOdeToJoy)
{
    GoHome();
    ASSERT_TRUE(Game().Play(1));
    ASSERT_TRUE(Reaches("MainGame"));
    Win(Record::MaxPerfectNote, 75);
    EXPECT_EQ(std::ssize(Game().Notes()), Record::MaxPerfectNote);
}

// Under the drag by velocity at this remote speed one swipe across the window takes the cat 1.3 of the 4 between the
// lanes, so the finger is lifted at one edge and put down at the other to go on.
TEST_P(Steering, LiftsTheFingerToGoOnPastTheEdgeOfTheWindow)
{
    GoHome(R"({"RemoteConfig": {"NewMove": "0", "PlayerSpeed2": "0.1"}})");
    TestChart chart;
    chart.InTurn(-2, 2, 8, 0.9f);
    Open(chart);
    Win(chart.Count());

    EXPECT_GT(CountSteered(TouchPhase::Ended), chart.Count()); // more than one a crossing
    EXPECT_EQ(CountSteered(TouchPhase::Began), CountSteered(TouchPhase::Ended));
    const auto [left, right] =
        std::ranges::minmax(SteeredTouches() | std::views::transform([](const auto& touch) { return touch.Pixel.x; }));
    EXPECT_GE(left, 0);
    EXPECT_LT(right, Use<Screen>().Size().x);
    EXPECT_GT(right - left, Use<Screen>().Size().x / 2);
}

INSTANTIATE_TEST_SUITE_P(FramesASecond, Steering, testing::Values(30, 50, 60, 144));
} // namespace

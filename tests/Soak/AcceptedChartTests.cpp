// Charts written at random, as a careless or hostile server might: each that the reader accepts is won by a finger
// that does no more than a player's, at the slowest frame rate that the game is played at and at the rates above it.
#include "engine/Core/Random.h"
#include "engine/Storage/Json.h"
#include "game/MainGame/Level/ChartReader.h"
#include "tests/Soak/Soak.h"
#include "tests/Support/RunJourney.h"

#include <fmt/core.h>

using namespace Engine;
using namespace Zendrik::Tunefurs;

namespace
{
class AcceptedChartSoak : public RunJourney, public testing::WithParamInterface<int>
{
protected:
    // Sixteen fish anywhere across the lanes, from as close as may be to far apart, on a quick or a slow road, and
    // spikes anywhere among them.
    TestChart AnyChart()
    {
        constexpr float SLOTS[] = {0.1f, 0.15f, 0.3f};
        TestChart chart(SLOTS[m_random.Range(0, 3)]);
        for (int i = 0; i < 16; ++i)
            chart.Note(m_random.Range(-3.0f, 3.0f), Type::Normal, m_random.Range(SHORTEST_NOTE_GAP, 0.45f));
        for (int spikes = m_random.Range(0, 12); spikes > 0; --spikes)
            chart.obstacleList.push_back({m_random.Range(0.0f, chart.LastTime()), m_random.Range(-3.0f, 3.0f)});
        return chart;
    }

    TestChart AcceptedChart()
    {
        for (;;)
            if (TestChart chart = AnyChart(); ReadChart(ToJson<SongMusicDataModel>(chart), 0.1f))
                return chart;
    }

    Random m_random{static_cast<std::uint64_t>(GetParam())};
};

TEST_P(AcceptedChartSoak, IsWonByAFingerThatDoesNoMoreThanAPlayersAtEveryFrameRate)
{
    m_options.Fps = GetParam();
    GoHome();
    for (int round = SoakLength(4, 200); round > 0; --round)
    {
        const TestChart chart = AcceptedChart();
        SCOPED_TRACE(ToJson<SongMusicDataModel>(chart));
        Open(chart);
        Record::IsEndLessMode = false; // which the stars of the chart before have earned
        StartSteering();
        ASSERT_TRUE(Progresses(chart.Count(), 20)) << "at note " << Record::NumTileTaked;
        ASSERT_TRUE(Reaches("GameResult"));
        GoHome();
    }
}

INSTANTIATE_TEST_SUITE_P(FramesASecond, AcceptedChartSoak, testing::Values(30, 50, 60, 144));
} // namespace

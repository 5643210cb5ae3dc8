// A note is taken when it is heard. These listen to the mix, and compare it with what the cat did.
#include "engine/Audio/Audio.h"
#include "framework/Sound/SoundManager.h"
#include "tests/Support/RunJourney.h"

using namespace Zendrik;

namespace
{
// Uneven gaps, so that a song that is out by whole notes does not seem to fit.
TestChart UnevenChart(float seconds, float slot)
{
    TestChart chart(slot);
    chart.Note(0);
    for (int i = 1; chart.LastTime() < seconds; ++i)
        chart.Note(std::sin(static_cast<float>(i)), TestChart::Type::Normal,
                   0.25f + 0.037f * static_cast<float>(i * 5 % 7));
    return chart;
}

class RunTiming : public RunJourney, public testing::WithParamInterface<int>, public Tracked
{
protected:
    void SetUp() override
    {
        m_options.Fps = GetParam();
        GoHome();
        SoundManager::Instance().ChangeSoundSetting(); // effects off
    }

    void StartListening()
    {
        m_listeningSince = Game().Clock();
        Use<Audio>().Mixed.Add(*this, [this](std::span<const std::int16_t> samples) { m_ear.Hear(samples); });
        StartSteering();
    }

    // Nobody sees or steers the notes that fall into a long frame, so they are left out.
    void Hitch()
    {
        Collect();
        Game().Hitch(0.3);
        Game().Notes();
    }

    void ExpectInTime(std::size_t leastNotes)
    {
        Collect();
        Game().Step(0.1);
        ASSERT_GE(m_taken.size(), leastNotes);
        ASSERT_FALSE(m_ear.Onsets.empty());
        double worst = 0;
        for (const Drive::TakenNote& note : m_taken)
        {
            const auto apart = [&](double onset) { return std::abs(m_listeningSince + onset - note.Clock); };
            const double error = apart(std::ranges::min(m_ear.Onsets, {}, apart));
            ASSERT_LE(error, 1.0 / GetParam() + 0.003) << "note " << note.IndexNote << " at " << note.Clock;
            worst = std::max(worst, error);
        }
        RecordProperty("WorstMicroseconds", RoundToInt(worst * 1e6));
    }

private:
    void Collect() { std::ranges::copy(Game().Notes(), std::back_inserter(m_taken)); }

    ClickDetector m_ear;
    double m_listeningSince = 0;
    std::vector<Drive::TakenNote> m_taken;
};

TEST_P(RunTiming, HoldsFromTheFirstNoteToTheLastOfFiveMinutes)
{
    const TestChart chart = UnevenChart(300, 0.127f);
    Open(chart);
    StartListening();
    ASSERT_TRUE(Progresses(chart.Count(), 305));
    ExpectInTime(chart.eventList.size());
}

TEST_P(RunTiming, HoldsAfterHitchesAPauseAndAContinue)
{
    TestChart chart = UnevenChart(8, 0.3f);
    const int beforeTheMiss = chart.Count();
    chart.Notes({-2, 2, 0, 1, 0, -1, 0});
    Open(chart);
    StartListening();

    // The first hitch holds the start of the music.
    ASSERT_TRUE(RunUntil([] { return Road().FindFirstNoteActive() && Cat().SecondsUntil(Road().Trans()) < -1.03f; }));
    ASSERT_EQ(Record::NumTileTaked, 0);
    Hitch();
    ASSERT_GT(Record::NumTileTaked, 0);
    ASSERT_TRUE(Progresses(6));
    Hitch();

    ASSERT_TRUE(Progresses(12));
    Pause();
    Resume();

    ASSERT_TRUE(Progresses(beforeTheMiss));
    Game().Steer(false);
    WatchAnAdToContinue();
    Game().Steer(true);
    ASSERT_TRUE(Press("OnButtonResumeGame"));
    ASSERT_TRUE(Progresses(chart.Count()));
    ExpectInTime(chart.eventList.size() - 4);
}

TEST_P(RunTiming, ComesBackAfterAPauseInALongRest)
{
    TestChart chart(0.1f);
    chart.Note(0);
    chart.Note(1, Type::Normal, 3);
    chart.Note(0, Type::Normal, 0.4f);
    Open(chart);
    StartListening();
    ASSERT_TRUE(Progresses(1));
    ASSERT_FALSE(Road().IsRemainFish());
    Pause();
    Resume();
    ASSERT_TRUE(Progresses(3));
    ExpectInTime(3);
}

TEST_P(RunTiming, HoldsThroughEndlessRoundsThatSpeedUp)
{
    TestChart chart = UnevenChart(9, 0.2f);
    for (const int index : {4, 9, 15, 20})
        chart.eventList[index].TileType = Type::ColorFul;
    OpenEndless(chart);
    StartListening();

    // By now the next round is in sight, and has asked for the start box.
    ASSERT_TRUE(Progresses(2 * chart.Count() - 2));
    Pause();
    Resume();
    ASSERT_TRUE(Progresses(4 * chart.Count()));
    EXPECT_GT(Speed(), 1.9f * 20);
    ExpectInTime(4 * chart.eventList.size());
}

INSTANTIATE_TEST_SUITE_P(FramesASecond, RunTiming, testing::Values(30, 60, 144), testing::PrintToStringParamName());
} // namespace

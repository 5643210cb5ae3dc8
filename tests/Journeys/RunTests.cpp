/*
 * Plays whole runs on small charts built for the purpose, and at the end on the songs and
 * tutorials that ship, and compares the run's record, the cat and the road with what the chart
 * asks for. A test goes home, opens a chart, starts the run steered or with no finger, then steps
 * until a number of notes, a scene or a condition is reached. The record and the profile are
 * shared by the game and the tests, so lives and the endless flag are set before the start that
 * relies on them.
 */
#include "engine/Audio/Audio.h"
#include "engine/Storage/Preferences.h"
#include "engine/UI/Text.h"
#include "framework/GameData/ZKPlayerPrefsDefine.h"
#include "framework/Sound/SoundManager.h"
#include "framework/UI/UIPopUp.h"
#include "game/MainGame/Cat/CatMovementController.h"
#include "game/MainGame/Cushions/CushionRevive.h"
#include "game/MainGame/Level/TF_GameConfig.h"
#include "game/MainGame/Notes/NoteFish.h"
#include "game/MainGame/Notes/NoteObstacle.h"
#include "game/MainGame/Road/RoadMesh.h"
#include "game/MainGame/Themes/ThemeCatControl.h"
#include "game/MainGame/Themes/ThemesInGameDatabase.h"
#include "game/Screens/Result/QP_ResultController.h"
#include "tests/Support/RunJourney.h"

using namespace Zendrik;
using namespace Zendrik::Tunefurs;

namespace
{
// Chains appends in road order, so the order of the calls is the order in which things are met. A
// spike with one argument stands level with the note before it; the second argument puts it that
// many seconds later, so half a slot lies midway to the next note.
TestChart EveryKindOfThing(float slot)
{
    TestChart chart(slot);
    chart.Notes({0, 2, -2}).Spike(-2.5f, slot / 2).Notes({2, 1}).Spike(0).Spike(2).Notes({-1}).Spike(-1, slot / 2);
    chart.Note(-1).shortNoteType = TypeShortNote::Inclined;
    chart.Note(1.5f).shortNoteType = TypeShortNote::Inclined;
    chart.Note(0).shortNoteType = TypeShortNote::MoveHor;
    chart.Note(1, TileType::Big).specialShortNoteType = TypeSpecialShortNote::Circle;
    chart.Slide(-2, 1).Note(2, TileType::ColorFul);
    for (const auto button : {TypeSpecialShortNote::ButtonCoin, TypeSpecialShortNote::ButtonMove})
    {
        EventNoteData& note = chart.Note(0);
        note.specialShortNoteType = button;
        // The button acts on the three notes appended after it, so this number and the length of
        // that list go together.
        note.amountAffectedNote = note.amountLane = 3;
        note.directionMoveByButton = -1;
        chart.Notes({1, 0, -1});
    }
    // A zone is given by note indices, so it is pushed before its own notes are added, while
    // Count() is still the index of the first of them.
    chart.blankRoads.push_back({chart.Count(), chart.Count() + 9});
    chart.Notes({2, -1, 1}).Slide(1, -1).Notes({0, 0, 1});
    chart.characterRoads.push_back({chart.Count(), chart.Count() + 4});
    chart.Notes({0, -1, 1, 2, 0, -2});
    return chart;
}

// The road moves and the cat stays at z 0, so IsRoadUnder(0) asks for ground beneath the cat. A
// segment without a picture is no road. Both ends are inclusive, so the seam between two segments
// counts as ground.
bool IsRoadUnder(float worldZ)
{
    return std::ranges::any_of(Use<Scenes>().FindAll<RoadMesh>(), [worldZ](const RoadMesh* road) {
        return road->Picture && road->Object().WorldPosition().z <= worldZ && worldZ <= road->EndZ();
    });
}

// Counts the root as well: a root with two childless children gives 3.
std::size_t CountObjects(const GameObject& root)
{
    std::size_t count = 1;
    for (const auto& child : root.Children())
        count += CountObjects(*child);
    return count;
}

// Starts at home with the default settings. Tests that need other settings, another frame rate or
// a first launch use RunJourney itself and go home on their own.
class TheRun : public RunJourney
{
protected:
    void SetUp() override { GoHome(); }

    static Vec3 CatPosition() { return Cat().Trans().WorldPosition(); }

    // With no finger on the screen.
    void StartWithLives(int lives)
    {
        Profile().SetLifeAmount(lives);
        ASSERT_TRUE(Press("OnButtonStartGame"));
    }

    void DragCatTo(float x)
    {
        // Turns the distance into finger travel: at 0.01 units a pixel, going from x 2 to x 0 is
        // -200 pixels, so the finger lifts at 70. The frame between down and up lets the game see
        // where the drag began.
        const float pixels = (x - CatPosition().x) / Cat().mover->UnitsPerPixel();
        Game().TouchDown({270, 700});
        Game().StepFrame();
        Game().TouchUp({270 + pixels, 700});
        Game().StepFrame();
    }
};

TEST_F(TheRun, APerfectOneEndsInTheResultWithItsScoreAndStars)
{
    TestChart chart;
    for (int i = 0; i < 25; ++i)
        chart.Note(i % 2 ? 1.5f : -1.5f);
    Open(chart);
    StartSteering();

    std::vector<int> starsAt;
    ASSERT_TRUE(RunUntil(
        [&] {
            // Notes how many tiles had been taken in the frame in which a star was won. The loop
            // ends with the scene, so the last star is recorded before that.
            if (Manager().Song_CurrentStar > std::ssize(starsAt))
                starsAt.push_back(Record::NumTileTaked);
            return Game().Scene() == "GameResult";
        },
        25));
    // Thirds of 25 notes, rounded up: 8.3 gives 9, 16.7 gives 17, and the last star needs all 25.
    EXPECT_EQ(starsAt, (std::vector{9, 17, 25}));
    // Perfect notes in a row score 1, 2, 3 and so on. The total fits a bonus that stops growing at
    // 20: 1 to 20 make 210, and five more at 20 make 100.
    EXPECT_EQ(Record::SumScore, 310);
    EXPECT_EQ(Record::Coin, TF_GameConfig::Instance().FinishCoinRows);
    Game().Step(1);
    EXPECT_EQ(Profile().Music_GetStarTaked(SONG_ID), 3);
    EXPECT_EQ(Analytics().Count("song_end"), 1);
}

TEST_F(TheRun, AFishOffCentreIsGreatAndRestartsTheBonus)
{
    TestChart chart;
    chart.Notes({0, 0.5f, 0.9f, 0}).Note(0, Type::LongNoteNormal);
    chart.Note(2, Type::ColorFul);
    Open(chart);
    StartWithLives(0);
    ASSERT_TRUE(Progresses(6));
    EXPECT_EQ(Record::SumPerfect, 5);
    // Centred and 0.5 off are both perfect and score 1 and 2. At 0.9 the note is great, scores 1
    // and breaks the row, so the next one scores 1 again. The long note scores 0 but still
    // lengthens the row, which is why the last one scores 3.
    EXPECT_EQ(Record::SumScore, 1 + 2 + 1 + 1 + 0 + 3);
}

TEST_F(RunJourney, SteeringTakesEveryKindOfThingAtAnySpeed)
{
    const struct
    {
        float Slot;
        int Fps;
        const char* Settings;
    } cases[] = {
        {0.1f, 30, "{}"}, {0.1f, 144, "{}"}, {0.6f, 60, "{}"}, {0.25f, 60, R"({"RemoteConfig": {"NewMove": "0"}})"}};
    for (const auto& test : cases)
    {
        SCOPED_TRACE(testing::Message() << test.Slot << " s a note at " << test.Fps);
        m_options.Fps = test.Fps;
        GoHome(test.Settings);
        const TestChart chart = EveryKindOfThing(test.Slot);
        Open(chart);
        // Stars won in the case before can switch endless mode on, and then this run would have no
        // end.
        Record::IsEndLessMode = false;
        StartSteering();
        // Stops on a death as well, so that a failed case shows in the checks below at once
        // instead of after 40 s.
        ASSERT_TRUE(RunUntil([] { return Record::IsEndGame || !Record::IsPlaying(); }, 40));
        EXPECT_EQ(std::ssize(Game().Notes()), chart.Count());
        // One coin for each of the three notes under the coin button. The coin rows past the
        // finish line have not been reached yet.
        EXPECT_EQ(Record::Coin, 3);
        EXPECT_EQ(ThemeCatControl::CurrentTheme, 1);
        ASSERT_TRUE(Reaches("GameResult"));
    }
}

TEST_F(TheRun, TheCatLandsAsEachNoteArrives)
{
    TestChart chart;
    for (const float gap : {0.3f, 0.3f, 0.9f, 0.2f, 1.6f})
        chart.Note(0, Type::Normal, gap);
    Open(chart);
    StartSteering();
    for (int note = 1; note <= chart.Count(); ++note)
    {
        // The peak is measured afresh between one note and the next. The cat must have risen above
        // 0.4 and be back below 0.1 in the frame that takes the note, for a gap of 0.2 s as for
        // one of 1.6 s, so the jump has to be timed by the gap.
        float highest = 0;
        ASSERT_TRUE(RunUntil([&] {
            highest = std::max(highest, CatPosition().y);
            return Record::NumTileTaked == note;
        }));
        EXPECT_GT(highest, 0.4f) << note;
        EXPECT_LT(CatPosition().y, 0.1f) << note;
    }
}

TEST_F(TheRun, ADeathSpendsALifeAndProtectsForThreeSeconds)
{
    // With no finger the cat stays at x 0 and misses the notes at 2. The first miss costs the only
    // life; the second and the spike fall within the protection; the one after the ten straight
    // notes ends the run.
    Open(TestChart().Notes({0, 2, 2, 0}).Spike(0).Straight(10).Notes({2, 0}));
    StartWithLives(1);
    ASSERT_TRUE(RunUntil([] { return Record::IsImmortal; }));
    EXPECT_EQ(Profile().LifeAmount(), 0);
    // Just short of the three seconds, so the protection must still be on.
    Game().Step(2.9);
    EXPECT_TRUE(Record::IsImmortal && Record::IsPlaying());
    EXPECT_EQ(Analytics().Count("song_fail"), 2); // once for each missed note

    ASSERT_TRUE(Shows("UI_PopUp_Continue"));
    // After a missed note the cat falls through the road before the popup comes, unlike after a
    // spike.
    EXPECT_LT(CatPosition().y, -3);
    EXPECT_FALSE(SoundManager::Instance().IsSongPlaying());
    EXPECT_EQ(Record::NumTileTaked, 14); // the two that went by count as progress
    ASSERT_TRUE(Reaches("GameResult"));
}

TEST_F(TheRun, AnAdBuysAContinueAfterASpikeAndANoteCanBeMissedAgain)
{
    // The cat stays at x 0 and meets the spike 0.15 s after the second note, with no life left.
    Open(TestChart().Notes({0, 0}).Spike(0, 0.15f).Notes({2, 0, 0}));
    StartWithLives(0);
    ASSERT_TRUE(RunUntil([] { return !Record::IsPlaying(); }));
    EXPECT_TRUE(IsShown("UI_PopUp_Continue")); // at once, with no fall
    WatchAnAdToContinue();
    ASSERT_TRUE(Press("OnButtonResumeGame"));
    EXPECT_TRUE(Record::IsImmortal);
    // The continue moves the cat into the lane of the next note, which is at 2.
    EXPECT_EQ(CatPosition().x, 2);

    // The cat is dragged off the note at 2 and misses it while protected, so the run goes on. The
    // pause winds the road back before that note, which can then be missed a second time and must
    // be counted again.
    for (const int misses : {1, 2})
    {
        DragCatTo(0);
        ASSERT_TRUE(RunUntil([] { return Road().FindFirstNoteActive()->IsMissed; }));
        Pause();
        EXPECT_EQ(Analytics().Count("song_fail"), misses);
        Resume();
    }
}

TEST_F(RunJourney, TheTutorialContinuesForFreeAndEndsWithNoLives)
{
    Launch();
    ASSERT_TRUE(Shows("UI_PopUp_Tut"));
    // Without lives, the miss that is forced below leads to the offer to continue.
    Profile().SetLifeAmount(0);
    Game().Step(0.5);
    Game().Tap({270, 700});
    // The tap may already have started the run; the start button is pressed only if it has not.
    if (!Record::IsPlaying())
    {
        ASSERT_TRUE(Press("OnButtonStartGame"));
    }
    // A swipe of 400 pixels throws the cat off its lane so that it misses a note.
    Game().TouchDown({100, 700});
    Game().StepFrame();
    Game().TouchUp({500, 700});
    ASSERT_TRUE(Press("OnButtonFreeContinue"));

    // Gives two lives, so that the 0 at the end shows that completing the tutorial takes them
    // away, and not that there were none.
    Profile().SetLifeAmount(2);
    Game().Steer(true);
    ASSERT_TRUE(Press("OnButtonResumeGame"));
    ASSERT_TRUE(Reaches("GameResult", 70));
    EXPECT_EQ(std::ssize(Game().Notes()), Record::MaxPerfectNote);
    EXPECT_TRUE(Profile().IsTutorialSongCompleted());
    EXPECT_EQ(Profile().LifeAmount(), 0);
}

TEST_F(TheRun, APauseOnASlideGoesBackToItsStart)
{
    Open(TestChart().Straight(3).Slide(-1, 1).Straight(3));
    StartSteering();
    ASSERT_TRUE(Progresses(6));
    Pause();
    ASSERT_TRUE(Cat().Slider());
    // The pause has wound the road back: the next note to take lies 0.9 s ahead, which gives the
    // player time to get ready.
    EXPECT_NEAR(Cat().SecondsUntil(Road().FindFirstNoteActive()->Trans()), 0.9f, 0.001f);

    Resume();
    // Protection comes with a continue after a death, and a pause is not one.
    EXPECT_FALSE(Record::IsImmortal);
    ASSERT_TRUE(Progresses(9));
    EXPECT_FALSE(Cat().Slider());
    ASSERT_TRUE(Reaches("GameResult"));
    // The part of the slide that is played a second time is not counted twice.
    EXPECT_EQ(Record::SumPerfect, 11);
}

TEST_F(TheRun, AfterAPauseANoteAlreadyTakenDoesNotStartTheSong)
{
    Open(TestChart(0.6f).Straight(4));
    StartSteering();
    ASSERT_TRUE(Progresses(1));
    Pause();
    Resume();
    ASSERT_TRUE(RunUntil([] { return SoundManager::Instance().IsSongPlaying(); }));
    // The music comes back with the second note. Had the first, already taken, started it again,
    // the count would still be 1 here.
    EXPECT_EQ(Record::NumTileTaked, 2);
}

TEST_F(TheRun, APauseBetweenEndlessRoundsDoesNotSkipTheSpeedUp)
{
    OpenEndless(TestChart(0.6f).Straight(4));
    const float firstSpeed = Speed();
    StartSteering();
    ASSERT_TRUE(Progresses(4));
    // Pauses after all four notes of the first round and before the fifth, which opens the second
    // round and must find the speed raised by 5 percent.
    Pause();
    Resume();
    ASSERT_TRUE(Progresses(5));
    EXPECT_FLOAT_EQ(Speed(), 1.05f * firstSpeed);
}

TEST_F(TheRun, APauseOverAGapPutsGroundOrACushionUnderTheCat)
{
    TestChart chart;
    // The calls return the chart itself, so the zone is set on the chart and not on a copy. The
    // notes of the gap lie between five straight ones before it and the end of the song.
    chart.Straight(6).Straight(12, 1).Straight(2).blankRoads = {{5, 18}};
    Open(chart);
    StartSteering();

    // The road before the gap has been left behind, and comes back.
    ASSERT_TRUE(Progresses(9));
    EXPECT_FALSE(IsRoadUnder(-12));
    // Nine notes in, the wind back still reaches the road before the gap, which has to be laid
    // again; hence ground and no cushion.
    Pause();
    EXPECT_FALSE(Road().cushionRevive);
    EXPECT_TRUE(IsRoadUnder(0));
    Resume();

    ASSERT_TRUE(Progresses(14));
    // Fourteen notes in, the wind back ends over the gap, so a cushion has to hold the cat at its
    // own x.
    Pause();
    ASSERT_TRUE(Road().cushionRevive);
    EXPECT_NEAR(Road().cushionRevive->view->WorldPosition().z, 0, 0.001f);
    EXPECT_EQ(Road().cushionRevive->view->WorldPosition().x, CatPosition().x);
    Resume();
    EXPECT_TRUE(Cat().IsJumping());
    ASSERT_TRUE(Reaches("GameResult"));
    EXPECT_EQ(Record::SumPerfect, 20);
}

// A pause or a continue puts the cat in the lane of the next note and throws it there, or leaves it where it was when
// there is no note to wind back to: either way the resumed run must not set off into a spike.
TEST_F(TheRun, AResumedRunNeverSetsOffIntoASpike)
{
    // The limits are in seconds and are multiplied by the speed to give distances; negative ones
    // lie behind the cat. Without a spike z is NAN, every comparison with it is false, and so is
    // the result.
    const auto spikeIsAhead = [](float least, float most) {
        const NoteObstacle* spike = Use<Scenes>().Find<NoteObstacle>();
        const float z = spike ? spike->Object().WorldPosition().z : NAN;
        return z > least * Speed() && z < most * Speed();
    };
    TestChart passed;
    passed.Straight(3).Spike(2, 0.1f).Note(2, Type::Normal, 0.5f);
    passed.Straight(3, 2);
    TestChart inTheRest;
    inTheRest.Note(0);
    inTheRest.Note(2, Type::Normal, 3);
    inTheRest.Straight(3, 2).obstacleList.push_back({2.5f, 2});
    TestChart pastSight(0.1f);
    pastSight.Note(0);
    pastSight.Note(0, Type::Normal, 3);
    pastSight.obstacleList.push_back({1, 0});
    const struct
    {
        const char* Name;
        TestChart Chart;
        bool IsSteered;
        std::function<bool()> IsTimeToPause;
    } cases[] = {
        {"a spike that the cat has passed comes back", passed, true,
         [&] { return Record::NumTileTaked == 3 && spikeIsAhead(-1, -0.05f); }},
        {"a spike in a long rest comes nearer", inTheRest, true, [] { return Record::NumTileTaked == 1; }},
        {"the road stays, a spike just ahead", pastSight, false, [&] { return spikeIsAhead(0, 0.1f); }},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.Name);
        Open(test.Chart);
        if (test.IsSteered)
            StartSteering();
        else
            StartWithLives(0);
        ASSERT_TRUE(RunUntil(test.IsTimeToPause));
        Pause();
        // The finger is taken away before the run resumes, so that the cat goes where the resume
        // puts it and no steering can save it from the spike.
        Game().Steer(false);
        Resume();
        // The runs have no life to spend, so touching the spike would stop play and end the wait.
        ASSERT_TRUE(RunUntil([&] { return Record::NumTileTaked == test.Chart.Count() || !Record::IsPlaying(); }));
        EXPECT_TRUE(Record::IsPlaying());
        GoHome();
    }
}

TEST_F(TheRun, SpikesBesideAndBeyondTheLastNoteStandWhereTheChartPutsThem)
{
    for (const bool isEndless : {false, true})
    {
        SCOPED_TRACE(isEndless ? "endless" : "finite");
        if (isEndless)
            GoHome();
        TestChart chart;
        chart.Straight(16).Spike(2).Spike(-2, 0.15f);
        isEndless ? OpenEndless(chart) : Open(chart);
        StartSteering();
        // While the last note is still far off, its spikes must not have been laid.
        ASSERT_FALSE(Use<Scenes>().Find<NoteObstacle>());

        ASSERT_TRUE(Progresses(chart.Count()));
        std::vector<Vec3> spikes;
        for (const NoteObstacle* spike : Use<Scenes>().FindAll<NoteObstacle>())
            spikes.push_back(spike->Object().WorldPosition());
        std::ranges::sort(spikes, {}, &Vec3::z);
        // The road's travel in one frame at 60 frames a second. The count is seen at a frame's
        // end, so positions can be off by up to that much.
        const float frame = Speed() / 60;
        ASSERT_EQ(spikes.size(), 2u);
        EXPECT_EQ(spikes[0].x, 2);
        // As the last note is taken, the spike level with it stands at the cat, and the other 0.15
        // s of road further on.
        EXPECT_NEAR(spikes[0].z, 0, frame);
        EXPECT_EQ(spikes[1].x, -2);
        EXPECT_NEAR(spikes[1].z, 0.15f * Speed(), frame);
        if (isEndless)
        {
            ASSERT_TRUE(Progresses(2 * chart.Count()));
            EXPECT_FALSE(Use<Scenes>().Find<NoteObstacle>()); // the spikes belong to the first round
        }
    }
}

// The run goes on past the finish line, over the coin rows and out, with the cat's contacts live: spikes there, on
// the cat's way, are never laid.
TEST_F(TheRun, ASpikeBeyondTheFinishLineNeverEndsAWonRun)
{
    TestChart chart;
    chart.Straight(10);
    for (const float after : {2.0f, 4.0f, 8.0f})
        chart.Spike(0, after);
    Open(chart);
    StartWithLives(0); // and no finger, so that the cat stays on x 0
    // Remembers a game over from any frame, so that one which soon gives way to the result scene
    // is still noticed.
    bool isOver = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            isOver = isOver || Record::CurrentState == State::GameOver;
            return isOver || Game().Scene() == "GameResult";
        },
        30));
    EXPECT_FALSE(isOver);
    EXPECT_EQ(Record::NumTileTaked, chart.Count());
}

// On a fast song the rewind reaches back past the first segment, onto the road before the first note.
TEST_F(TheRun, APauseNearTheStartOfAFastSongLeavesTheCatOnTheRoad)
{
    for (const auto& [slot, notesTaken] : {std::pair{0.25f, 0}, {0.1f, 2}})
    {
        SCOPED_TRACE(testing::Message() << slot << " s a note, " << notesTaken << " taken");
        GoHome();
        TestChart chart(slot);
        Open(chart.Straight(12));
        StartSteering();
        // The road has to have moved before the pause, since in the first case no note is waited
        // for: Progresses(0) is met at once.
        Game().Step(0.1);
        ASSERT_TRUE(Progresses(notesTaken));
        Pause();
        // A cushion would mean that no road was found at the place wound back to.
        EXPECT_FALSE(Road().cushionRevive);
        EXPECT_TRUE(IsRoadUnder(0));
        Resume();
        ASSERT_TRUE(Progresses(chart.Count()));
        EXPECT_EQ(Record::SumPerfect, chart.Count());
    }
}

TEST_F(TheRun, EndlessRoundsChangeThemeSpeedUpAndKeepTheRoadUnderTheNotes)
{
    TestChart chart(0.2f);
    chart.Notes({0, 1, -1}).Spike(1).Straight(16).Note(0, Type::ColorFul);
    chart.Straight(6);
    OpenEndless(chart);
    StartSteering();
    for (int note = 1; note <= 3 * chart.Count(); ++note)
    {
        ASSERT_TRUE(Progresses(note));
        ASSERT_TRUE(IsRoadUnder(0)) << note;
        // The chart has 26 notes and the colourful one, the theme's gate, is the 20th, with 6
        // after it. So the quotient becomes 1 at note 20, 2 at 46 and 3 at 72. Themes start over
        // after the last one, hence the remainder.
        const int gatesPassed = (note + 6) / chart.Count();
        ASSERT_EQ(ThemeCatControl::CurrentTheme, gatesPassed % ThemesInGameDatabase::Instance().SumOptions());
    }
    Game().Step(1);
    // Six rises of 5 percent of the first speed, 20, are added and not compounded: 20 x 1.3 is 26,
    // where compounding would give about 26.8.
    EXPECT_NEAR(Speed(), 20 * 1.3f, 0.001f); // three colourful notes and three new rounds
    EXPECT_FALSE(Record::IsEndGame);

    Pause();
    EXPECT_FALSE(Road().cushionRevive);
    EXPECT_TRUE(IsRoadUnder(0));
}

TEST_F(TheRun, AnEndlessResultCountsThePerfectNotesOfEveryRoundItReached)
{
    OpenEndless(TestChart().Notes({0, 2, -2, 2}));
    StartSteering();
    ASSERT_TRUE(Progresses(10)); // two rounds and a half
    // Once the steering stops, the cat misses a note, which is what ends an endless run.
    Game().Steer(false);
    ASSERT_TRUE(Reaches("GameResult"));
    Game().Step(1);
    EXPECT_EQ(Use<Scenes>().Find<UI::QP_ResultController>()->m_txtPerfectCount->Value,
              fmt::format("Perfect: {} / 12", Record::SumPerfect));
    // Not an exact number, because the cat may still meet a note or more after the steering stops.
    EXPECT_GE(Record::SumPerfect, 10);
}

TEST_F(RunJourney, AtTheSpeedCapNothingSlipsPastAndMemoryStaysBounded)
{
    m_options.Fps = 30;
    GoHome();
    TestChart chart(0.1f);
    for (int i = 0; i < 40; ++i)
        chart.Note(0, i % 10 == 5 ? Type::ColorFul : Type::Normal);
    OpenEndless(chart);
    StartSteering();
    ASSERT_TRUE(RunUntil([] { return Speed() == 400; }, 90));

    // Lets the scene settle at the cap before the first count. Ten more seconds at that speed may
    // then add less than a tenth, so what has gone by must be removed as fast as new road is laid.
    Game().Step(3);
    const std::size_t objects = CountObjects(Use<Scenes>().Root());
    Game().Step(10);
    EXPECT_LT(CountObjects(Use<Scenes>().Root()), objects * 11 / 10);
    ASSERT_TRUE(Record::IsPlaying());
    EXPECT_EQ(Record::SumPerfect, Record::NumTileTaked);
    int expected = 0;
    for (const Drive::TakenNote& note : Game().Notes())
        ASSERT_EQ(note.IndexNote, expected++ % chart.Count());

    // Nor does a miss.
    Game().Steer(false);
    Game().TouchDown({100, 700});
    Game().StepFrame();
    Game().TouchUp({500, 700});
    // At the cap even 0.2 s takes the road far past several notes, so a miss has to be noticed in
    // that time.
    Game().Step(0.2);
    EXPECT_EQ(Record::CurrentState, State::GameOver);
}

TEST_F(RunJourney, AutomaticPlayTakesEverythingAndIgnoresSpikes)
{
    GoHome(R"({"ZKGameConfig": {"DebugConfig": {"IsAutoPlay": true}}})");
    Open(TestChart().Notes({0, 2}).Spike(0).Notes({-2, 2}));
    // With no lives left, a spike that counted would end the run before its finish.
    Profile().SetLifeAmount(0);
    ASSERT_TRUE(Press("OnButtonStartGame"));
    ASSERT_TRUE(RunUntil([] { return Record::IsEndGame; }));
    EXPECT_EQ(Game().Notes().size(), 4u);
}

TEST_F(TheRun, AChartThatCannotBePlayedIsReportedDroppedAndLeadsHome)
{
    // Kept as text, so that any change in the list of played songs shows at the end.
    const std::string profile = ToJson(Profile().UserData.ListMusicData);
    Open(R"({"DurationNote": 0.3, "eventList": []})", {0});
    ASSERT_TRUE(Shows("UI_PopUp_Notification"));
    // The refused chart is deleted from disk.
    EXPECT_FALSE(m_data.Has(CHART_FILE));
    EXPECT_FALSE(FindButton("OnButtonStartGame"));
    ASSERT_TRUE(Press("OnButtonClosePopUp"));
    ASSERT_TRUE(Reaches("MenuHome"));
    // A song that could not be opened is not remembered as the last one played, costs no life and
    // leaves no trace in the list of songs.
    EXPECT_NE(Use<Preferences>().GetInt(ZKPlayerPrefsDefine::LAST_SONG_ID), SONG_ID);
    EXPECT_EQ(Profile().LifeAmount(), 3);
    EXPECT_EQ(ToJson(Profile().UserData.ListMusicData), profile);
}

TEST_F(TheRun, AChartRefusedAfterAWonRunLeavesTheRoadStill)
{
    Open(TestChart().Straight(4));
    StartSteering();
    ASSERT_TRUE(Reaches("GameResult"));

    Open(R"({"DurationNote": 0.3, "eventList": []})", {0});
    ASSERT_TRUE(Shows("UI_PopUp_Notification"));
    EXPECT_EQ(Record::CurrentState, State::None);
    // The record of the run that was won before must have been cleared, although no new run began.
    EXPECT_EQ(Record::NumTileTaked, 0);
    const Vec3 road = Road().Trans().WorldPosition();
    const Vec3 cat = CatPosition();
    // Time, a drag, and leaving and returning to the game are tried in turn: none may move the
    // road or the cat while the notification is up.
    Game().Steer(false);
    Game().Step(2);
    Drag({0.2f, 0.8f}, {0.8f, 0.8f});
    Game().Background();
    Game().Foreground();
    Game().Step(1);
    EXPECT_EQ(Road().Trans().WorldPosition(), road);
    EXPECT_EQ(CatPosition(), cat);
    EXPECT_FALSE(IsShown("UI_PopUp_Pause")); // there is no run to pause
    ASSERT_TRUE(Press("OnButtonClosePopUp"));
    ASSERT_TRUE(Reaches("MenuHome"));
}

TEST_F(RunJourney, RemoteTuningThatCannotBeMeantLeavesTheSongAndTheRoadAsTheyAre)
{
    // All three read as valid numbers but are far out of range. Taken literally, a latency of 1e30
    // would put off the music for good, which is why the test also listens.
    GoHome(R"({"RemoteConfig": {"Gameplay_MinDuration": "1e30", "RangeAddToPlayerPos": "-1e38",
        "MusicTimeLatency": "1e30"}})");
    TestChart chart;
    for (int i = 0; i < 6; ++i)
        chart.Note(i % 2 ? 2 : -2);
    Open(chart);
    EXPECT_FALSE(IsShown("UI_PopUp_Notification"));
    EXPECT_TRUE(m_data.Has(CHART_FILE));

    bool isHeard = false;
    Use<Audio>().Mixed.Add(Manager(), [&](std::span<const std::int16_t> samples) {
        // Samples within 50 of zero are taken for silence.
        isHeard |= std::ranges::any_of(samples, [](std::int16_t sample) { return std::abs(sample) > 50; });
    });
    StartSteering();
    ASSERT_TRUE(Progresses(chart.Count()));
    EXPECT_EQ(Record::SumPerfect, chart.Count());
    EXPECT_TRUE(isHeard);
}

TEST_F(RunJourney, AFingerAtRestHoldsTheCatAtAnyRemoteDragSpeed)
{
    // Close to the largest float, about 3.4e38, so a little more scaling would give infinity, and
    // infinity times the zero travel of a resting finger is NaN, which would lose the cat's place.
    GoHome(R"({"RemoteConfig": {"NewMove": "0", "PlayerSpeed2": "3e38"}})");
    Open(TestChart().Straight(8));
    Profile().SetLifeAmount(0);
    ASSERT_TRUE(Press("OnButtonStartGame"));
    Game().TouchDown({270, 700});
    ASSERT_TRUE(Progresses(8));
    Game().TouchUp({270, 700});
    EXPECT_EQ(Record::SumPerfect, 8);
}

TEST_F(TheRun, UnknownValuesAndZonesThatNameNoNoteCrashNothing)
{
    TestChart chart;
    // The returned reference is used up before the next note is added, since growing the list may
    // move its notes.
    EventNoteData& odd = chart.Straight(2).Note(0, static_cast<Type>(99));
    odd.shortNoteType = static_cast<TypeShortNote>(-7);
    odd.specialShortNoteType = static_cast<TypeSpecialShortNote>(40);
    EventNoteData& button = chart.Note(0);
    button.specialShortNoteType = TypeSpecialShortNote::ButtonMove;
    button.amountAffectedNote = -3;
    chart.Note(0, Type::LongNoteEnd);
    chart.Note(0, Type::LongNoteStart);
    // With 9 notes in the chart, the first zone lies wholly past the end, and the second is
    // negative and runs backwards.
    chart.Straight(3).blankRoads = {{50, 70}, {-4, -9}};
    // Adding even 1 to this end would overflow an int.
    chart.characterRoads = {{7, INT_MAX}};
    Open(chart);
    StartSteering();
    ASSERT_TRUE(Reaches("GameResult"));
    EXPECT_EQ(Record::SumPerfect, chart.Count());
}

// The parameter is the id of a song here and the version of the tutorial in the class derived from
// it.
class ShippedSong : public RunJourney, public testing::WithParamInterface<int>
{
protected:
    void ExpectAFlawlessRun()
    {
        StartSteering();
        // Ends on a death too, so a failed run is reported without waiting out the 150 s.
        ASSERT_TRUE(RunUntil([] { return Record::IsEndGame || !Record::IsPlaying(); }, 150));
        // First that no note was passed by, then that all of them were perfect.
        EXPECT_EQ(std::ssize(Game().Notes()), Record::MaxPerfectNote);
        EXPECT_EQ(Record::SumPerfect, Record::MaxPerfectNote);
        EXPECT_EQ(Manager().Song_CurrentStar, 3);
    }
};

// A type of its own, because GoogleTest ties a list of parameters to a suite by its name, and the
// tutorials need another list than the songs.
class ShippedTutorial : public ShippedSong
{
};

TEST_P(ShippedSong, IsFinishedWithEveryNoteAndThreeStars)
{
    GoHome();
    ASSERT_TRUE(Game().Play(GetParam()));
    ASSERT_TRUE(Reaches("MainGame"));
    ExpectAFlawlessRun();
}

TEST_P(ShippedTutorial, IsFinishedWithEveryNoteAndThreeStars)
{
    Launch(R"({"RemoteConfig": {"VersionTutorial": ")" + std::to_string(GetParam()) + R"("}})");
    ASSERT_TRUE(Shows("UI_PopUp_Tut"));
    // Closes the popup directly, without a tap that could already start the run.
    Use<Scenes>().Find<UIPopUp>()->ClosePopUp(false, false);
    ExpectAFlawlessRun();
}

// testing::Range leaves out its end: this gives versions 0 to 3, and the line below songs 1 to 16.
INSTANTIATE_TEST_SUITE_P(Version, ShippedTutorial, testing::Range(0, 4), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Catalogue, ShippedSong, testing::Range(1, 17), testing::PrintToStringParamName());
} // namespace

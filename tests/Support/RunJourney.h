// The real game, playing a chart that the test has written to a song of clicks.
#pragma once

#include "engine/Storage/Json.h"
#include "game/MainGame/Cat/CatController.h"
#include "game/MainGame/Run/PoolContainer.h"
#include "game/MainGame/Run/SpeedGameController.h"
#include "game/MainGame/Run/TF_GamePlay.h"
#include "tests/Support/ClickTrack.h"
#include "tests/Support/PlayerJourney.h"
#include "tests/Support/TestChart.h"

// A test boots the managers, opens a chart, and then starts steering or presses start itself. The
// chart and its sound go into the test's own data folder, under the name that the song gives as
// its download, so the game loads them like any other song.
class RunJourney : public PlayerJourney
{
protected:
    using Record = Zendrik::Tunefurs::TF_GamePlay;
    using State = Record::GameState;
    using Type = TestChart::Type;

    static constexpr int SONG_ID = 900;
    static constexpr auto CHART_FILE = "Music/Clicks.json";

    // This and `Cat` dereference what they find, so they are for use once `Open` has reached the
    // play scene.
    static Zendrik::Tunefurs::PoolContainer& Road() { return *Zendrik::Tunefurs::PoolContainer::Instance; }
    static float Speed() { return Zendrik::Tunefurs::SpeedGameController::CurrentRunSpeed; }
    static auto& Cat() { return *Engine::Use<Engine::Scenes>().Find<Zendrik::Tunefurs::CatController>(); }

    // Ends in the play scene, before the start.
    void Open(const std::string& chartText, const std::vector<float>& clicks)
    {
        // Both files must be there before the song is played, and their names must match
        // `SongNameDownload`.
        m_data.Write(CHART_FILE, chartText);
        m_data.Write("Music/Clicks.ogg", EncodeClickTrack(clicks));
        Manager().PlaySongWithMode(std::make_shared<Zendrik::SongDataModel>(
            Zendrik::SongDataModel{.ID = SONG_ID, .Name = "Clicks", .SongNameDownload = "Clicks"}));
        ASSERT_TRUE(Reaches("LoadingScene"));
        ASSERT_TRUE(Reaches("MainGame"));
    }

    void Open(const SongMusicDataModel& chart)
    {
        // One click at the start of each note, those inside a slide included: notes at 0, 0.3 and
        // 0.6 seconds give clicks at 0, 0.3 and 0.6.
        std::vector<float> clicks;
        for (const EventNoteData& note : chart.eventList)
            clicks.push_back(note.StartTime);
        Open(Engine::ToJson(chart), clicks);
    }

    // Three stars in a song switch endless play on.
    void OpenEndless(const SongMusicDataModel& chart)
    {
        // Saved before the scene opens, so that the run already finds the stars when it is set up.
        Profile().SaveSongDataMusic({.SongID = SONG_ID, .HighStar = 3});
        Open(chart);
    }

    // With the steering finger, and no life to fall back on.
    void StartSteering()
    {
        Profile().SetLifeAmount(0);
        Game().Steer(true);
        ASSERT_TRUE(Press("OnButtonStartGame"));
    }

    testing::AssertionResult Progresses(int notes, double seconds = 30)
    {
        // At least, not exactly: the count may rise by more than one between two looks, so a wait
        // for 5 also ends at 6.
        return RunUntil([notes] { return Record::NumTileTaked >= notes; }, seconds);
    }

    void Pause()
    {
        // Looked up and tapped at once, without the wait in `Press`, during which the run would go
        // on. A paused run is in the state `GameOver`, as the last check shows.
        const auto button = FindButton("OnButtonPause");
        ASSERT_TRUE(button);
        Game().Tap(*button);
        ASSERT_EQ(Record::CurrentState, State::GameOver);
    }

    void WatchAnAdToContinue()
    {
        ASSERT_TRUE(Press("OnButtonReviveAds"));
        ASSERT_TRUE(WatchAd());
    }

    void Resume()
    {
        // Two buttons in turn; the second press waits until its button has appeared.
        ASSERT_TRUE(Press("OnButtonContinue"));
        ASSERT_TRUE(Press("OnButtonResumeGame"));
    }
};

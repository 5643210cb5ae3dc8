/*
 * Builds whole player actions from the waits and presses of the base fixtures, and takes shortcuts
 * where playing would be slow: a profile is put in place directly, and a run's record is written
 * without a run. Steps that return a result wait for the screen that they lead to, so they can be
 * chained.
 */
#include "tests/Support/PlayerJourney.h"

#include "engine/Core/Screen.h"
#include "framework/Manager/SceneID.h"
#include "game/MainGame/Run/TF_GamePlay.h"

using testing::AssertionResult;
using namespace Zendrik;

UserDataModel PlayerJourney::ReturningPlayer()
{
    UserDataModel profile;
    profile.IsTutorialSongCompleted = profile.IsShowedFisrtResultTutPopUp = profile.IsFirstUnlockedSong = true;
    return profile;
}

bool PlayerJourney::Owns(int songID)
{
    return Profile().IsOwnSong(*Manager().GetSongData(songID));
}

int PlayerJourney::CurrentSongID()
{
    const SongRef& song = Manager().CurrentSong;
    return song ? song->ID : 0;
}

void PlayerJourney::GoHome(const std::string& settings)
{
    BootPastTutorial(settings);
    ASSERT_TRUE(Reaches("MenuHome"));
}

AssertionResult PlayerJourney::LaunchAs(UserDataModel profile, const std::string& settings)
{
    // After the start-up has loaded the profile, and before it has chosen a scene by it.
    Launch(settings);
    // The short step lets the stored profile load first; otherwise that load could replace the one
    // handed over here.
    Game().Step(0.1);
    Profile().SyncData(std::move(profile), false);
    return Reaches("MenuHome");
}

AssertionResult PlayerJourney::Relaunch(const std::string& settings)
{
    Launch(settings);
    const AssertionResult reached = Reaches("MenuHome");
    Game().Step(1);
    // The second before this gives the daily reward time to open. Without the pop-up, the result
    // of reaching the home scene stands.
    return IsShown("UI_PopUp_DailyReward") ? Press("OnButtonClosePopUp") : reached;
}

AssertionResult PlayerJourney::ScrollTo(std::string_view handler, std::optional<int> song)
{
    // Looks before it drags, so a button already within reach stays where it is. Each drag covers
    // 0.12 of the screen's height.
    return RunUntil([&] {
        const bool isInReach = FindButton(handler, song).has_value();
        if (!isInReach)
            Drag({0.5f, 0.72f}, {0.5f, 0.6f});
        return isInReach;
    });
}

// Six moves, one a frame: from 0.72 to 0.6 the finger goes 0.02 at a time and arrives exactly at
// `to`.
void PlayerJourney::Drag(Vec2 from, Vec2 to)
{
    constexpr int MOVES = 6;
    const Vec2 screen = Use<Screen>().Size();
    Game().TouchDown(from * screen);
    for (int move = 1; move <= MOVES; ++move)
    {
        Game().StepFrame();
        Game().TouchMove(Lerp(from, to, static_cast<float>(move) / MOVES) * screen);
    }
    // Held still before lifting, so that the list is not flung onward and the button does not
    // slide past.
    Game().Step(0.3);
    Game().TouchUp(to * screen);
    Game().Step(0.2);
}

AssertionResult PlayerJourney::IsAboutToPlay(int songID)
{
    // Both are needed, as a start button alone could belong to another song's menu. The message
    // reads the song after the wait has ended.
    return RunUntil([&] { return CurrentSongID() == songID && FindButton("OnButtonStartGame"); })
           << "; the song is " << CurrentSongID();
}

AssertionResult PlayerJourney::Pick(int songID)
{
    const AssertionResult pressed = Press("OnButtonPlay", songID);
    return pressed ? IsAboutToPlay(songID) : pressed;
}

AssertionResult PlayerJourney::PlayThrough()
{
    constexpr double LONGEST_SONG = 120;
    if (const AssertionResult started = Press("OnButtonStartGame"); !started)
        return started;
    Game().Steer(true);
    const AssertionResult finished = Reaches("GameResult", LONGEST_SONG);
    // The finger is taken off whether or not the result was reached, so that it does not steer in
    // later steps.
    Game().Steer(false);
    Game().StepFrame();
    return finished;
}

void PlayerJourney::EndRun(int stars, int score, int perfect, int coins)
{
    using Zendrik::Tunefurs::TF_GamePlay;
    auto& game = GameManager::Instance();
    // Keeps a song that is already chosen. The song and the static record are filled in before the
    // scene opens, so the result finds them there.
    game.CurrentSong = game.CurrentSong ? game.CurrentSong : game.GetSongData(1);
    game.Song_CurrentStar = stars;
    TF_GamePlay::SumScore = score;
    TF_GamePlay::SumPerfect = perfect;
    TF_GamePlay::MaxPerfectNote = 50;
    TF_GamePlay::Coin = coins;
    Use<Scenes>().Open(SceneID::GameResult);
    Game().StepFrame();
}

std::vector<Vec2> PlayerJourney::Switches()
{
    std::vector<Vec2> switches;
    for (const ReachableButton& button : Game().Buttons())
        if (button.Name == "OnButtonToggle")
            switches.insert(switches.begin(), button.Position);
    return switches;
}

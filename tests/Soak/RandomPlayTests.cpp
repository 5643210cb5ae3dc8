/*
 * Plays the game with random input, in sittings of up to 199 seconds, once for each way that an ad
 * can turn out. Each sitting relaunches on the profile that the last one left, with a new date,
 * seed and remote settings. After each action the profile is compared with the one before it, and
 * the game must have offered a button recently enough. The time spent is taken from a total
 * budget, which decides when the test ends.
 */
#include "engine/Core/Random.h"
#include "engine/Core/Screen.h"
#include "tests/Soak/Soak.h"
#include "tests/Support/ManagersJourney.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

using namespace Zendrik;

namespace
{
class RandomPlaySoak : public ManagersJourney, public testing::WithParamInterface<const char*>
{
protected:
    void Relaunch()
    {
        *m_options.Now += std::chrono::hours(m_random.Range(0, 30));
        m_options.Seed = m_random.Next();
        m_options.IsOffline = m_random.Range(0, 6) == 0;
        // The doubled braces are fmt's way to write single ones. The flag is formatted as the word
        // true or false, inside quotes like the other remote values.
        Boot(fmt::format(
            R"({{"Ads": {{"Outcome": "{}"}}, "RemoteConfig": {{"BannerPosition": "{}", "AppOpenEnable": "{}"}}}})",
            GetParam(), m_random.Range(0, 3), m_random.Range(0, 2) == 0));
    }

    Vec2 AnyPixel() { return Use<Screen>().Size() * Vec2(m_random.Range(0.0f, 1.0f), m_random.Range(0.0f, 1.0f)); }

    void PressAnyButton()
    {
        if (const auto buttons = Game().Buttons(); !buttons.empty())
            Game().Tap(buttons[m_random.Range(0, static_cast<int>(buttons.size()))].Position);
    }

    void Drag()
    {
        Game().TouchDown(AnyPixel());
        for (int moves = m_random.Range(0, 8); moves > 0; --moves)
        {
            Game().Step(0.04);
            Game().TouchMove(AnyPixel());
        }
        Game().TouchUp(AnyPixel());
    }

    // The roll is a percentage: 50 in 100 press a button, 10 tap anywhere, 12 drag, 6 go back, and
    // so on. Rolls from 92 up do nothing but wait.
    void DoSomething()
    {
        const int roll = m_random.Range(0, 100);
        if (roll < 50)
            PressAnyButton();
        else if (roll < 60)
            Game().Tap(AnyPixel());
        else if (roll < 72)
            Drag();
        else if (roll < 78)
            Game().Back();
        else if (roll < 83)
        {
            Game().Background();
            Game().Step(m_random.Range(0.0f, 1.0f));
            Game().Foreground();
        }
        else if (roll < 88)
            Game().Hitch(m_random.Range(0.05f, 1.5f));
        else if (roll < 92)
        {
            // Some skill, or no song would ever be finished.
            Game().Steer(true);
            Game().Step(m_random.Range(1.0f, 30.0f));
            Game().Steer(false);
        }
        // In a third of the cases no time passes, so the next action follows at once, before the
        // game has drawn another frame.
        Game().Step(m_random.Range(0, 3) == 0 ? 0 : m_random.Range(0.0f, 0.8f));
    }

    void CheckProfile()
    {
        // Coins and lives may be spent, so they need only stay at or above zero. Finished
        // tutorial, songs and cats may never be taken back.
        const UserDataModel& now = Profile().UserData;
        ASSERT_GE(now.Coin, 0);
        ASSERT_GE(now.LifeAmount, 0);
        ASSERT_GE(now.IsTutorialSongCompleted, m_before.IsTutorialSongCompleted);
        ASSERT_THAT(now.ListSongOwned, testing::IsSupersetOf(m_before.ListSongOwned));
        ASSERT_THAT(now.ListCatIDUnlocked, testing::IsSupersetOf(m_before.ListCatIDUnlocked));
        m_before = now;
    }

    Random m_random{std::hash<std::string_view>()(GetParam())};
    // Kept across relaunches, so a loss in saving or loading shows as well as one during play.
    UserDataModel m_before;
};
} // namespace

TEST_P(RandomPlaySoak, NothingBreaksAndNothingIsLost)
{
    constexpr double LONGEST_WAIT = 75; // the tutorial song, which has no pause button, and its finish
    // The clock starts from zero with each launch. If a sitting of 199 seconds ends at 201.3, then
    // 38.7 of 240 seconds are left.
    for (double secondsLeft = SoakLength(240, 6000); secondsLeft > 0; secondsLeft -= Game().Clock())
    {
        Relaunch();
        const double sitting = std::min<double>(secondsLeft, m_random.Range(1, 200));
        for (double lastWayOn = 0; Game().Clock() < sitting;)
        {
            DoSomething();
            ASSERT_NO_FATAL_FAILURE(CheckProfile());
            // The wait is measured from the last moment with a button in reach, so a long song
            // passes as long as something could be pressed now and then.
            if (!Game().Buttons().empty())
                lastWayOn = Game().Clock();
            ASSERT_LT(Game().Clock() - lastWayOn, LONGEST_WAIT) << "no way on from " << Game().Scene();
        }

        // The next launch is past the tutorial, even if chance has not finished it.
        Profile().SetIsTutorialSongCompleted(true);
    }
}

INSTANTIATE_TEST_SUITE_P(AdOutcomes, RandomPlaySoak,
                         testing::Values("reward", "skip", "late_reward", "no_fill", "display_failure",
                                         "start_failure"),
                         [](const auto& test) { return test.param; });

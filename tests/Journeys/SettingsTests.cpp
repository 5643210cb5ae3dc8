/*
 * Walks through the settings pop-up, the coin ads and the home screen's layout the way a player
 * would, by presses and taps. The fixture boots to the song list, goes on into a song to open the
 * settings, and reads the three switches twice over: as drawn and as in force. Both readings use
 * one order, so each can be compared with the same expected list. Tests that need another ad
 * outcome or banner place pass it in as JSON when they boot.
 */
#include "engine/Core/Screen.h"
#include "framework/Ads/AdsManager.h"
#include "framework/GameConfig/GameConfig.h"
#include "framework/Sound/SoundManager.h"
#include "framework/UI/UIBannerAutoResize.h"
#include "game/Screens/Settings/ToggleButton.h"
#include "game/Screens/Settings/UI_PopUp_CoinAds.h"
#include "game/Screens/Settings/UI_PopUp_Setting.h"
#include "tests/Support/PlayerJourney.h"

#include <gmock/gmock.h>

using namespace Zendrik;
using namespace Zendrik::Tunefurs;

namespace
{
class SettingsJourney : public PlayerJourney
{
protected:
    void GoHome(const std::string& settings = "{}")
    {
        BootPastTutorial(settings);
        Profile().UserData.CountShowDailyReward = 0;
        ASSERT_TRUE(Shows("UI_PopUp_ListSong"));
    }

    // Boots anew on each call, so the second call within a test doubles as the relaunch.
    void OpenSettings()
    {
        GoHome();
        ASSERT_TRUE(Press("OnButtonPlay", 1));
        ASSERT_TRUE(Reaches("MainGame"));
        ASSERT_TRUE(Press("OnButtonSetting"));
        Game().Step(0.5);
    }

    // Music, sound and vibration, from the top down.
    static std::vector<bool> SwitchesShown()
    {
        std::vector<bool> shown;
        // A switch reads as on only if the background is the "on" picture and the dot is right of
        // the centre. An "on" background with the dot still at the left reads as off.
        for (const ToggleButton* toggle : Use<Scenes>().FindAll<ToggleButton>())
            shown.push_back(toggle->imgBg->Picture == toggle->bgOn && toggle->rectDot->AnchoredPosition().x > 0);
        return shown;
    }

    static std::vector<bool> SwitchesInForce()
    {
        return {Profile().UserData.IsMusicOn, SoundManager::Instance().IsSoundOn(), Manager().IsVibration()};
    }

    // Finds the places before the first tap and gives each switch 0.3 seconds to move. It taps
    // whatever it finds and only then fails if there were not three.
    testing::AssertionResult TurnAll()
    {
        const std::vector<Vec2> switches = Switches();
        for (const Vec2 place : switches)
        {
            Game().Tap(place);
            Game().Step(0.3);
        }
        return testing::AssertionResult(switches.size() == 3) << switches.size() << " switches";
    }
};

TEST_F(SettingsJourney, EachSwitchChangesItsOwnSettingAndAllOutliveARelaunch)
{
    OpenSettings();
    std::vector<bool> expected = SwitchesInForce();
    const std::vector<Vec2> switches = Switches();
    ASSERT_EQ(switches.size(), 3u);

    // Each round flips one entry and compares the whole list, so a switch that also moved a
    // neighbour would fail. The flips are not undone: after the loop all three are the reverse of
    // the start, which is what the relaunch has to show.
    for (std::size_t i = 0; i < switches.size(); ++i)
    {
        Game().Tap(switches[i]);
        Game().Step(0.3);
        expected[i].flip();
        EXPECT_EQ(SwitchesInForce(), expected);
        EXPECT_EQ(SwitchesShown(), expected);
    }

    OpenSettings();
    EXPECT_EQ(SwitchesInForce(), expected);
    EXPECT_EQ(SwitchesShown(), expected);
}

// Music is kept in the profile, sound and vibration in the preferences: a game closed at any moment keeps each switch
// as it was or as it was turned, and the player who turns them and leaves at once finds them turned.
TEST_F(SettingsJourney, SwitchesTurnedAsTheGameIsKilledAreEachAsTheyWereOrAsTurned)
{
    GoHome();
    const std::vector<bool> before = SwitchesInForce();
    std::vector<bool> turned = before;
    turned.flip();
    KillAfterEachWrite(
        [&] {
            // In the comma expressions the first part runs for its effect, and only the last part
            // decides whether the step passed.
            return InTurn({[&] { return Boot(), Press("OnButtonPlay", 1); }, [&] { return Reaches("MainGame"); },
                           [&] { return Press("OnButtonSetting"); }, [&] { return Game().Step(0.5), TurnAll(); },
                           [&] {
                               Game().Background();
                               Game().Hitch(1);
                               Game().Foreground();
                               return testing::AssertionResult(SwitchesInForce() == turned);
                           }});
        },
        [&] {
            Boot();
            // Each switch is judged alone, as a kill may fall between two writes: the first turned
            // and the other two as before is accepted.
            for (std::size_t i = 0; i < before.size(); ++i)
                EXPECT_THAT(SwitchesInForce()[i], testing::AnyOf(before[i], turned[i])) << i;
        });
    // After the finished flow no such mixture will do; all three must be turned.
    Boot();
    EXPECT_EQ(SwitchesInForce(), turned) << "after the whole flow";
}

TEST_F(SettingsJourney, TheLinksAndTheRateButtonLeadOnAndClosingGivesTheMenuBack)
{
    OpenSettings();
    ASSERT_TRUE(Press("OnBtnTermsOfService"));
    ASSERT_TRUE(Press("OnBtnPolicy"));
    EXPECT_EQ(dynamic_cast<HeadlessDevice&>(Use<Device>()).OpenedUrls,
              (std::vector{GameConfig::URL_TERM(), GameConfig::URL_POLICY()}));

    ASSERT_TRUE(Press("OnButtonClose"));
    ASSERT_TRUE(Press("OnButtonSetting"));
    ASSERT_TRUE(Press("OnBtnRate"));
    EXPECT_EQ(Game().PopUps(), (std::vector<std::string>{"UI_PopUp_RateUs", "UI_PopUp_Setting"}));
}

TEST_F(SettingsJourney, EveryFinishedCoinAdPaysAndASkippedOneDoesNot)
{
    for (const auto& [outcome, paid] : {std::pair{"reward", 2}, {"skip", 0}})
    {
        GoHome(fmt::format(R"({{"Ads": {{"Outcome": "{}"}}}})", outcome));
        const int coins = Profile().Coin();
        ASSERT_TRUE(Press("OnButtonCoin"));
        for (int ad = 0; ad < 2; ++ad)
        {
            ASSERT_TRUE(Press("OnButtonCoinAds"));
            if (paid > 0)
                ASSERT_TRUE(WatchAd());
            else // a skipped ad closes itself
                ASSERT_TRUE(ShowsAd("rewarded") && RunUntil([this] { return Game().Ad().empty(); }, 3.2));
            Game().Step(0.5);
        }
        // The amount is read from the pop-up itself. It must be above zero, or an ad that paid
        // nothing would pass as paid.
        const int quantity = Use<Scenes>().Find<UI_PopUp_CoinAds>()->coinQuantity;
        EXPECT_GT(quantity, 0);
        EXPECT_EQ(Profile().Coin(), coins + paid * quantity);
    }
    // Four ads were started over both rounds, and the two finished ones are to be counted.
    EXPECT_EQ(Analytics().Count("view_ads_to_get_coin_reward_home"), 2);
}

TEST_F(SettingsJourney, TheHomeScreenKeepsClearOfTheBanner)
{
    for (const auto& [position, isAtTop] : {std::pair{1, false}, {2, true}, {3, false}})
    {
        GoHome(fmt::format(R"({{"RemoteConfig": {{"BannerPosition": "{}"}}}})", position));
        Game().Step(0.1);
        const auto banner = static_cast<float>(AdsManager::Instance().GetBannerHeight());
        ASSERT_GT(banner, 0);
        const Rect board = UIFrame::Of(Use<Scenes>().Find<UIBannerAutoResize>()->Object()).ScreenBounds();
        // Heights count from the bottom. On a screen 1000 high with a banner of 100, the board
        // spans 100 to 1000 above a bottom banner and 0 to 900 below a top one.
        EXPECT_NEAR(board.Min.y, isAtTop ? 0 : banner, 0.01);
        EXPECT_NEAR(board.Max.y, Use<Screen>().Size().y - (isAtTop ? banner : 0), 0.01);
    }
}
} // namespace

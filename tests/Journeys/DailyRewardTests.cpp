/*
 * Takes the daily reward calendar through launches at chosen local times, and checks when a pack
 * is offered, what a claim pays and what is left if the game is killed on the way. The fixture
 * uses up the first launch, then each test boots the game again at the times it needs and presses
 * the calendar's buttons. What one launch claimed reaches the next through the stored values, so
 * the order of the times within a test matters. Some tests write those values directly, to start
 * at a later pack or with a damaged claim time.
 */
#include "engine/Scene/Template.h"
#include "game/Data/CatShopDatabase.h"
#include "game/Screens/DailyReward/DailyRewardController.h"
#include "game/Screens/DailyReward/UI_PopUp_DailyReward.h"
#include "game/Screens/Home/HomeUIManager.h"
#include "tests/Support/ManagersJourney.h"

#include <gmock/gmock.h>

using namespace Zendrik;
using namespace Zendrik::DailyReward;

namespace
{
constexpr auto CALENDAR = "UI_PopUp_DailyReward";

class DailyRewardJourney : public ManagersJourney
{
protected:
    // The first launch, on which nothing is offered yet.
    void SetUp() override
    {
        BootPastTutorial();
        ASSERT_TRUE(Shows("UI_PopUp_ListSong"));
        ASSERT_FALSE(IsShown(CALENDAR));
    }

    // The calendar is looked for only once the song list is up, so a false answer is not merely a
    // launch still under way.
    bool IsOfferedAt(std::string_view localTime)
    {
        BootAt(localTime);
        EXPECT_TRUE(Shows("UI_PopUp_ListSong"));
        return IsShown(CALENDAR);
    }

    // A failed assertion in here leaves only this helper, and the calling test goes on.
    void Claim()
    {
        ASSERT_TRUE(Press("OnButtonDefaultClaim"));
        ASSERT_TRUE(RunUntil([this] { return !IsShown(CALENDAR); }, 2));
    }

    // One function plays the claim and the other looks at what a new launch finds. A multiplier of
    // 1 takes the plain claim, while 2 goes through the ad and expects the pack twice.
    void ClaimAsTheGameIsKilled(int multiplier)
    {
        // Both totals are fixed before the first kill. With 100 coins and a pack of 50, a doubled
        // claim may leave 100 or 200, but not 150.
        const int coins = Profile().Coin(), claimed = coins + multiplier * Pack(0).amount;
        KillAfterEachWrite(
            [&] {
                // The comma discards what BootAt gives, so the step succeeds or fails by whether
                // the calendar shows.
                return InTurn({[&] { return BootAt("2027-01-05T10:00:00"), Shows(CALENDAR); },
                               [&] { return Press(multiplier == 1 ? "OnButtonDefaultClaim" : "OnButtonAdsClaim"); },
                               [&] { return multiplier == 1 ? testing::AssertionSuccess() : WatchAd(); },
                               [&] { return RunUntil([this] { return !IsShown(CALENDAR); }, 2); },
                               [&] { return Game().Step(1), testing::AssertionSuccess(); }});
            },
            [&] {
                // This is a minute later on the same day, so an offer means that the claim was not
                // counted.
                const bool isOffered = IsOfferedAt("2027-01-05T10:01:00");
                EXPECT_THAT(Profile().Coin(), testing::AnyOf(coins, claimed));
                // Unchanged coins pass only while the pack is still offered. Coins already paid
                // pass either way.
                EXPECT_TRUE(isOffered || Profile().Coin() == claimed) << "the claim was counted, and the pack lost";
            });
        EXPECT_FALSE(IsOfferedAt("2027-01-05T10:02:00")) << "after the whole flow";
        EXPECT_EQ(Profile().Coin(), claimed);
    }

    // Expected amounts are read from the packaged calendar, so the tests need not repeat its
    // numbers.
    static RewardItem Pack(int index) { return DailyRewardDatabase::Packaged().AllPacks().at(index).reward; }
    // The index counts from zero, so SkipTo(2) makes Pack(2) the next one given.
    static void SkipTo(int index) { Stored().SetInt(DailyRewardController::NEXT_REWARD_INDEX, index); }
};

TEST_F(DailyRewardJourney, EachCalendarDayGivesTheNextPackAndMissedDaysCostNothing)
{
    ASSERT_TRUE(IsOfferedAt("2027-01-05T23:58:00"));
    const int coins = Profile().Coin();
    Claim();
    EXPECT_EQ(Profile().Coin(), coins + Pack(0).amount);

    EXPECT_FALSE(IsOfferedAt("2027-01-05T23:59:00"));
    ASSERT_TRUE(Press("OnDailyRewardButtonClick"));
    Game().Step(0.5);
    EXPECT_TRUE(IsShown(CALENDAR));
    EXPECT_FALSE(FindButton("OnButtonDefaultClaim") || FindButton("OnButtonAdsClaim"));

    // Only three minutes have passed since the first launch with an offer, but the date has
    // changed. It is the calendar day that counts, not 24 hours.
    ASSERT_TRUE(IsOfferedAt("2027-01-06T00:01:00"));
    Claim();
    EXPECT_EQ(Profile().Coin(), coins + Pack(0).amount + Pack(1).amount);

    // Four whole days were missed, and the pack is still the one right after the last claimed.
    ASSERT_TRUE(IsOfferedAt("2027-01-11T09:00:00"));
    ASSERT_EQ(Pack(2).type, DailyReward::RewardType::Skin);
    Game().Step(0.5);
    // A cat cannot be doubled, so its pack has no ad button.
    EXPECT_FALSE(FindButton("OnButtonAdsClaim"));
    Claim();

    EXPECT_FALSE(IsOfferedAt("2027-01-11T10:00:00"));
    // For a Skin pack, amount holds the ID of the cat rather than a number of things.
    EXPECT_EQ(Profile().CurrentCatID(), Pack(2).amount);
    EXPECT_TRUE(Profile().IsUnlockedCat(*Tunefurs::CatShopDatabase::Instance().GetCat(Pack(2).amount)));
}

// The day's pack is marked as claimed on a file of its own, once the pack is the player's on disk: a game closed at
// any moment of the claim has the pack, or may claim it again.
TEST_F(DailyRewardJourney, APackClaimedAsTheGameIsKilledIsKeptOrStillOffered)
{
    ClaimAsTheGameIsKilled(1);
}

TEST_F(DailyRewardJourney, APackDoubledByAnAdAsTheGameIsKilledIsKeptOrStillOffered)
{
    ClaimAsTheGameIsKilled(2);
}

TEST_F(DailyRewardJourney, ACatWonAtHomeTakesItsPlaceInTheRoomAtOnce)
{
    SkipTo(2);
    ASSERT_TRUE(IsOfferedAt("2027-01-06T10:00:00"));
    Claim();
    const GameObject& stand = *Use<Scenes>().Find<Tunefurs::HomeUIManager>()->_posCat;
    // Exactly one child means that the former cat has left the stand as well as that a new one has
    // come.
    ASSERT_TRUE(RunUntil([&] { return stand.Children().size() == 1; }));
    EXPECT_EQ(stand.Children().front()->Name,
              Tunefurs::CatShopDatabase::Instance().GetCat(Pack(2).amount)->Model().Name());
}

TEST_F(DailyRewardJourney, AnAdDoublesTheCoins)
{
    ASSERT_TRUE(IsOfferedAt("2027-01-06T10:00:00"));
    const int coins = Profile().Coin();
    ASSERT_TRUE(Press("OnButtonAdsClaim"));
    ASSERT_TRUE(WatchAd());
    ASSERT_TRUE(RunUntil([this] { return !IsShown(CALENDAR); }));
    EXPECT_EQ(Profile().Coin(), coins + 2 * Pack(0).amount);
    for (const char* event : {"popup_dailyreward_show", "view_ads_to_dailyreward", "popup_dailyreward_close"})
        EXPECT_EQ(Analytics().Count(event), 1) << event;
}

TEST_F(DailyRewardJourney, AnAdThatSucceedsAfterThePlainClaimGivesNoSecondPack)
{
    ASSERT_TRUE(IsOfferedAt("2027-01-06T10:00:00"));
    const int coins = Profile().Coin();
    ASSERT_TRUE(Press("OnButtonAdsClaim"));
    // The plain claim is called on the popup itself between asking for the ad and watching it, so
    // the ad's reward arrives when the pack is already taken.
    Use<Scenes>().Find<UI_PopUp_DailyReward>()->OnButtonDefaultClaim();
    ASSERT_TRUE(WatchAd());
    Game().Step(2);
    EXPECT_EQ(Profile().Coin(), coins + Pack(0).amount);
    // One claim moves the index from 0 to 1. A second one would have made it 2.
    EXPECT_EQ(DailyRewardController::NextRewardIndex(), 1);
}

TEST_F(DailyRewardJourney, AnUnreadableClaimTimeIsNoClaimAndAFinishedCalendarStaysFinished)
{
    SkipTo(DailyRewardDatabase::Packaged().totalPack() - 1);
    Stored().SetString(DailyRewardController::REWARD_CLAIM_DATETIME, "5. Januar 2027");
    ASSERT_TRUE(IsOfferedAt("2027-01-05T11:00:00"));
    Claim();

    // Almost two months after the last pack nothing is offered, so the calendar does not begin
    // again.
    EXPECT_FALSE(IsOfferedAt("2027-03-01T10:00:00"));
    ASSERT_TRUE(Press("OnDailyRewardButtonClick"));
    Game().Step(0.5);
    EXPECT_FALSE(FindButton("OnButtonDefaultClaim"));
    ASSERT_TRUE(Press("OnButtonClosePopUp"));
    EXPECT_FALSE(IsShown(CALENDAR));
}

TEST_F(DailyRewardJourney, TheCalendarGivesExactlyTheCatsThatTheShopKeepsForIt)
{
    Ids given, kept;
    for (const RewardPack& pack : DailyRewardController::Instance()->RewardData().AllPacks())
        if (pack.reward.type == DailyReward::RewardType::Skin)
            given.push_back(pack.reward.amount);
    for (const Tunefurs::CatShopModel& cat : Tunefurs::CatShopDatabase::Instance().ListCats)
        if (cat.Price.Type == Tunefurs::PriceType::DailyReward)
            kept.push_back(cat.ID);
    // The order is free but repeats count: 3, 5 matches 5, 3 but not 3, 5, 5.
    EXPECT_TRUE(std::ranges::is_permutation(given, kept));
}
} // namespace

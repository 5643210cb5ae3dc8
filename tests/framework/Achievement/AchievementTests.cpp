/*
 * Logs counts against achievements and checks what unlocks, what is paid and what is still there
 * after a relaunch. The fixture installs once and then launches at a chosen local time, so saved
 * progress carries over from one LaunchOn to the next while the date moves on. Data looks an
 * achievement up afresh on each call, which matters because a launch initializes the manager
 * again.
 */
#include "framework/Achievement/AchievementManager.h"
#include "framework/Manager/ProfileManager.h"
#include "tests/Support/ManagersTest.h"

using namespace Zendrik::Achievement;
using Zendrik::ProfileManager;

class AchievementTest : public ManagersTest
{
protected:
    void SetUp() override
    {
        Install();
        LaunchOn("2026-12-31T23:00:00");
    }

    void LaunchOn(std::string_view localTime)
    {
        // Set before the relaunch, so that the managers start up at this time and see the right
        // day.
        m_options.Now = Engine::ParseIso8601(localTime);
        Relaunch();
        ProfileManager::Instance().Initialize();
        Manager().Initialize();
    }

    static AchievementManager& Manager() { return AchievementManager::Instance(); }
    // The id must be a defined one, as the result is dereferenced unchecked.
    static AchievementDataModel& Data(const char* id) { return *Manager().GetAchievement(id)->Data(); }
    static int Coins() { return ProfileManager::Instance().UserData.Coin; }

    static void Define(std::string id, std::vector<OperatorModel> conditions)
    {
        Manager().AddAchievement(
            std::make_shared<AchievementDataModel>(AchievementDataModel{.ID = id, .ListConditions = conditions}));
    }
};

TEST_F(AchievementTest, ItUnlocksPaysOnceAndIsThereAfterARelaunch)
{
    const int coins = Coins();
    Manager().LogAchievement(AchievementID::PLAY_SONG, 9, false);
    EXPECT_FALSE(Data("play_song").IsUnlocked);
    Manager().LogAchievement(AchievementID::PLAY_SONG, 3, true);
    // The counter is at 9 + 3 = 12, but the text stops at the goal.
    EXPECT_EQ(Manager().GetAchievementProgressString("play_song"), "10/10");
    // False means that something unlocked still waits to be claimed; with nothing waiting under
    // the Daily tag, that call gives true.
    EXPECT_FALSE(Manager().IsAchievementCompletedHasClaimed());
    EXPECT_TRUE(Manager().IsAchievementCompletedHasClaimed(AchievementTag::Daily));

    Manager().ClaimAchievement(Data("play_song"));
    LaunchOn("2026-12-31T23:30:00");
    Manager().ClaimAchievement(Data("play_song"));
    EXPECT_TRUE(Data("play_song").IsUnlocked && Manager().IsAchievementCompletedHasClaimed());
    EXPECT_EQ(Manager().GetPropertyValue("play_song"), 12);
    // Two claims, one on each side of the relaunch, pay 100 once.
    EXPECT_EQ(Coins(), coins + 100);
}

TEST_F(AchievementTest, DailyOnesStartAfreshOnNewYearsDayAndStaySo)
{
    Manager().LogAchievement(AchievementID::REVIVE, 1, false);
    Manager().LogAchievement(AchievementID::DAILY_REVIVE, 1, false);
    Manager().ClaimAchievement(Data("daily_revive"));

    for (const auto& [time, isKept] :
         {std::pair{"2026-12-31T23:59:00", true}, {"2027-01-01T00:01:00", false}, {"2027-01-01T09:00:00", false}})
    {
        LaunchOn(time);
        EXPECT_EQ(Data("daily_revive").IsUnlocked, isKept) << time;
        EXPECT_EQ(Data("daily_revive").IsClaimed, isKept) << time;
        EXPECT_EQ(Manager().GetPropertyValue("revive"), 1);
    }
}

TEST_F(AchievementTest, ConditionsAddUpAreSharedAndMustAllNameACounter)
{
    // With revive at 1 and get_star at 4, progress is the mean of the capped shares, (0.5 + 1 + 0)
    // / 3 = 0.5. The text adds up the raw counts instead: 1 + 4 + 0 of 2 + 1 + 5, or 5/8.
    Define("three", {{"", "revive", 2}, {"", "get_star", 1}, {"", "unlock_song", 5}});
    Define("first", {{"", "get_star", 4, true}});
    Define("second", {{"", "get_star", 4, true}});
    Define("broken", {{"", "get_star", 1}, {"", "no_counter", 1}});
    Manager().LogAchievement("revive", 1, false);
    Manager().LogAchievement("get_star", 4, false);

    EXPECT_FLOAT_EQ(Manager().GetAchievementProgress("three"), 0.5f);
    EXPECT_EQ(Manager().GetAchievementProgressString("three"), "5/8");
    Manager().SetPropertyValue("get_star", 0);
    EXPECT_TRUE(Data("first").IsUnlocked);
    // second has the same condition as first but stays locked, and broken stays locked because one
    // of its counters doesn't exist, although the other condition is met.
    EXPECT_FALSE(Data("second").IsUnlocked || Data("broken").IsUnlocked || Data("three").IsUnlocked);
}

TEST_F(AchievementTest, EveryDefinitionCanBeUnlocked)
{
    for (const auto& counter : Manager().GetAllPropertiesData())
        Manager().LogAchievement(counter->ID, 1000, false);
    // Keeps the loop below from passing on an empty list.
    EXPECT_EQ(Manager().GetAchievementData().size(), 9u);
    for (const auto& definition : Manager().GetAchievementData())
        EXPECT_TRUE(definition->IsUnlocked) << definition->ID;
}

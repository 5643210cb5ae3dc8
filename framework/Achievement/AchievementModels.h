// The records of achievements: their definitions in the resources, and what the profile keeps of them.
#pragma once

#include "framework/GameData/SmallRecords.h"

#include <boost/describe/enum.hpp>

#include <memory>

namespace Zendrik::Achievement
{
// Daily comes first, so a record whose Tag is never set holds Daily.
BOOST_DEFINE_ENUM_CLASS(AchievementTag, Daily, Once)

struct AchievementID
{
    static constexpr auto PLAY_SONG = "play_song";
    static constexpr auto REVIVE = "revive";
    static constexpr auto UNLOCK_SONG = "unlock_song";
    static constexpr auto GET_STAR = "get_star";
    static constexpr auto DAILY_3_STAR = "daily_3_star";
    static constexpr auto DAILY_PLAY_SONG = "daily_play_song";
    static constexpr auto DAILY_UNLOCK_SONG = "daily_unlock_song";
    static constexpr auto DAILY_REVIVE = "daily_revive";
    static constexpr auto LOGIN_FACEBOOK = "login_facebook";
};

// A counter.
struct PropertyModel
{
    // Takes over everything, the ID included.
    void Copy(const PropertyModel& model) { *this = model; }

    // Property's constructor fills this record by position (ID, current value, initial value), so
    // the order of these fields must not change.
    std::string ID;
    int CurrentValue = 0;
    // The value to which Property::Reset returns the counter.
    int InitValue = 0;
    AchievementTag Tag{};
};
// Code that walks the description sees only the fields named here, so a new field has to be added
// to this list too.
BOOST_DESCRIBE_STRUCT(PropertyModel, (), (ID, CurrentValue, InitValue, Tag))

struct PropertyModelList
{
    // The records are shared with the Property objects built from them: a value set on a counter
    // shows here at once.
    std::vector<std::shared_ptr<PropertyModel>> ListProperty;
};
BOOST_DESCRIBE_STRUCT(PropertyModelList, (), (ListProperty))

// A condition: that a counter has reached a target.
struct OperatorModel
{
    std::string ID; // set at run time
    // Must equal the ID of a counter, or no condition can be built from this record.
    std::string PropertyID;
    // Reaching it is enough: with a target of 3, a counter at 2 leaves the condition open and 3
    // completes it.
    int TargetValue = 0;
    bool IsSoloUse = false; // it notifies only the first achievement that uses it
};
BOOST_DESCRIBE_STRUCT(OperatorModel, (), (ID, PropertyID, TargetValue, IsSoloUse))

struct AchievementUserModel
{
    std::string ID;
    // The two flags are filled by position after the ID, so swapping them would still compile and
    // would exchange their meaning.
    bool IsClaimed = false;
    bool IsUnlocked = false;
};
BOOST_DESCRIBE_STRUCT(AchievementUserModel, (), (ID, IsClaimed, IsUnlocked))

struct AchievementUserModelList
{
    std::vector<AchievementUserModel> ListAchievements;
};
BOOST_DESCRIBE_STRUCT(AchievementUserModelList, (), (ListAchievements))

struct AchievementDataModel
{
    // Brings in only what the profile keeps. Texts, conditions, rewards and tag stay as the
    // resources gave them.
    void Copy(const AchievementUserModel& userAchievement)
    {
        ID = userAchievement.ID;
        IsClaimed = userAchievement.IsClaimed;
        IsUnlocked = userAchievement.IsUnlocked;
    }

    // The ID and flags go through the other overload. The texts, icon, list ID and tag of this
    // record are left as they were.
    void Copy(const AchievementDataModel& other)
    {
        Copy(AchievementUserModel{other.ID, other.IsClaimed, other.IsUnlocked});
        ListConditions = other.ListConditions;
        ListReward = other.ListReward;
    }

    std::string ID;
    std::string AchievementListID;
    std::string Title;
    std::string Description;
    std::string Icon;
    std::vector<OperatorModel> ListConditions;
    std::vector<RewardDataModel> ListReward;
    bool IsClaimed = false;
    bool IsUnlocked = false;
    AchievementTag Tag{};
};
BOOST_DESCRIBE_STRUCT(AchievementDataModel, (),
                      (ID, AchievementListID, Title, Description, Icon, ListConditions, ListReward, IsClaimed,
                       IsUnlocked, Tag))

using AchievementDataList = std::vector<std::shared_ptr<AchievementDataModel>>;

struct AchievementModelList
{
    // Saving reads the claimed and unlocked flags from these shared records, so a change has to be
    // made on them and not on a copy.
    AchievementDataList ListAchievements;
};
BOOST_DESCRIBE_STRUCT(AchievementModelList, (), (ListAchievements))

struct AchievementRewardModel
{
    std::string type;
    int value = 0;
};
BOOST_DESCRIBE_STRUCT(AchievementRewardModel, (), (type, value))
} // namespace Zendrik::Achievement

// Achievements from launch to launch: read from the resources, restored from the profile and saved to it.
#include "framework/Achievement/AchievementManager.h"

#include "engine/Storage/Preferences.h"
#include "engine/Storage/Resources.h"
#include "framework/GameData/GameDataFilePath.h"
#include "framework/GameData/ZKPlayerPrefsDefine.h"
#include "framework/Manager/ProfileManager.h"

namespace Zendrik::Achievement
{
// The order of the steps matters: definitions and counters are read first, then the runtime
// objects are built, then saved values are put in, and only then is the day checked.
void AchievementManager::Initialize()
{
    LoadDefinitions();
    m_listProperties = RequireRecord<PropertyModelList>(GameDataFilePath::ACHIEVEMENT_PROPERTY).ListProperty;
    Clear();

    // Counters come before achievements, because AddOperator gives null for a condition whose
    // counter is not there yet.
    for (const auto& counter : m_listProperties)
        AddAchievementProperty(counter);
    for (const auto& definition : m_listAchievements)
        AddAchievement(definition);

    // A condition hears only the changes made after it has subscribed in its constructor, so the
    // values are restored once every achievement has been added. Restoring also has to precede the
    // daily reset, or it would overwrite it.
    RestoreCounters();
    CheckDailyReset();
}

void AchievementManager::LoadDefinitions()
{
    m_listAchievements = RequireRecord<AchievementModelList>(GameDataFilePath::ACHIEVEMENT_DATA).ListAchievements;
    // This is a reference into the profile, so filling an empty text changes the profile itself.
    std::string& flags = ProfileManager::Instance().AchievementUserValue();
    if (flags.empty())
        flags = ToJson(GetAchievemenetUserData(m_listAchievements));

    const auto saved = FromJson<AchievementUserModelList>(flags).ValueOr({}).ListAchievements;
    for (const auto& definition : m_listAchievements)
    {
        // Matching is by ID, so the order of definitions may change between launches. A saved
        // entry without a definition is dropped, and a definition without a saved entry keeps the
        // flags from the resources.
        if (const auto found = std::ranges::find(saved, definition->ID, &AchievementUserModel::ID);
            found != saved.end())
            definition->Copy(*found);
        // Cleared even when the profile says true, since the restored counters raise it again.
        definition->IsUnlocked = false;
    }
}

void AchievementManager::RestoreCounters()
{
    std::string& counters = ProfileManager::Instance().AchievementPropertiesValue();
    if (counters.empty())
        return;
    // Text that cannot be parsed counts as an empty list, and every counter then goes to 0.
    const auto saved = FromJson<PropertyModelList>(counters).ValueOr({}).ListProperty;
    for (const std::string& id : m_PropertiesIDs)
    {
        const auto found = std::ranges::find(saved, id, &PropertyModel::ID);
        // Set through SetPropertyValue rather than written into the record, so that the conditions
        // are told.
        SetPropertyValue(id, found != saved.end() ? (*found)->CurrentValue : 0);
    }
    counters = ToJson(PropertyModelList{GetAllPropertiesData()});
}

void AchievementManager::CheckDailyReset()
{
    auto& preferences = Use<Preferences>();
    const DateTime now = Use<WallClock>().Now();
    const auto lastCheck = ParseIso8601(preferences.GetString(ZKPlayerPrefsDefine::DAILY_ACHIEVEMENTS));
    // Calendar dates are compared, not elapsed hours: 23:50 followed by 00:10 is a new day, while
    // 00:10 followed by 23:50 is not. A clock set back to an earlier date resets nothing and
    // leaves the stored date alone.
    if (lastCheck && DateOf(now) <= DateOf(*lastCheck))
        return;

    preferences.SetString(ZKPlayerPrefsDefine::DAILY_ACHIEVEMENTS, ToIso8601(now));
    // Without an earlier date there is no past day to clear, so only the date is stored.
    if (!lastCheck)
        return;
    ResetAchievementsByTag(AchievementTag::Daily);
    SaveAchievementData(); // or another launch today would bring yesterday's counters back
}

void AchievementManager::SaveAchievementData()
{
    auto& profile = ProfileManager::Instance();
    // Both texts must be in the profile before it is told to save.
    profile.AchievementPropertiesValue() = ToJson(PropertyModelList{GetAllPropertiesData()});
    profile.AchievementUserValue() = ToJson(GetAchievemenetUserData(m_listAchievements));
    profile.SaveLocalUserData(false);
}

AchievementUserModelList AchievementManager::GetAchievemenetUserData(const AchievementDataList& listAch)
{
    AchievementUserModelList flags;
    for (const auto& definition : listAch)
        flags.ListAchievements.push_back({definition->ID, definition->IsClaimed, definition->IsUnlocked});
    return flags;
}
} // namespace Zendrik::Achievement

// Builds the counters, conditions and achievements from their resources, keeps them in the profile and pays claims.
#pragma once

#include "framework/Achievement/Achievement.h"
#include "framework/Singleton/SingletonMono.h"

#include <map>

namespace Zendrik::Achievement
{
class AchievementManager final : public SingletonMono<AchievementManager>
{
public:
    template <class T>
    using ById = std::map<std::string, std::unique_ptr<T>, std::less<>>;

    // Unlocks are rebuilt from the saved counters; claims stay. The daily achievements start afresh on a new day.
    void Initialize();
    void SaveAchievementData();

    // An unknown id is ignored.
    void LogAchievement(std::string_view achievementProperty, int value, bool saveData);
    void IncreaseAchievementProperty(std::string_view propertyID, int value);
    void SetPropertyValue(std::string_view propertyID, int value);
    void MarkAchievementAsClaimed(std::string_view id);
    void MarkAchievementAsUnlocked(std::string_view id);

    // Pays once. It is for the caller to offer only what is unlocked.
    void ClaimAchievement(AchievementDataModel& achievement);

    void ResetAchievementsByTag(AchievementTag tag);
    void ResetPropertiesByTag(AchievementTag tag);

    // A known id gives what is there already.
    Property* AddAchievementProperty(std::shared_ptr<PropertyModel> propData);
    Operator* AddOperator(OperatorModel& data); // null when it names no counter
    void AddAchievement(std::shared_ptr<AchievementDataModel> data);

    Achievement* GetAchievement(std::string_view id) const;
    Property* GetProperty(std::string_view id) const;
    int GetPropertyValue(std::string_view propertyID) const; // -1 when unknown
    float GetAchievementProgress(std::string_view achievementID) const;
    std::optional<std::string> GetAchievementProgressString(std::string_view achievementID) const;

    // In the order in which they were added.
    AchievementDataList GetAchievementData(std::optional<AchievementTag> tag = {}) const;
    std::vector<std::shared_ptr<PropertyModel>> GetAllPropertiesData() const;

    // False while something is unlocked and not claimed.
    bool IsAchievementCompletedHasClaimed(std::optional<AchievementTag> tag = {}) const;
    std::vector<Achievement*> CheckAllAchievements() const { return {}; }

    static AchievementUserModelList GetAchievemenetUserData(const AchievementDataList& listAch);

    Signal<Achievement&> OnAchievementUnlocked;

    ById<Achievement>& AchievementsDic() { return m_achievementsDic; }
    ById<Operator>& OperatorsDic() { return m_operatorsDic; }
    ById<Property>& PropertiesDic() { return m_Properties; }

private:
    using IdsByTag = std::map<AchievementTag, std::vector<std::string>>;

    void Clear();
    void LoadDefinitions();
    void RestoreCounters();
    void CheckDailyReset();

    // The ids are in the order of addition.
    std::vector<std::string> m_AchievementsIDs;
    ById<Achievement> m_achievementsDic;
    IdsByTag m_achievementsByTagDic;
    std::vector<std::string> m_OperatorsIDs;
    ById<Operator> m_operatorsDic;
    std::vector<std::string> m_PropertiesIDs;
    IdsByTag m_PropertiesByTagDic;
    ById<Property> m_Properties;

    // As read from the resources.
    std::vector<std::shared_ptr<PropertyModel>> m_listProperties;
    AchievementDataList m_listAchievements;
};
} // namespace Zendrik::Achievement

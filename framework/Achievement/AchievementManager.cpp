#include "framework/Achievement/AchievementManager.h"

#include "engine/Core/Math.h"
#include "engine/Storage/Preferences.h"
#include "engine/Storage/Resources.h"
#include "framework/GameData/GameDataFilePath.h"
#include "framework/GameData/ZKPlayerPrefsDefine.h"
#include "framework/Manager/ProfileManager.h"
#include "framework/Observer/EventDispatcher.h"

namespace Zendrik::Achievement
{
namespace
{
template <class T>
T* Lookup(const AchievementManager::ById<T>& table, std::string_view id)
{
    const auto found = table.find(id);
    return found != table.end() ? found->second.get() : nullptr;
}
} // namespace

void AchievementManager::Initialize()
{
    LoadDefinitions();
    AchievementsDic.clear();
    OperatorsDic.clear();
    PropertiesDic.clear();
    m_AchievementsIDs.clear();
    m_PropertiesIDs.clear();

    for (const auto& counter : RequireRecord<PropertyModelList>(GameDataFilePath::ACHIEVEMENT_PROPERTY).ListProperty)
        AddAchievementProperty(counter);
    for (const auto& definition : m_listAchievements)
        AddAchievement(definition);

    RestoreCounters();
    CheckDailyReset();
}

void AchievementManager::LoadDefinitions()
{
    m_listAchievements = RequireRecord<AchievementModelList>(GameDataFilePath::ACHIEVEMENT_DATA).ListAchievements;
    std::string& flags = ProfileManager::Instance().AchievementUserValue();
    if (flags.empty())
        flags = ToJson(GetAchievemenetUserData(m_listAchievements));

    const auto saved = FromJson<AchievementUserModelList>(flags).ValueOr({}).ListAchievements;
    for (const auto& definition : m_listAchievements)
    {
        if (const auto found = std::ranges::find(saved, definition->ID, &AchievementUserModel::ID); found != saved.end())
            definition->Copy(*found);
        definition->IsUnlocked = false;
    }
}

void AchievementManager::RestoreCounters()
{
    std::string& counters = ProfileManager::Instance().AchievementPropertiesValue();
    if (counters.empty())
        return;
    const auto saved = FromJson<PropertyModelList>(counters).ValueOr({}).ListProperty;
    for (const std::string& id : m_PropertiesIDs)
    {
        const auto found = std::ranges::find(saved, id, &PropertyModel::ID);
        SetPropertyValue(id, found != saved.end() ? (*found)->CurrentValue : 0);
    }
    counters = ToJson(PropertyModelList{GetAllPropertiesData()});
}

void AchievementManager::CheckDailyReset()
{
    auto& preferences = Use<Preferences>();
    const DateTime now = Use<WallClock>().Now();
    const auto lastCheck = ParseIso8601(preferences.GetString(ZKPlayerPrefsDefine::DAILY_ACHIEVEMENTS));
    if (lastCheck && DateOf(now) <= DateOf(*lastCheck))
        return;

    preferences.SetString(ZKPlayerPrefsDefine::DAILY_ACHIEVEMENTS, ToIso8601(now));
    if (!lastCheck)
        return;
    ResetAchievementsByTag(AchievementTag::Daily);
    SaveAchievementData(); // or another launch today would bring yesterday's counters back
}

void AchievementManager::SaveAchievementData()
{
    auto& profile = ProfileManager::Instance();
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

Property* AchievementManager::AddAchievementProperty(std::shared_ptr<PropertyModel> propData)
{
    if (!propData)
        return nullptr;
    auto& property = PropertiesDic[propData->ID];
    if (!property)
    {
        m_PropertiesIDs.push_back(propData->ID);
        property = std::make_unique<Property>(std::move(propData));
    }
    return property.get();
}

Operator* AchievementManager::AddOperator(OperatorModel& data)
{
    data.ID = data.PropertyID + std::to_string(data.TargetValue);
    if (Property* property = GetProperty(data.PropertyID); property && !OperatorsDic.contains(data.ID))
        OperatorsDic[data.ID] = std::make_unique<Operator>(data, *property);
    return Lookup(OperatorsDic, data.ID);
}

void AchievementManager::AddAchievement(std::shared_ptr<AchievementDataModel> data)
{
    if (!data || AchievementsDic.contains(data->ID))
        return;
    auto achievement = Achievement::CreateAchievement(data, this);
    achievement->OnAchievementCompleted.Add(*this, [this](Achievement& unlocked) { OnAchievementUnlocked(unlocked); });
    m_AchievementsIDs.push_back(data->ID);
    AchievementsDic[data->ID] = std::move(achievement);
}

void AchievementManager::LogAchievement(std::string_view achievementProperty, int value, bool saveData)
{
    IncreaseAchievementProperty(achievementProperty, value);
    if (saveData)
        SaveAchievementData();
}

void AchievementManager::IncreaseAchievementProperty(std::string_view propertyID, int value)
{
    SetPropertyValue(propertyID, RoundToInt(static_cast<double>(GetPropertyValue(propertyID)) + value));
}

void AchievementManager::SetPropertyValue(std::string_view propertyID, int value)
{
    if (Property* property = GetProperty(propertyID))
        property->SetValue(value);
}

void AchievementManager::MarkAchievementAsClaimed(std::string_view id)
{
    if (const Achievement* achievement = GetAchievement(id))
        achievement->Data()->IsClaimed = true;
}

void AchievementManager::MarkAchievementAsUnlocked(std::string_view id)
{
    if (const Achievement* achievement = GetAchievement(id))
        achievement->Data()->IsUnlocked = true;
}

void AchievementManager::ClaimAchievement(AchievementDataModel& achievement)
{
    if (std::exchange(achievement.IsClaimed, true))
        return;
    MarkAchievementAsClaimed(achievement.ID);

    auto& profile = ProfileManager::Instance();
    for (const RewardDataModel& reward : achievement.ListReward)
        if (reward.Type == RewardType::Coin)
            profile.CurrencyCoinEarn(reward.Value, "achievement", profile.Level());
    PostEvent(*this, ZKEventID::AchievementDisplayStatus);
    SaveAchievementData();
}

void AchievementManager::ResetAchievementsByTag(AchievementTag tag)
{
    for (const auto& definition : GetAchievementData(tag))
        GetAchievement(definition->ID)->Reset();
}

void AchievementManager::ResetPropertiesByTag(AchievementTag tag)
{
    for (const auto& counter : GetAllPropertiesData())
        if (counter->Tag == tag)
            GetProperty(counter->ID)->Reset();
}

Achievement* AchievementManager::GetAchievement(std::string_view id) const
{
    return Lookup(AchievementsDic, id);
}

Property* AchievementManager::GetProperty(std::string_view id) const
{
    return Lookup(PropertiesDic, id);
}

int AchievementManager::GetPropertyValue(std::string_view propertyID) const
{
    const Property* property = GetProperty(propertyID);
    return property ? property->Value() : -1;
}

float AchievementManager::GetAchievementProgress(std::string_view achievementID) const
{
    const Achievement* achievement = GetAchievement(achievementID);
    return achievement ? achievement->GetCurrentProgress() : 0;
}

std::optional<std::string> AchievementManager::GetAchievementProgressString(std::string_view achievementID) const
{
    const Achievement* achievement = GetAchievement(achievementID);
    return achievement ? std::optional(achievement->GetProgressString()) : std::nullopt;
}

AchievementDataList AchievementManager::GetAchievementData(std::optional<AchievementTag> tag) const
{
    AchievementDataList definitions;
    for (const std::string& id : m_AchievementsIDs)
        if (const Achievement* achievement = GetAchievement(id); achievement && (!tag || achievement->Data()->Tag == tag))
            definitions.push_back(achievement->Data());
    return definitions;
}

std::vector<std::shared_ptr<PropertyModel>> AchievementManager::GetAllPropertiesData() const
{
    std::vector<std::shared_ptr<PropertyModel>> counters;
    for (const std::string& id : m_PropertiesIDs)
        if (const Property* property = GetProperty(id))
            counters.push_back(property->Data());
    return counters;
}

bool AchievementManager::IsAchievementCompletedHasClaimed(std::optional<AchievementTag> tag) const
{
    return std::ranges::none_of(GetAchievementData(tag),
                                [](const auto& one) { return one->IsUnlocked && !one->IsClaimed; });
}
} // namespace Zendrik::Achievement

/*
 * Owns the achievements, the operators that watch for their conditions and the properties that
 * these count, each in a table by ID. Beside each table a list keeps the IDs in the order of
 * adding, and achievements and properties are also grouped by tag. Properties must be added before
 * the achievements that use them, because an operator is made only for a property that is known.
 * Progress enters through SetPropertyValue, and an achievement reports back through its completion
 * signal.
 */
#include "framework/Achievement/AchievementManager.h"

#include "engine/Core/Math.h"
#include "framework/Manager/ProfileManager.h"
#include "framework/Observer/EventDispatcher.h"

namespace Zendrik::Achievement
{
namespace
{
// The table keeps ownership; an unknown ID gives null.
template <class T>
T* Lookup(const AchievementManager::ById<T>& table, std::string_view id)
{
    const auto found = table.find(id);
    return found != table.end() ? found->second.get() : nullptr;
}
} // namespace

// Users go before what they use: achievements hold handles to operators, and operators are built
// on properties.
void AchievementManager::Clear()
{
    m_AchievementsIDs.clear();
    m_achievementsDic.clear();
    m_achievementsByTagDic.clear();
    m_OperatorsIDs.clear();
    m_operatorsDic.clear();
    m_PropertiesIDs.clear();
    m_PropertiesByTagDic.clear();
    m_Properties.clear();
}

Property* AchievementManager::AddAchievementProperty(std::shared_ptr<PropertyModel> propData)
{
    if (!propData)
        return nullptr;
    // Makes an empty slot for a new ID. For a known one the first property stays, and the new
    // definition is ignored.
    auto& property = m_Properties[propData->ID];
    if (!property)
    {
        m_PropertiesIDs.push_back(propData->ID);
        m_PropertiesByTagDic[propData->Tag].push_back(propData->ID);
        // Moved from last, because the lines above still read its ID and tag.
        property = std::make_unique<Property>(std::move(propData));
    }
    return property.get();
}

Operator* AchievementManager::AddOperator(OperatorModel& data)
{
    // Built from property and target and written back into the definition: "Kill" with a target of
    // 10 becomes "Kill10". Conditions that agree in both therefore share one operator.
    data.ID = data.PropertyID + std::to_string(data.TargetValue);
    if (Property* property = GetProperty(data.PropertyID); property && !m_operatorsDic.contains(data.ID))
    {
        m_OperatorsIDs.push_back(data.ID);
        m_operatorsDic[data.ID] = std::make_unique<Operator>(data, *property);
    }
    // Finds the new operator or the earlier one, or gives null if the property is unknown.
    return Lookup(m_operatorsDic, data.ID);
}

void AchievementManager::AddAchievement(std::shared_ptr<AchievementDataModel> data)
{
    // The first achievement with an ID wins. As `data` is not null beyond this point,
    // CreateAchievement does not return null below.
    if (!data || m_achievementsDic.contains(data->ID))
        return;
    auto achievement = Achievement::CreateAchievement(data, this);
    achievement->OnAchievementCompleted.Add(*this, [this](Achievement& unlocked) { OnAchievementUnlocked(unlocked); });
    m_AchievementsIDs.push_back(data->ID);
    m_achievementsByTagDic[data->Tag].push_back(data->ID);
    m_achievementsDic[data->ID] = std::move(achievement);
}

void AchievementManager::LogAchievement(std::string_view achievementProperty, int value, bool saveData)
{
    IncreaseAchievementProperty(achievementProperty, value);
    if (saveData)
        SaveAchievementData();
}

void AchievementManager::IncreaseAchievementProperty(std::string_view propertyID, int value)
{
    // Added as double, which holds every int exactly, so the sum itself cannot overflow. An
    // unknown property reads as -1, but that is not stored, since SetPropertyValue does not find
    // it either.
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
    // Sets the flag alone: OnAchievementCompleted is not raised.
    if (const Achievement* achievement = GetAchievement(id))
        achievement->Data()->IsUnlocked = true;
}

void AchievementManager::ClaimAchievement(AchievementDataModel& achievement)
{
    // Tests and sets the flag in one step, before anything is paid, so a second claim of the same
    // definition pays nothing.
    if (std::exchange(achievement.IsClaimed, true))
        return;
    // The argument may be a copy, so the definition held here under that ID is marked as well.
    MarkAchievementAsClaimed(achievement.ID);

    auto& profile = ProfileManager::Instance();
    for (const RewardDataModel& reward : achievement.ListReward)
        if (reward.Type == RewardType::Coin)
            profile.CurrencyCoinEarn(reward.Value, "achievement", profile.Level());
    // Told and saved last, when the flag is set and the coins are paid.
    PostEvent(*this, ZKEventID::AchievementDisplayStatus);
    SaveAchievementData();
}

void AchievementManager::ResetAchievementsByTag(AchievementTag tag)
{
    for (const std::string& id : m_achievementsByTagDic[tag])
        if (Achievement* achievement = GetAchievement(id))
            achievement->Reset();
}

void AchievementManager::ResetPropertiesByTag(AchievementTag tag)
{
    // A property is grouped by its own tag, which need not be that of the achievements that count
    // it.
    for (const std::string& id : m_PropertiesByTagDic[tag])
        if (Property* property = GetProperty(id))
            property->Reset();
}

Achievement* AchievementManager::GetAchievement(std::string_view id) const
{
    return Lookup(m_achievementsDic, id);
}

Property* AchievementManager::GetProperty(std::string_view id) const
{
    return Lookup(m_Properties, id);
}

int AchievementManager::GetPropertyValue(std::string_view propertyID) const
{
    const Property* property = GetProperty(propertyID);
    // -1 tells an unknown property from one that stands at 0.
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
    // Goes by the ID list, to return them in the order of adding. The definitions are shared, not
    // copied, so a change to one is seen here too. Without a tag all are returned.
    for (const std::string& id : m_AchievementsIDs)
        if (const Achievement* achievement = GetAchievement(id);
            achievement && (!tag || achievement->Data()->Tag == tag))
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
    // True when nothing waits to be claimed, which includes having no achievements or none
    // unlocked. A single one that is unlocked but unclaimed makes it false.
    return std::ranges::none_of(GetAchievementData(tag),
                                [](const auto& one) { return one->IsUnlocked && !one->IsClaimed; });
}
} // namespace Zendrik::Achievement

// Unlocks when all its conditions are complete, and stays so until it is reset.
#pragma once

#include "framework/Achievement/Operator.h"

namespace Zendrik::Achievement
{
class AchievementManager;

class Achievement final : public Tracked
{
public:
    // Null without a definition or a manager.
    static std::unique_ptr<Achievement> CreateAchievement(std::shared_ptr<AchievementDataModel> data,
                                                          AchievementManager* manager);

    const std::shared_ptr<AchievementDataModel>& Data() const { return m_data; }
    const std::string& ID() const { return m_data->ID; }
    const std::string& DisplayName() const { return m_data->Title; }
    const std::string& Description() const { return m_data->Description; }
    bool IsUnlocked() const { return m_data->IsUnlocked; }
    int NumOperatorCompleted() const { return m_operatorCompleted; }

    float GetCurrentProgress() const;      // 0 to 1
    std::string GetProgressString() const; // "3/10"

    void TryUnlockAchievement();
    void Reset();

    Signal<Achievement&> OnAchievementCompleted;

private:
    Achievement(std::shared_ptr<AchievementDataModel> data, AchievementManager& manager)
        : m_manager(manager), m_data(std::move(data))
    {
    }

    void Initialize();

    AchievementManager& m_manager;
    std::shared_ptr<AchievementDataModel> m_data;
    std::vector<Handle<Operator>> m_operators; // fewer than its conditions if one names no counter: it never unlocks
    int m_totalOperator = 0;
    int m_operatorCompleted = 0;
};
} // namespace Zendrik::Achievement

/*
 * Watches the conditions of one definition through operators that the manager owns. Each time an
 * operator completes, all are counted again, and the achievement unlocks once the count equals the
 * number of conditions. The unlocked and claimed flags live in the shared definition, so whoever
 * holds it sees them change.
 */
#include "framework/Achievement/Achievement.h"

#include "framework/Achievement/AchievementManager.h"

#include <fmt/core.h>

namespace Zendrik::Achievement
{
std::unique_ptr<Achievement> Achievement::CreateAchievement(std::shared_ptr<AchievementDataModel> data,
                                                            AchievementManager* manager)
{
    if (!data || !manager)
        return nullptr;
    // The constructor is private, so make_unique could not call it.
    std::unique_ptr<Achievement> achievement(new Achievement(std::move(data), *manager));
    if (!achievement->IsUnlocked())
        achievement->Initialize();
    return achievement;
}

void Achievement::Initialize()
{
    // Taken from the definition, not from the operators found: if the second of three conditions
    // has none, one operator can never make three.
    m_totalOperator = static_cast<int>(m_data->ListConditions.size());
    for (OperatorModel& condition : m_data->ListConditions)
    {
        Operator* watcher = m_manager.AddOperator(condition);
        if (!watcher)
            return;
        watcher->SetOperatorCompleteCallBack(Guarded(*this, [this](const Operator&) { TryUnlockAchievement(); }));
        m_operators.push_back(watcher);
    }
}

void Achievement::TryUnlockAchievement()
{
    // Counted afresh instead of raised by one, so a repeated call cannot count an operator twice.
    m_operatorCompleted =
        static_cast<int>(std::ranges::count_if(m_operators, [](const auto& one) { return one->IsCompleted(); }));
    if (m_operatorCompleted != m_totalOperator)
        return;
    // Set before the signal, so that listeners find it unlocked.
    m_data->IsUnlocked = true;
    OnAchievementCompleted(*this);
}

float Achievement::GetCurrentProgress() const
{
    float progress = 0;
    for (const Handle<Operator>& one : m_operators)
    {
        // Each condition has an equal share: of two, one complete and one at 3 of 10 give 0.5 +
        // 0.15 = 0.65.
        const float share = 1 / static_cast<float>(m_totalOperator);
        if (one->IsCompleted())
            progress += share;
        else if (one->TargetValue() != 0)
            progress += share * (static_cast<float>(one->CurrentValue()) / static_cast<float>(one->TargetValue()));
    }
    return progress;
}

std::string Achievement::GetProgressString() const
{
    // 64 bits, since several int values are summed. Values 4 and 3 against targets of 5 each give
    // "7/10".
    std::int64_t current = 0;
    std::int64_t target = 0;
    for (const Handle<Operator>& one : m_operators)
        current += one->CurrentValue();
    for (const OperatorModel& condition : m_data->ListConditions)
        target += condition.TargetValue;
    return fmt::format("{}/{}", std::min(current, target), target);
}

void Achievement::Reset()
{
    m_data->IsUnlocked = m_data->IsClaimed = false;
    for (const Handle<Operator>& one : m_operators)
        one->Reset();
}
} // namespace Zendrik::Achievement

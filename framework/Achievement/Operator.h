// A condition that is complete while its counter is at or above its target.
#pragma once

#include "framework/Achievement/Property.h"

namespace Zendrik::Achievement
{
class Operator final : public Tracked
{
public:
    using Callback = std::function<void(const Operator&)>;

    Operator(OperatorModel data, Property& property);

    const OperatorModel& Data() const { return m_data; }
    const std::string& ID() const { return m_data.ID; }
    const std::string& PropertyID() const { return m_data.PropertyID; }
    int TargetValue() const { return m_data.TargetValue; }
    bool IsSoloUse() const { return m_data.IsSoloUse; }
    int CurrentValue() const { return m_currentValue; }
    bool IsCompleted() const { return m_isCompleted; }

    // A solo-use condition takes only the first of each.
    void SetOperatorCompleteCallBack(Callback callback) { Listen(OnOperatorDone, std::move(callback)); }
    void SetOperatorUndoneCallback(Callback callback) { Listen(OnOperatorUndone, std::move(callback)); }

    void MarkDone();
    void MarkUndone();

    // And its counter with it.
    void Reset();

private:
    void Listen(std::vector<Callback>& event, Callback callback) const;
    void OnPropertyValueChanged(const Property& property);

    OperatorModel m_data;
    Property& m_property;
    int m_currentValue = 0;
    bool m_isCompleted = false;
    std::vector<Callback> OnOperatorDone;
    std::vector<Callback> OnOperatorUndone;
};
} // namespace Zendrik::Achievement

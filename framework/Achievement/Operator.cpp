/*
 * Turns the value changes of one counter into done and undone notices for whoever watches the
 * condition. Each change is compared with the target, and callbacks run only when the state flips.
 */
#include "framework/Achievement/Operator.h"

namespace Zendrik::Achievement
{
Operator::Operator(OperatorModel data, Property& property) : m_data(std::move(data)), m_property(property)
{
    property.OnValueChanged.Add(*this, [this](const Property& changed) { OnPropertyValueChanged(changed); });
}

void Operator::Listen(std::vector<Callback>& event, Callback callback) const
{
    // An empty callback is dropped here, so the loops below can call each entry unchecked.
    if (callback && (!IsSoloUse() || event.empty()))
        event.push_back(std::move(callback));
}

void Operator::OnPropertyValueChanged(const Property& property)
{
    m_currentValue = property.Value();
    m_currentValue < TargetValue() ? MarkUndone() : MarkDone();
}

void Operator::MarkDone()
{
    // The flag is set before the callbacks run, so they see the new state, and a counter going
    // from 3 to 4 with a target of 3 notifies nobody again.
    if (!std::exchange(m_isCompleted, true))
        for (const Callback& callback : OnOperatorDone)
            callback(*this);
}

void Operator::MarkUndone()
{
    if (std::exchange(m_isCompleted, false))
        for (const Callback& callback : OnOperatorUndone)
            callback(*this);
}

void Operator::Reset()
{
    // Resetting the counter notifies this condition once more, so it is completed again if the
    // initial value already reaches the target.
    MarkUndone();
    m_property.Reset();
}
} // namespace Zendrik::Achievement

// A counter that the game raises, and that tells the conditions which watch it.
#pragma once

#include "engine/Core/Callback.h"
#include "framework/Achievement/AchievementModels.h"

namespace Zendrik::Achievement
{
class Property
{
public:
    explicit Property(std::shared_ptr<PropertyModel> data) : m_Data(std::move(data)) {}
    Property(std::string id, int initialValue, int value)
        : m_Data(std::make_shared<PropertyModel>(std::move(id), value, initialValue))
    {
    }

    const std::shared_ptr<PropertyModel>& Data() const { return m_Data; }
    const std::string& ID() const { return m_Data->ID; }
    int InitialValue() const { return m_Data->InitValue; }
    int Value() const { return m_Data->CurrentValue; }

    void SetValue(int value)
    {
        m_Data->CurrentValue = value;
        OnValueChanged(*this);
    }
    void Reset() { SetValue(InitialValue()); }

    Signal<const Property&> OnValueChanged; // even for the same value

private:
    std::shared_ptr<PropertyModel> m_Data;
};
} // namespace Zendrik::Achievement

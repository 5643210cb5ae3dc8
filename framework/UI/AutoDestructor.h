// Takes an effect away a while after it is shown.
#pragma once

#include "engine/Scene/Component.h"
#include "framework/Namespace.h"

namespace Zendrik
{
class AutoDestructor final : public Component
{
public:
    bool m_isNormalObj = false; // destroyed, rather than handed back to the pool
    float m_timeDestruction = 2;

protected:
    void OnEnable() override;

private:
    Task RemoveLater();
};
} // namespace Zendrik

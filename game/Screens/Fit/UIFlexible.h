// Spreads a screen out on a tall phone: shifts its rectangle by a quarter of the extra height.
#pragma once

#include "engine/Scene/Component.h"
#include "framework/Namespace.h"

namespace Zendrik::Tunefurs
{
class UIFlexible final : public Component
{
public:
    float m_isForceDirection = 0; // 1 is up and -1 down; 0 is the way that the rectangle already lies

protected:
    void Start() override;
};
} // namespace Zendrik::Tunefurs

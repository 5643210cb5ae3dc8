// Turns its object clockwise, like a record.
#pragma once

#include "engine/Scene/Component.h"
#include "framework/Namespace.h"

namespace Zendrik
{
class RotateDisk final : public Component
{
public:
    float m_rotateSpeed = 30; // degrees a second

protected:
    void Update() override;
};
} // namespace Zendrik

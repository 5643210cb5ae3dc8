// Records the screen's shape beside the shape that the game was designed for.
#pragma once

#include "engine/Core/ClassWide.h"
#include "engine/Scene/Component.h"
#include "framework/Utility/MainGameUtils.h"

namespace Zendrik
{
class UICameraManager final : public Component
{
public:
    static inline float& TargetRatio = ClassWide(0.0f);
    static inline float& CurrentRatio = ClassWide(0.0f);

protected:
    void Awake() override
    {
        TargetRatio = m_targetScreenHeight / m_targetScreenWidth;
        CurrentRatio = MainGameUtils::deviceRatio();
    }

private:
    static constexpr float m_targetScreenHeight = 1920;
    static constexpr float m_targetScreenWidth = 1080;
};
} // namespace Zendrik

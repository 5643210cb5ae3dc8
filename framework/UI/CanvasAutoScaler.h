// Beside a CanvasScaler: has it match the screen's width on a phone and its height on a tablet.
#pragma once

#include "engine/Scene/Component.h"
#include "framework/Namespace.h"

namespace Zendrik
{
class CanvasAutoScaler final : public Component
{
public:
    bool m_isManualScale = false;
    float m_scaleTablet = 1;
    float m_scaleMobile = 0;

    void DoScale();

protected:
    void Awake() override { ScaleUnlessManual(); }
    void Update() override { ScaleUnlessManual(); } // a window may change its shape at any time

private:
    void ScaleUnlessManual();
};
} // namespace Zendrik

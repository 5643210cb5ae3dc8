// A button that opens the debug panel, and hides itself outside debug mode.
#pragma once

#include "framework/Debug/GMManager.h"

namespace Zendrik
{
class UIButtonGMTool final : public Component
{
public:
    const Template* m_prefGMTool = &DEBUG_PANEL;

    void OnButtonGMTool();

private:
    void OnEnable() override;
};
} // namespace Zendrik

/*
 * Looks at debug mode each time the button is enabled, and creates the panel from its template on
 * a press.
 */
#include "framework/Debug/UIButtonGMTool.h"

#include "framework/GameConfig/ZKGameConfig.h"
#include "framework/UI/UIPopUpManager.h"

namespace Zendrik
{
void UIButtonGMTool::OnEnable()
{
    Object().SetActive(ZKGameConfig::Instance().IsDebugMode);
}

void UIButtonGMTool::OnButtonGMTool()
{
    UIPopUpManager::Instance().CreatePopUp(*m_prefGMTool, true, false);
}
} // namespace Zendrik

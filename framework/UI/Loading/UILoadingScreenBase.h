// An overlay that covers the game while it waits for an ad.
#pragma once

#include "engine/Core/Callback.h"
#include "engine/Scene/GameObject.h"
#include "framework/Namespace.h"

namespace Zendrik
{
class UILoadingScreenBase : public Component
{
public:
    virtual void Show(Action onClose, float timeCountdownShow, bool isDisplayTimeClose)
    {
        m_onClose = std::move(onClose);
        m_timeCountdownShow = timeCountdownShow;
        m_isDisplayTimeClose = isDisplayTimeClose;
    }

    // The close action runs only once.
    virtual void Close()
    {
        if (const Action onClose = std::exchange(m_onClose, nullptr))
            onClose();
        HideUI();
    }

    virtual void HideUI() { Object().SetActive(false); }

protected:
    Action m_onClose;
    float m_timeCountdownShow = 0;
    bool m_isDisplayTimeClose = false;
};
} // namespace Zendrik
